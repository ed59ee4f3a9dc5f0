/*
 * Turns a tap on a grow room item into an open pot menu and charges for upgrades, with levels,
 * cash and tools kept in Prefs under keys that mostly carry the district. InfoClick is the entry:
 * it stores the tapped name in itemName, derives both prices from it, and for a pot slot opens the
 * menu and fills it. BuyUpdate relies on that state, since it spends the stored upgradePrice on
 * the stored itemName, so an InfoClick has to come first. The slot queries turn "Pots1" to "Pots5"
 * into indexes and read levels and types, skipping inactive pots when they look for a maximum.
 */
#include "growroom/InfoClickManager.h"

#include <algorithm>

#include "growroom/GrowroomRecords.h"
#include "growroom/LampsManager.h"
#include "growroom/MenuForPotsController.h"
#include "growroom/PotInfo.h"
#include "growroom/PotsMenuItemsElmnts.h"
#include "growroom/WaterHeight.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/ChoosePanel.h"
#include "shell/Globals.h"
#include "shell/UIAtlasesHolder.h"
#include "trade/ReputationController.h"

using engine::Prefs;

// Slots count from 0 here, while menus count from 1. Null comes back for a slot outside 0..4, an
// unset reference or an object without the component, so callers must test the result.
PotInfo* InfoClickManager::PotInfoOfSlot(int slot) const {
    if (slot < 0 || slot >= 5) return nullptr;
    engine::Object* pot = potsGOArray[static_cast<std::size_t>(slot)].Get();
    return pot ? pot->GetComponent<PotInfo>() : nullptr;
}

std::string InfoClickManager::GetPotTypeNameByNum(int potNum) {
    const std::string d = Globals::D();
    switch (potNum) {
        case 0:
            return "PotPlace";
        case 1:
            return "PotPlastic" + d;
        case 2:
            return "PotCeramic" + d;
        case 3:
            return "PotSmart" + d;
        case 4:
            return "PotAir" + d;
        case 5:
            return "PotUltra" + d;
        default:
            return "";
    }
}

// Each type spans five levels, and the result is the position inside the span: type 2 at level 7
// gives 7 - 10 + 5 = 2. A slot with no stored type gives 0.
int InfoClickManager::GetProgressPotLvl(std::string_view potName, int lvl) {
    int type = Prefs::GetInt(std::string(potName) + "Type" + Globals::D(), 0);
    if (type <= 0) return 0;
    // A multiple of five is full only for the type that ends there. Level 10 gives 5 for type 2,
    // but 0 for type 1, where the formula below would give 10. Level 25 needs no entry, as the
    // formula already gives 5 for type 5.
    if (lvl == 5 || lvl == 10 || lvl == 15 || lvl == 20) return lvl / 5 == type ? 5 : 0;
    return lvl - 5 * type + 5;
}

int InfoClickManager::GetMaxPotsType() const {
    int best = 0;
    for (auto& ref : potsGOArray) {
        engine::Object* pot = ref.Get();
        if (!pot || !pot->activeInHierarchy()) continue;
        std::string key = pot->name + "Type" + Globals::D();
        if (!Prefs::HasKey(key)) continue;
        best = std::max(best, Prefs::GetInt(key, 0));
    }
    return best;
}

// "Pots3" gives '3' - '1' = 2. The 0 for a foreign name looks the same as "Pots1", so check
// IsPotSlotName first wherever the difference matters.
int InfoClickManager::GetPotNumByName(std::string_view name) {
    return IsPotSlotName(name) ? name[4] - '1' : 0;
}

// The length is tested first, so name[4] exists by the time it is read. "Pots12" and
// "Pots1(Clone)" fail on length.
bool InfoClickManager::IsPotSlotName(std::string_view name) {
    return name.size() == 5 && name.substr(0, 4) == "Pots" && name[4] >= '1' && name[4] <= '5';
}

void InfoClickManager::OnStart() {
    BuildPotMenuRanges();
    // The shop window and the tutorial are built after the room's own objects.
    if (!Shop)
        if (ChoosePanel* shop = ChoosePanel::Find()) Shop = shop->newShopSceneGO;
    // The scene search is only a fallback for a reference that was not already set.
    if (!reputationController) reputationController = engine::World::FindObjectOfType<ReputationController>();
}

// Works on itemName, which must be set beforehand. At level 3, district 1 gives 20 + 60 = 80 and
// district 2 gives 320 + 60 = 380. Any other district logs a line and uses the base of 20.
int InfoClickManager::GetPotUpgradePrice() const {
    int base = 20;
    if (Globals::curDistrictNum == 2)
        base = 320;
    else if (Globals::curDistrictNum != 1)
        engine::Log::Info("Something wrong in InfoClockManager/GetPotUpgradePrice()");
    return base + 20 * Prefs::GetInt(growroom::PotLevelKey(itemName), 0);
}

engine::Object* InfoClickManager::GetCurPotMenu(const std::string& name) const {
    MenuForPotsController* menus = menuForPotsController.Get();
    if (!menus || !IsPotSlotName(name)) return nullptr;
    return menus->MenuOfSlot(GetPotNumByName(name) + 1);
}

void InfoClickManager::InfoClick(const std::string& name) {
    // Runs ahead of the refusal below, so even a refused tap empties these texts.
    for (engine::Object* o : engine::World::FindAllWithTag("destroytext"))
        if (auto* t = o->GetComponent<engine::TextWidget>()) t->text.clear();
    engine::Log::Debug("InfoClick 1");
    engine::Object* shop = Shop.Get();
    // A visible shop or an already open panel blocks the tap, except at tutorial stages 1 and 7.
    // Returning here leaves itemName and the prices of the previous item untouched.
    if (((shop && shop->activeInHierarchy()) || Globals::PlaxOpened) && Globals::TutorialStage != 1 &&
        Globals::TutorialStage != 7)
        return;
    itemName = name;
    engine::Log::Debug("InfoClick 2");
    // Only a pot slot opens a menu here, so only a pot slot takes the room's UI: a pump or
    // any other item keeps the flags as they were.
    const bool potSlot = IsPotSlotName(name);
    if (potSlot) {
        Globals::whaitForTalk = true;
        Globals::PlaxOpened = true;
        Globals::PowerUIOn = 0;
        Globals::SeedsUIOn = 0;
        if (engine::Object* panels = potPanels.Get(); panels && panels->activeSelf()) engine::UiHide(panels);
        Globals::FreezeCam = 1;
    }
    // Must follow the itemName assignment, because the price is read from that slot's level. Bases
    // and steps are multiples of 20, so the halving loses nothing: 80 gives 40.
    upgradePrice = GetPotUpgradePrice();
    repairPrice = upgradePrice / 2;
    if (!potSlot) return;
    MenuForPotsController* menus = menuForPotsController.Get();
    if (!menus) {
        engine::Log::Error("InfoClickManager: no pot menus in this room");
        return;
    }
    if (name == "Pots1") engine::Log::Debug("Pots1 menu opened");
    // Menus are numbered from 1, so the 0-based slot index is raised by one.
    const int n = GetPotNumByName(name) + 1;
    menus->OpenMenuOfSlot(n);
    // Stored before the calls below, since the current type's row is looked up inside this menu.
    curPotMenuGO = menus->MenuOfSlot(n);
    const int potLvl = Prefs::GetInt(growroom::PotLevelKey(name), 0);
    curPotMenuType = GetCurPotType();
    RefreshPotTypeMenuInfo();
    ShowLvlProgrWeedIcons(potLvl);
    RecalculatePotsMenuGreed(potLvl);
}

void InfoClickManager::InfoClickLastItem() {
    InfoClick(itemName);
}

void InfoClickManager::OpenInfoPanel() {
    InfoClick(itemName);
}

void InfoClickManager::OpenRepairPanel() {}

// The menu is closed only while PlaxOpened is set, but the talk and camera flags are released
// either way.
void InfoClickManager::CloseInfoPanel() {
    if (Globals::PlaxOpened) {
        engine::Object* menu = curPotMenuGO.Get();
        if (auto* view = menu ? menu->GetComponent<PotsMenuItemsElmnts>() : nullptr) view->CloseMenu();
    }
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
}

void InfoClickManager::ClosePotMenu(float delay) {
    // The lambda captures nothing and takes its values as parameters, because a coroutine copies
    // parameters into its frame, while captures would vanish with the temporary lambda at the
    // first wait.
    StartRoutine([](InfoClickManager* self, float wait) -> engine::Routine {
        co_await engine::WaitSeconds(wait);
        // Read after the wait, so the menu that is current by then gets closed, even if another
        // was opened meanwhile.
        engine::Object* menu = self->curPotMenuGO.Get();
        if (auto* view = menu ? menu->GetComponent<PotsMenuItemsElmnts>() : nullptr) view->CloseMenu();
    }(this, delay));
}

// Zero pays with cash and any other value with one tool. Payment is taken before the upgrade is
// stored, and a refused payment returns before anything is changed in Prefs.
void InfoClickManager::BuyUpdate(int forCash) {
    const std::string cashKey(growroom::kCashKey);
    const std::string toolKey(growroom::kUpgradeToolKey);
    if (forCash == 0) {
        const int cash = Prefs::GetInt(cashKey, 0);
        // Exact cash is enough: with a price of 80, 80 leaves 0 and 79 is refused. The panel stays
        // open here, unlike the refusal for lack of tools.
        if (cash < upgradePrice) {
            engine::Log::Info("BuyUpdate: " + std::to_string(cash) + " cash does not cover " +
                              std::to_string(upgradePrice));
            return;
        }
        Prefs::SetInt(cashKey, cash - upgradePrice);
    } else {
        const int tools = Prefs::GetInt(toolKey, 0);
        if (tools <= 0) {
            CloseInfoPanel();
            return;
        }
        Prefs::SetInt(toolKey, tools - 1);
    }
    const bool pump = itemName.find("Pompe") != std::string::npos;
    // The name is compared whole, including the "(Clone)" suffix. The user record's count rises
    // only if a record is present, while the stored energy grows by 10 regardless.
    if (itemName == "ElectricShield(Clone)") {
        if (user) user->ElectricShield += 1;
        Prefs::SetInt(growroom::EnergyKey(), Prefs::GetInt(growroom::EnergyKey(), 0) + 10);
    } else if (pump || itemName.find("Pots") != std::string::npos) {
        const std::string key = Globals::DKey(itemName);
        Prefs::SetInt(key, Prefs::GetInt(key, 0) + 1);
        if (pump)
            if (engine::Object* item = engine::World::Find(itemName))
                if (engine::Object* parent = item->parent())
                    if (auto* wh = parent->GetComponent<WaterHeight>()) {
                        // The WaterHeight sits on the pump's parent. The flag is set before Wake
                        // so that it is already in place when Wake runs.
                        wh->cancelDrain = true;
                        wh->Wake();
                    }
    }
    // Passes through the same refusal test as a tap.
    InfoClick(itemName);
}

// Despite its name this tracks pot levels, not types. The maximum only rises: at 7, active pots of
// levels 3 and 5 leave it at 7.
void InfoClickManager::CalcMaxPotType() {
    for (auto& ref : potsGOArray) {
        engine::Object* pot = ref.Get();
        if (!pot || !pot->activeInHierarchy()) continue;
        maxAchievedPotsLvl = std::max(maxAchievedPotsLvl, Prefs::GetInt(growroom::PotLevelKey(pot->name), 0));
    }
}

// Refreshes the stored maximum first, so the call changes state and cannot be const.
int InfoClickManager::GetMaxPotsLevel() {
    CalcMaxPotType();
    return maxAchievedPotsLvl;
}

// The strings are the names scripts use, so renaming a member here must leave its string alone or
// the scripts must change with it.
void InfoClickManager::Register() {
    using engine::Bindings;
    Bindings::StaticValue("InfoClickManager.user", &InfoClickManager::user);
    Bindings::Field<&InfoClickManager::lampsManager>("lampsManager");
    Bindings::Field<&InfoClickManager::conditionerManager>("conditionerManager");
    Bindings::Field<&InfoClickManager::smellManager>("smellManager");
    Bindings::Field<&InfoClickManager::temperatureManager>("temperatureManager");
    Bindings::Field<&InfoClickManager::repairManager>("repairManager");
    Bindings::Field<&InfoClickManager::inGameButtons>("inGameButtons");
    Bindings::Field<&InfoClickManager::uiAtlasesHolder>("uiAtlasesHolder");
    Bindings::Field<&InfoClickManager::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&InfoClickManager::menuForPotsController>("menuForPotsController");
    Bindings::Field<&InfoClickManager::doorManager>("doorManager");
    Bindings::Field<&InfoClickManager::whoIsInManager>("whoIsInManager");
    Bindings::Field<&InfoClickManager::reputationController>("reputationController");
    Bindings::Field<&InfoClickManager::potsGOArray>("potsGOArray");
    Bindings::Field<&InfoClickManager::potsPlacesGOArr>("potsPlacesGOArr");
    Bindings::Field<&InfoClickManager::potsSpritesGOArr>("potsSpritesGOArr");
    Bindings::Field<&InfoClickManager::potPanels>("potPanels");
    Bindings::Field<&InfoClickManager::Shop>("Shop");
    Bindings::Field<&InfoClickManager::recordOptionsGO>("recordOptionsGO");
    Bindings::Field<&InfoClickManager::ventilation>("ventilation");
    Bindings::Field<&InfoClickManager::itemName>("itemName");
    Bindings::Field<&InfoClickManager::upgradePrice>("upgradePrice");
    Bindings::Field<&InfoClickManager::repairPrice>("repairPrice");
    Bindings::Field<&InfoClickManager::curPotMenuGO>("curPotMenuGO");
    Bindings::Field<&InfoClickManager::maxAchievedPotsLvl>("maxAchievedPotsLvl");
    // Publishes the array's entries as pots1 to pots5. The index is captured by value, since the
    // loop variable is gone when the getter runs later.
    for (int i = 1; i <= 5; ++i)
        Bindings::ObjectField("InfoClickManager.pots" + std::to_string(i), [i](engine::Behaviour& b) {
            return static_cast<InfoClickManager&>(b).potsGOArray[static_cast<std::size_t>(i - 1)].Get();
        });
    Bindings::Method<&InfoClickManager::InfoClick>("InfoClick");
    Bindings::Method<&InfoClickManager::InfoClickLastItem>("InfoClickLastItem");
    Bindings::Method<&InfoClickManager::OpenInfoPanel>("OpenInfoPanel");
    Bindings::Method<&InfoClickManager::OpenRepairPanel>("OpenRepairPanel");
    Bindings::Method<&InfoClickManager::CloseInfoPanel>("CloseInfoPanel");
    Bindings::Method<&InfoClickManager::ClosePotMenu>("ClosePotMenu");
    Bindings::Method<&InfoClickManager::BuyUpdate>("BuyUpdate");
    Bindings::Method<&InfoClickManager::GetPotUpgradePrice>("GetPotUpgradePrice");
    Bindings::Method<&InfoClickManager::CalcMaxPotType>("CalcMaxPotType");
    Bindings::Method<&InfoClickManager::GetMaxPotsLevel>("GetMaxPotsLevel");
    Bindings::Method<&InfoClickManager::GetMaxPotsType>("GetMaxPotsType");
    Bindings::Method<&InfoClickManager::UnlockPotFromSkipTutorBtn>("UnlockPotFromSkipTutorBtn");
    Bindings::StaticMethod("InfoClickManager.GetPotNumByName",
                           [](std::string name) { return GetPotNumByName(name); });
    Bindings::StaticMethod("InfoClickManager.GetPotTypeNameByNum", &InfoClickManager::GetPotTypeNameByNum);
    Bindings::Method<&InfoClickManager::GetCurPotMenu>("GetCurPotMenu");
}
