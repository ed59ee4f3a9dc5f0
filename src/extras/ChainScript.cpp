/*
 * Replays a rotation tween with a sound on each tap and puts the chain straight afterwards.
 * OnStart has to record the resting angles before a tween turns the chain.
 */
#include "extras/ChainScript.h"

#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/bindings.h"
#include "platform/ui/ui.h"

void ChainScript::OnStart() {
    if (targetT) initialRot = {targetT->localEulerAngles.x, targetT->localEulerAngles.y};
}

void ChainScript::ClickChain() {
    if (engine::TweenRotation* swing = targetTR.Get()) {
        // Rewinding first lets a tap in mid-swing start the swing over.
        swing->ResetToBeginning();
        swing->enabled = true;
    }
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayChainSound();
}

void ChainScript::OnTweenFinished() {
    if (targetTR) targetTR->enabled = false;
    // Only x and y are restored; z becomes 0 whatever it was.
    if (targetT) targetT->localEulerAngles = {initialRot.x, initialRot.y, 0};
}

void ChainScript::Register() {
    using engine::Bindings;
    using C = ChainScript;
    Bindings::Field<&C::targetTR>("targetTR");
    Bindings::Field<&C::targetT>("targetT");
    Bindings::Field<&C::itemsSoundsCtrl>("itemsSoundsCtrl");
    Bindings::Field<&C::initialRot>("initialRot");
    Bindings::Method<&C::ClickChain>("ClickChain");
    Bindings::Method<&C::OnTweenFinished>("OnTweenFinished");
}
