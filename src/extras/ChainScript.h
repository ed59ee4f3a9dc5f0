#pragma once
// A pull chain: a tap swings it from the start of its swing and clicks; when the swing ends
// the chain hangs as it did at scene start.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/input.h"

class ItemsSoundsCtrl;
namespace engine {
class TweenRotation;
}

class ChainScript : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(ChainScript)
public:
    static void Register();

    engine::Ref<engine::TweenRotation> targetTR;
    engine::Ref<engine::Object> targetT;
    engine::Ref<ItemsSoundsCtrl> itemsSoundsCtrl;
    // The chain's rotation about x and y at scene start.
    engine::Vec2 initialRot;

    void OnStart() override;
    void OnClick() override { ClickChain(); }
    void ClickChain();
    void OnTweenFinished();
};
