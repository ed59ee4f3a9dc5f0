#pragma once
// One row of a pot slot's menu: one pot type with its name, leaves, productivity, unlock,
// upgrade (cash and tools) and repair buttons. The room hub fills it; the row itself only
// shows its leaves and locks or frees its buttons.
#include <vector>

#include "platform/core/object.h"

class PotsMenuItemsElmnts;

class PotTypeScrollElmnts : public engine::Behaviour {
    KV_CLASS(PotTypeScrollElmnts)
public:
    engine::Ref<engine::Object> curItemName_GO;
    engine::Ref<engine::Object> progressIconsBlock_GO;
    engine::Ref<engine::Object> progressIconLvl1_GO, progressIconLvl2_GO, progressIconLvl3_GO,
        progressIconLvl4_GO, progressIconLvl5_GO;
    // The five leaves in order, built when the row is created.
    std::vector<engine::Ref<engine::Object>> progressIconList;
    engine::Ref<engine::Object> productivityText_GO;
    // "UnlockPotButton"; its text is the first child of its first child.
    engine::Ref<engine::Object> unlockPotBtn_GO;
    engine::Ref<engine::Object> openUpgradeBlockBtn_GO;
    // Holds the cash and tool buttons.
    engine::Ref<engine::Object> upgradeBtnsBlock_GO;
    engine::Ref<engine::Object> upgradeBtnWithCash_GO;
    engine::Ref<engine::Object> upgradeBtnWithTool_GO;
    // "RepairButton"; its text is the first label under its child "Background".
    engine::Ref<engine::Object> repairBtn_GO;
    engine::Ref<engine::Object> iconDiagram_GO;
    engine::Ref<engine::Object> nextLvlRequiredLbl_GO;
    engine::Ref<engine::Object> seedBagIcon_GO;
    engine::Ref<PotsMenuItemsElmnts> myPotsMenuItemsElmnts;
    // The row's button objects.
    std::vector<engine::Ref<engine::Object>> allCurScrElmButtons;

    void OnCreate() override;

    // Leaves 1..lvlNum shown and the others hidden, for lvlNum 0..5; other values change nothing.
    void SetPotLvlWeedProgress(int lvlNum);
    void DeactivateAllBtns();
    void ActivateAllBtns();

    // Leaf i (0..4) of progressIconList, or null.
    engine::Object* Leaf(int i) const;

    static void Register();

private:
    void SetAllBtns(bool enabled);
};
