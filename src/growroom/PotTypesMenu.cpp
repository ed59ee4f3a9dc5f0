// The room hub's pot types menu: filling a slot's menu from its pot type, pot level and the
// player level, unlocking a type, upgrading the pot for cash or tools, and repairing it.
// The pot types are the tiered equipment's pot kind (row names, unlock prices, tool
// costs); the levels, leaves, bands and prices below are where pots differ from it.
#include <algorithm>
#include <string>

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/MenuForPotsController.h"
#include "growroom/PotInfo.h"
#include "growroom/PotTypeScrollElmnts.h"
#include "growroom/PotsMenuItemsElmnts.h"
#include "growroom/TieredEquipment.h"
#include "growroom/TieredEquipmentManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/TextsHolder.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::Prefs;

namespace tiered {
namespace {
// The order has to follow the rows of PotKind, because a price is found by row index. District 2
// keeps the same five rows and row names but takes another set of prices; any other district
// number gets the first set.
std::array<int, 5> PotPrices() {
    using R = RemoteValuesHolder;
    if (Globals::curDistrictNum == 2)
        return {R::unlockCarbonPotPrice, R::unlockClayPotPrice, R::unlockUltraPlastPotPrice,
                R::unlockWoodenPotPrice, R::unlockMetalPotPrice};
    return {R::unlockPlasticPotPrice, R::unlockCeramicPotPrice, R::unlockSmartPotPrice, R::unlockAirPotPrice,
            R::unlockUltraPotPrice};
}
}  // namespace

// Built on the first call and kept for the rest of the run, so callers may hold the reference. The
// prices are given as a function rather than as values, which lets them be read later, when the
// district is known.
const KindTraits& PotKind() {
    static const KindTraits s{.word = "Pot",
                              .managerName = "InfoClickManager",
                              .rowNames = {"PlasticPot", "CeramicPot", "SmartPot", "AirPot", "UltraPot"},
                              .unlockButtonName = "UnlockPotButton",
                              .oneBased = true,
                              .unlockCloseDelay = 0.15f,
                              .priceLogLine = "Something wrong in InfoClockManager/GetPotUpgradePrice()",
                              .remotePrices = &PotPrices};
    return s;
}
}  // namespace tiered

namespace {
using TEM = TieredEquipmentManager;

// Per district, the lower bound of each band; the last band is open upwards.
constexpr std::array<std::array<int, 5>, 2> kBandFrom{{{0, 3, 6, 10, 15}, {5, 10, 15, 20, 25}}};
// Fills the upper end of the last band but does not limit it: BandOf tests just the lower bound
// there, so a player level of 1200 still falls in band 4.
constexpr int kBandTop = 1000;
constexpr std::string_view kRepairButtonName = "RepairButton";

const tiered::KindTraits& Pots() {
    return tiered::PotKind();
}
// Read from the saved values on each call, so a check made after SetCash already sees the reduced
// sum.
int Cash() {
    return Prefs::GetInt(growroom::kCashKey, 0);
}
void SetCash(int cash) {
    Prefs::SetInt(growroom::kCashKey, cash);
}
void Show(const engine::Ref<Object>& o, bool on) {
    if (Object* obj = o.Get()) obj->SetActive(on);
}
// Asks for visibility in the whole hierarchy: an object that is switched on under a hidden parent
// counts as not shown, and so does an empty reference.
bool ShownInScene(const engine::Ref<Object>& o) {
    Object* obj = o.Get();
    return obj && obj->activeInHierarchy();
}
engine::UILabel* LabelOn(const engine::Ref<Object>& o) {
    Object* obj = o.Get();
    return obj ? obj->GetComponent<engine::UILabel>() : nullptr;
}
// The tween is reset before it is stopped, which leaves the leaf in the tween's starting colour.
// White has to be set after that, or the reset would overwrite it. A leaf without a tween is left
// untouched, even when white is asked for.
void StopBlink(Object* leaf, bool white) {
    auto* blink = leaf ? leaf->GetComponent<engine::TweenColor>() : nullptr;
    if (!blink) return;
    blink->ResetToBeginning();
    blink->Stop();
    if (white)
        if (auto* w = leaf->GetComponent<engine::UIWidget>()) w->color = engine::Color{1, 1, 1, 1};
}
// Switches the leaf on first, because the next leaf to earn is normally hidden by
// SetPotLvlWeedProgress.
void StartBlink(Object* leaf) {
    if (!leaf) return;
    leaf->SetActive(true);
    if (auto* blink = leaf->GetComponent<engine::TweenColor>()) {
        blink->ResetToBeginning();
        blink->Play(true);
    }
}
bool HasLeaves(PotTypeScrollElmnts* row) {
    return row && ShownInScene(row->progressIconsBlock_GO) && !row->progressIconList.empty();
}
// "[08F000]" + (100 + 5 x level) + "%" and the tail.
std::string ProductivityText(int potLvl, std::string_view tail) {
    // Level 7 gives 100 + 35, so "135%". The colour tag is left open here, and the tail has to
    // close it with "[-]".
    return "[08F000]" + std::to_string(100 + 5 * potLvl) + "%" + std::string(tail);
}
void SetProductivity(PotTypeScrollElmnts* row, const std::string& text) {
    if (engine::UILabel* l = row ? LabelOn(row->productivityText_GO) : nullptr) {
        l->color = engine::Color{1, 1, 1, 1};
        l->text = text;
    }
}
// The lowest band whose range holds the level, else the last band from its lower bound on;
// -1 when the level lies below every band.
int BandOf(const std::array<std::array<int, 2>, 5>& range, int playerLevel) {
    // The upper bound is excluded, so neighbouring bands do not overlap. In district 1 a player
    // level of 6 fails {3, 6} and lands in {6, 10}, band 2; in district 2 a level of 4 lies below
    // the first bound of 5 and gives -1.
    for (int k = 0; k < 4; ++k) {
        const auto& r = range[static_cast<std::size_t>(k)];
        if (playerLevel >= r[0] && playerLevel < r[1]) return k;
    }
    return playerLevel >= range[4][0] ? 4 : -1;
}
}  // namespace

// For "Pots1" the name handed to DKey is "Pots1Type". The stored value runs from 1 to 5, and 0
// means that no pot has been bought.
std::string InfoClickManager::PotTypeKey(std::string_view potName) {
    return Globals::DKey(std::string(potName) + "Type");
}

// Needs the district number to be set and has to run before a menu is filled, since the unlock
// views and purchases read both arrays. District 1 gives {0, 3}, {3, 6}, {6, 10}, {10, 15} and
// {15, 1000}. For a number other than 1 or 2 both arrays keep what they had.
void InfoClickManager::BuildPotMenuRanges() {
    const int d = Globals::curDistrictNum;
    if (d != 1 && d != 2) return;
    const auto& from = kBandFrom[static_cast<std::size_t>(d - 1)];
    for (std::size_t k = 0; k < 5; ++k) unlockPotsLvlRange[k] = {from[k], k < 4 ? from[k + 1] : kBandTop};
    unlockPotsRemotePrices = Pots().remotePrices();
}

PotsMenuItemsElmnts* InfoClickManager::CurPotMenu() const {
    Object* menu = curPotMenuGO.Get();
    return menu ? menu->GetComponent<PotsMenuItemsElmnts>() : nullptr;
}

// Types count from 1 and rows from 0. Type 0 asks for row -1 and type 6 for row 5, so Row has to
// cope with indexes outside 0..4.
PotTypeScrollElmnts* InfoClickManager::RowOfType(int type) const {
    PotsMenuItemsElmnts* menu = CurPotMenu();
    return menu ? menu->Row(type - 1) : nullptr;
}

Object* InfoClickManager::GetCurPotType() const {
    PotTypeScrollElmnts* row = RowOfType(Prefs::GetInt(PotTypeKey(itemName), 0));
    return row ? row->gameObject() : nullptr;
}

// A name that matches no row is given the price of row 0, which keeps the index within the array.
int InfoClickManager::GetUnlockPotPriceByName(const std::string& potName) const {
    const int row = Pots().RowOfName(potName);
    return unlockPotsRemotePrices[static_cast<std::size_t>(row < 0 ? 0 : row)];
}

// Despite its name this looks at the pot, not at a button: it is true when the slot in itemName
// has a pot visible in the scene and that pot is broken. The slot name is checked first because
// its number is used as an array index.
bool InfoClickManager::IsOpenRepairButton() const {
    if (!IsPotSlotName(itemName)) return false;
    Object* pot = potsGOArray[static_cast<std::size_t>(GetPotNumByName(itemName))].Get();
    auto* info = pot && pot->activeInHierarchy() ? pot->GetComponent<PotInfo>() : nullptr;
    return info && info->isCurPotBroken;
}

// Fills the open menu in two layers: first the rows the player level allows are put on offer, then
// the row of the owned type is turned into its upgrade or top-level view. Below every band no row
// is touched, though the repair check at the end still runs.
void InfoClickManager::RefreshPotTypeMenuInfo() {
    PotsMenuItemsElmnts* menu = CurPotMenu();
    if (!menu) return;
    const int L = Prefs::GetInt(growroom::PotLevelKey(itemName), 0);
    const int t = Prefs::GetInt(PotTypeKey(itemName), 0);
    const int band = BandOf(unlockPotsLvlRange, Prefs::GetInt(tiered::kLevelKey, 0));
    const int p = GetProgressPotLvl(L);
    if (band == 0) {
        engine::Log::Info("curPotType!!!!!!!!: " + std::to_string(t));
        if (t == 0) {
            OpenUnlockMenuView(menu->Row(0), unlockPotsRemotePrices[0]);
            SetProductTextInPotMenu(menu->Row(0), L);
        }
        if (t >= 1 && t <= 5) SetPotMenuView(menu->Row(t - 1), L, p);
    } else if (band > 0) {
        // The offers have to be laid out before SetPotMenuView, which then hides the unlock button
        // of the owned row; in the other order the owned type would be offered for sale again.
        for (int r = 0; r <= band; ++r)
            OpenUnlockMenuView(menu->Row(r), unlockPotsRemotePrices[static_cast<std::size_t>(r)]);
        if (t == 1) {
            SetPotMenuView(menu->Row(0), L, p);
        } else if (t >= 2 && t <= 5) {
            // Rows below the owned type disappear. With band 2 and type 2, rows 0 to 2 are put on
            // offer, row 0 is hidden, row 1 becomes the owned row and row 2 stays for sale.
            for (int r = 0; r < band && r + 1 < t; ++r)
                if (Object* row = menu->RowObject(r)) row->SetActive(false);
            SetPotMenuView(menu->Row(t - 1), L, p);
        }
    }
    if (IsOpenRepairButton()) {
        engine::Log::Info("IsOpenRepairButton 1");
        // The repair view hides buttons that the steps above have just shown, so it is put off to
        // the next fixed step. The hub is passed as a parameter and not captured: the lambda is a
        // temporary that is gone when the routine resumes, while parameters live on in the
        // routine's own frame.
        StartRoutine([](InfoClickManager* self) -> engine::Routine {
            co_await engine::WaitFixedStep{};
            self->SetRepairMenuView();
        }(this));
        engine::Log::Info("IsOpenRepairButton 2");
    }
}

// Turns the pot's total level into a number of leaves for its row. curPotMenuType is renewed even
// for a slot without a pot, where the method then stops.
void InfoClickManager::ShowLvlProgrWeedIcons(int _potLvl) {
    curPotMenuType = GetCurPotType();
    if (Prefs::GetInt(PotTypeKey(itemName), 0) <= 0) return;
    if (Object* row = curPotMenuType.Get())
        if (auto* elms = row->GetComponent<PotTypeScrollElmnts>())
            elms->SetPotLvlWeedProgress(GetProgressPotLvl(_potLvl));
}

void InfoClickManager::RecalculatePotsMenuGreed(int /*_potLvl*/) {
    PotsMenuItemsElmnts* menu = CurPotMenu();
    if (!menu) return;
    const int t = Prefs::GetInt(PotTypeKey(itemName), 0);
    // The pressed button's row when a row's button is being pressed; otherwise (a pot tap, a
    // place's tap, a button outside the rows) the row of the slot's type.
    std::string rowName = engine::CurrentButtonParentName();
    // While a row's unlock button is being handled, the row just bought wins. In the other cases
    // type 3 leads to index 2, "SmartPot", and type 0 is raised to 1 and leads to the first row. A
    // type outside 0..5 gives an empty name.
    if (Pots().RowOfName(rowName) < 0)
        rowName = t >= 0 && t <= 5
                      ? std::string(Pots().rowNames[static_cast<std::size_t>(std::max(t, 1) - 1)])
                      : "";
    // The chosen row and those after it stay, and the ones before it are hidden: row 2 switches 0
    // and 1 off and 2 and 3 on.
    switch (Pots().RowOfName(rowName)) {
        case 0:
            SetPotsMenuGreed(menu, true, true, true, true);
            break;
        case 1:
            SetPotsMenuGreed(menu, false, true, true, true);
            break;
        case 2:
            SetPotsMenuGreed(menu, false, false, true, true);
            break;
        case 3:
            SetPotsMenuGreed(menu, false, false, false, true);
            break;
        case 4:
            SetPotsMenuGreed(menu, false, false, false, false);
            break;
        default:
            break;
    }
    // Laying out comes after the rows were switched, so that hidden rows leave no gaps, and the
    // scroll position is reset last, against the new layout.
    if (engine::UIGrid* grid = menu->potsMenuUIGrid.Get()) {
        grid->Reposition();
        engine::UITools::RestartWidgets(grid->gameObject());
        if (Object* holder = grid->gameObject()->parent())
            if (auto* scroll = holder->GetComponent<engine::UIScrollView>()) {
                scroll->ResetPosition();
                scroll->disableDragIfFits = t != 1;
            }
    }
}

// There are four flags for five rows: the last row has none and keeps its state.
void InfoClickManager::SetPotsMenuGreed(PotsMenuItemsElmnts* pmiElmnts, bool setOnPlastic, bool setOnCeramic,
                                        bool setOnSmart, bool setOnAir) {
    if (!pmiElmnts) return;
    const bool on[4] = {setOnPlastic, setOnCeramic, setOnSmart, setOnAir};
    for (int r = 0; r < 4; ++r)
        if (Object* row = pmiElmnts->RowObject(r)) row->SetActive(on[r]);
}

// Blinking left over from an earlier step is stopped before the row is redrawn. A progress of 0 to
// 4 means that the type still has steps to buy, and 5 or more that it is complete; a negative one
// changes just the text. The number of leaves is not set here but in ShowLvlProgrWeedIcons.
void InfoClickManager::SetPotMenuView(PotTypeScrollElmnts* POT_TYPE, int _potLvl, int potUpgrLvl) {
    if (!POT_TYPE) return;
    for (auto& leaf : POT_TYPE->progressIconList) StopBlink(leaf.Get(), false);
    SetProductTextInPotMenu(POT_TYPE, _potLvl);
    if (potUpgrLvl >= 0 && potUpgrLvl <= 4)
        SetUpgradePotMenuView(POT_TYPE);
    else if (potUpgrLvl > 4)
        SetMaxLvlPotMenuView(POT_TYPE);
}

// The resting state of an owned row: the button that opens the upgrade choice is shown, while the
// block with the cash and tool buttons stays hidden until OpenUpgradeBlock.
void InfoClickManager::SetUpgradePotMenuView(PotTypeScrollElmnts* row) {
    if (!row) return;
    Show(row->unlockPotBtn_GO, false);
    Show(row->upgradeBtnsBlock_GO, false);
    Show(row->seedBagIcon_GO, false);
    Show(row->nextLvlRequiredLbl_GO, false);
    Show(row->iconDiagram_GO, true);
    Show(row->productivityText_GO, true);
    Show(row->progressIconsBlock_GO, true);
    Show(row->openUpgradeBlockBtn_GO, true);
}

// The cash button doubles as the sign for the top level: it is moved to btnCentrPos, gets the
// top-level text and is locked. Its block has to be shown for that, while the tool button inside
// it is hidden.
void InfoClickManager::SetMaxLvlPotMenuView(PotTypeScrollElmnts* row) {
    if (!row) return;
    Show(row->unlockPotBtn_GO, false);
    Show(row->openUpgradeBlockBtn_GO, false);
    Show(row->seedBagIcon_GO, false);
    Show(row->upgradeBtnWithTool_GO, false);
    Show(row->nextLvlRequiredLbl_GO, false);
    Show(row->upgradeBtnsBlock_GO, true);
    Show(row->upgradeBtnWithCash_GO, true);
    Show(row->iconDiagram_GO, true);
    Show(row->productivityText_GO, true);
    Show(row->progressIconsBlock_GO, true);
    if (Object* cash = row->upgradeBtnWithCash_GO.Get()) {
        if (Object* first = cash->GetChild(0))
            if (Object* label = first->FindChild("Label"))
                if (auto* l = label->GetComponent<engine::UILabel>()) l->text = TextsHolder::maxLvlText;
        cash->localPosition = {btnCentrPos.x, btnCentrPos.y, 0};
        TEM::SetButtonEnabled(cash, false);
    }
}

// Changes the buttons and the required-level label, and leaves the row's own active state to the
// caller. Cash equal to the price is enough to free the button.
void InfoClickManager::OpenUnlockMenuView(PotTypeScrollElmnts* row, int price) {
    if (!row) return;
    Object* unlock = row->unlockPotBtn_GO.Get();
    Show(row->unlockPotBtn_GO, true);
    if (engine::UILabel* l = TEM::PriceLabelOf(unlock))
        l->text = TextsHolder::buyDollarText + std::to_string(price);
    Show(row->nextLvlRequiredLbl_GO, false);
    Show(row->upgradeBtnsBlock_GO, false);
    Show(row->upgradeBtnWithCash_GO, false);
    Show(row->upgradeBtnWithTool_GO, false);
    TEM::SetButtonEnabled(unlock, Cash() >= price);
}

void InfoClickManager::SetProductTextInPotMenu(PotTypeScrollElmnts* row, int potLVL) {
    SetProductivity(row, potLVL == 0 ? "[08F000]100%[-]" : ProductivityText(potLVL, "[-]"));
    engine::Log::Info("Productivity potLVL: " + std::to_string(potLVL));
}

// The price comes from the hub's state and not from the row that is passed, which only says where
// to write it.
void InfoClickManager::SetUpgrBtnPrice(PotTypeScrollElmnts* row) {
    if (!row) return;
    Object* cash = row->upgradeBtnWithCash_GO.Get();
    const int price = GetPotUpgradePrice();
    if (engine::UILabel* l = TEM::PriceLabelOf(cash)) l->text = tiered::DollarText(price);
    TEM::SetButtonEnabled(cash, Cash() >= price);
}

// Starts at row 1, so the first row's button is not touched. Callers pass the cash left after a
// payment, which locks the offers that have just become too dear.
void InfoClickManager::SetStateForUnlockPotBtns(PotsMenuItemsElmnts* menu, int curCashAmount) {
    if (!menu) return;
    for (int r = 1; r < 5; ++r) {
        PotTypeScrollElmnts* row = menu->Row(r);
        if (!row || !ShownInScene(row->unlockPotBtn_GO)) continue;
        TEM::SetButtonEnabled(row->unlockPotBtn_GO.Get(),
                              curCashAmount >= unlockPotsRemotePrices[static_cast<std::size_t>(r)]);
    }
}

void InfoClickManager::RefreshPotMenuInfoAfterUpgrade() {
    const int L = Prefs::GetInt(growroom::PotLevelKey(itemName), 0);
    const int t = Prefs::GetInt(PotTypeKey(itemName), 0);
    PotTypeScrollElmnts* cur = RowOfType(t);
    if (!cur) return;
    PotTypeScrollElmnts* next = RowOfType(t + 1);
    const int p = GetProgressPotLvl(L);
    // Type t covers the levels from 5 x (t - 1) to 5 x t: type 2 starts at 5 and is complete at
    // 10. Type 5 is caught by the test for 25.
    const bool final = (t >= 1 && t <= 4 && L == 5 * t) || L >= 25;
    if (final) {
        // Index t is the row of the next type, because rows count from 0. With type 2 in district
        // 1 the player needs level 6 for the third row; if that is reached the whole menu is
        // filled anew to offer it, otherwise the next row shows the required level.
        if (t >= 1 && t <= 4 &&
            Prefs::GetInt(tiered::kLevelKey, 0) >= unlockPotsLvlRange[static_cast<std::size_t>(t)][0]) {
            RefreshPotTypeMenuInfo();
        } else if (L <= 24 && next) {
            Show(next->nextLvlRequiredLbl_GO, true);
        }
        // Has to follow the refill above, which redraws this same row.
        SetMaxLvlPotMenuView(cur);
        Show(cur->openUpgradeBlockBtn_GO, false);
        SetProductivity(cur, ProductivityText(L, " [-]"));
    } else {
        // The second colour pair announces the gain of the next step.
        SetProductivity(cur, ProductivityText(L, " [-][F1FF00]+5%[-]"));
        SetUpgrBtnPrice(cur);
        if (HasLeaves(cur)) StartBlink(cur->Leaf(p));
    }
    // Leaves count from 0, so with p = 2 leaves 0 and 1 are earned, leaf 2 blinks as the next one
    // and leaf 1, which blinked until now, is set to white.
    if (HasLeaves(cur) && p >= 1) StopBlink(cur->Leaf(p - 1), true);
}

// Finds the type from the name of the pressed button's parent, so the unlock button has to sit
// directly under a row named as in PotKind. Cash and slot are checked before anything is changed,
// so a refused purchase leaves no trace.
void InfoClickManager::UnlockPotBtn() {
    const std::string rowName = engine::CurrentButtonParentName();
    const int row = Pots().RowOfName(rowName);
    if (row < 0) {
        engine::Log::Info("UnlockPotBtn: no pot type row named \"" + rowName + "\"");
        return;
    }
    const int type = row + 1;
    const int price = unlockPotsRemotePrices[static_cast<std::size_t>(row)];
    if (Cash() < price || !IsPotSlotName(itemName)) return;
    const int slot = GetPotNumByName(itemName);
    ShowBoughtPot(slot, type, true);
    SetCash(Cash() - price);
    Prefs::SetInt(PotTypeKey(itemName), type);
    // A new type starts where the one before it ends: type 3 begins at level 10 with 150%
    // productivity, even when the player skipped type 2.
    const int firstLevel = 5 * (type - 1);
    Prefs::SetInt(growroom::PotLevelKey(itemName), firstLevel);
    PotsMenuItemsElmnts* menu = CurPotMenu();
    if (PotTypeScrollElmnts* r = menu ? menu->Row(row) : nullptr) {
        Show(r->progressIconsBlock_GO, true);
        Show(r->productivityText_GO, true);
        SetProductTextInPotMenu(r, firstLevel);
        Show(r->iconDiagram_GO, true);
        Show(r->openUpgradeBlockBtn_GO, true);
        Show(r->seedBagIcon_GO, false);
        Show(r->unlockPotBtn_GO, false);
    }
    // Both calls depend on the values written above: the layout reads the saved type, and the
    // offers are judged by the cash that is left.
    RecalculatePotsMenuGreed(firstLevel);
    SetStateForUnlockPotBtns(menu, Cash());
    if (PotInfo* info = PotInfoOfSlot(slot)) info->SetOnPotWeedIcon(0);
    ClosePotMenu(Pots().unlockCloseDelay);
}

// Updates only the room's objects; storing the type, the level and the cash is the caller's job.
// The slot counts from 0, and a number outside 0..4 is ignored.
void InfoClickManager::ShowBoughtPot(int slot, int type, bool emptyLampImage) {
    if (slot < 0 || slot >= 5) return;
    const auto s = static_cast<std::size_t>(slot);
    if (Object* place = potsPlacesGOArr[s].Get()) engine::UiHide(place);
    Object* picture = potsSpritesGOArr[s].Get();
    if (picture) engine::UiShow(picture);
    if (Object* pot = potsGOArray[s].Get()) engine::UiShow(pot);
    // Buying a pot opens the next place for sale, unless a pot already stands there. The last slot
    // has no successor.
    if (slot + 1 < 5) {
        Object* nextPot = potsGOArray[s + 1].Get();
        if (Object* nextPlace = potsPlacesGOArr[s + 1].Get();
            nextPlace && !(nextPot && nextPot->activeInHierarchy()))
            engine::UiShow(nextPlace);
    }
    // A lamp that is already visible keeps its picture; the empty image is set only when the lamp
    // is switched on here and the caller asked for it.
    if (LampsManager* lamps = lampsManager.Get())
        if (Object* lamp = lamps->lampsGOArr[s].Get(); lamp && !lamp->activeInHierarchy()) {
            lamp->SetActive(true);
            if (emptyLampImage) lamps->SetEmptyLampImage(slot);
        }
    // Without an atlas holder the plain type name serves as the sprite name.
    if (auto* sprite = picture ? picture->GetComponent<engine::SpriteWidget>() : nullptr) {
        const std::string name = GetPotTypeNameByNum(type);
        UIAtlasesHolder* atlas = uiAtlasesHolder.Get();
        sprite->spriteName = atlas ? atlas->RoomItem(name) : name;
    }
}

// Gives the first slot a type 1 pot without payment. It also makes that slot the current one, and
// the stored level starts at 1, where a bought type 1 pot starts at 0.
void InfoClickManager::UnlockPotFromSkipTutorBtn() {
    itemName = "Pots1";
    ShowBoughtPot(0, 1, true);
    Prefs::SetInt(PotTypeKey("Pots1"), 1);
    Prefs::SetInt(growroom::PotLevelKey("Pots1"), 1);
    if (PotInfo* info = PotInfoOfSlot(0)) info->SetOnPotWeedIcon(0);
}

// Takes the slot from its argument and leaves itemName alone, which is why the leaves are worked
// out with the overload that takes a name. Only the type is saved; the level passed in serves for
// the icon on the pot and is not stored here.
void InfoClickManager::UnlockPotForOldUsers(const std::string& potName, int potLvl, int potType) {
    if (!IsPotSlotName(potName)) {
        engine::Log::Info("UnlockPotForOldUsers: \"" + potName + "\" names no pot slot");
        return;
    }
    const int slot = GetPotNumByName(potName);
    ShowBoughtPot(slot, potType, false);
    Prefs::SetInt(PotTypeKey(potName), potType);
    if (PotInfo* info = PotInfoOfSlot(slot)) info->SetOnPotWeedIcon(GetProgressPotLvl(potName, potLvl));
}

void InfoClickManager::OpenUpgradeBlockOfType(int type) {
    PotsMenuItemsElmnts* menu = CurPotMenu();
    OpenUpgradeBlock(menu ? menu->Row(type - 1) : nullptr);
}

// The final refresh works on the row of the slot's saved type, not on the row passed in. At the
// top of a type it replaces the upgrade choice with the top-level view.
void InfoClickManager::OpenUpgradeBlock(PotTypeScrollElmnts* row) {
    if (!row) return;
    if (Object* block = row->upgradeBtnsBlock_GO.Get()) engine::UiShow(block);
    Show(row->openUpgradeBlockBtn_GO, false);
    SetUpgrBtnPrice(row);
    RefreshPotMenuInfoAfterUpgrade();
}

namespace {
// The pot stands at the last step of its type, or of all types: no step is bought.
bool AtTopOfType(int L, int t) {
    // For type 2 level 9 can still be raised and level 10 cannot. A type outside 1..5 counts as
    // complete, so a slot without a pot is not charged for an upgrade.
    return (t >= 1 && t <= 4 && L >= 5 * t) || L >= 25 || t < 1 || t > 5;
}
}  // namespace

// Records the price even when the purchase is refused. The cash is taken before _UpgradePot
// because the refresh inside it compares the next price with what is left; the offers of the other
// rows are judged again at the end.
void InfoClickManager::BuyUpdatePotForCash() {
    const int L = Prefs::GetInt(growroom::PotLevelKey(itemName), 0);
    const int price = GetPotUpgradePrice();
    upgradePrice = price;
    if (Cash() < price || AtTopOfType(L, Prefs::GetInt(PotTypeKey(itemName), 0))) return;
    SetCash(Cash() - price);
    _UpgradePot(L);
    SetStateForUnlockPotBtns(CurPotMenu(), Cash());
}

// Too few tools close both the info panel and the menu, and this is tested before the top of the
// type. At the top, with enough tools, nothing happens and the menu stays open.
void InfoClickManager::BuyUpdatePotUpgrTool() {
    const int L = Prefs::GetInt(growroom::PotLevelKey(itemName), 0);
    const int t = Prefs::GetInt(PotTypeKey(itemName), 0);
    const int cost = Pots().ToolCost(t);
    const int tools = Prefs::GetInt(growroom::kUpgradeToolKey, 0);
    if (tools < cost) {
        CloseInfoPanel();
        ClosePotMenu(0.01f);
        return;
    }
    if (AtTopOfType(L, t)) return;
    Prefs::SetInt(growroom::kUpgradeToolKey, tools - cost);
    _UpgradePot(L);
}

// Takes the level before the step and stores it plus one. It neither charges nor checks for the
// top of the type, so callers have to do both first. The price is read before the new level is
// written.
void InfoClickManager::_UpgradePot(int _potLvl) {
    upgradePrice = GetPotUpgradePrice();
    if (itemName.find("Pots") != std::string::npos && itemName.find("Pompe") == std::string::npos)
        Prefs::SetInt(growroom::PotLevelKey(itemName), _potLvl + 1);
    const int p = GetProgressPotLvl(_potLvl + 1);
    if (PotInfo* info = IsPotSlotName(itemName) ? PotInfoOfSlot(GetPotNumByName(itemName)) : nullptr)
        info->SetOnPotWeedIcon(p);
    // This must come before the refresh: it hides every leaf from index p on, and the refresh then
    // switches leaf p back on to blink. The other way round the blinking leaf would vanish.
    ShowLvlProgrWeedIcons(_potLvl + 1);
    RefreshPotMenuInfoAfterUpgrade();
}

// Leaves the repair button as the one active button listed for the owned row and locks the visible
// buttons of the higher rows. What it touched is kept in tempRepairBtn and tempBtnsStateList, from
// which RecoverRepairMenuView brings the menu back.
void InfoClickManager::SetRepairMenuView() {
    const int t = Prefs::GetInt(PotTypeKey(itemName), 0);
    PotsMenuItemsElmnts* menu = CurPotMenu();
    PotTypeScrollElmnts* cur = RowOfType(t);
    if (t < 1 || t > 5 || !menu || !cur) return;
    for (auto& ref : cur->allCurScrElmButtons) {
        Object* btn = ref.Get();
        if (!btn) continue;
        if (btn->name != kRepairButtonName) {
            btn->SetActive(false);
            continue;
        }
        btn->SetActive(true);
        if (Object* background = btn->FindChild("Background"))
            if (auto* l = background->GetComponentInChildren<engine::UILabel>())
                l->text = TextsHolder::repairDollarText + std::to_string(repairPrice);
        tempRepairBtn = btn;
        TEM::SetButtonEnabled(btn, Cash() >= repairPrice);
    }
    // Only buttons visible at this moment are noted and locked. With type 5 there is no higher row
    // and the loop does not run.
    for (int type = t + 1; type <= 5; ++type)
        if (PotTypeScrollElmnts* row = menu->Row(type - 1))
            for (auto& ref : row->allCurScrElmButtons)
                if (Object* btn = ref.Get(); btn && btn->activeInHierarchy()) {
                    tempBtnsStateList.emplace_back(btn);
                    TEM::SetButtonEnabled(btn, false);
                }
}

// Undoes the repair view from the two remembered members and does nothing when they are empty. The
// repair button's parent has to be the row itself, or the button that opens the upgrades does not
// come back.
void InfoClickManager::RecoverRepairMenuView() {
    if (Object* repair = tempRepairBtn.Get()) {
        repair->SetActive(false);
        Object* rowObj = repair->parent();
        if (auto* row = rowObj ? rowObj->GetComponent<PotTypeScrollElmnts>() : nullptr)
            Show(row->openUpgradeBlockBtn_GO, true);
    }
    for (auto& ref : tempBtnsStateList) {
        Object* btn = ref.Get();
        // Of the locked buttons just the unlock buttons are freed, and only if the current cash
        // covers the price of the row they sit in; the cash may have changed since they were
        // locked.
        if (!btn || btn->name != Pots().unlockButtonName) continue;
        Object* parent = btn->parent();
        if (Cash() >= GetUnlockPotPriceByName(parent ? parent->name : "")) TEM::SetButtonEnabled(btn, true);
    }
    tempBtnsStateList.clear();
    tempRepairBtn.Reset();
}

void InfoClickManager::BuyRepair() {
    // The repair is charged only when it happens: for the slot whose menu is open, whose pot
    // is broken, with the cash to cover it.
    if (Cash() < repairPrice) return;
    // With the menu closed, or a name that is no pot slot, the press is passed on as an info click
    // and nothing is paid.
    if (!Globals::PlaxOpened || !IsPotSlotName(itemName)) {
        InfoClick(itemName);
        return;
    }
    // n counts from 1 for the pot's name and n - 1 is the array index: "Pots1" gives slot 0, n = 1
    // and "Pot1".
    const int n = GetPotNumByName(itemName) + 1;
    PotInfo* info = PotInfoOfSlot(n - 1);
    if (!info || !info->isCurPotBroken) return;
    SetCash(Cash() - repairPrice);
    info->Repaired("Pot" + std::to_string(n), false, n - 1);
    // The payment is already booked, so the offers are freed against the reduced cash. The refresh
    // comes last and asks again whether the pot is broken; if it still were, the repair view would
    // be scheduled once more.
    RecoverRepairMenuView();
    RefreshPotTypeMenuInfo();
}

// Buttons reach their handlers through these strings, so renaming one means changing it wherever a
// button is bound to it.
void InfoClickManager::RegisterPotMenu() {
    using engine::Bindings;
    using H = InfoClickManager;
    Bindings::Field<&H::curPotMenuType>("curPotMenuType");
    Bindings::Field<&H::unlockPotsLvlRange>("unlockPotsLvlRange");
    Bindings::Field<&H::unlockPotsRemotePrices>("unlockPotsRemotePrices");
    Bindings::Field<&H::btnCentrPos>("btnCentrPos");
    Bindings::Field<&H::tempBtnsStateList>("tempBtnsStateList");
    Bindings::Field<&H::tempRepairBtn>("tempRepairBtn");
    Bindings::Method<&H::GetCurPotType>("GetCurPotType");
    Bindings::Method<&H::GetUnlockPotPriceByName>("GetUnlockPotPriceByName");
    Bindings::Method<&H::IsOpenRepairButton>("IsOpenRepairButton");
    // The cast picks the overload that takes only a level; there is a second one with a pot name,
    // and the bare address would be ambiguous.
    Bindings::Method<static_cast<int (H::*)(int) const>(&H::GetProgressPotLvl)>("GetProgressPotLvl");
    Bindings::Method<&H::RefreshPotTypeMenuInfo>("RefreshPotTypeMenuInfo");
    Bindings::Method<&H::ShowLvlProgrWeedIcons>("ShowLvlProgrWeedIcons");
    Bindings::Method<&H::RecalculatePotsMenuGreed>("RecalculatePotsMenuGreed");
    Bindings::Method<&H::RefreshPotMenuInfoAfterUpgrade>("RefreshPotMenuInfoAfterUpgrade");
    Bindings::Method<&H::SetPotsMenuGreed>("SetPotsMenuGreed");
    Bindings::Method<&H::SetPotMenuView>("SetPotMenuView");
    Bindings::Method<&H::SetUpgradePotMenuView>("SetUpgradePotMenuView");
    Bindings::Method<&H::SetMaxLvlPotMenuView>("SetMaxLvlPotMenuView");
    Bindings::Method<&H::OpenUnlockMenuView>("OpenUnlockMenuView");
    Bindings::Method<&H::SetProductTextInPotMenu>("SetProductTextInPotMenu");
    Bindings::Method<&H::SetUpgrBtnPrice>("SetUpgrBtnPrice");
    Bindings::Method<&H::SetStateForUnlockPotBtns>("SetStateForUnlockPotBtns");
    Bindings::Method<&H::OpenUpgradeBlock>("OpenUpgradeBlock");
    Bindings::Method<&H::UnlockPotBtn>("UnlockPotBtn");
    Bindings::Method<&H::OpenUpgradeBlockPlastBtn>("OpenUpgradeBlockPlastBtn");
    Bindings::Method<&H::OpenUpgradeBlockCerBtn>("OpenUpgradeBlockCerBtn");
    Bindings::Method<&H::OpenUpgradeBlockSmartBtn>("OpenUpgradeBlockSmartBtn");
    Bindings::Method<&H::OpenUpgradeBlockAirBtn>("OpenUpgradeBlockAirBtn");
    Bindings::Method<&H::OpenUpgradeBlockUltraBtn>("OpenUpgradeBlockUltraBtn");
    Bindings::Method<&H::BuyUpdatePotForCash>("BuyUpdatePotForCash");
    Bindings::Method<&H::BuyUpdatePotUpgrTool>("BuyUpdatePotUpgrTool");
    Bindings::Method<&H::BuyRepair>("BuyRepair");
    Bindings::Method<&H::_UpgradePot>("_UpgradePot");
    Bindings::Method<&H::SetRepairMenuView>("SetRepairMenuView");
    Bindings::Method<&H::RecoverRepairMenuView>("RecoverRepairMenuView");
    Bindings::Method<&H::UnlockPotForOldUsers>("UnlockPotForOldUsers");
}
