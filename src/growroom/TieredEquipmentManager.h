#pragma once
// The menu flows every tiered-equipment kind shares: filling the rows, prices on the
// buttons, unlock, upgrade for cash or tools, repair and its view, the overload lock and
// the delayed close. A kind's manager derives from it and answers the hooks with its own
// levels, figures and pictures.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "growroom/TieredEquipment.h"
#include "platform/core/object.h"

class InfoClickManager;
class ItemsSoundsCtrl;
class EquipmentMenuView;
namespace engine {
class UIButton;
class UIGrid;
class UIScrollView;
class UILabel;
}  // namespace engine

class TieredEquipmentManager : public engine::Behaviour {
    KV_CLASS(TieredEquipmentManager)
public:
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<ItemsSoundsCtrl> itemsSoundsCtrl;
    std::array<int, 5> unlockPrices{200, 500, 1300, 2600, 4400};
    engine::Vec3 topUpgrWCashBtnPos;
    float centerMenuTextsYpos = tiered::kCenterMenuTextsYpos;
    engine::Ref<engine::UIButton> closeMenuBtn;
    std::vector<engine::Ref<engine::Object>> tempActiveEnabledBtnsList;
    engine::Ref<engine::Object> lowEnergyGO;
    std::vector<engine::Ref<engine::Object>> tempBtnsStateList;
    engine::Ref<engine::Object> tempRepairBtn;
    engine::Ref<engine::Object> menuPlaxGO;
    std::array<engine::Ref<engine::Object>, 5> scrollMenuItems;
    engine::Ref<engine::UIGrid> menuUIGrid;
    engine::Ref<engine::UIScrollView> menuScrView;
    bool isInited = false;

    void OnStart() override;

    // Opening (the lamp order; the shield overrides it).
    virtual void InfoClick(engine::Object* item);

    void SetUpgradePrice();
    void SetUnlockPrices();
    void SetUnlockableScrollItems(int GAME_LVL);
    void RecalcScrollItemsPoses();
    int GetUpgradePrice();
    int GetRepairPrice();
    int GetUnlockPriceByName(std::string name);

    // Buttons.
    void UnlockBtn();
    void OpenUpgradeBlockBtn();
    void UpgradeForCashBtn();
    void UpgradeToolBtn();
    void RepairBtn();
    void Upgrade(int CUR_LVL);

    // Timed steps.
    void SetRepairMenuView();
    void RecoverRepairMenuView();
    void DisableActiveBtns();
    void RestoreActiveBtnsFromTempLists();
    void CloseKindMenu(float delay);
    void SetNewValToEnergyLblUnlock(int num);
    void SetNewValToEnergyLblUpgr(int num);

    // Button helpers.
    static void SetButtonEnabled(engine::Object* button, bool on);
    static bool ButtonEnabled(engine::Object* button);
    // The price text of an unlock or cash button: the first child of its first child.
    static engine::UILabel* PriceLabelOf(engine::Object* button);
    static int Cash();

    // ---- what a kind answers ----
    virtual const tiered::KindTraits& Kind() const = 0;
    virtual EquipmentMenuView* View() const = 0;
    // The chosen item's level, stored; the setter writes the key.
    virtual int Level() = 0;
    virtual void WriteLevel(int level) = 0;
    virtual bool Broken() = 0;
    virtual void SetBroken(bool broken) = 0;
    // The installed row of a level (-1: none installed) and its leaves.
    virtual int RowOf(int level) const = 0;
    virtual int LeavesOf(int level) const = 0;
    // The model number the view's leaf operations take for a row.
    virtual int ViewModelOfRow(int row) const = 0;
    // Per-kind steps.
    virtual void SelectItem(engine::Object* /*item*/) {}
    virtual void NoteRowAvailable(int /*row*/, bool /*available*/) {}
    // By default these write the kind's one figure column (KindTraits::figure) and its
    // energy column; kinds without a figure in their traits write nothing.
    virtual void SetParmsLblsToStartVals();
    virtual void FillInstalledFigures(int row);
    virtual void FillUpgradeFigures(int level, bool afterUpgrade);
    // The view's column of the kind's figure: its labels and icons (null: none).
    virtual std::array<engine::Ref<engine::Object>, 5>* FigureTexts() const { return nullptr; }
    virtual std::array<engine::Ref<engine::Object>, 5>* FigureIcons() const { return nullptr; }
    virtual int UpgradedLevel(int level) const { return level + 1; }
    virtual void AfterUnlock(int /*row*/) {}
    virtual void AfterToolUpgrade() {}
    virtual void AfterRepair() {}
    virtual void AfterDelayedClose() {}
    virtual void PlayOpenSound() {}
    virtual void MarkRepaired() {}
    virtual engine::Object* CurBrokenImage() = 0;
    // The room energy balance's draw and next-step draw of the chosen item.
    virtual int ItemDraw(int /*num*/) { return 0; }
    virtual int ItemDrawStep(int /*num*/) { return 0; }
    virtual int ItemNum() const { return 0; }
    virtual bool HasOverloadLock() const { return true; }
    virtual bool WritesInfoLog() const { return false; }

protected:
    int InstalledRow() { return RowOf(Level()); }
    // A single room item's menu: the rows below the tapped image's model are hidden and the
    // list's dragging follows the image's name.
    void HideRowsBelowImage(const engine::Object* item);
    void SetDragByImage(const engine::Object* item);
    // The figure label text of a level ("[00D2F0]25[-]").
    std::string FigureText(int model, int leaves) const;
    int CurLeaves() { return LeavesOf(Level()); }
    void SetDrag();
    // Switches the menu root on (its view's OpenMenu runs), or reopens a closing menu.
    void OpenMenuRoot();
    void CheckOverload();
    void ShowInstalledRow(int row, int leaves);
    engine::Routine DelayedClose(float delay);
    engine::Routine NextStep(void (TieredEquipmentManager::*step)());
    engine::Routine NextStepEnergy(bool upgrade, int num);
    engine::Routine RestoreNextStep();
    engine::RoutineId closeRoutine_;
};

#include "platform/core/bindings.h"

// Registers the shared members of a manager under the kind's class name; the kind's own
// names ("lampUnlockPrices", "UnlockLampBtn") come from `word` and `fieldWord`.
// A kind whose price array has a name of its own gives it as pricesName.
template <class M>
void RegisterTieredManager(std::string_view word, std::string_view fieldWord,
                           std::string_view pricesName = {}) {
    using B = TieredEquipmentManager;
    const std::string w(word), f(fieldWord);
    engine::Bindings::FieldOf<M, &B::infoClickManager>("infoClickManager");
    engine::Bindings::FieldOf<M, &B::itemsSoundsCtrl>("itemsSoundsCtrl");
    engine::Bindings::FieldOf<M, &B::unlockPrices>(pricesName.empty() ? f + "UnlockPrices"
                                                                      : std::string(pricesName));
    engine::Bindings::FieldOf<M, &B::topUpgrWCashBtnPos>("topUpgrWCashBtnPos");
    engine::Bindings::FieldOf<M, &B::centerMenuTextsYpos>("centerMenuTextsYpos");
    engine::Bindings::FieldOf<M, &B::closeMenuBtn>("closeMenuBtn");
    engine::Bindings::FieldOf<M, &B::lowEnergyGO>("lowEnergyGO");
    engine::Bindings::FieldOf<M, &B::tempBtnsStateList>("tempBtnsStateList");
    engine::Bindings::FieldOf<M, &B::tempRepairBtn>("tempRepairBtn");
    engine::Bindings::FieldOf<M, &B::menuPlaxGO>("menu" + w + "Plax_GO");
    engine::Bindings::FieldOf<M, &B::scrollMenuItems>(f + "ScrollMenuItems");
    engine::Bindings::FieldOf<M, &B::menuUIGrid>(f + "MenuUIGrid");
    engine::Bindings::FieldOf<M, &B::menuScrView>(f + "MenuScrView");
    engine::Bindings::FieldOf<M, &B::isInited>("isInited");
    engine::Bindings::MethodOf<M, &B::UnlockBtn>("Unlock" + w + "Btn");
    engine::Bindings::MethodOf<M, &B::OpenUpgradeBlockBtn>("OpenUpgradeBlockBtn");
    engine::Bindings::MethodOf<M, &B::UpgradeForCashBtn>("Upgrde" + w + "ForCashBtn");
    engine::Bindings::MethodOf<M, &B::UpgradeToolBtn>("Upgrde" + w + "UpgrToolBtn");
    engine::Bindings::MethodOf<M, &B::RepairBtn>("Repair" + w + "Btn");
    engine::Bindings::MethodOf<M, &B::Upgrade>("_Upgrade" + w);
    engine::Bindings::MethodOf<M, &B::SetUpgradePrice>("Set" + w + "UpgradePrice");
    engine::Bindings::MethodOf<M, &B::SetUnlockPrices>("Set" + w + "UnlockPrices");
    engine::Bindings::MethodOf<M, &B::SetUnlockableScrollItems>("SetUnlockableScrollItems");
    engine::Bindings::MethodOf<M, &B::RecalcScrollItemsPoses>("RecalcScrollItemsPoses");
    engine::Bindings::MethodOf<M, &B::GetUpgradePrice>("GetUpgradePrice");
    engine::Bindings::MethodOf<M, &B::GetRepairPrice>("GetRepairPrice");
    engine::Bindings::MethodOf<M, &B::GetUnlockPriceByName>("GetUnlock" + w + "PriceByName");
    engine::Bindings::MethodOf<M, &B::SetRepairMenuView>("SetRepairMenuView");
    engine::Bindings::MethodOf<M, &B::RecoverRepairMenuView>("RecoverRepairMenuView");
    engine::Bindings::MethodOf<M, &B::CloseKindMenu>("Close" + w + "Menu");
    engine::Bindings::MethodOf<M, &B::SetParmsLblsToStartVals>("SetParmsLblsToStartVals");
    engine::Bindings::MethodOf<M, &B::InfoClick>("InfoClick");
    if (M::kHasOverloadLock) {
        engine::Bindings::FieldOf<M, &B::tempActiveEnabledBtnsList>("tempActiveEnabledBtnsList");
        engine::Bindings::MethodOf<M, &B::DisableActiveBtns>("DisableActiveBtns");
        engine::Bindings::MethodOf<M, &B::RestoreActiveBtnsFromTempLists>("RestoreActiveBtnsFromTempLists");
        engine::Bindings::MethodOf<M, &B::SetNewValToEnergyLblUnlock>("SetNewValToEnergyLblUnlock");
        engine::Bindings::MethodOf<M, &B::SetNewValToEnergyLblUpgr>("SetNewValToEnergyLblUpgr");
    }
}
