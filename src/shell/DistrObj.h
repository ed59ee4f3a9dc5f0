#pragma once
// One district card of the city map: its idle animation, its unlock button with the price
// or "Locked", the level it needs and its name.
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class TweenPosition;
class TweenScale;
class UIButton;
class TextWidget;
}  // namespace engine

class DistrObj : public engine::Behaviour {
    KV_CLASS(DistrObj)
    static void Register();

public:
    // The idle animation.
    engine::Ref<engine::TweenPosition> myTP;
    engine::Ref<engine::TweenScale> myTS;
    engine::Ref<engine::UIButton> myUnlockDistrictBtn;
    engine::Ref<engine::TextWidget> myUnlockLbltBtn;
    int unlocCurDistrPrice = 10000;
    int unlockCurDistrGameLvl = 10;
    engine::Ref<engine::Object> needLvlLabelGO;
    engine::Ref<engine::Object> distrNameLblGO;

    // Brought forward: the idle animation stops at its start, the unlock button and the
    // labels show.
    void ShowDistrObjParmElmnts();
    // Back in the row: the idle animation runs again, the button and labels hide.
    void HideDistrObjParmElmnts();
    void ActivateDistrObjTweeners();
    void DeactivateDistrObjTweeners();
    void ShowNeedLvlLabel();
    void HideNeedLvlLabel();

    // The unlock button for that cash and level: "Locked" and disabled below the level,
    // else "Buy <price>$", enabled only with enough cash.
    void RefreshUnlockBtn(int cash, int level);
};
