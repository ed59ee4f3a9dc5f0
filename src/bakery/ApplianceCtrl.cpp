/*
 * Runs the menu of one kind of appliance: five rows, one per model, where the player buys a model,
 * raises it with cash or upgrade tools, and pays for repairs. What differs between kinds comes
 * from Kind() and from calls such as WriteLevel and AfterUnlock. One stored level decides the
 * view, as it gives both the owned row and the leaves reached within it. Button handlers check the
 * cash, write the new cash and level, and only then refresh prices and layout, which read those
 * values back. Repair and power shortage each turn buttons off and remember them in a list of
 * their own, with separate ways back.
 */
#include "bakery/ApplianceCtrl.h"

#include <algorithm>

#include "bakery/RepairItemsCtrl.h"
#include "growroom/EquipmentMenuView.h"
#include "growroom/TieredEquipmentManager.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"

using engine::Object;
using engine::Prefs;

namespace {
// Takes null, as SetText does, so callers can pass on a part of the view that is missing.
void SetShown(Object* o, bool on) {
    if (o) o->SetActive(on);
}
// A row outside 0 to 4 gives null. OwnedRow() is negative when no model is owned, and can be
// passed here unchecked.
Object* At(const std::array<engine::Ref<Object>, 5>& a, int row) {
    return row >= 0 && row < 5 ? a[static_cast<std::size_t>(row)].Get() : nullptr;
}
void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->text = text;
}
// Compared with the names of objects in the menu, so these two must match the names used there.
constexpr std::string_view kUpgradeBlockName = "UpgradeBtns";
constexpr std::string_view kRepairButtonName = "RepairButton";
}  // namespace

// The button helpers are the grow room's equipment menus' own.
int ApplianceCtrl::Cash() {
    return TieredEquipmentManager::Cash();
}

void ApplianceCtrl::SetButtonEnabled(Object* button, bool on) {
    TieredEquipmentManager::SetButtonEnabled(button, on);
}

bool ApplianceCtrl::ButtonEnabled(Object* button) {
    return TieredEquipmentManager::ButtonEnabled(button);
}

engine::UILabel* ApplianceCtrl::PriceLabelOf(Object* button) {
    return TieredEquipmentManager::PriceLabelOf(button);
}

// Handlers are bound by name, built around the kind's word. The spelling "Upgrde" is part of those
// names, so a handler has to be registered under exactly that text.
void ApplianceCtrl::BindRowButtons() {
    EquipmentMenuView* view = View();
    if (!view) return;
    const std::string w(Kind().word);
    auto bind = [this](Object* o, const std::string& method) {
        if (auto* b = o ? o->GetComponent<engine::UIButton>() : nullptr) b->onClick.Add(this, method);
    };
    for (int r = 0; r < 5; ++r) {
        const auto i = static_cast<std::size_t>(r);
        bind(view->unlockBtnGOArr[i].Get(), "Unlock" + w + "Btn");
        bind(view->openUpgrBlockBtnGOArr[i].Get(), "OpenUpgradeBlockBtn");
        bind(view->upgradeWithCashBtnsGOArr[i].Get(), "Upgrde" + w + "ForCashBtn");
        bind(view->upgradeWithUpgrToolBtnsGOArr[i].Get(), "Upgrde" + w + "UpgrToolBtn");
        bind(view->repairBtnGOArr[i].Get(), "Repair" + w + "Btn");
        if (engine::UILabel* name = view->itemNameArr[i].Get()) name->text = itemNamesArr[i];
    }
    // Kept because the full-level view moves this button to the centre; ShowOwnedRow uses the
    // first row's position to put it back, whichever row is owned.
    if (Object* cash = view->upgradeWithCashBtnsGOArr[0].Get()) topUpgrWCashBtnPos = cash->localPosition;
}

// Claims the global flag for an open menu; on false nothing has changed and the caller must not go
// on. A close still pending from an earlier purchase is stopped, or it would shut the menu just
// opened.
bool ApplianceCtrl::BeginOpen() {
    if (Globals::PlaxOpened) return false;
    StopRoutine(closeRoutine_);
    Globals::whaitForTalk = true;
    Globals::PlaxOpened = true;
    return true;
}

void ApplianceCtrl::OpenRows(bool showAllRows) {
    const int playerLevel = Prefs::GetInt(tiered::kLevelKey, 0);
    OpenMenuRoot();
    EquipmentMenuView* view = View();
    const int row = OwnedRow();
    if (showAllRows)
        for (int r = 0; r < 5; ++r) SetShown(At(scrollMenuItems, r), true);
    // With row 2 owned, rows 0 and 1 disappear; with nothing owned the loop does not run.
    for (int r = 0; r < row; ++r) SetShown(At(scrollMenuItems, r), false);
    if (showAllRows) {
        SetParmsLblsToStartVals();
        if (view) SetShown(At(view->progressIconBlocksGOArr, row), true);
    }
    SetUpgradePrice();
    // Must come before SetUnlockableScrollItems, which judges the unlock buttons by the prices
    // refreshed here.
    SetUnlockPrices();
    SetUnlockableScrollItems(playerLevel);
    // Put off by a fixed step, so that the repair view is laid over the finished rows and hides
    // the buttons ShowOwnedRow has just shown.
    if (Broken()) StartRoutine(NextStep(&ApplianceCtrl::SetRepairMenuView));
    RecalcScrollItemsPoses();
    SetDrag();
    PlayOpenSound();
}

void ApplianceCtrl::OpenMenuRoot() {
    Object* root = menuPlaxGO.Get();
    if (!root) return;
    // A menu still closing opens again: its view's OpenMenu cancels the pending hide.
    if (root->activeSelf()) {
        if (EquipmentMenuView* view = View()) view->OpenMenu();
        return;
    }
    root->SetActive(true);
}

void ApplianceCtrl::SetDrag() {
    // Set once a model above the first is owned, which is when lower rows are hidden and the list
    // gets shorter.
    if (engine::UIScrollView* view = menuScrView.Get()) view->disableDragIfFits = OwnedRow() > 0;
}

// Follows the stored level, so a handler has to read the price before it writes a new level.
int ApplianceCtrl::GetUpgradePrice() {
    return Kind().UpgradePrice(Level());
}

int ApplianceCtrl::GetRepairPrice() {
    // Whole-number division rounds down: an upgrade price of 375 gives a repair price of 187.
    return GetUpgradePrice() / 2;
}

int ApplianceCtrl::GetUnlockPriceByName(std::string name) {
    const int row = Kind().RowOfHolderName(name);
    // A name that yields no row falls back to the first row's price.
    return unlockPrices[static_cast<std::size_t>(row < 0 ? 0 : row)];
}

// Touches only the owned row. Below five leaves it shows the price and checks the cash; at five
// the model is full, so the button turns into a centred, disabled text and the tool button goes.
void ApplianceCtrl::SetUpgradePrice() {
    EquipmentMenuView* view = View();
    const int row = OwnedRow();
    if (view && row >= 0) {
        const int price = GetUpgradePrice();
        Object* cash = At(view->upgradeWithCashBtnsGOArr, row);
        if (Leaves() < 5) {
            SetText(PriceLabelOf(cash), tiered::DollarText(price));
            SetButtonEnabled(cash, Cash() >= price);
        } else {
            SetButtonEnabled(cash, false);
            SetText(PriceLabelOf(cash), TextsHolder::maxLvlText);
            if (cash) cash->localPosition = {cash->localPosition.x, centerMenuTextsYpos, 0};
            SetShown(At(view->upgradeWithUpgrToolBtnsGOArr, row), false);
        }
    }
    // The code above may have enabled a button that the power lock had turned off, so the lock is
    // applied again.
    if (FullLock()) DisableActiveBtns();
}

void ApplianceCtrl::SetUnlockPrices() {
    // A kind with remote prices replaces the whole array here, before a label or a cash check uses
    // it.
    if (Kind().remotePrices) unlockPrices = Kind().remotePrices();
    if (EquipmentMenuView* view = View())
        for (int r = 0; r < 5; ++r) {
            Object* unlock = At(view->unlockBtnGOArr, r);
            const int price = unlockPrices[static_cast<std::size_t>(r)];
            SetText(PriceLabelOf(unlock), TextsHolder::buyDollarText + std::to_string(price));
            SetButtonEnabled(unlock, Cash() >= price);
        }
    if (FullLock()) DisableActiveBtns();
}

// Mostly turns parts on, so both callers close the row's buttons first. Below five leaves the
// player gets the button that opens the upgrade block; at five the block is shown at once with the
// full-level text.
void ApplianceCtrl::ShowOwnedRow(int row, int leaves) {
    EquipmentMenuView* view = View();
    if (!view || row < 0 || row >= 5) return;
    Object* cash = At(view->upgradeWithCashBtnsGOArr, row);
    Object* tool = At(view->upgradeWithUpgrToolBtnsGOArr, row);
    if (leaves < 5) {
        SetShown(At(view->openUpgrBlockBtnGOArr, row), true);
        if (cash) cash->localPosition = topUpgrWCashBtnPos;
        SetShown(cash, true);
        SetShown(tool, Kind().toolUpgrades);
    } else {
        SetShown(At(view->upgradeBtnsBlockGOArr, row), true);
        SetShown(cash, true);
        SetButtonEnabled(cash, false);
        SetText(PriceLabelOf(cash), TextsHolder::maxLvlText);
        if (cash) cash->localPosition = {cash->localPosition.x, centerMenuTextsYpos, 0};
        SetShown(tool, false);
    }
    FillOwnedRow(row);
    view->SetLvlWeedProgress(leaves, ViewModelOfRow(row));
    SetShown(At(view->progressIconBlocksGOArr, row), true);
    if (Kind().lock != bakery::PowerLock::None) StartRoutine(EnergyNextStep(false));
}

// With row 1 owned and every row available, row 0 is hidden, row 1 gets its owned view and rows 2
// to 4 offer their unlock buttons. A row that is not available keeps its buttons closed.
void ApplianceCtrl::SetUnlockableScrollItems(int GAME_LVL) {
    EquipmentMenuView* view = View();
    if (!view) return;
    const int owned = OwnedRow();
    const int leaves = Leaves();
    for (int r = 0; r < 5; ++r) {
        view->CloseAllBtnsInUIItem(r);
        const bool available = bakery::RowAvailable(r, GAME_LVL, owned);
        NoteRowAvailable(r, available);
        if (!available) continue;
        if (r < owned) {
            SetShown(At(scrollMenuItems, r), false);
        } else if (r == owned) {
            ShowOwnedRow(r, leaves);
        } else {
            Object* unlock = At(view->unlockBtnGOArr, r);
            SetShown(unlock, true);
            SetButtonEnabled(unlock, Cash() >= unlockPrices[static_cast<std::size_t>(r)]);
        }
    }
    RecalcScrollItemsPoses();
    SetDrag();
    if (FullLock()) DisableActiveBtns();
}

void ApplianceCtrl::RecalcScrollItemsPoses() {
    if (engine::UIGrid* grid = menuUIGrid.Get()) {
        // The rows are placed before the scroll view is reset, so that the reset works on the new
        // layout.
        grid->Reposition();
        engine::UITools::RestartWidgets(grid->gameObject());
    }
    if (engine::UIScrollView* view = menuScrView.Get()) view->ResetPosition();
}

// Serves all five rows: the name of the clicked button's parent tells which model is bought.
void ApplianceCtrl::UnlockBtn() {
    if (Cash() < unlockPrices[0]) return;
    const std::string word(Kind().word);
    const std::string holder = engine::CurrentButtonParentName();
    const int row = Kind().RowOfHolderName(holder);
    if (row < 0) {
        engine::Log::Info("Unlock" + word + "Btn: \"" + holder + "\" ends in no model digit; nothing bought");
        return;
    }
    // The row's own price, not only the first model's, must be covered.
    const int price = unlockPrices[static_cast<std::size_t>(row)];
    // With 100 in cash, a first price of 50 and a row price of 200, the check at the top passes
    // and this one stops the purchase.
    if (Cash() < price) return;
    Prefs::SetInt(tiered::kCashKey, Cash() - price);
    // Written before the view is refreshed, since OwnedRow() and the upgrade price follow the
    // stored level. A new model starts with no leaves, hence the 0 passed to ShowOwnedRow.
    WriteLevel(Kind().FirstLevelOfRow(row));
    if (EquipmentMenuView* view = View()) {
        view->CloseAllBtnsInUIItem(row);
        ShowOwnedRow(row, 0);
    }
    for (int r = 0; r < row; ++r) SetShown(At(scrollMenuItems, r), false);
    AfterUnlock(row);
    SetUpgradePrice();
    SetUnlockPrices();
    RecalcScrollItemsPoses();
    SetDrag();
    // The short delay leaves the bought row on view before the menu closes.
    CloseKindMenu(0.4f);
}

void ApplianceCtrl::OpenUpgradeBlockBtn() {
    EquipmentMenuView* view = View();
    const int level = Level();
    const int row = Kind().OwnedRow(level);
    if (!view || row < 0) return;
    view->CloseAllBtnsInUIItem(row);
    // Prices and button positions are set before the block is shown.
    SetUpgradePrice();
    SetUnlockPrices();
    SetShown(At(view->upgradeBtnsBlockGOArr, row), true);
    view->SetUpgrLvlWeedTweener(Kind().Decode(level).leaves, ViewModelOfRow(row));
    FillUpgradeLabels(level, false);
    if (Kind().lock != bakery::PowerLock::None) StartRoutine(EnergyNextStep(true));
}

void ApplianceCtrl::UpgradeForCashBtn() {
    const int level = Level();
    const int price = GetUpgradePrice();
    // Four leaves is the last state that can still rise. When a condition fails nothing is paid,
    // but the prices and layout below are refreshed all the same.
    if (Cash() >= price && Kind().Decode(level).leaves <= 4 && Kind().OwnedRow(level) >= 0) {
        Prefs::SetInt(tiered::kCashKey, Cash() - price);
        Upgrade(level);
    }
    SetUpgradePrice();
    SetUnlockPrices();
    RecalcScrollItemsPoses();
    SetDrag();
}

void ApplianceCtrl::UpgradeToolBtn() {
    const int level = Level();
    const tiered::Decoded d = Kind().Decode(level);
    const int cost = Kind().ToolCost(d.model);
    const int tools = Prefs::GetInt(tiered::kUpgradeToolKey, 0);
    // Too few tools closes the menu at once. The buttons held by the power lock are given back
    // first, and a pending delayed close is dropped because this one replaces it.
    if (tools < cost) {
        if (FullLock()) RestoreActiveBtnsFromTempLists();
        StopRoutine(closeRoutine_);
        if (EquipmentMenuView* view = View()) view->CloseMenu();
        return;
    }
    // Only a step within the model: an unlock is the one way to the next model.
    if (d.leaves <= 4 && Kind().OwnedRow(level) >= 0) {
        Prefs::SetInt(tiered::kUpgradeToolKey, tools - cost);
        // Runs after the tools are paid but while the old level is still stored.
        AfterToolUpgrade();
        Upgrade(level);
    }
    SetUpgradePrice();
    SetUnlockPrices();
    RecalcScrollItemsPoses();
    SetDrag();
}

// Takes no payment and checks no price; both callers have done so and have made sure that the
// leaves are at most 4. The step therefore stays within the model, and the row found from the old
// level also fits the new one.
void ApplianceCtrl::Upgrade(int CUR_LVL) {
    const int row = Kind().OwnedRow(CUR_LVL);
    const int next = std::min(CUR_LVL + 1, Kind().highestLevel);
    WriteLevel(next);
    if (EquipmentMenuView* view = View())
        view->SetUpgrLvlWeedTweener(Kind().Decode(next).leaves, ViewModelOfRow(row));
    FillUpgradeLabels(next, true);
    if (Kind().lock != bakery::PowerLock::None) StartRoutine(EnergyNextStep(true));
}

void ApplianceCtrl::RepairBtn() {
    const int price = GetRepairPrice();
    if (Cash() < price) return;
    // The repair price was read above, before the state of the appliance changes.
    MarkRepaired();
    // The price first, so that the unlock buttons are judged by the cash that is left.
    Prefs::SetInt(tiered::kCashKey, Cash() - price);
    RecoverRepairMenuView();
    if (RepairItemsCtrl* repairs = repairItemsCtrl.Get()) repairs->RemBrokenItemFromArr(ItemObject());
    // RecoverRepairMenuView can return before its own lock check, after it has enabled unlock
    // buttons, so the lock is applied here as well.
    if (FullLock()) DisableActiveBtns();
}

// Leaves the repair button as the only one shown in the owned row, and disables the visible
// buttons of the other rows until RecoverRepairMenuView runs.
void ApplianceCtrl::SetRepairMenuView() {
    EquipmentMenuView* view = View();
    SetShown(lowEnergyGO.Get(), false);
    const int price = GetRepairPrice();
    const int row = OwnedRow();
    if (!view || row < 0) return;
    // Started afresh, so that buttons remembered from an earlier opening are not handled again.
    tempBtnsStateList.clear();
    for (Object* btn : view->GetTypeMenuBtns(row)) {
        if (btn->name != kRepairButtonName) {
            SetShown(btn, false);
            continue;
        }
        SetShown(btn, true);
        tempRepairBtn = btn;
        Object* first = btn->GetChild(0);
        Object* label = first ? first->FindChild("Label") : nullptr;
        SetText(label ? label->GetComponent<engine::UILabel>() : nullptr,
                TextsHolder::repairDollarText + std::to_string(price));
        SetButtonEnabled(btn, Cash() >= price);
    }
    for (int r = 0; r < 5; ++r) {
        if (r == row) continue;
        for (Object* btn : view->GetTypeMenuBtns(r))
            if (btn->activeInHierarchy()) {
                // Remembered whether enabled or not, because the way back judges each unlock
                // button by the cash at that time and not by its former state.
                tempBtnsStateList.emplace_back(btn);
                SetButtonEnabled(btn, false);
            }
    }
    // The repair button just shown is locked like any other while the power is short.
    if (FullLock()) DisableActiveBtns();
}

void ApplianceCtrl::RecoverRepairMenuView() {
    EquipmentMenuView* view = View();
    SetShown(tempRepairBtn.Get(), false);
    if (view) SetShown(At(view->openUpgrBlockBtnGOArr, OwnedRow()), true);
    for (auto& ref : tempBtnsStateList) {
        Object* btn = ref.Get();
        // Only unlock buttons are enabled again here; other remembered buttons are passed over, as
        // are those that no longer exist.
        if (!btn || btn->name != Kind().unlockButtonName) continue;
        Object* parent = btn->parent();
        if (Cash() >= GetUnlockPriceByName(parent ? parent->name : "")) SetButtonEnabled(btn, true);
    }
    tempBtnsStateList.clear();
    tempRepairBtn.Reset();
    // On false the layout, the drag setting and the lock are left to the caller.
    if (!RepositionAfterRepair()) return;
    RecalcScrollItemsPoses();
    SetDrag();
    if (FullLock()) DisableActiveBtns();
}

// Disables nothing by itself: it ties the restoring to the close button and leaves the work to
// CheckOverload a fixed step later. That method asks for the power state again, so callers may
// call this whenever the kind has a full lock.
void ApplianceCtrl::DisableActiveBtns() {
    if (engine::UIButton* close = closeMenuBtn.Get())
        close->onClick.Add(this, "RestoreActiveBtnsFromTempLists");
    StartRoutine(NextStep(&ApplianceCtrl::CheckOverload));
}

// Records only buttons that it turns off itself. One already disabled for lack of cash is not
// recorded, so the restore does not enable it, and a second run adds no button twice.
void ApplianceCtrl::CheckOverload() {
    EquipmentMenuView* view = View();
    if (!view || !IsLowEnergy()) return;
    for (int r = 0; r < 5; ++r)
        for (Object* btn : view->GetTypeMenuBtns(r)) {
            if (!btn->activeInHierarchy()) continue;
            // This object is a holder for buttons, so its children are disabled one by one.
            if (btn->name == kUpgradeBlockName) {
                for (Object* child : btn->children())
                    if (ButtonEnabled(child)) {
                        SetButtonEnabled(child, false);
                        tempActiveEnabledBtnsList.emplace_back(child);
                    }
            } else if (ButtonEnabled(btn)) {
                SetButtonEnabled(btn, false);
                tempActiveEnabledBtnsList.emplace_back(btn);
            }
        }
    SetShown(lowEnergyGO.Get(), true);
}

void ApplianceCtrl::RestoreActiveBtnsFromTempLists() {
    if (engine::UIButton* close = closeMenuBtn.Get())
        close->onClick.Remove(this, "RestoreActiveBtnsFromTempLists");
    StartRoutine(RestoreNextStep());
}

// Waits a fixed step before enabling the recorded buttons. The list is emptied afterwards, which
// also tells DelayedClose that nothing is held any more.
engine::Routine ApplianceCtrl::RestoreNextStep() {
    co_await engine::WaitFixedStep{};
    for (auto& ref : tempActiveEnabledBtnsList) SetButtonEnabled(ref.Get(), true);
    tempActiveEnabledBtnsList.clear();
    SetShown(lowEnergyGO.Get(), false);
}

// Keeps a single close pending: a new call replaces the earlier one and its delay. The handle is
// stored so that BeginOpen and UpgradeToolBtn can stop it.
void ApplianceCtrl::CloseKindMenu(float delay) {
    StopRoutine(closeRoutine_);
    closeRoutine_ = StartRoutine(DelayedClose(delay));
}

engine::Routine ApplianceCtrl::DelayedClose(float delay) {
    co_await engine::WaitSeconds{delay};
    // The view is fetched after the wait, not before, so one that has gone in the meantime is
    // skipped.
    if (EquipmentMenuView* view = View()) view->CloseMenu();
    // Whatever the power lock held comes back whichever way the menu closes.
    if (FullLock() && !tempActiveEnabledBtnsList.empty()) RestoreActiveBtnsFromTempLists();
}

// Runs a method without arguments one fixed step later, on the state as it is then.
engine::Routine ApplianceCtrl::NextStep(void (ApplianceCtrl::*step)()) {
    co_await engine::WaitFixedStep{};
    (this->*step)();
}

engine::Routine ApplianceCtrl::EnergyNextStep(bool withGain) {
    co_await engine::WaitFixedStep{};
    // The row is read after the wait, so a level written in the same step as the call is counted.
    // The lock follows the label and waits for a further step of its own.
    SetEnergyLabel(OwnedRow(), withGain);
    if (FullLock()) DisableActiveBtns();
}
