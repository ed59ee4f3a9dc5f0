#include "tutorial/TutorialController.h"

#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"

using engine::Prefs;

namespace {
bool Shown(const engine::Ref<engine::Object>& o) {
    return o && o->activeInHierarchy();
}
void Show(const engine::Ref<engine::Object>& o) {
    if (o) engine::UiShow(o.Get());
}
// Labels do not wrap: the bubble's text is broken into lines at spaces.
std::string Wrapped(const std::string& text, std::size_t width = 58) {
    std::string out;
    std::size_t lineStart = 0, lastSpace = std::string::npos;
    for (char c : text) {
        out.push_back(c);
        if (c == '\n') {
            lineStart = out.size();
            lastSpace = std::string::npos;
            continue;
        }
        if (c == ' ') lastSpace = out.size() - 1;
        if (out.size() - lineStart > width && lastSpace != std::string::npos && lastSpace >= lineStart) {
            out[lastSpace] = '\n';
            lineStart = lastSpace + 1;
            lastSpace = std::string::npos;
        }
    }
    return out;
}
}  // namespace

bool TutorialController::IsPhoneCallsPanelsOpend() const {
    return Shown(newspapPlaxPanelGO) || Shown(notebookPlaxPanelGO) || Shown(chatCallPlaxPanelGO);
}

void TutorialController::TutorCopStep() {
    if (Shown(tutorPanel_GO) || IsPhoneCallsPanelsOpend() || Globals::PlaxOpened ||
        Globals::curDistrictNum != 1)
        return;
    engine::Log::Info("TutorCopStep");
    Prefs::SetInt("TutorCopComplete", 1);
    if (auto* lbl = nextBtnTextLbl.Get()) lbl->text = TextsHolder::okBtnText;
    if (auto* next = nextBtn.Get()) next->onClick.Clear();
    Globals::FreezeCam = 1;
    Globals::PlaxOpened = true;
    if (auto* lbl = tutorTextLbl.Get()) lbl->text = Wrapped(TextsHolder::tutorialTextStep31);
    Show(tutorPanel_GO);
    Show(rastaman_GO);
    Show(tutorBubble_GO);
    if (auto* next = nextBtn.Get()) {
        engine::UiShow(next->gameObject());
        next->onClick.Add(this, "CloseTutorPanel");
    }
    if (auto* skip = skipBtn.Get()) engine::UiHide(skip->gameObject());
}

void TutorialController::TutorBrokeItemStep() {
    if (Shown(tutorPanel_GO) || IsPhoneCallsPanelsOpend() || Globals::PlaxOpened ||
        Globals::curDistrictNum != 1)
        return;
    engine::Log::Info("TutorBrokeItemStep");
    Prefs::SetInt("TutorBrokeItemComplete", 1);
    Globals::FreezeCam = 1;
    Globals::PlaxOpened = true;
    if (auto* lbl = nextBtnTextLbl.Get()) lbl->text = TextsHolder::okBtnText;
    if (auto* lbl = tutorTextLbl.Get()) lbl->text = Wrapped(TextsHolder::tutorialTextStep33);
    Show(tutorPanel_GO);
    Show(rastaman_GO);
    Show(tutorBubble_GO);
    if (auto* next = nextBtn.Get()) {
        next->onClick.Clear();
        engine::UiShow(next->gameObject());
        next->onClick.Add(this, "CloseTutorPanel");
    }
    if (auto* skip = skipBtn.Get()) engine::UiHide(skip->gameObject());
}

void TutorialController::OneShotTip(const char* key, const std::string& text) {
    if (Shown(tutorPanel_GO) || IsPhoneCallsPanelsOpend() || Globals::PlaxOpened ||
        Globals::curDistrictNum != 1)
        return;
    Prefs::SetInt(key, 1);
    Globals::FreezeCam = 1;
    Globals::PlaxOpened = true;
    if (auto* lbl = nextBtnTextLbl.Get()) lbl->text = TextsHolder::okBtnText;
    if (auto* lbl = tutorTextLbl.Get()) lbl->text = Wrapped(text);
    Show(tutorPanel_GO);
    Show(rastaman_GO);
    Show(tutorBubble_GO);
    if (auto* next = nextBtn.Get()) {
        next->onClick.Clear();
        engine::UiShow(next->gameObject());
        next->onClick.Add(this, "CloseTutorPanel");
    }
    if (auto* skip = skipBtn.Get()) engine::UiHide(skip->gameObject());
}

void TutorialController::TutorSmellStep() {
    OneShotTip("TutorSmellComplete", TextsHolder::tutorialTextStep32);
}

void TutorialController::TutorHighTemperStep() {
    OneShotTip("TutorHighTemperComplete", TextsHolder::tutorialTextStep40);
}

void TutorialController::CloseTutorPanel() {
    if (tutorPanel_GO) engine::UiHide(tutorPanel_GO.Get());
    Globals::FreezeCam = 0;
    Globals::PlaxOpened = false;
    Globals::isTutorial = false;
}

void TutorialController::TutorStep1Newspap() {
    if (Prefs::HasKey("TutorNewspaperComplete")) return;
    Prefs::SetInt("TutorNewspaperComplete", 1);
    Prefs::SetInt("NewspaperTutorStage", 1);
    engine::Log::Info("TutorStep1Newspap");
    if (auto* lbl = nextBtnTextLbl.Get()) lbl->text = TextsHolder::nextBtnText;
    Globals::FreezeCam = 1;
    Globals::isTutorial = true;
    Globals::newsPaperTutorialStage = 1;
    if (auto* lbl = tutorTextLbl.Get()) lbl->text = Wrapped(TextsHolder::tutorialTextStep34);
    Show(tutorPanel_GO);
    Show(rastaman_GO);
    Show(tutorBubble_GO);
    if (auto* skip = skipBtn.Get()) engine::UiHide(skip->gameObject());
    if (auto* next = nextBtn.Get()) {
        engine::UiHide(next->gameObject());
        next->onClick.Clear();
    }
    // The camera goes to the newspaper at once.
    if (engine::Object* paper = newsPaper_GO.Get())
        if (engine::Object* cam = engine::World::FindWithTag("MainCamera")) {
            engine::Vec3 p = cam->position();
            p.x = paper->position().x;
            cam->SetPosition(p);
        }
}

// --- Skipping the tutorial ---

void TutorialController::SkipTutor() {
    using engine::Prefs;
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::isTutorial = false;
    Globals::SmoothMove = false;
    Globals::FreezeCam = 0;
    Globals::TutorialStage = 100;
    Prefs::SetInt("ItemsTutorialShown", 1);
    Prefs::SetInt("FirstPlay", 1);
    Prefs::SetInt("TutorComplete", 1);
    Prefs::SetInt("License", 10);
    Prefs::SetInt(Globals::DKey("Pots1"), 0);
    Prefs::SetInt(Globals::DKey("GlobalPots"), 5);
    Prefs::SetInt(Globals::DKey("Seed1"), 4);
    Prefs::SetInt("Bottles", 9);
    Prefs::SetInt(Globals::DKey("Sour Diesel"), engine::Random::RangeExclusive(5, 11));
    Prefs::SetInt("Cash", 140);
    if (auto* hub = engine::World::FindObjectOfType<InfoClickManager>()) {
        hub->UnlockPotFromSkipTutorBtn();
        LampsManager* lamps = hub->lampsManager.Get();
        if (!lamps) lamps = engine::World::FindObjectOfType<LampsManager>();
        if (lamps) lamps->UnlockLampFromSkipTutorBtn();
    }
    for (int n = 1; n <= 5; ++n) Prefs::SetInt(Globals::DKey("PompePots", n), 0);
    Globals::isSkiped = true;
    if (engine::Object* p = tutorPanel_GO.Get()) p->SetActive(false);
    if (engine::Object* b = shortTutorBubble_GO.Get()) b->SetActive(false);
}

void TutorialController::TutorShowShortTut() {
    if (!shortTutorBubble_GO)
        for (engine::Object* o : engine::World::Objects())
            if (o->name == "shortTutorBubble_GO") shortTutorBubble_GO = o;
    if (engine::Object* b = shortTutorBubble_GO.Get()) b->SetActive(true);
}

void TutorialController::Register() {
    using engine::Bindings;
    Bindings::Field<&TutorialController::tutorPanel_GO>("tutorPanel_GO");
    Bindings::Field<&TutorialController::tutorBubble_GO>("tutorBubble_GO");
    Bindings::Field<&TutorialController::rastaman_GO>("rastaman_GO");
    Bindings::Field<&TutorialController::tutorTextLbl>("tutorTextLbl");
    Bindings::Field<&TutorialController::nextBtnTextLbl>("nextBtnTextLbl");
    Bindings::Field<&TutorialController::nextBtn>("nextBtn");
    Bindings::Field<&TutorialController::skipBtn>("skipBtn");
    Bindings::Field<&TutorialController::newspapPlaxPanelGO>("newspapPlaxPanelGO");
    Bindings::Field<&TutorialController::notebookPlaxPanelGO>("notebookPlaxPanelGO");
    Bindings::Field<&TutorialController::chatCallPlaxPanelGO>("chatCallPlaxPanelGO");
    Bindings::Field<&TutorialController::newsPaper_GO>("newsPaper_GO");
    engine::Bindings::Method<&TutorialController::TutorCopStep>("TutorCopStep");
    engine::Bindings::Method<&TutorialController::TutorBrokeItemStep>("TutorBrokeItemStep");
    engine::Bindings::Method<&TutorialController::TutorStep1Newspap>("TutorStep1Newspap");
    engine::Bindings::Method<&TutorialController::CloseTutorPanel>("CloseTutorPanel");
    engine::Bindings::Field<&TutorialController::shortTutorBubble_GO>("shortTutorBubble_GO");
    engine::Bindings::Method<&TutorialController::SkipTutor>("SkipTutor");
    engine::Bindings::Method<&TutorialController::TutorShowShortTut>("TutorShowShortTut");
    engine::Bindings::Method<&TutorialController::TutorSmellStep>("TutorSmellStep");
    engine::Bindings::Method<&TutorialController::TutorHighTemperStep>("TutorHighTemperStep");
}
