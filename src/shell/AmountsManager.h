#pragma once
// The counters of the grow room's pot panel and boost panel (water bottles, common
// fertiliser, instant-grow boosts) with the sprites and enabled state of their buttons.
// When it is created it also folds two old fertiliser keys into the current one.
#include <array>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class Text;
class Button;
}  // namespace engine
class UIAtlasesHolder;

class AmountsManager : public engine::Behaviour {
    KV_CLASS(AmountsManager)
    static void Register();

public:
    engine::Ref<engine::Text> Water, waterAmount, Power1, Power3;
    engine::Ref<engine::Button> WaterButton, Power1Button, Power3Button;
    engine::Ref<engine::Object> potPanelsGO, powerPanelsGO;
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;
    // Kept for the scene; the counters do not use them.
    engine::Ref<engine::Text> Seeds1, Seeds2, Seeds3, Seeds4, Seeds5;
    engine::Ref<engine::Button> Seeds1Button, Seeds2Button, Seeds3Button, Seeds4Button, Seeds5Button;
    std::vector<engine::Ref<engine::Button>> seedsButtons;
    std::vector<engine::Ref<engine::Object>> boostIcons, localBoostIcons;

    void OnCreate() override;
    void OnFixedStep() override;

    // "Power11" and "Power12" of older saves go into "Power1".
    static void MigrateOldFertilizerKeys();

private:
    [[gnu::noinline]] void PotPanelStep();
    [[gnu::noinline]] void BoostPanelStep();
    bool InWaterSlot() const;
    void ReShow();
    engine::Routine ReShowRoutine();
    void SetButtonSprite(engine::Button* button, const char* sprite) const;
    engine::RoutineId reShow_;
};
