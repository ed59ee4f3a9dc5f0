/*
 * Keeps a pot's withering level: OnStart loads it, a repeating DrainDown call lowers it, each
 * frame in use copies it to the bar's vertical scale, and OnAppQuit stores it. OnFrame decides
 * from the pot's flag and the tutorial stage whether the bar is in use. Outside stages 11 and 12,
 * FrameInUse starts and ends the drain, with Withering as the mark that it is running.
 */
#include "growroom/WitheringHeight.h"

#include "growroom/GrowroomRecords.h"
#include "growroom/PotInfo.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "shell/Globals.h"

using engine::Prefs;
using growroom::PotKey;
namespace potkey = growroom::potkey;

PotInfo* WitheringHeight::Pot() const {
    engine::Object* pot = ThePot.Get();
    if (!pot) return nullptr;
    PotInfo* info = potInfo_.Get();
    // Both references are checked: ThePot may have been pointed at another object, or the cached
    // component may be gone while the object stays.
    if (potObject_.Get() != pot || !info) {
        info = pot->GetComponent<PotInfo>();
        potObject_ = pot;
        potInfo_ = info;
    }
    return info;
}

void WitheringHeight::OnStart() {
    if (PotInfo* pot = Pot()) {
        withering = Prefs::GetFloat(PotKey(potkey::kWitheringAmount, pot->PotName), 0);
        witheringFlagKey_ = PotKey(potkey::kIsWithering, pot->PotName);
        flagSerial_ = 0;
    }
}

int WitheringHeight::WitheringFlag() {
    // The serial is read before the key, so a write made after the read moves it on.
    const unsigned long long serial = Prefs::ChangeSerial();
    if (serial != flagSerial_) {
        // The key stays empty when OnStart found no pot; the flag then counts as 0.
        flag_ = witheringFlagKey_.empty() ? 0 : Prefs::GetInt(witheringFlagKey_, 0);
        flagSerial_ = serial;
    }
    return flag_;
}

void WitheringHeight::StartDrainDown() {
    CallRepeating("DrainDown", 0, 0.03, [this] { DrainDown(); });
}

void WitheringHeight::OnFrame() {
    const int k = WitheringFlag();
    const int s = Globals::TutorialStage;
    // Stages 11 to 13 use the bar whatever the flag says; otherwise the flag must be 1 and the
    // stage at least 8. So k = 1 at stage 7 is not in use, and k = 0 at stage 12 is.
    const bool inUse = (k == 1 && s > 7) || s == 11 || s == 12 || s == 13;
    if (!inUse) {
        if (engine::Object* bar = WitheringLevel.Get(); bar && bar->activeSelf())
            engine::UiHide(bar);
        else
            Rest();  // the store, the stage or the bar showing wakes it
        return;
    }
    FrameInUse(s);
}

void WitheringHeight::FrameInUse(int s) {
    engine::Object* bar = WitheringLevel.Get();
    if (bar) {
        if (s != 14 && s != 15 && !bar->activeSelf()) engine::UiShow(bar);
        bar->localScale.y = withering;
    }
    // At stages 11 and 12 Tutorial starts the drain itself, so neither the start nor the plant's
    // death is handled here.
    if (s != 11 && s != 12) {
        // The Withering test lets this branch start the drain once, not on every frame.
        if (withering > 0 && Withering == 0) {
            Withering = 1;
            StartDrainDown();
        }
        if (withering <= 0 && Withering == 1) {
            CancelCalls("DrainDown");
            Withering = 0;
            if (PotInfo* pot = Pot()) pot->WeedIsDead = true;
        }
    }
    if ((s == 11 || s == 12) && !isTutorial) StartRoutine(Tutorial());
}

engine::Routine WitheringHeight::Tutorial() {
    isTutorial = true;
    if (engine::Object* bar = WitheringLevel.Get()) engine::UiShow(bar);
    withering = 0.7f;
    StartDrainDown();
    co_await engine::WaitSeconds(3);
}

void WitheringHeight::DrainDown() {
    const int s = Globals::TutorialStage;
    // The repeating call is left running, so the drain goes on by itself when the talk or stage 14
    // is over.
    if (Globals::whaitForTalk || s == 14) return;
    if (s == 11 || s == 12 || s == 13) {
        // The test comes before the subtraction, so the level ends just under 0.2: 0.2005 becomes
        // 0.1995, and the next call cancels the drain.
        if (withering >= 0.2f)
            withering -= 0.001f;
        else
            CancelCalls("DrainDown");
        return;
    }
    // There is no floor here: FrameInUse sees the level reach 0 and cancels the calls.
    withering -= 0.001f;
}

void WitheringHeight::OnAppQuit() {
    if (PotInfo* pot = Pot()) Prefs::SetFloat(PotKey(potkey::kWitheringAmount, pot->PotName), withering);
}

void WitheringHeight::Register() {
    using engine::Bindings;
    Bindings::Field<&WitheringHeight::WitheringLevel>("WitheringLevel");
    Bindings::Field<&WitheringHeight::Withering>("Withering");
    Bindings::Field<&WitheringHeight::ShowMeWithering>("ShowMeWithering");
    Bindings::Field<&WitheringHeight::ThePot>("ThePot");
    Bindings::Field<&WitheringHeight::isTutorial>("isTutorial");
    Bindings::Field<&WitheringHeight::withering>("withering");
    Bindings::Method<&WitheringHeight::DrainDown>("DrainDown");
    Bindings::Register("WitheringHeight", "Tutorial", 0, [](engine::Behaviour& b, const engine::BindArgs&) {
        auto& w = static_cast<WitheringHeight&>(b);
        w.StartRoutine(w.Tutorial());
    });
}
