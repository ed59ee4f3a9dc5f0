/*
 * Steps through a table of picture indices on the fixed clock. OnStart fills the table, replacing
 * any value bound to eqStates, and OnFixedStep shows one row, then sets the next row and the
 * earliest time for it.
 */
#include "extras/EqualizerCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/ui/ui.h"

void EqualizerCtrl::OnStart() {
    const std::vector<int> eqState1{0, 1, 2, 0, 1};
    const std::vector<int> eqState2{1, 2, 0, 2, 2};
    const std::vector<int> eqState3{2, 0, 1, 1, 1};
    const std::vector<int> eqState4{1, 1, 2, 0, 0};
    const std::vector<int> eqState5{0, 2, 0, 1, 2};
    eqStates = {eqState1, eqState2, eqState3, eqState4, eqState5};
}

void EqualizerCtrl::OnFixedStep() {
    const float now = engine::Time::fixedTime();
    // The next time counts from the step that made the change, so a late step delays the rhythm
    // instead of causing a burst to catch up.
    if (now <= nextCalc || eqStates.empty()) return;
    if (eqStateNum < 0 || static_cast<std::size_t>(eqStateNum) >= eqStates.size()) eqStateNum = 0;
    const std::vector<int>& state = eqStates[static_cast<std::size_t>(eqStateNum)];
    for (std::size_t i = 0; i < eqSpriteRenderers.size() && i < state.size(); ++i) {
        engine::SpriteRenderer* bar = eqSpriteRenderers[i].Get();
        const int picture = state[i];
        // A missing bar or an index without a picture is skipped; that bar keeps what it showed.
        if (bar && picture >= 0 && static_cast<std::size_t>(picture) < eqSprites.size())
            bar->spriteName = eqSprites[static_cast<std::size_t>(picture)];
    }
    eqStateNum = (eqStateNum + 1) % static_cast<int>(eqStates.size());
    nextCalc = now + delay;
}

void EqualizerCtrl::Register() {
    using engine::Bindings;
    using E = EqualizerCtrl;
    Bindings::Field<&E::eqSpriteRenderers>("eqSpriteRenderers");
    Bindings::Field<&E::eqSprites>("eqSprites");
    Bindings::Field<&E::eqStates>("eqStates");
    Bindings::Field<&E::delay>("delay");
    Bindings::Field<&E::nextCalc>("nextCalc");
    Bindings::Field<&E::eqStateNum>("eqStateNum");
}
