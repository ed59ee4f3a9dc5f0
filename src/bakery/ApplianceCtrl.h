#pragma once
// The menu flows every bakery appliance shares: the model rows by player level, prices on
// the buttons, unlock by the pressed row's digit, upgrade for cash or tools, repair and its
// view, the power lock, and the close 0.4 s after an unlock. A kind's controller derives
// from it, names its handlers after its kind word (RegisterAppliance) and answers the hooks
// with its own levels, figures and pictures.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "bakery/ApplianceKind.h"
#include "platform/core/object.h"

class EquipmentMenuView;
class ItemsSoundsCtrl;
class RepairItemsCtrl;
class UIAtlasesHolder;
namespace engine {
class UIButton;
class UIGrid;
class UIScrollView;
class UILabel;
}  // namespace engine

class ApplianceCtrl : public engine::Behaviour {
    KV_CLASS(ApplianceCtrl)
public:
    engine::Ref<ItemsSoundsCtrl> itemsSoundsCtrl;
    engine::Ref<RepairItemsCtrl> repairItemsCtrl;
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;
    std::array<int, 5> unlockPrices{};
    std::array<std::string, 5> itemNamesArr;
    engine::Vec3 topUpgrWCashBtnPos;
    float centerMenuTextsYpos = tiered::kCenterMenuTextsYpos;
    engine::Ref<engine::UIButton> closeMenuBtn;
    engine::Ref<engine::Object> lowEnergyGO;
    std::vector<engine::Ref<engine::Object>> tempActiveEnabledBtnsList;
    std::vector<engine::Ref<engine::Object>> tempBtnsStateList;
    engine::Ref<engine::Object> tempRepairBtn;
    engine::Ref<engine::Object> menuPlaxGO;
    std::array<engine::Ref<engine::Object>, 5> scrollMenuItems;
    engine::Ref<engine::UIGrid> menuUIGrid;
    engine::Ref<engine::UIScrollView> menuScrView;
    bool isInited = false;

    // The shared steps, in the order a menu uses them.
    void SetUpgradePrice();
    void SetUnlockPrices();
    void SetUnlockableScrollItems(int GAME_LVL);
    void RecalcScrollItemsPoses();
    int GetUpgradePrice();
    int GetRepairPrice();
    // The unlock price of the row a holder's name ends in (the first row's when none).
    int GetUnlockPriceByName(std::string name);

    // The five button roles, shared by every row.
    void UnlockBtn();
    void OpenUpgradeBlockBtn();
    void UpgradeForCashBtn();
    void UpgradeToolBtn();
    void RepairBtn();
    // One level up from CUR_LVL (at most the highest), with the row's leaves and labels.
    void Upgrade(int CUR_LVL);

    virtual void SetRepairMenuView();
    virtual void RecoverRepairMenuView();
    // The power lock: checked at the next fixed step, lifted by the close button.
    void DisableActiveBtns();
    void RestoreActiveBtnsFromTempLists();
    // Closes the menu through its view after a delay (0: at the next timed-call phase).
    void CloseKindMenu(float delay);
    // Binds the five handlers to every row's buttons and writes the model names.
    void BindRowButtons();

    static void SetButtonEnabled(engine::Object* button, bool on);
    static bool ButtonEnabled(engine::Object* button);
    // The price text of an unlock or cash button: the first child of its first child.
    static engine::UILabel* PriceLabelOf(engine::Object* button);
    static int Cash();

    // ---- what a kind answers ----
    virtual const bakery::ApplianceKind& Kind() const = 0;
    virtual EquipmentMenuView* View() const = 0;
    // The open item's stored level; the setter writes it.
    virtual int Level() = 0;
    virtual void WriteLevel(int level) = 0;
    virtual bool Broken() { return false; }
    // Clears the broken state, its marker and the wear timer.
    virtual void MarkRepaired() {}
    // The room object the breakdown scheduler lists for the open item.
    virtual engine::Object* ItemObject() { return nullptr; }
    // The power is short (the switchboard's capacity below the used power).
    virtual bool IsLowEnergy() { return false; }
    // Stat labels: every row's starting values, the owned row's values, the values with the
    // next step's gains.
    virtual void SetParmsLblsToStartVals() {}
    virtual void FillOwnedRow(int /*row*/) {}
    virtual void FillUpgradeLabels(int /*level*/, bool /*afterUpgrade*/) {}
    // The energy label of the owned row: its current draw, with the next step's gain.
    virtual void SetEnergyLabel(int /*row*/, bool /*withGain*/) {}
    virtual void AfterUnlock(int /*row*/) {}
    virtual void AfterToolUpgrade() {}
    virtual void PlayOpenSound() {}
    virtual void NoteRowAvailable(int /*row*/, bool /*available*/) {}
    // The switchboard's repair leaves the rows where they are.
    virtual bool RepositionAfterRepair() const { return true; }

protected:
    int OwnedRow() { return Kind().OwnedRow(Level()); }
    int Leaves() { return Kind().Decode(Level()).leaves; }
    int ViewModelOfRow(int row) const { return Kind().ModelOfRow(row); }
    bool FullLock() const { return Kind().lock == bakery::PowerLock::Full; }
    // Opening: refused while a panel is open; shows the root (its view's OpenMenu runs) and
    // cancels a close still pending.
    bool BeginOpen();
    // Shows the menu and fills it: rows (all shown first when showAllRows, with their
    // starting labels), prices, row states, the repair view of a broken item, the sound.
    void OpenRows(bool showAllRows);
    void OpenMenuRoot();
    void ShowOwnedRow(int row, int leaves);
    void SetDrag();
    void CheckOverload();
    engine::Routine DelayedClose(float delay);
    engine::Routine NextStep(void (ApplianceCtrl::*step)());
    engine::Routine EnergyNextStep(bool withGain);
    engine::Routine RestoreNextStep();
    engine::RoutineId closeRoutine_;
};

#include "platform/core/bindings.h"

// Registers the shared members under the kind's class and names: "Unlock" + word + "Btn",
// fields named after `field` ("exHood" -> "exHoodUnlockPrices", "menuExHoodPlax_GO").
template <class C>
void RegisterAppliance(std::string_view field, std::string_view pricesField) {
    using B = ApplianceCtrl;
    using engine::Bindings;
    const std::string w(C::KindOf().word), f(field);
    Bindings::FieldOf<C, &B::itemsSoundsCtrl>("itemsSoundsCtrl");
    Bindings::FieldOf<C, &B::repairItemsCtrl>("repairItemsCtrl");
    Bindings::FieldOf<C, &B::uiAtlasesHolder>("uiAtlasesHolder");
    Bindings::FieldOf<C, &B::unlockPrices>(pricesField);
    Bindings::FieldOf<C, &B::itemNamesArr>("itemNamesArr");
    Bindings::FieldOf<C, &B::topUpgrWCashBtnPos>("topUpgrWCashBtnPos");
    Bindings::FieldOf<C, &B::centerMenuTextsYpos>("centerMenuTextsYpos");
    Bindings::FieldOf<C, &B::tempBtnsStateList>("tempBtnsStateList");
    Bindings::FieldOf<C, &B::tempRepairBtn>("tempRepairBtn");
    Bindings::FieldOf<C, &B::menuPlaxGO>("menu" + w + "Plax_GO");
    Bindings::FieldOf<C, &B::scrollMenuItems>(f + "ScrollMenuItems");
    Bindings::FieldOf<C, &B::menuUIGrid>(f + "MenuUIGrid");
    Bindings::FieldOf<C, &B::isInited>("isInited");
    Bindings::MethodOf<C, &B::UnlockBtn>("Unlock" + w + "Btn");
    Bindings::MethodOf<C, &B::OpenUpgradeBlockBtn>("OpenUpgradeBlockBtn");
    Bindings::MethodOf<C, &B::UpgradeForCashBtn>("Upgrde" + w + "ForCashBtn");
    Bindings::MethodOf<C, &B::UpgradeToolBtn>("Upgrde" + w + "UpgrToolBtn");
    Bindings::MethodOf<C, &B::RepairBtn>("Repair" + w + "Btn");
    Bindings::MethodOf<C, &B::Upgrade>("_Upgrade" + w);
    Bindings::MethodOf<C, &B::GetUnlockPriceByName>("GetUnlock" + w + "PriceByName");
    Bindings::MethodOf<C, &B::SetUpgradePrice>("Set" + w + "UpgradePrice");
    Bindings::MethodOf<C, &B::SetUnlockPrices>("Set" + w + "UnlockPrices");
    Bindings::MethodOf<C, &B::SetUnlockableScrollItems>("SetUnlockableScrollItems");
    Bindings::MethodOf<C, &B::RecalcScrollItemsPoses>("RecalcScrollItemsPoses");
    Bindings::MethodOf<C, &B::GetUpgradePrice>("GetUpgradePrice");
    Bindings::MethodOf<C, &B::GetRepairPrice>("GetRepairPrice");
    Bindings::MethodOf<C, &B::SetRepairMenuView>("SetRepairMenuView");
    Bindings::MethodOf<C, &B::RecoverRepairMenuView>("RecoverRepairMenuView");
    if (C::KindOf().lock == bakery::PowerLock::Full) {
        Bindings::FieldOf<C, &B::closeMenuBtn>("closeMenuBtn");
        Bindings::FieldOf<C, &B::tempActiveEnabledBtnsList>("tempActiveEnabledBtnsList");
        Bindings::MethodOf<C, &B::DisableActiveBtns>("DisableActiveBtns");
        Bindings::MethodOf<C, &B::RestoreActiveBtnsFromTempLists>("RestoreActiveBtnsFromTempLists");
    }
    if (C::KindOf().lock != bakery::PowerLock::None) Bindings::FieldOf<C, &B::lowEnergyGO>("lowEnergyGO");
}
