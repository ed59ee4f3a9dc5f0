/*
 * Runs the five-row menu of one equipment kind: opening, unlocking a model, upgrading it for cash
 * or tools, repairing it and closing after a delay. The lasting state is the item's level, reached
 * through Level and WriteLevel, and the cash and tool counts in Prefs; labels and buttons are
 * worked out again from these. The purchase handlers therefore change the stored values first and
 * refresh prices afterwards, so buttons are judged by the cash that is left. Steps that must see a
 * finished refresh run as routines one fixed step later. The overload lock is one of them:
 * CheckOverload records the buttons it turns off, and RestoreNextStep turns those same buttons on
 * again.
 */
#include "growroom/TieredEquipmentManager.h"

#include "growroom/EquipmentMenuView.h"
#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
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
// Null is accepted, so results of At and Get can be passed straight in and an absent object is
// skipped.
void SetShown(Object* o, bool on) {
    if (o) o->SetActive(on);
}
// A row outside 0 to 4 gives null, so the -1 that RowOf returns when nothing is installed can be
// passed on without a check.
Object* At(const std::array<engine::Ref<Object>, 5>& a, int row) {
    return row >= 0 && row < 5 ? a[static_cast<std::size_t>(row)].Get() : nullptr;
}
void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->text = text;
}
// CheckOverload treats an object of this name as a container and locks its children one by one.
constexpr std::string_view kUpgradeBlockName = "UpgradeBtns";
constexpr std::string_view kRepairButtonName = "RepairButton";
}  // namespace

int TieredEquipmentManager::Cash() {
    return Prefs::GetInt(tiered::kCashKey, 0);
}

void TieredEquipmentManager::SetButtonEnabled(Object* button, bool on) {
    if (!button) return;
    if (auto* b = button->GetComponent<engine::UIButton>()) b->isEnabled = on;
}

// Null, or an object without a UIButton, counts as disabled, so CheckOverload neither locks nor
// records it.
bool TieredEquipmentManager::ButtonEnabled(Object* button) {
    auto* b = button ? button->GetComponent<engine::UIButton>() : nullptr;
    return b && b->isEnabled;
}

// Null at either step down gives null, which SetText ignores.
engine::UILabel* TieredEquipmentManager::PriceLabelOf(Object* button) {
    Object* first = button ? button->GetChild(0) : nullptr;
    Object* text = first ? first->GetChild(0) : nullptr;
    return text ? text->GetComponent<engine::UILabel>() : nullptr;
}

// Row 0 stands for all five rows: the height saved here is the one ShowInstalledRow gives the cash
// button of any row with upgrades left.
void TieredEquipmentManager::OnStart() {
    if (EquipmentMenuView* view = View())
        if (Object* cash = view->upgradeWithCashBtnsGOArr[0].Get()) topUpgrWCashBtnPos = cash->localPosition;
}

void TieredEquipmentManager::InfoClick(Object* item) {
    // The kind whose word is "Lamp" skips this check and opens even while PlaxOpened is set; other
    // kinds ignore the tap.
    if (Kind().word != "Lamp" && Globals::PlaxOpened) return;
    // The newspaper tour runs with the tutorial flag and no panel flag; a menu opened then
    // could not be closed (its close button keeps its tutorial guard).
    if (Kind().refusedInTutorial && Globals::isTutorial) return;
    // A delayed close left over from an earlier purchase would otherwise shut the menu that is
    // being opened now.
    StopRoutine(closeRoutine_);
    Globals::whaitForTalk = true;
    Globals::PlaxOpened = true;
    const int playerLevel = Prefs::GetInt(tiered::kLevelKey, 0);
    OpenMenuRoot();
    if (InfoClickManager* hub = infoClickManager.Get())
        if (InGameButtons* buttons = hub->inGameButtons.Get())
            engine::Bindings::Invoke(*buttons, "CloseMenus");
    // The item is chosen before the first read of the level, because the installed row and the
    // prices below are worked out from it.
    SelectItem(item);
    EquipmentMenuView* view = View();
    const int row = InstalledRow();
    if (!Kind().imagePrefix.empty()) {
        HideRowsBelowImage(item);
    } else {
        // An earlier opening may have hidden rows, so all are shown before the ones below the
        // installed model go. With row 2 installed, rows 0 and 1 are hidden; with -1 none are.
        for (int r = 0; r < 5; ++r) SetShown(At(scrollMenuItems, r), true);
        for (int r = 0; r < row; ++r) SetShown(At(scrollMenuItems, r), false);
    }
    // Start values go into the rows before SetUnlockableScrollItems, which then overwrites the
    // installed row with the figures of its real level. In the other order the installed row would
    // show its starting figures.
    SetParmsLblsToStartVals();
    if (view) SetShown(At(view->progressIconBlocksGOArr, row), true);
    SetUpgradePrice();
    SetUnlockPrices();
    SetUnlockableScrollItems(playerLevel);
    // The repair view waits one fixed step because it hides buttons of the installed row that the
    // calls above have just shown.
    if (Broken()) StartRoutine(NextStep(&TieredEquipmentManager::SetRepairMenuView));
    RecalcScrollItemsPoses();
    // SetUnlockableScrollItems has already applied SetDrag, so for a kind with an image prefix the
    // second branch adjusts that result by the image's name.
    if (Kind().imagePrefix.empty())
        SetDrag();
    else
        SetDragByImage(item);
    PlayOpenSound();
}

// The number after the prefix is a model counted from 1. An image ending in 3 hides rows 0 and 1
// and leaves row 2 on top; endings 0 and 1, other names and a null item hide nothing.
void TieredEquipmentManager::HideRowsBelowImage(const Object* item) {
    const std::string name = item ? item->name : "";
    const std::string prefix(Kind().imagePrefix);
    for (int m = 2; m <= 5; ++m)
        if (name == prefix + std::to_string(m))
            for (int r = 0; r < m - 1; ++r) SetShown(At(scrollMenuItems, r), false);
}

// For a low image the setting changes only if the kind has lowImagesLetDrag; otherwise the value
// from SetDrag stays.
void TieredEquipmentManager::SetDragByImage(const Object* item) {
    const std::string name = item ? item->name : "";
    const std::string prefix(Kind().imagePrefix);
    const bool low = name == prefix + "0" || name == prefix + "1";
    engine::UIScrollView* view = menuScrView.Get();
    if (!view) return;
    if (!low)
        view->disableDragIfFits = true;
    else if (Kind().lowImagesLetDrag)
        view->disableDragIfFits = false;
}

// The colour tag in front of the number is closed by "[-]". A kind without a figure function gets
// 0.
std::string TieredEquipmentManager::FigureText(int model, int leaves) const {
    const tiered::KindTraits& k = Kind();
    return std::string(k.figureColour) + std::to_string(k.figure ? k.figure(model, leaves) : 0) + "[-]";
}

// Each row r is written as model r + 1 with no leaves, so a model not yet bought shows what it
// would start with.
void TieredEquipmentManager::SetParmsLblsToStartVals() {
    EquipmentMenuView* view = View();
    if (!view || !Kind().figure) return;
    for (int r = 0; r < 5; ++r) {
        if (auto* texts = FigureTexts()) SetText(EquipmentMenuView::LabelAt(*texts, r), FigureText(r + 1, 0));
        SetText(EquipmentMenuView::LabelAt(view->energyTextGOArr, r),
                std::to_string(tiered::CondVentDraw(r + 1, 0)));
    }
    view->HideAllWeedIcons();
}

void TieredEquipmentManager::FillInstalledFigures(int row) {
    if (!Kind().figure) return;
    const int level = Level();
    if (auto* icons = FigureIcons()) SetShown(At(*icons, row), true);
    if (auto* texts = FigureTexts()) {
        SetShown(At(*texts, row), true);
        SetText(EquipmentMenuView::LabelAt(*texts, row), FigureText(row + 1, LeavesOf(level)));
    }
}

// Rows count from 0 and models from 1, hence row + 1. The level is passed in, so after an upgrade
// the text is built from the new level.
void TieredEquipmentManager::FillUpgradeFigures(int level, bool /*afterUpgrade*/) {
    const tiered::KindTraits& k = Kind();
    const int row = RowOf(level);
    if (!k.figure || row < 0) return;
    const int leaves = LeavesOf(level);
    std::string text = FigureText(row + 1, leaves);
    // The gain of the next step is appended as a difference: if the figure were 25 now and 30 with
    // one more leaf, the label would read 25 followed by +5. At five leaves there is no next step
    // to compare with.
    if (leaves < 5)
        text +=
            "[F1FF00]+" + std::to_string(k.figure(row + 1, leaves + 1) - k.figure(row + 1, leaves)) + "[-]";
    if (auto* icons = FigureIcons()) SetShown(At(*icons, row), true);
    if (auto* texts = FigureTexts()) {
        SetShown(At(*texts, row), true);
        SetText(EquipmentMenuView::LabelAt(*texts, row), text);
    }
}

void TieredEquipmentManager::OpenMenuRoot() {
    Object* root = menuPlaxGO.Get();
    if (!root) return;
    // A menu still closing is opened again: its pending switch-off is cancelled.
    if (root->activeSelf()) {
        if (EquipmentMenuView* view = View()) view->OpenMenu();
        return;
    }
    root->SetActive(true);
}

// From row 1 upwards the lower rows are hidden and the list may fit its view, so dragging is then
// turned off when it fits. With row 0 or nothing installed the list stays draggable.
void TieredEquipmentManager::SetDrag() {
    if (engine::UIScrollView* view = menuScrView.Get()) view->disableDragIfFits = InstalledRow() > 0;
}

int TieredEquipmentManager::GetUpgradePrice() {
    return Kind().Price(Level());
}

// Integer division rounds down: an upgrade price of 75 gives a repair price of 37.
int TieredEquipmentManager::GetRepairPrice() {
    return GetUpgradePrice() / 2;
}

// A name that matches no row is priced as row 0, which keeps the index inside the array.
int TieredEquipmentManager::GetUnlockPriceByName(std::string name) {
    const int row = Kind().RowOfName(name);
    return unlockPrices[static_cast<std::size_t>(row < 0 ? 0 : row)];
}

void TieredEquipmentManager::SetUpgradePrice() {
    const int level = Level();
    const int price = GetUpgradePrice();
    // Kinds that count levels from 1 leave the buttons alone at level 0, while the others accept 0
    // as a real level.
    const int low = Kind().oneBased ? 1 : 0;
    EquipmentMenuView* view = View();
    if (view && level >= low && level <= 30) {
        const int row = RowOf(level);
        Object* cash = At(view->upgradeWithCashBtnsGOArr, row);
        if (CurLeaves() < 5) {
            SetText(PriceLabelOf(cash), tiered::DollarText(price));
            SetButtonEnabled(cash, Cash() >= price);
        } else {
            // Five leaves is the last step. The cash button becomes a disabled notice and moves to
            // the centre height, because the tool button that shares the block is hidden.
            SetButtonEnabled(cash, false);
            SetText(PriceLabelOf(cash), TextsHolder::maxLvlText);
            if (cash) cash->localPosition.y = centerMenuTextsYpos;
            SetShown(At(view->upgradeWithUpgrToolBtnsGOArr, row), false);
        }
    }
    // The cash button may just have been enabled, so the overload check is queued again to lock it
    // if needed.
    if (HasOverloadLock()) DisableActiveBtns();
}

void TieredEquipmentManager::SetUnlockPrices() {
    // A kind with remote prices replaces the whole array at every refresh. UnlockBtn charges from
    // this same array.
    if (Kind().remotePrices) unlockPrices = Kind().remotePrices();
    if (EquipmentMenuView* view = View())
        for (int r = 0; r < 5; ++r) {
            Object* unlock = At(view->unlockBtnGOArr, r);
            const int price = unlockPrices[static_cast<std::size_t>(r)];
            SetText(PriceLabelOf(unlock), TextsHolder::buyDollarText + std::to_string(price));
            // This decides only whether a button can be pressed; SetUnlockableScrollItems decides
            // which unlock buttons are shown.
            SetButtonEnabled(unlock, Cash() >= price);
        }
    if (HasOverloadLock()) DisableActiveBtns();
}

// Both callers clear the row with CloseAllBtnsInUIItem first, since this mostly switches things
// on. A row with steps left shows the button that opens the upgrade block, while a full one shows
// the block at once with the maximum-level notice.
void TieredEquipmentManager::ShowInstalledRow(int row, int leaves) {
    EquipmentMenuView* view = View();
    if (!view || row < 0 || row >= 5) return;
    Object* block = At(view->upgradeBtnsBlockGOArr, row);
    Object* cash = At(view->upgradeWithCashBtnsGOArr, row);
    Object* tool = At(view->upgradeWithUpgrToolBtnsGOArr, row);
    if (leaves < 5) {
        SetShown(At(view->openUpgrBlockBtnGOArr, row), true);
        // Undoes the centring that a full model gets; only the height changes, x and z are kept.
        if (cash) cash->localPosition = {cash->localPosition.x, topUpgrWCashBtnPos.y, cash->localPosition.z};
        SetShown(tool, true);
    } else {
        SetShown(block, true);
        SetShown(cash, true);
        SetButtonEnabled(cash, false);
        SetText(PriceLabelOf(cash), TextsHolder::maxLvlText);
        if (cash) cash->localPosition.y = centerMenuTextsYpos;
        SetShown(tool, false);
    }
    SetShown(At(view->energyTextGOArr, row), true);
    SetShown(At(view->iconEnergyGOArr, row), true);
    FillInstalledFigures(row);
    view->SetLvlWeedProgress(leaves, ViewModelOfRow(row));
    SetShown(At(view->progressIconBlocksGOArr, row), true);
}

// With row 1 installed, row 0 is hidden, row 1 is filled as the owned model, and rows 2 to 4 get
// an unlock button if RowAvailable accepts them for the player's level. An installed row of -1
// leaves only the last case. Rows that are not available keep the cleared state they get at the
// top of the loop.
void TieredEquipmentManager::SetUnlockableScrollItems(int GAME_LVL) {
    EquipmentMenuView* view = View();
    if (!view) return;
    const int installed = InstalledRow();
    const int leaves = CurLeaves();
    for (int r = 0; r < 5; ++r) {
        view->CloseAllBtnsInUIItem(r);
        const bool available = tiered::RowAvailable(r, GAME_LVL, installed);
        NoteRowAvailable(r, available);
        if (r < installed) {
            SetShown(At(scrollMenuItems, r), false);
        } else if (r == installed) {
            ShowInstalledRow(r, leaves);
            // One step later the energy label's start value is replaced by the chosen item's own
            // draw.
            if (HasOverloadLock()) StartRoutine(NextStepEnergy(false, ItemNum()));
        } else if (available) {
            Object* unlock = At(view->unlockBtnGOArr, r);
            SetShown(unlock, true);
            SetButtonEnabled(unlock, Cash() >= unlockPrices[static_cast<std::size_t>(r)]);
        }
    }
    RecalcScrollItemsPoses();
    SetDrag();
    if (HasOverloadLock()) DisableActiveBtns();
}

// The grid places the rows before the scroll view is reset, so that the reset works with their new
// places.
void TieredEquipmentManager::RecalcScrollItemsPoses() {
    if (engine::UIGrid* grid = menuUIGrid.Get()) {
        grid->Reposition();
        engine::UITools::RestartWidgets(grid->gameObject());
    }
    if (engine::UIScrollView* view = menuScrView.Get()) view->ResetPosition();
}

void TieredEquipmentManager::UnlockBtn() {
    const std::string word(Kind().word);
    engine::Log::Info("Unlock" + word + "Btn 1");
    // One handler serves the unlock buttons of the different rows, so the row is found from the
    // name of the pressed button's parent.
    const std::string rowName = engine::CurrentButtonParentName();
    const int row = Kind().RowOfName(rowName);
    const bool hasLock = HasOverloadLock();
    // The row is tested before it is used as an index. Cash equal to the price is enough: 1300
    // cash buys row 2 at its default price of 1300 and leaves 0.
    const bool bought = row >= 0 && Cash() >= unlockPrices[static_cast<std::size_t>(row)];
    if (row < 0) engine::Log::Info("Unlock" + word + "Btn: no model row named \"" + rowName + "\"");
    if (bought) {
        engine::Log::Info("Unlock" + word + "Btn 2");
        Prefs::SetInt(tiered::kCashKey, Cash() - unlockPrices[static_cast<std::size_t>(row)]);
        // The new model starts at the first level of its row, so upgrade steps bought on the old
        // model are not carried over.
        WriteLevel(Kind().FirstLevelOfRow(row));
        if (EquipmentMenuView* view = View()) {
            view->CloseAllBtnsInUIItem(row);
            ShowInstalledRow(row, 0);
        }
        for (int r = 0; r < row; ++r) SetShown(At(scrollMenuItems, r), false);
        AfterUnlock(row);
        SetUpgradePrice();
        SetUnlockPrices();
        RecalcScrollItemsPoses();
        SetDrag();
        CloseKindMenu(Kind().unlockCloseDelay);
    } else if (Kind().closeAfterFailedUnlock) {
        CloseKindMenu(Kind().unlockCloseDelay);
    }
    // Runs after a refused purchase too. The step rewrites the energy label and ends by queueing
    // the overload check.
    if (hasLock) StartRoutine(NextStepEnergy(false, ItemNum()));
}

void TieredEquipmentManager::OpenUpgradeBlockBtn() {
    EquipmentMenuView* view = View();
    const int level = Level();
    const int row = RowOf(level);
    if (!view || row < 0) return;
    // The row is cleared first so that the button that opened the block does not stay beside it.
    view->CloseAllBtnsInUIItem(row);
    SetUpgradePrice();
    SetUnlockPrices();
    SetShown(At(view->upgradeBtnsBlockGOArr, row), true);
    SetShown(At(view->energyTextGOArr, row), true);
    SetShown(At(view->iconEnergyGOArr, row), true);
    view->SetUpgrLvlWeedTweener(LeavesOf(level), ViewModelOfRow(row));
    FillUpgradeFigures(level, false);
    if (Kind().relayOnOpenUpgrade) RecalcScrollItemsPoses();
    if (HasOverloadLock()) {
        StartRoutine(NextStepEnergy(true, ItemNum()));
        DisableActiveBtns();
    }
}

void TieredEquipmentManager::UpgradeForCashBtn() {
    const int level = Level();
    // The price is read before Upgrade writes the next level, because it depends on the level.
    const int price = GetUpgradePrice();
    // The limits matter as much as the cash: at five leaves, or with nothing installed, no money
    // is taken.
    if (Cash() >= price && LeavesOf(level) <= 4 && RowOf(level) >= 0) {
        Prefs::SetInt(tiered::kCashKey, Cash() - price);
        Upgrade(level);
    }
    // The refresh also runs after a refusal, which brings stale labels and button states back in
    // line with the stored cash.
    SetUpgradePrice();
    SetUnlockPrices();
    RecalcScrollItemsPoses();
    SetDrag();
}

void TieredEquipmentManager::UpgradeToolBtn() {
    if (Kind().traceToolPress) engine::Log::Info("Upgrde" + std::string(Kind().word) + "UpgrToolBtn 1");
    const int level = Level();
    // A level packs the model and its leaves into one number, and kinds unpack it differently.
    // Only the model matters for the tool cost.
    const tiered::Decoded d = Kind().word == "ElShield" ? tiered::DecodeShield(level)
                              : Kind().oneBased         ? tiered::Decode1(level, true)
                                                        : tiered::Decode0(level);
    const int cost = Kind().ToolCost(d.model);
    const int tools = Prefs::GetInt(tiered::kUpgradeToolKey, 0);
    // Too few tools closes the menu almost at once instead of leaving it open, and buttons held by
    // the overload lock are given back first. Having exactly the cost is enough.
    if (tools < cost) {
        RestoreActiveBtnsFromTempLists();
        if (Kind().toolShortRootOff) SetShown(menuPlaxGO.Get(), false);
        CloseKindMenu(0.01f);
        return;
    }
    // Tools, like cash, buy no step past the model's last.
    if (LeavesOf(level) <= 4 && RowOf(level) >= 0) {
        Prefs::SetInt(tiered::kUpgradeToolKey, tools - cost);
        Upgrade(level);
        AfterToolUpgrade();
    }
    SetUpgradePrice();
    SetUnlockPrices();
    RecalcScrollItemsPoses();
    SetDrag();
}

// Takes no payment and checks no limit; the two button handlers do both beforehand. They let at
// most four leaves through, so the row of the old level still holds for the new one.
void TieredEquipmentManager::Upgrade(int CUR_LVL) {
    const int row = RowOf(CUR_LVL);
    const int next = UpgradedLevel(CUR_LVL);
    WriteLevel(next);
    if (EquipmentMenuView* view = View()) view->SetUpgrLvlWeedTweener(LeavesOf(next), ViewModelOfRow(row));
    FillUpgradeFigures(next, true);
    if (HasOverloadLock()) StartRoutine(NextStepEnergy(true, ItemNum()));
}

void TieredEquipmentManager::RepairBtn() {
    const int price = GetRepairPrice();
    if (Cash() < price) return;
    // The broken picture is fetched and hidden while the item still counts as broken.
    SetShown(CurBrokenImage(), false);
    MarkRepaired();
    SetBroken(false);
    AfterRepair();
    // The price first, so that the unlock buttons are judged by the cash that is left.
    Prefs::SetInt(tiered::kCashKey, Cash() - price);
    RecoverRepairMenuView();
    if (HasOverloadLock()) DisableActiveBtns();
}

void TieredEquipmentManager::SetRepairMenuView() {
    EquipmentMenuView* view = View();
    SetShown(lowEnergyGO.Get(), false);
    const int price = GetRepairPrice();
    const int row = InstalledRow();
    if (!Kind().repairTrace.empty())
        engine::Log::Info(std::string(Kind().repairTrace) + std::to_string(ViewModelOfRow(row)));
    if (!view || row < 0) return;
    tempBtnsStateList.clear();
    // The installed row is reduced to its repair button, which is remembered so that
    // RecoverRepairMenuView can hide it again.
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
    // Visible buttons of the other rows are disabled until the repair is paid. They are recorded
    // whether or not they were enabled, because recovery decides by cash and not by their earlier
    // state.
    for (int r = 0; r < 5; ++r) {
        if (r == row) continue;
        for (Object* btn : view->GetTypeMenuBtns(r))
            if (btn->activeInHierarchy()) {
                tempBtnsStateList.emplace_back(btn);
                SetButtonEnabled(btn, false);
            }
    }
    // The repair button just shown is locked like any other in an overloaded room.
    if (HasOverloadLock()) DisableActiveBtns();
}

void TieredEquipmentManager::RecoverRepairMenuView() {
    EquipmentMenuView* view = View();
    SetShown(tempRepairBtn.Get(), false);
    const int row = InstalledRow();
    if (view) SetShown(At(view->openUpgrBlockBtnGOArr, row), true);
    for (auto& ref : tempBtnsStateList) {
        Object* btn = ref.Get();
        if (!btn) continue;
        engine::Log::Info("Recovered btn name: " + btn->name);
        // A recorded unlock button comes back only if the cash left after the repair covers its
        // row. With 600 left and the default prices, row 1 at 500 is enabled and row 2 at 1300
        // stays off.
        if (btn->name == Kind().unlockButtonName) {
            Object* parent = btn->parent();
            if (Cash() >= GetUnlockPriceByName(parent ? parent->name : "")) SetButtonEnabled(btn, true);
        }
    }
    tempBtnsStateList.clear();
    tempRepairBtn.Reset();
    if (!HasOverloadLock()) return;
    RecalcScrollItemsPoses();
    SetDrag();
    DisableActiveBtns();
}

// Nothing is disabled here directly. The check runs one fixed step later, when the refresh that
// asked for it has finished setting buttons, and the close button is given the handler that undoes
// the lock.
void TieredEquipmentManager::DisableActiveBtns() {
    if (engine::UIButton* close = closeMenuBtn.Get())
        close->onClick.Add(this, "RestoreActiveBtnsFromTempLists");
    StartRoutine(NextStep(&TieredEquipmentManager::CheckOverload));
}

void TieredEquipmentManager::CheckOverload() {
    InfoClickManager* hub = infoClickManager.Get();
    EquipmentMenuView* view = View();
    // Using exactly the total is still allowed: 100 of 100 locks nothing, 101 of 100 does.
    if (!hub || !view || hub->usedEnergy <= hub->totalEnergy) return;
    const std::string list(Kind().overloadTraceList), word(Kind().overloadTraceWord);
    for (int r = 0; r < 5; ++r) {
        std::vector<Object*> btns = view->GetTypeMenuBtns(r);
        for (Object* btn : btns) {
            // Buttons that are not visible are passed over and keep their state.
            if (!btn->activeInHierarchy()) continue;
            if (!list.empty()) {
                engine::Log::Info("TEST_TEST1: " + list + "(" + std::to_string(r) +
                                  ") = " + std::to_string(btns.size()));
                engine::Log::Info("TEST_TEST2: btn name: " + btn->name + ", " + word +
                                  "Type: " + std::to_string(r));
            }
            if (btn->name == kUpgradeBlockName) {
                // Only buttons found enabled are turned off and recorded. One that is already off
                // when the check runs, for example for lack of cash, is not recorded by it and so
                // is not switched on by the restore.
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
    }
    SetShown(lowEnergyGO.Get(), true);
}

// Removes the handler that DisableActiveBtns added, then gives the buttons back one fixed step
// later.
void TieredEquipmentManager::RestoreActiveBtnsFromTempLists() {
    if (engine::UIButton* close = closeMenuBtn.Get())
        close->onClick.Remove(this, "RestoreActiveBtnsFromTempLists");
    StartRoutine(RestoreNextStep());
}

engine::Routine TieredEquipmentManager::RestoreNextStep() {
    co_await engine::WaitFixedStep{};
    // A reference whose object is gone yields null and is skipped. Clearing the list afterwards
    // keeps these buttons out of the next restore.
    for (auto& ref : tempActiveEnabledBtnsList) SetButtonEnabled(ref.Get(), true);
    tempActiveEnabledBtnsList.clear();
    SetShown(lowEnergyGO.Get(), false);
}

// A new request replaces the one still waiting, so the delay counts from the latest call. The
// stored id is also what lets InfoClick cancel the close.
void TieredEquipmentManager::CloseKindMenu(float delay) {
    StopRoutine(closeRoutine_);
    closeRoutine_ = StartRoutine(DelayedClose(delay));
}

engine::Routine TieredEquipmentManager::DelayedClose(float delay) {
    co_await engine::WaitSeconds{delay};
    if (EquipmentMenuView* view = View()) view->CloseMenu();
    // Whatever the overload lock held comes back whichever way the menu closes.
    if (HasOverloadLock() && !tempActiveEnabledBtnsList.empty()) RestoreActiveBtnsFromTempLists();
    AfterDelayedClose();
}

// Runs a member function after one fixed step, once the caller has finished its own changes to the
// menu.
engine::Routine TieredEquipmentManager::NextStep(void (TieredEquipmentManager::*step)()) {
    co_await engine::WaitFixedStep{};
    (this->*step)();
}

// The item number is fixed when the routine starts, but the level and row are read after the wait.
engine::Routine TieredEquipmentManager::NextStepEnergy(bool upgrade, int num) {
    co_await engine::WaitFixedStep{};
    if (upgrade)
        SetNewValToEnergyLblUpgr(num);
    else
        SetNewValToEnergyLblUnlock(num);
}

// A changed draw can change the room's balance, so the overload check follows; with the wait in
// NextStepEnergy it runs two fixed steps after the purchase.
void TieredEquipmentManager::SetNewValToEnergyLblUnlock(int num) {
    if (EquipmentMenuView* view = View())
        SetText(EquipmentMenuView::LabelAt(view->energyTextGOArr, InstalledRow()),
                std::to_string(ItemDraw(num)));
    DisableActiveBtns();
}

void TieredEquipmentManager::SetNewValToEnergyLblUpgr(int num) {
    const int level = Level();
    std::string text = std::to_string(ItemDraw(num));
    // A draw of 40 with a next step of 10 reads "40+10"; at five leaves it is just "40".
    if (LeavesOf(level) < 5) text += "+" + std::to_string(ItemDrawStep(num));
    if (EquipmentMenuView* view = View())
        SetText(EquipmentMenuView::LabelAt(view->energyTextGOArr, RowOf(level)), text);
    engine::Log::Info("cur" + std::string(Kind().word) + "IntType!!!!!!!!!!!! " +
                      std::to_string(RowOf(level)));
    DisableActiveBtns();
}
