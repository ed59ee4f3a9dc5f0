#pragma once
// The player level bar of a room scene. Each unit of production moves the bar forward;
// at 99 % the level goes up by one and the level-up popup opens. The bar's value is
// static so that any component can advance it.
#include <array>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class UISprite;
}

class Progress : public engine::Behaviour {
    KV_CLASS(Progress)
public:
    // The registered bar's value in percent: its fill amount x 100, 0 without a bar.
    // Writing sets the fill to value / 100 (nothing without a bar); the fill is clamped
    // to [0, 1], so the value stays within [0, 100].
    class ValueProperty {
    public:
        operator float() const;
        ValueProperty& operator=(float percent);
        ValueProperty& operator+=(float percent);
        ValueProperty& operator=(const ValueProperty&) = delete;
    };
    static inline ValueProperty Value;

    // The bar that is registered now; empty until a Progress starts, and again once its
    // sprite is gone.
    static inline engine::Ref<engine::UISprite> foregroundImage;

    engine::Ref<engine::UISprite> foregroundSprite;
    // The object that carries the scene's CongratulationText.
    engine::Ref<engine::Object> CongratulationsPopup;
    // Analytics tokens per level; nothing in the game reads them.
    std::array<std::string, 21> trackLvlTockens;

    Progress();
    void OnStart() override;
    void OnFixedStep() override;
    void OnDestroy() override;

    // One production unit toward the next level. Without a registered bar the stored
    // "LevelFill" is stepped instead, so a step never loses the saved progress.
    static void AddLvlProgr();
    // The bar's step at a level: 35 at level 1, else 100 / (10 L - 10).
    static float StepForLevel(int level);

    static void Register();

private:
    [[gnu::noinline]] void LevelUp();
};
