/*
 * Fills the five pot rows with the texts of the current district and plays the panel in and out.
 * Enabling the object runs the whole chain: labels and texts are gathered, the texts are written
 * into the labels, then the panel opens. Labels are looked up once and kept, while texts are taken
 * again on each pass. Rows, labels and texts are matched by index alone, so their order must
 * agree. Opening and closing also set flags in Globals that other screens share.
 */
#include "growroom/PotsMenuItemsElmnts.h"

#include <algorithm>

#include "growroom/MenuForPotsController.h"
#include "growroom/PotTypeScrollElmnts.h"
#include "platform/core/bindings.h"
#include "platform/media/draw_list.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"

namespace {
// The panel's width, with a margin.
constexpr float kPanelWidth = 1560;
// Gives null both for an empty reference and for an object without a label, so callers can store
// the result and test it later.
engine::UILabel* LabelOf(const engine::Ref<engine::Object>& o) {
    engine::Object* obj = o.Get();
    return obj ? obj->GetComponent<engine::UILabel>() : nullptr;
}
}  // namespace

// The order matters: the second call reads the lists that Init builds, and opening last means the
// panel starts its tween with its texts in place.
void PotsMenuItemsElmnts::OnEnable() {
    Init();
    SetLocalizatedPotsNames();
    OpenMenu();
}

// The rows keep these members in both districts; only the texts change. Row 0 is plasticPot_GO
// even in district 2, where it shows carbonPotNameText.
engine::Object* PotsMenuItemsElmnts::RowObject(int row) const {
    switch (row) {
        case 0:
            return plasticPot_GO.Get();
        case 1:
            return ceramicPot_GO.Get();
        case 2:
            return smartPot_GO.Get();
        case 3:
            return airPot_GO.Get();
        case 4:
            return ultraPot_GO.Get();
        default:
            return nullptr;
    }
}

// Null for a row outside 0..4, an unset object or an object without the component, so the result
// needs a check.
PotTypeScrollElmnts* PotsMenuItemsElmnts::Row(int row) const {
    engine::Object* o = RowObject(row);
    return o ? o->GetComponent<PotTypeScrollElmnts>() : nullptr;
}

void PotsMenuItemsElmnts::OpenMenu() {
    engine::Object* self = gameObject();
    if (!self->activeSelf()) {
        // Switching the menu on runs OnEnable, which opens it.
        self->SetActive(true);
        // The nested OnEnable has already come through here with the object active; going on would
        // start the tweens a second time.
        return;
    }
    Globals::PlaxOpened = true;
    if (engine::UIPlayTween* pt = curMenu_PT.Get()) {
        // The portrait canvas is narrower than the panel: the panel shrinks to fit it.
        engine::FitScaleTweensToCanvas(pt, kPanelWidth);
        // Played after the fitting, so the forward run uses the fitted scales.
        pt->Play(true);
    }
    if (engine::UIPlayTween* pt = bgBlackSprite_PT.Get()) pt->Play(true);
}

// Leaves the object active and only reverses the tweens. The flags drop before the tweens start.
// Clearing whaitForTalk also lets RepairClick::Released pass clicks on again.
void PotsMenuItemsElmnts::CloseMenu() {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    if (engine::UIPlayTween* pt = curMenu_PT.Get()) pt->Play(false);
    if (engine::UIPlayTween* pt = bgBlackSprite_PT.Get()) pt->Play(false);
}

void PotsMenuItemsElmnts::Init() {
    // Only the label lookup is guarded. The texts below are rebuilt on each call, so a change of
    // district shows the next time the menu is enabled.
    if (!isInited) {
        potsNameLblList.clear();
        nextLvlRequiredLblList.clear();
        for (int r = 0; r < 5; ++r) {
            PotTypeScrollElmnts* row = Row(r);
            // A missing row or label still adds a null entry, which keeps the index equal to the
            // row number.
            potsNameLblList.emplace_back(row ? LabelOf(row->curItemName_GO) : nullptr);
            // Row 0 has no next-level label, so this list is shifted by one: index 0 belongs to
            // row 1 and index 3 to row 4.
            if (r > 0)
                nextLvlRequiredLblList.emplace_back(row ? LabelOf(row->nextLvlRequiredLbl_GO) : nullptr);
        }
        isInited = true;
    }
    // Emptied first, so a district other than 1 or 2 ends with no texts and the labels keep what
    // they show.
    potsNameTextList.clear();
    openedSeedTypeTextList.clear();
    nextLvlRequiredTextList.clear();
    using T = TextsHolder;
    if (Globals::curDistrictNum == 1) {
        potsNameTextList = {T::plasticPotNameText, T::ceramicPotNameText, T::smartPotNameText,
                            T::airPotNameText, T::ultraPotNameText};
        openedSeedTypeTextList = {T::openedSeedTypeText_SD, T::openedSeedTypeText_LS,
                                  T::openedSeedTypeText_BG, T::openedSeedTypeText_Sen,
                                  T::openedSeedTypeText_PH};
        // Four entries, for rows 1 to 4: in district 1, row 1 takes orWaitForLvl3Text and row 4
        // takes orWaitForLvl15Text.
        nextLvlRequiredTextList = {T::orWaitForLvl3Text, T::orWaitForLvl6Text, T::orWaitForLvl10Text,
                                   T::orWaitForLvl15Text};
    } else if (Globals::curDistrictNum == 2) {
        potsNameTextList = {T::carbonPotNameText, T::clayPotNameText, T::ultraPlastPotNameText,
                            T::woodenPotNameText, T::metalPotNameText};
        openedSeedTypeTextList = {T::openedSeedTypeText_BD, T::openedSeedTypeText_GDP,
                                  T::openedSeedTypeText_OGK, T::openedSeedTypeText_GC,
                                  T::openedSeedTypeText_GSC};
        // Shifted by one row as above: row 1 takes orWaitForLvl10Text here.
        nextLvlRequiredTextList = {T::orWaitForLvl10Text, T::orWaitForLvl15Text, T::orWaitForLvl20Text,
                                   T::orWaitForLvl25Text};
    }
}

// Works from the copies made by Init, so after a change in TextsHolder, Init has to run again
// before this call shows it.
void PotsMenuItemsElmnts::SetLocalizatedPotsNames() {
    // Each label takes the text of its own index; a list shorter than its labels (another
    // district) leaves the rest as they are.
    auto fill = [](auto& labels, const std::vector<std::string>& texts) {
        // Both sizes are checked because the labels may be a vector or a fixed array, and the
        // texts may be empty.
        for (std::size_t i = 0; i < labels.size() && i < texts.size(); ++i)
            if (engine::UILabel* l = labels[i].Get()) l->text = texts[i];
    };
    fill(potsNameLblList, potsNameTextList);
    fill(openedSeedTypeLblsArr, openedSeedTypeTextList);
    fill(nextLvlRequiredLblList, nextLvlRequiredTextList);
    // The button labels share one text read straight from TextsHolder, so they are filled in any
    // district.
    for (auto& l : openUpgradeBlockBtnLblsArr)
        if (l) l->text = TextsHolder::upgradeText;
    for (auto& l : upgrWthToolsBtnLblsArr)
        if (l) l->text = TextsHolder::upgradeText;
}

// The strings are the names that bound data and calls go by; keep them when a member is renamed in
// the code.
void PotsMenuItemsElmnts::Register() {
    using engine::Bindings;
    using P = PotsMenuItemsElmnts;
    Bindings::Field<&P::potsMenuUIGrid>("potsMenuUIGrid");
    Bindings::Field<&P::plasticPot_GO>("plasticPot_GO");
    Bindings::Field<&P::ceramicPot_GO>("ceramicPot_GO");
    Bindings::Field<&P::smartPot_GO>("smartPot_GO");
    Bindings::Field<&P::airPot_GO>("airPot_GO");
    Bindings::Field<&P::ultraPot_GO>("ultraPot_GO");
    Bindings::Field<&P::potsNameLblList>("potsNameLblList");
    Bindings::Field<&P::potsNameTextList>("potsNameTextList");
    Bindings::Field<&P::openedSeedTypeLblsArr>("openedSeedTypeLblsArr");
    Bindings::Field<&P::openedSeedTypeTextList>("openedSeedTypeTextList");
    Bindings::Field<&P::nextLvlRequiredLblList>("nextLvlRequiredLblList");
    Bindings::Field<&P::nextLvlRequiredTextList>("nextLvlRequiredTextList");
    Bindings::Field<&P::openUpgradeBlockBtnLblsArr>("openUpgradeBlockBtnLblsArr");
    Bindings::Field<&P::upgrWthToolsBtnLblsArr>("upgrWthToolsBtnLblsArr");
    Bindings::Field<&P::curMenu_PT>("curMenu_PT");
    Bindings::Field<&P::bgBlackSprite_PT>("bgBlackSprite_PT");
    Bindings::Field<&P::menuForPotsController>("menuForPotsController");
    Bindings::Field<&P::potsGOArr>("potsGOArr");
    Bindings::Field<&P::isInited>("isInited");
    Bindings::Method<&P::OpenMenu>("OpenMenu");
    Bindings::Method<&P::CloseMenu>("CloseMenu");
    Bindings::Method<&P::Init>("Init");
    Bindings::Method<&P::SetLocalizatedPotsNames>("SetLocalizatedPotsNames");
}
