/*
 * Runs an equipment menu's opening and closing and shows a model's progress as a row of leaf
 * icons. Activating the menu object plays the opening; closing plays the tweens backwards and
 * switches the object off after a delay. The leaf operations find a model's list through
 * ListOfModel, whose answer depends on the kind's traits. SetLvlWeedProgress and
 * SetUpgrLvlWeedTweener first hide the leaves of every list and then remember the model in
 * lastModel, which CloseMenu may use to stop the blinking.
 */
#include "growroom/EquipmentMenuView.h"

#include <algorithm>

#include "platform/core/log.h"
#include "platform/media/draw_list.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"

using engine::Object;

namespace {
// The widest panel the menus lay out, with a margin.
constexpr float kPanelWidth = 1560;
engine::TweenColor* BlinkOf(Object* leaf) {
    return leaf ? leaf->GetComponent<engine::TweenColor>() : nullptr;
}
void SetShown(Object* o, bool on) {
    if (o) o->SetActive(on);
}
}  // namespace

// The lists are copied, so a leaf added to progressIconList0..4 after this call is not seen by the
// leaf operations.
void EquipmentMenuView::OnCreate() {
    listOfProgrIconsLists = {progressIconList0, progressIconList1, progressIconList2, progressIconList3,
                             progressIconList4};
}

void PlayMenuOpen(engine::UIPlayTween* panel, engine::UIPlayTween* background, float panelWidth,
                  float& fadeSeconds) {
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    if (panel) {
        // The portrait canvas is narrower than the panel: the panel shrinks to fit it.
        engine::FitScaleTweensToCanvas(panel, panelWidth);
        panel->Play(true);
    }
    if (background) {
        background->Play(true);
        // The length comes from the alpha tween; with several the last one counts, and with none
        // the caller's value stays.
        for (engine::UITweener* t : background->Tweens())
            if (dynamic_cast<engine::TweenAlpha*>(t)) fadeSeconds = t->duration;
    }
}

void PlayMenuClose(engine::UIPlayTween* panel, engine::UIPlayTween* background) {
    Globals::PlaxOpened = false;
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    if (panel) panel->Play(false);
    if (background) background->Play(false);
}

void EquipmentMenuView::OpenMenu() {
    // A close still pending from an earlier opening must not switch the new one off.
    CancelCalls("SwitchOff");
    PlayMenuOpen(curMenu_PT.Get(), bgBlackSprite_PT.Get(), kPanelWidth, tweenScaleDuration);
}

void EquipmentMenuView::CloseMenu() {
    PlayMenuClose(curMenu_PT.Get(), bgBlackSprite_PT.Get());
    switch (Traits().closeStops) {
        case CloseStops::Every:
            StopAllBlinks();
            break;
        case CloseStops::Current:
            if (auto* list = ListOfModel(lastModel))
                for (auto& leaf : *list) StopLeaf(leaf.Get(), true);
            break;
        case CloseStops::None:
            break;
    }
    // Switching off at once would hide the panel before the closing tweens had run. The call
    // carries a name so that OpenMenu can cancel it.
    CallLater("SwitchOff", tweenScaleDuration, [this] { gameObject()->SetActive(false); });
}

// With offset 0 model 3 uses list 3; with offset -1 it uses list 2, and model 0 gives index -1 and
// so null. Before OnCreate has filled the outer list, the result is null for each model.
std::vector<engine::Ref<Object>>* EquipmentMenuView::ListOfModel(int model) {
    if (Traits().ignoreNonPositiveModel && model <= 0) return nullptr;
    const int index = model + Traits().listOffset;
    if (index < 0 || index >= static_cast<int>(listOfProgrIconsLists.size())) return nullptr;
    return &listOfProgrIconsLists[static_cast<std::size_t>(index)];
}

// A null leaf has no blink, so the early return covers it as well. White is set last, so that it
// replaces the colour the blink left behind.
void EquipmentMenuView::StopLeaf(Object* leaf, bool white) {
    engine::TweenColor* blink = BlinkOf(leaf);
    if (!blink) return;
    blink->ResetToBeginning();
    blink->Stop();
    if (white)
        if (auto* w = leaf->GetComponent<engine::UIWidget>()) w->color = engine::Color{1, 1, 1, 1};
}

void EquipmentMenuView::HideAllWeedIcons() {
    for (std::size_t i = 0; i < listOfProgrIconsLists.size(); ++i)
        for (auto& ref : listOfProgrIconsLists[i]) {
            Object* leaf = ref.Get();
            if (!leaf) continue;
            leaf->SetActive(false);
            if (engine::TweenColor* blink = BlinkOf(leaf); blink && blink->enabled)
                StopLeaf(leaf, !Traits().whiteFirstListOnly || i == 0);
        }
}

void EquipmentMenuView::StopAllBlinks() {
    for (auto& list : listOfProgrIconsLists)
        for (auto& leaf : list) StopLeaf(leaf.Get(), true);
}

// Shows the first weedLeavesNum leaves: 2 shows leaves 0 and 1, and 0 or less shows none. For a
// kind that ignores such models, a model of 0 or below returns before anything is hidden, leaving
// the earlier leaves and lastModel alone.
void EquipmentMenuView::SetLvlWeedProgress(int weedLeavesNum, int type) {
    auto* list = ListOfModel(type);
    if (Traits().ignoreNonPositiveModel && type <= 0) return;
    HideAllWeedIcons();
    lastModel = type;
    if (!list) return;
    for (int i = 0; i < static_cast<int>(list->size()); ++i)
        SetShown((*list)[static_cast<std::size_t>(i)].Get(), weedLeavesNum > 0 && i < weedLeavesNum);
}

// Previews the next level: with 2 leaves, leaves 0 and 1 stay steady, leaf 2 blinks and the rest
// are hidden. With 5 of 5 leaves there is none left to blink.
void EquipmentMenuView::SetUpgrLvlWeedTweener(int weedLeavesNum, int type) {
    auto* list = ListOfModel(type);
    if (Traits().ignoreNonPositiveModel && type <= 0) return;
    HideAllWeedIcons();
    lastModel = type;
    if (!list) return;
    if (Traits().logBlink) engine::Log::Info("weedLeavesNum: " + std::to_string(weedLeavesNum));
    for (int i = 0; i < static_cast<int>(list->size()); ++i) {
        Object* leaf = (*list)[static_cast<std::size_t>(i)].Get();
        if (!leaf) continue;
        if (i < weedLeavesNum) {
            leaf->SetActive(true);
            StopLeaf(leaf, true);
        } else if (i == weedLeavesNum) {
            leaf->SetActive(true);
            if (engine::TweenColor* blink = BlinkOf(leaf)) {
                blink->ResetToBeginning();
                blink->Play(true);
            }
        } else {
            leaf->SetActive(false);
        }
    }
}

// Despite its name it hides nothing: the leaves stay as shown and only stop blinking, turned
// white.
void EquipmentMenuView::HideUpgrLvlWeedTweener(int /*weedLeavesNum*/, int type) {
    if (auto* list = ListOfModel(type))
        for (auto& leaf : *list) StopLeaf(leaf.Get(), true);
}

void EquipmentMenuView::CloseAllBtnsInUIItem(int row) {
    if (row < 0 || row >= 5) return;
    for (Object* o : GetTypeMenuBtns(row)) SetShown(o, false);
}

// Empty slots are left out, so a position in the result does not tell which button it is.
std::vector<Object*> EquipmentMenuView::GetTypeMenuBtns(int row) const {
    std::vector<Object*> out;
    if (row < 0 || row >= 5) return out;
    const auto r = static_cast<std::size_t>(row);
    for (const Row* column :
         {&upgradeBtnsBlockGOArr, &openUpgrBlockBtnGOArr, &unlockBtnGOArr, &repairBtnGOArr})
        if (Object* o = (*column)[r].Get()) out.push_back(o);
    return out;
}

engine::UILabel* EquipmentMenuView::LabelOf(Object* o) {
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

engine::UILabel* EquipmentMenuView::LabelAt(const Row& column, int row) {
    if (row < 0 || row >= 5) return nullptr;
    return LabelOf(column[static_cast<std::size_t>(row)].Get());
}
