/*
 * Shows the current plant's strain fertiliser on a button and spends it. OnEnable reads the
 * strain's saved stock and hands it to BoostCount, which chooses the picture, the number and
 * whether the button can be pressed. UseLocalFertilizer then branches on the picture name that
 * BoostCount left in image, so BoostCount has to run before a press is handled. The stock and the
 * pot's reward are kept in Prefs, and the plant is looked up again through Globals::CurrentPot
 * whenever it is needed.
 */
#include "growroom/FertilizerController.h"

#include "growroom/GrowroomRecords.h"
#include "growroom/InGameButtons.h"
#include "growroom/PotInfo.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"

namespace {
using engine::Prefs;

// Null when no pot is current or its object has no PotInfo, so callers must test the result.
PotInfo* CurrentPlant() {
    engine::Object* pot = Globals::CurrentPot.Get();
    return pot ? pot->GetComponent<PotInfo>() : nullptr;
}
std::string CurrentWeedType() {
    PotInfo* p = CurrentPlant();
    return p ? p->WeedType : std::string(growroom::kNoStrain);
}
// The numbers follow the strain order of growroom::kStrains, counted from 1. The result is only
// the figure in the on-screen message; it changes no stored value here.
int StrainFertSmell(int strain) {
    switch (strain) {
        case 1:
            return RemoteValuesHolder::smellFert_SD;
        case 2:
            return RemoteValuesHolder::smellFert_LS;
        case 3:
            return RemoteValuesHolder::smellFert_BG;
        case 4:
            return RemoteValuesHolder::smellFert_SEN;
        case 5:
            return RemoteValuesHolder::smellFert_PH;
        default:
            return 0;
    }
}
}  // namespace

std::string FertilizerController::ItemKeyOfCurrentPlant() {
    const int strain = growroom::StrainNumber(CurrentWeedType());
    // Strain 1 gives item number 4 and strain 5 gives 8. The empty result tells callers to stop
    // before they touch Prefs.
    return strain == 0 ? std::string() : Globals::DKey("Power", strain + 3);
}

std::string FertilizerController::WeedName(const std::string& name) {
    const int strain = growroom::StrainNumber(name);
    if (strain == 0) return "";
    // Strain numbers start at 1 and the table at 0. The return for strain 0 must stay above this
    // line, since 0 - 1 would become a huge index.
    const auto& s = growroom::kStrains[static_cast<std::size_t>(strain - 1)];
    if (Globals::curDistrictNum == 1) return std::string(s.codeD1);
    if (Globals::curDistrictNum == 2) return std::string(s.codeD2);
    return "";
}

void FertilizerController::OnEnable() {
    const std::string weedType = CurrentWeedType();
    engine::Log::Info(weedType + ": ");
    // Looked up only when unset, so references assigned beforehand are kept.
    if (!button) button = GetComponent<engine::UIButton>();
    if (!text) text = gameObject()->GetComponentInChildren<engine::UILabel>();
    const std::string key = ItemKeyOfCurrentPlant();
    if (key.empty()) return;
    BoostCount(Prefs::GetInt(key, 0), true);
    if (engine::UILabel* name = fertNameText.Get()) name->text = WeedName(weedType);
}

void FertilizerController::BoostCount(int count, bool isActive) {
    const std::string weedType = CurrentWeedType();
    engine::UIButton* b = button.Get();
    engine::UILabel* t = text.Get();
    // This branch leaves isEnabled as it was and ignores isActive, because a press on the grey
    // picture has its own use: it leads to the shop.
    if (count < 1) {
        image = weedType + "Grey";
        if (b) b->SetNormalSprite(image);
        if (t) t->text.clear();
        return;
    }
    image = weedType;
    if (b) b->SetNormalSprite(image);
    if (t) t->text = std::to_string(count);
    PotInfo* pot = CurrentPlant();
    const int local =
        pot ? Prefs::GetInt(growroom::PotKey(growroom::potkey::kLocalStashReward, pot->PotName), 0) : 0;
    engine::Log::Info(std::to_string(local));
    // A stored reward of 100 is the mark UseLocalFertilizer writes. With a count of 3, isActive
    // true and a reward of 100, the button shows 3 but cannot be pressed.
    if (b) b->isEnabled = isActive && local != 100;
}

void FertilizerController::UseLocalFertilizer() {
    if (image.find("Grey") != std::string::npos) {
        // At this tutorial stage a press on the grey button does nothing, so the player is not
        // taken to the shop.
        if (Globals::TutorialStage == 14) return;
        if (auto* buttons = engine::World::FindObjectOfType<InGameButtons>()) buttons->GoToShop();
        if (ChoosePanel* shop = ChoosePanel::Find()) shop->SelectBoostPanel();
        return;
    }
    // The plant's strain is read at the press: a panel left open over another pot spends
    // that pot's own fertiliser, and a pot without a plant takes none.
    PotInfo* pot = CurrentPlant();
    const std::string key = ItemKeyOfCurrentPlant();
    if (!pot || key.empty()) return;
    const int count = Prefs::GetInt(key, 0);
    if (count < 1) return;
    Prefs::SetInt(key, count - 1);
    // Passing false disables the button at once, as the reward that would disable it is saved only
    // further down. From a stock of 3 it shows 2; from 1 it takes the grey branch.
    BoostCount(count - 1, false);
    ScreenMessageCtrl* m = screenMessageCtrl.Get();
    if (!m) m = engine::World::FindObjectOfType<ScreenMessageCtrl>();
    if (m)
        m->CreateSmellAddedMessage(
            "+" + std::to_string(StrainFertSmell(growroom::StrainNumber(pot->WeedType))), pot->Pot1.Get());
    // Saved under this pot's own name, so the next OnEnable finds 100 and keeps the button
    // disabled for this pot alone.
    Prefs::SetInt(growroom::PotKey(growroom::potkey::kLocalStashReward, pot->PotName), 100);
    pot->BoostCheck();
}

void FertilizerController::Register() {
    using engine::Bindings;
    Bindings::Field<&FertilizerController::button>("button");
    Bindings::Field<&FertilizerController::text>("text");
    Bindings::Field<&FertilizerController::image>("image");
    Bindings::Field<&FertilizerController::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&FertilizerController::uiAtlasesHolder>("uiAtlasesHolder");
    Bindings::Field<&FertilizerController::fertNameText>("fertNameText");
    Bindings::Method<&FertilizerController::BoostCount>("BoostCount");
    Bindings::StaticMethod("FertilizerController.WeedName", &FertilizerController::WeedName);
    Bindings::Method<&FertilizerController::UseLocalFertilizer>("UseLocalFertilizer");
}
