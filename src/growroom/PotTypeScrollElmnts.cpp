/*
 * Holds the references of one menu row and carries out the two changes the row makes by itself:
 * showing a number of leaves and locking or freeing its buttons. The leaf fields are gathered into
 * a list on creation, and the leaf methods work on that list from then on. Empty references are
 * passed over, so a partly wired row still works.
 */
#include "growroom/PotTypeScrollElmnts.h"

#include "growroom/PotsMenuItemsElmnts.h"
#include "platform/core/bindings.h"
#include "platform/ui/button.h"

void PotTypeScrollElmnts::OnCreate() {
    // The list takes copies of the references, so a leaf field assigned after this point does not
    // reach it.
    progressIconList = {progressIconLvl1_GO, progressIconLvl2_GO, progressIconLvl3_GO, progressIconLvl4_GO,
                        progressIconLvl5_GO};
}

engine::Object* PotTypeScrollElmnts::Leaf(int i) const {
    // Before OnCreate the list is empty and any index gives null.
    if (i < 0 || i >= static_cast<int>(progressIconList.size())) return nullptr;
    return progressIconList[static_cast<std::size_t>(i)].Get();
}

void PotTypeScrollElmnts::SetPotLvlWeedProgress(int lvlNum) {
    if (lvlNum < 0 || lvlNum > 5) return;
    // With lvlNum 3, indexes 0, 1 and 2 are switched on and 3 and 4 off; 0 hides all five.
    for (int i = 0; i < static_cast<int>(progressIconList.size()); ++i)
        if (engine::Object* leaf = Leaf(i)) leaf->SetActive(i < lvlNum);
}

void PotTypeScrollElmnts::SetAllBtns(bool enabled) {
    // Changes only whether a button can be pressed, not whether its object is active, so hidden
    // buttons stay hidden. Entries without a UIButton are skipped.
    for (auto& ref : allCurScrElmButtons)
        if (engine::Object* o = ref.Get())
            if (auto* b = o->GetComponent<engine::UIButton>()) b->isEnabled = enabled;
}

void PotTypeScrollElmnts::DeactivateAllBtns() {
    SetAllBtns(false);
}

void PotTypeScrollElmnts::ActivateAllBtns() {
    SetAllBtns(true);
}

void PotTypeScrollElmnts::Register() {
    using engine::Bindings;
    using P = PotTypeScrollElmnts;
    Bindings::Field<&P::curItemName_GO>("curItemName_GO");
    Bindings::Field<&P::progressIconsBlock_GO>("progressIconsBlock_GO");
    Bindings::Field<&P::progressIconLvl1_GO>("progressIconLvl1_GO");
    Bindings::Field<&P::progressIconLvl2_GO>("progressIconLvl2_GO");
    Bindings::Field<&P::progressIconLvl3_GO>("progressIconLvl3_GO");
    Bindings::Field<&P::progressIconLvl4_GO>("progressIconLvl4_GO");
    Bindings::Field<&P::progressIconLvl5_GO>("progressIconLvl5_GO");
    Bindings::Field<&P::progressIconList>("progressIconList");
    Bindings::Field<&P::productivityText_GO>("productivityText_GO");
    Bindings::Field<&P::unlockPotBtn_GO>("unlockPotBtn_GO");
    Bindings::Field<&P::openUpgradeBlockBtn_GO>("openUpgradeBlockBtn_GO");
    Bindings::Field<&P::upgradeBtnsBlock_GO>("upgradeBtnsBlock_GO");
    Bindings::Field<&P::upgradeBtnWithCash_GO>("upgradeBtnWithCash_GO");
    Bindings::Field<&P::upgradeBtnWithTool_GO>("upgradeBtnWithTool_GO");
    Bindings::Field<&P::repairBtn_GO>("repairBtn_GO");
    Bindings::Field<&P::iconDiagram_GO>("iconDiagram_GO");
    Bindings::Field<&P::nextLvlRequiredLbl_GO>("nextLvlRequiredLbl_GO");
    Bindings::Field<&P::seedBagIcon_GO>("seedBagIcon_GO");
    Bindings::Field<&P::myPotsMenuItemsElmnts>("myPotsMenuItemsElmnts");
    Bindings::Field<&P::allCurScrElmButtons>("allCurScrElmButtons");
    Bindings::Method<&P::SetPotLvlWeedProgress>("SetPotLvlWeedProgress");
    Bindings::Method<&P::DeactivateAllBtns>("DeactivateAllBtns");
    Bindings::Method<&P::ActivateAllBtns>("ActivateAllBtns");
}
