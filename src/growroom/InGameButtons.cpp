/*
 * Carries out the taps on the grow room's buttons: opening and leaving the shop, moving the
 * camera, and planting, watering and boosting the current pot. The methods share the state in
 * Globals: CurrentPot names the pot acted on, while the panel flags and FreezeCam tell other code,
 * such as the harvest, that a menu is open. A tap on the pot panel goes to seeds, water, boosts or
 * the matching shop tab, depending on the pot and the stock. Actions that change a pot run their
 * checks first, then write the pot's field together with its saved value, and spend the item
 * afterwards.
 */
#include "growroom/InGameButtons.h"

#include <algorithm>

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/PotInfo.h"
#include "growroom/WaterHeight.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/SmoothFollow2D.h"
#include "shell/TextsHolder.h"

namespace {
// Searches the scene at each call and may find nothing, so callers test the result before use.
SmoothFollow2D* CameraFollow() {
    return engine::World::FindObjectOfType<SmoothFollow2D>();
}
}  // namespace

// Prefers the linked window and searches for one only when the link is empty; the result can still
// be null.
ChoosePanel* InGameButtons::Shop() const {
    if (ChoosePanel* c = choosePanel.Get()) return c;
    return ChoosePanel::Find();
}

void InGameButtons::GoToShop() {
    const int stage = Globals::TutorialStage;
    // In the tutorial the shop opens only at these four stages; at the others the tap is ignored
    // before a flag is touched.
    if (Globals::isTutorial && stage != 7 && stage != 8 && stage != 9 && stage != 21) return;
    Globals::IsShopOpen = true;
    Globals::ShopUI = 1;
    Globals::whaitForTalk = true;
    Globals::PlaxOpened = true;
    if (ChoosePanel* shop = Shop())
        shop->ShowShopPanel();
    else
        engine::Log::Error("InGameButtons: no shop window in this room");
}

void InGameButtons::GoToSecurity() {
    // Has to be tested before GoToShop, which sets both of these flags itself.
    if (Globals::PlaxOpened || Globals::whaitForTalk) return;
    Globals::isSecurityPanelOpen = true;
    GoToShop();
    if (ChoosePanel* shop = Shop()) shop->SelectSecurityPanel();
    Globals::PlaxOpened = true;
}

void InGameButtons::LeaveShop() {
    // In the tutorial the menu flags and the camera are left as they are; the shop window closes
    // and IsShopOpen drops either way.
    if (!Globals::isTutorial) {
        Globals::PlaxOpened = false;
        Globals::whaitForTalk = false;
        Globals::ShopUI = 0;
        Globals::PowerUIOn = 0;
        Globals::SeedsUIOn = 0;
        // Every other way out of the shop frees the camera as well.
        Globals::FreezeCam = 0;
        if (SmoothFollow2D* sf = CameraFollow()) sf->target = nullptr;
    }
    if (ChoosePanel* shop = Shop()) shop->CloseShopScrollPanelsPanel();
    // The flag outlasts the window by this delay, so code that reads it just after the closing tap
    // still sees the shop as open.
    CallLater("LeaveShop.IsShopOpen", 0.2, [] { Globals::IsShopOpen = false; });
}

void InGameButtons::MoveToDoorBtn() {
    // An open panel blocks the move, except at tutorial stage 23, where the door button must work
    // over it.
    if (Globals::PlaxOpened && Globals::TutorialStage != 23) return;
    SmoothFollow2D* sf = CameraFollow();
    if (!sf) return;
    Globals::moveToTarget = false;
    Globals::SmoothMove = true;
    sf->target = doorGO;
    // The door and table flags exclude each other: each button sets its own and clears the other,
    // so a leftover flag from the last move cannot compete with the new target.
    sf->moveCameraToDoor = true;
    sf->moveCameraToTable = false;
}

void InGameButtons::MoveToTableBtn() {
    // Stricter than the door button: a pending talk blocks it too, and no tutorial stage is let
    // through.
    if (Globals::PlaxOpened || Globals::whaitForTalk) return;
    SmoothFollow2D* sf = CameraFollow();
    if (!sf) return;
    Globals::moveToTarget = false;
    Globals::SmoothMove = true;
    sf->target = tableGO;
    sf->moveCameraToTable = true;
    sf->moveCameraToDoor = false;
    engine::Object* t = tableGO.Get();
    engine::Log::Info("MoveToTableBtn: " + (t ? t->name : std::string("null")));
}

// --- Pot panels ---

namespace {
using engine::Prefs;

constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr engine::Color kGreen{0, 1, 0, 1};

// Seeds are counted per district: strain 3 in district 1 is kept under "Seed31".
std::string SeedKey(int k) {
    return Globals::DKey("Seed" + std::to_string(k));
}
// Holds the pot's type, apart from its level: "Pots1" in district 1 gives "Pots1Type1".
// PlantStrain compares this number with the strain's.
std::string PotTypeKey(std::string_view potObjectName) {
    return Globals::DKey(std::string(potObjectName) + "Type");
}
// The smell shown in the message after planting; 0 for a number outside 1 to 5.
int StrainSmell(int strain) {
    switch (strain) {
        case 1:
            return RemoteValuesHolder::smell_SD;
        case 2:
            return RemoteValuesHolder::smell_LS;
        case 3:
            return RemoteValuesHolder::smell_BG;
        case 4:
            return RemoteValuesHolder::smell_SEN;
        case 5:
            return RemoteValuesHolder::smell_PH;
        default:
            return 0;
    }
}
// The common fertiliser's smell by strain; empty for anything but the five strains.
std::string CommonFertSmellText(int strain) {
    switch (strain) {
        case 1:
            return "+" + std::to_string(RemoteValuesHolder::smellCommonFert_SD);
        case 2:
            return "+" + std::to_string(RemoteValuesHolder::smellCommonFert_LS);
        case 3:
            return "+" + std::to_string(RemoteValuesHolder::smellCommonFert_BG);
        case 4:
            return "+" + std::to_string(RemoteValuesHolder::smellCommonFert_SEN);
        case 5:
            return "+" + std::to_string(RemoteValuesHolder::smellCommonFert_PH);
        default:
            return "";
    }
}
}  // namespace

// The same four fields carry the pot names of the current district, so the requirement for strains
// 2 to 5 needs no district check later. In a district other than 1 or 2 the texts keep the values
// they had.
void InGameButtons::OnStart() {
    if (Globals::curDistrictNum == 1) {
        ceramicPotReq = TextsHolder::ceramicPotReqText;
        smartPotReq = TextsHolder::smartPotReqText;
        airPotReq = TextsHolder::airPotReqText;
        ultraPotReq = TextsHolder::ultraPotReqText;
    } else if (Globals::curDistrictNum == 2) {
        ceramicPotReq = TextsHolder::clayPotReqText;
        smartPotReq = TextsHolder::ultraPlastPotReqText;
        airPotReq = TextsHolder::woodenPotReqText;
        ultraPotReq = TextsHolder::metalPotReqText;
    }
    pompWaterList = BuildPompWaterList();
}

// Entry i is 1 / (2 * 1.1^i): x starts at 2 and grows by a tenth at each step, giving 0.5, then 1
// / 2.2 = 0.4545, then 1 / 2.42 = 0.4132, down to about 0.011 at entry 40. A higher pump level
// therefore picks a smaller number.
std::array<float, 41> InGameButtons::BuildPompWaterList() {
    std::array<float, 41> list{};
    float x = 2.0f;
    for (float& v : list) {
        v = 1.0f / x;
        x = x + (x * 10.0f) / 100.0f;
    }
    return list;
}

// The level comes from the store, so it is clamped to the table: -1 reads entry 0 and 60 reads
// entry 40.
float InGameButtons::WaterAmountOfPumpLevel(int level) const {
    const int last = static_cast<int>(pompWaterList.size()) - 1;
    return pompWaterList[static_cast<std::size_t>(std::clamp(level, 0, last))];
}

// Falls back to a scene search when the link is empty, and can still return null.
InfoClickManager* InGameButtons::Hub() const {
    if (InfoClickManager* h = infoClickManager.Get()) return h;
    return engine::World::FindObjectOfType<InfoClickManager>();
}

ScreenMessageCtrl* InGameButtons::Messages() const {
    if (ScreenMessageCtrl* m = screenMessageCtrl.Get()) return m;
    return engine::World::FindObjectOfType<ScreenMessageCtrl>();
}

// Looked up afresh at each call, because the current pot changes between taps. Null when no pot is
// current or the object has no PotInfo.
PotInfo* InGameButtons::CurrentPotInfo() const {
    engine::Object* pot = Globals::CurrentPot.Get();
    return pot ? pot->GetComponent<PotInfo>() : nullptr;
}

void InGameButtons::Hide(engine::Object* o) {
    if (o) engine::UiHide(o);
}

void InGameButtons::ClearCameraTarget() {
    if (SmoothFollow2D* sf = CameraFollow()) sf->target = nullptr;
}

// The shop is opened first and the tab picked second, so the choice is made on a window that is
// already showing.
void InGameButtons::OpenShopTab(void (ChoosePanel::*tab)()) {
    GoToShop();
    if (ChoosePanel* shop = Shop()) (shop->*tab)();
}

// PowerUIOn stays set for a short while after the panel is hidden. Outside the tutorial the
// harvest refuses taps while it is set, so the tap that closed the menu does not also cut the
// plant.
void InGameButtons::StartMenusOff() {
    CallLater("MenusOff", 0.3, [] { Globals::PowerUIOn = 0; });
}

int InGameButtons::SeedTotal() {
    int total = 0;
    for (int k = 1; k <= 5; ++k) total += Prefs::GetInt(SeedKey(k), 0);
    return total;
}

// Boosts 1 and 3 are shared by all districts and have plain keys; the other six are counted per
// district, such as "Power21" for boost 2 in district 1.
int InGameButtons::BoostTotal() {
    int total = Prefs::GetInt("Power1", 0) + Prefs::GetInt("Power3", 0);
    for (int item : {2, 4, 5, 6, 7, 8}) total += Prefs::GetInt(Globals::DKey("Power", item), 0);
    return total;
}

const std::string& InGameButtons::PotTypeRequirement(int strain) const {
    // The method returns a reference, so the empty answer needs a string that outlives the call.
    // Strain 1 ends up here, as it has no pot requirement.
    static const std::string none;
    switch (strain) {
        case 2:
            return ceramicPotReq;
        case 3:
            return smartPotReq;
        case 4:
            return airPotReq;
        case 5:
            return ultraPotReq;
        default:
            return none;
    }
}

// An empty result means the lamp is fit for planting; otherwise the text is the message for the
// player, so callers need only test whether it is empty.
std::string InGameButtons::LampProblem(int slot) const {
    InfoClickManager* hub = Hub();
    LampsManager* lamps = hub ? hub->lampsManager.Get() : nullptr;
    if (!lamps) lamps = engine::World::FindObjectOfType<LampsManager>();
    // Only slots 0 to 4 exist. A pot name that yields another number is reported as a locked lamp
    // and never reaches the arrays.
    if (!lamps || slot < 0 || slot >= 5) return TextsHolder::needToUnlockLampText;
    const auto i = static_cast<std::size_t>(slot);
    // Tested before the lamp object is looked at, so a broken lamp asks for repair even while its
    // object is hidden.
    if (lamps->needRepairArr[i]) return TextsHolder::needToRepairLampText;
    engine::Object* lampGO = lamps->lampsGOArr[i].Get();
    if (!lampGO || !lampGO->activeSelf() || lamps->GetCurLampLvl(slot) == 1000)
        return TextsHolder::needToUnlockLampText;
    return "";
}

// Button 1 is the boosts and button 0 the main action, which depends on the pot: an empty pot with
// seeds in stock goes to the seeds panel even without a bottle, while a planted pot without
// bottles goes to the shop's water tab.
void InGameButtons::PotPanelChoise(int button) {
    if (button == 1) {
        if (BoostTotal() <= 0) {
            OpenShopTab(&ChoosePanel::SelectBoostPanel);
            return;
        }
        Globals::PowerUIOn = 1;
        if (engine::Object* p = WaterAndPowerUIPanel.Get()) engine::UiShow(p);
        Hide(PotPanel.Get());
        return;
    }
    if (button != 0) return;
    PotInfo* pot = CurrentPotInfo();
    // With no current pot this is false, so the tap takes the watering branch, where WaterButton
    // returns without doing anything.
    const bool empty = pot && pot->WeedType == growroom::kNoStrain;
    const bool seedsLeft = SeedTotal() > 0;
    if (Prefs::GetInt("Bottles", 0) > 0 || (empty && seedsLeft) ||
        Prefs::GetInt("UnlimitedBottles", 0) == 1) {
        if (empty)
            OpenSeedsPanel();
        else
            WaterButton();
    } else if (!empty) {
        OpenShopTab(&ChoosePanel::SelectWaterPanel);
    }
    if (empty && !seedsLeft) OpenShopTab(&ChoosePanel::SelectSeedPanel);
}

void InGameButtons::OpenSeedsPanel() {
    engine::Object* potGO = Globals::CurrentPot.Get();
    if (!potGO) return;
    // The lamp is checked before a panel is touched, so the player learns of the problem before
    // choosing a seed.
    const std::string problem = LampProblem(InfoClickManager::GetPotNumByName(potGO->name));
    if (!problem.empty()) {
        if (ScreenMessageCtrl* m = Messages()) m->CreateMessage(problem);
        CloseMenus();
        return;
    }
    Hide(PotPanel.Get());
    Globals::PowerUIOn = 1;
    Globals::SeedsUIOn = 1;
    engine::Object* seeds = SeedsUIPanel.Get();
    if (!seeds) return;
    engine::UiShow(seeds);
    // A pot slot of level 0 has not been bought; its seed buttons get their icons and counts but
    // are not enabled here.
    const bool potHasLevel = Prefs::GetInt(growroom::PotLevelKey(potGO->name), 0) >= 1;
    for (int k = 1; k <= 5; ++k) {
        // Children 1 to 5 of the panel stand for strains 1 to 5, so their order in the scene
        // matters. Child 0 is not a seed button and is left alone.
        engine::Object* child = seeds->GetChild(k);
        if (!child) continue;
        const int count = Prefs::GetInt(SeedKey(k), 0);
        auto* button = child->GetComponent<engine::UIButton>();
        auto* label = child->GetComponentInChildren<engine::UILabel>();
        const std::string icon = "IconSeed" + std::to_string(k);
        if (count != 0) {
            if (button) button->SetNormalSprite(icon);
            if (label) label->text = std::to_string(count);
            if (potHasLevel && button) button->isEnabled = true;
        } else {
            // A strain out of stock gets the grey icon and no number. PlantStrain answers a choice
            // without stock by opening the shop's seed tab.
            if (button) button->SetNormalSprite(icon + "Grey");
            if (label) label->text.clear();
        }
    }
}

// Plants strain k (1 to 5) in the current pot. All refusals come before the first write, so a
// refused seed is neither spent nor half planted.
void InGameButtons::PlantStrain(int k) {
    if (k < 1 || k > 5) return;
    const std::string seedKey = SeedKey(k);
    if (Prefs::GetInt(seedKey, 0) <= 0) {
        OpenShopTab(&ChoosePanel::SelectSeedPanel);
        return;
    }
    engine::Object* potGO = Globals::CurrentPot.Get();
    PotInfo* pot = CurrentPotInfo();
    if (!potGO || !pot) return;
    if (engine::Object* broken = pot->brokenPotGO.Get(); broken && broken->activeSelf()) {
        engine::Log::Info("You must repair your pot first!");
        return;
    }
    // The pot's type must be at least the strain's number; strain 1 grows in any pot. A type 2 pot
    // takes strains 1 and 2, while strain 3 shows the smartPotReq text.
    if (k >= 2 && Prefs::GetInt(PotTypeKey(potGO->name), 0) < k) {
        if (ScreenMessageCtrl* m = Messages()) m->CreateMessage(PotTypeRequirement(k), kWhite);
        return;
    }
    // Only an empty pot under a working lamp takes a seed.
    if (pot->WeedType != growroom::kNoStrain || pot->WeedGrowth != 0) return;
    // Silent here, as OpenSeedsPanel shows the message for a lamp problem; this catches a call
    // that did not come through that panel.
    if (!LampProblem(InfoClickManager::GetPotNumByName(potGO->name)).empty()) return;

    // Strains count from 1 and the table from 0, so k = 1 picks "Sour Diesel". This internal name
    // is also the stem of the stash key at harvest.
    const std::string strain(growroom::kStrains[static_cast<std::size_t>(k - 1)].name);
    pot->WeedGrowth = 1;
    pot->WeedType = strain;
    // Both copies are needed: the harvest reads growth from the store, while the checks in these
    // buttons read the field.
    Prefs::SetInt(growroom::PotKey(growroom::potkey::kWeedGrowth, pot->PotName), 1);
    Prefs::SetString(growroom::PotKey(growroom::potkey::kWeedType, pot->PotName), strain);
    Hide(SeedsUIPanel.Get());
    Globals::SeedsUIOn = 0;
    if (engine::Object* panel = PotPanel.Get()) {
        engine::UiShow(panel);
        if (engine::Object* main = panel->GetChild(1)) {
            // The main button of the pot panel now waters instead of offering seeds. The object
            // itself is renamed, so a later search by name has to use the new one.
            main->name = "WaterPotPanel";
            if (auto* b = main->GetComponent<engine::UIButton>()) b->SetNormalSprite("water");
            if (auto* label = main->GetComponentInChildren<engine::UILabel>())
                label->text = TextsHolder::waterText;
        }
        if (engine::Object* power = panel->GetChild(2)) {
            if (auto* b = power->GetComponent<engine::UIButton>()) b->isEnabled = true;
            if (k == 1)
                if (auto* label = power->GetComponentInChildren<engine::UILabel>())
                    label->color = {1, 0.92156863f, 0.015686275f, 1};
        }
    }
    Prefs::SetInt(seedKey, Prefs::GetInt(seedKey, 0) - 1);
    if (ScreenMessageCtrl* m = Messages())
        m->CreateSmellAddedMessage("+" + std::to_string(StrainSmell(k)), pot->Pot1.Get());
    if (k == 1) {
        if (WaterHeight* w = pot->GetComponent<WaterHeight>()) w->growth = 0;
    } else {
        Globals::PowerUIOn = 1;
    }
}

void InGameButtons::WaterButton() {
    engine::Object* potGO = Globals::CurrentPot.Get();
    PotInfo* pot = CurrentPotInfo();
    if (!potGO || !pot) return;
    const float amount = WaterAmountOfPumpLevel(Prefs::GetInt(growroom::PumpLevelKey(potGO->name), 0));
    // Placed before the early returns, so a tap on an empty or ripe pot still frees the camera.
    Globals::FreezeCam = 0;
    // Nothing to water in an empty pot, and a ripe plant takes no more.
    if (pot->WeedType == growroom::kNoStrain) return;
    if (pot->WeedGrowth == 0) {
        pot->WeedGrowth = 1;
        Prefs::SetInt(growroom::PotKey(growroom::potkey::kWeedGrowth, pot->PotName), 1);
    }
    if (pot->WeedGrowth >= 4) return;
    Prefs::SetInt(growroom::PotKey(growroom::potkey::kIsWithering, pot->PotName), -1);
    const std::string waterKey = growroom::PotKey(growroom::potkey::kWaterAmount, pot->PotName);
    // The saved water rises by a fixed 0.4 and stops at 1: 0.3 becomes 0.7, and 0.7 becomes 1. The
    // pump level does not enter here; it only sets the amount passed to wat().
    Prefs::SetFloat(waterKey, std::min(Prefs::GetFloat(waterKey, 0) + 0.4f, 1.0f));
    if (WaterHeight* w = pot->GetComponent<WaterHeight>()) w->wat(amount);
    if (!Globals::isTutorial) ClearCameraTarget();
    Prefs::SetInt("Bottles", Prefs::GetInt("Bottles", 0) - 1);
    StartMenusOff();
    Hide(WaterAndPowerUIPanel.Get());
}

void InGameButtons::CloseMenus() {
    // A visible banner is dealt with first and also closes in the tutorial, where the rest of this
    // method is refused. This branch leaves the pot panel as it is, so it takes a second call to
    // close that.
    if (engine::Object* banner = bannerPopup.Get(); banner && banner->activeSelf()) {
        Hide(banner);
        Globals::FreezeCam = 0;
        Globals::PowerUIOn = 0;
        Globals::SeedsUIOn = 0;
        Hide(SeedsUIPanel.Get());
        Hide(WaterAndPowerUIPanel.Get());
        ClearCameraTarget();
        return;
    }
    if (Globals::isTutorial) return;
    Globals::FreezeCam = 0;
    Globals::PowerUIOn = 0;
    Globals::SeedsUIOn = 0;
    Hide(SeedsUIPanel.Get());
    Hide(WaterAndPowerUIPanel.Get());
    if (engine::Object* panel = PotPanel.Get()) {
        if (engine::Object* main = panel->GetChild(1)) Hide(main->GetChild(0));
        Hide(panel);
    }
}

// Steps back one level: at most one panel is hidden per tap, the seeds before the boosts, and the
// pot panel is shown again in each case.
void InGameButtons::Back() {
    engine::Object* seeds = SeedsUI.Get();
    engine::Object* power = WaterAndPowerUIPanel.Get();
    if (seeds && seeds->activeSelf())
        Hide(seeds);
    else if (power && power->activeSelf())
        Hide(power);
    if (engine::Object* p = PotPanel.Get()) engine::UiShow(p);
}

void InGameButtons::GoToPots() {
    if (Globals::TutorialStage != 100 && Globals::TutorialStage != 1) return;
    // 1000 is the mark of a broken item in the wear timers. It is stored as that exact float, so
    // the equality test is reliable.
    if (Prefs::GetFloat(growroom::wearkey::Conditioner(), 0) == 1000.0f) {
        // The pot places' own buttons still open the pot shop.
        engine::Log::Info("You must repair conditioner first!");
        return;
    }
    // Set before the shop opens, so the flag is already up while the window is being shown.
    Globals::isPotPanelOpen = true;
    GoToShop();
}

void InGameButtons::BuyPotConfirm(int potPlaceNumber) {
    engine::Log::Info(std::string("BuyPotConfirm: ") + (Globals::isTutorial ? "True" : "False"));
    if (Globals::PlaxOpened && !Globals::isTutorial) return;
    if (potPlaceNumber < 1 || potPlaceNumber > 5) return;
    // Set only after the checks, so a refused tap does not leave the camera frozen.
    Globals::FreezeCam = 1;
    // The hub is addressed by the pot object's name: place 3 becomes "Pots3".
    if (InfoClickManager* hub = Hub()) hub->InfoClick("Pots" + std::to_string(potPlaceNumber));
}

void InGameButtons::TextAnimate(int questListLenght) {
    const std::string n = std::to_string(questListLenght);
    // The list is full, so its length is also its limit and one number fills both places: a length
    // of 3 reads "(3/3)".
    if (ScreenMessageCtrl* m = Messages())
        m->CreateMessage(TextsHolder::sorryYourQuestListIsFullText + " (" + n + "/" + n + ")", kGreen);
}

void InGameButtons::GoToAdSite() {
    CloseMenus();
}

// --- Boosts on the current pot ---

void InGameButtons::MiracleGrowBag() {
    // Ripens the current plant at once. The camera is freed first, so that holds for the refusals
    // below as well.
    Globals::FreezeCam = 0;
    if (Prefs::GetInt("Power3", 0) <= 0) {
        OpenShopTab(&ChoosePanel::SelectBoostPanel);
        return;
    }
    PotInfo* pot = CurrentPotInfo();
    if (!pot || pot->WeedType == growroom::kNoStrain || pot->WeedGrowth >= 4) return;
    // Stage 4 goes into both the field and the store; the harvest tests the saved one, so without
    // the write below the plant would look ripe but refuse the tap.
    pot->WeedGrowth = 4;
    Prefs::SetInt(growroom::PotKey(growroom::potkey::kWeedGrowth, pot->PotName), 4);
    if (!Globals::isTutorial) ClearCameraTarget();
    Prefs::SetInt("Power3", Prefs::GetInt("Power3", 0) - 1);
    StartMenusOff();
    Hide(WaterAndPowerUIPanel.Get());
}

void InGameButtons::IncreaseStashYield() {
    Globals::FreezeCam = 0;
    if (Prefs::GetInt("Power1", 0) <= 0) {
        // At tutorial stage 14 an empty stock does nothing, so the player is not led away to the
        // shop.
        if (Globals::TutorialStage != 14) OpenShopTab(&ChoosePanel::SelectBoostPanel);
        return;
    }
    PotInfo* pot = CurrentPotInfo();
    if (!pot || pot->WeedGrowth >= 4) return;
    const std::string key = growroom::PotKey(growroom::potkey::kStashReward, pot->PotName);
    // One common fertiliser per crop: the saved value blocks a second until the harvest sets it
    // back to 0.
    if (Prefs::GetInt(key, 0) != 0) return;
    // Counts as a percentage of the base yield: 50 on a base of 7 adds 3 at harvest, as 3.5 is
    // truncated.
    pot->StashReward += 50;
    Prefs::SetInt(key, pot->StashReward);
    pot->BoostCheck();
    ClearCameraTarget();
    Prefs::SetInt("Power1", Prefs::GetInt("Power1", 0) - 1);
    if (ScreenMessageCtrl* m = Messages())
        m->CreateSmellAddedMessage(CommonFertSmellText(growroom::StrainNumber(pot->WeedType)),
                                   pot->Pot1.Get());
}

// Unlike the other two boosts, an empty stock does not open the shop, and uses add up: two on the
// same plant make 0.02. The harvest sets the sum back to 0.
void InGameButtons::LightningGrow() {
    const std::string countKey = Globals::DKey("Power", 2);
    if (Prefs::GetInt(countKey, 0) <= 0) return;
    PotInfo* pot = CurrentPotInfo();
    if (!pot || pot->WeedGrowth >= 4) return;
    pot->LightningGrow += 0.01f;
    Prefs::SetFloat(growroom::PotKey(growroom::potkey::kLightningGrow, pot->PotName), pot->LightningGrow);
    ClearCameraTarget();
    Prefs::SetInt(countKey, Prefs::GetInt(countKey, 0) - 1);
    StartMenusOff();
    Hide(WaterAndPowerUIPanel.Get());
}

void InGameButtons::ActivateWaterandPower() {
    CallLater("ActivateWaterandPower", 0.3, [this] {
        // The panel is looked up when the delay is over, not when the call is made, so a panel
        // that has gone in the meantime is skipped.
        engine::Object* panel = WaterAndPowerUIPanel.Get();
        if (!panel) return;
        engine::UiShow(panel);
        if (Globals::TutorialStage == 10) panel->localPosition.x += 3;
    });
}

// The quoted names are what the members are registered under, unusual spellings such as
// "PotPanelChoise" included, so a renamed C++ member should keep its old string.
void InGameButtons::Register() {
    using engine::Bindings;
    Bindings::Field<&InGameButtons::SeedsUIPanel>("SeedsUIPanel");
    Bindings::Field<&InGameButtons::WaterAndPowerUIPanel>("WaterAndPowerUIPanel");
    Bindings::Field<&InGameButtons::PotPanel>("PotPanel");
    Bindings::Field<&InGameButtons::SeedsUI>("SeedsUI");
    Bindings::Field<&InGameButtons::bannerPopup>("bannerPopup");
    Bindings::Field<&InGameButtons::infoClickManager>("infoClickManager");
    Bindings::Field<&InGameButtons::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&InGameButtons::pompWaterList>("pompWaterList");
    Bindings::Field<&InGameButtons::ceramicPotReq>("ceramicPotReq");
    Bindings::Field<&InGameButtons::smartPotReq>("smartPotReq");
    Bindings::Field<&InGameButtons::airPotReq>("airPotReq");
    Bindings::Field<&InGameButtons::ultraPotReq>("ultraPotReq");
    Bindings::Method<&InGameButtons::PotPanelChoise>("PotPanelChoise");
    Bindings::Method<&InGameButtons::SeedType1>("SeedType1");
    Bindings::Method<&InGameButtons::SeedType2>("SeedType2");
    Bindings::Method<&InGameButtons::SeedType3>("SeedType3");
    Bindings::Method<&InGameButtons::SeedType4>("SeedType4");
    Bindings::Method<&InGameButtons::SeedType5>("SeedType5");
    Bindings::Method<&InGameButtons::WaterButton>("WaterButton");
    Bindings::Method<&InGameButtons::CloseMenus>("CloseMenus");
    Bindings::Method<&InGameButtons::Back>("Back");
    Bindings::Method<&InGameButtons::GoToPots>("GoToPots");
    Bindings::Method<&InGameButtons::BuyPotConfirm>("BuyPotConfirm");
    Bindings::Method<&InGameButtons::TextAnimate>("TextAnimate");
    Bindings::Method<&InGameButtons::GoToAdSite>("GoToAdSite");
    Bindings::Method<&InGameButtons::MiracleGrowBag>("MiracleGrowBag");
    Bindings::Method<&InGameButtons::IncreaseStashYield>("IncreaseStashYield");
    Bindings::Method<&InGameButtons::LightningGrow>("LightningGrow");
    Bindings::Method<&InGameButtons::ActivateWaterandPower>("ActivateWaterandPower");
    Bindings::Method<&InGameButtons::GoToShop>("GoToShop");
    Bindings::Method<&InGameButtons::GoToSecurity>("GoToSecurity");
    Bindings::Method<&InGameButtons::LeaveShop>("LeaveShop");
    Bindings::Method<&InGameButtons::MoveToDoorBtn>("MoveToDoorBtn");
    Bindings::Method<&InGameButtons::MoveToTableBtn>("MoveToTableBtn");
}
