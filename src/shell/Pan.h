#pragma once
// The room camera: the player pans it along x by dragging, between the door side
// (x = -34) and the table side (x = 0). It also runs to the door while a visitor is in,
// to the shield view on the older overlay's request, fades the to-door and to-table
// buttons as it nears either end, and keeps its x per district across sessions.
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/core/hot.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {
class Camera;
class UILabel;
class UIWidget;
}  // namespace engine

class SmoothFollow2D;

class Pan : public engine::Behaviour {
    KV_CLASS(Pan)
    static void Register();

public:
    static constexpr float kDoorX = -34.0f;
    static constexpr float kTableX = 0.0f;

    engine::Ref<engine::Camera> MainCamera;
    float mouseSensitivity = 1;
    // The pointer position at the last drag step (canvas pixels).
    engine::Vec3 lastPosition;
    // The door point and the shield point, set at scene start.
    engine::Vec3 target;
    engine::Vec3 target2;
    // Set by the older tutorial overlay: run to the shield view.
    bool moveToShield = false;
    // The HUD buttons that glide to the door and to the table.
    engine::Ref<engine::Object> moveToDoorBtn;
    engine::Ref<engine::Object> moveToTableBtn;
    // The shop window: no drag, bounds or runs while it is shown.
    engine::Ref<engine::Object> newShopSceneGO;
    engine::Ref<SmoothFollow2D> smoothFollow2D;
    // A diagnostic label of the pot-panel flags.
    engine::Ref<engine::UILabel> testUILbl2;

    void OnCreate() override;
    void OnStart() override;
    KV_HOT void OnFrame() override;
    KV_HOT void OnFixedStep() override;
    void OnAppQuit() override;

    // Saves the camera's x under "CameraXPos_Distr" + district.
    void saveCameraPosition();
    static std::string SaveKey();

private:
    // Where a HUD button's first widget (the one the fade compares) was found: on the
    // button itself, in component slot `slot`. It is still the first while that slot holds
    // the same live component, since components are only appended or removed. Objects and
    // components are told apart by their handle identity (0: nothing kept).
    struct FadeTarget {
        std::uint64_t button = 0;
        std::uint64_t widget = 0;
        std::size_t slot = 0;
    };
    engine::Object* Cam() const;
    static void Fade(FadeTarget& kept, engine::Object* btn, float alpha);
    static bool Faded(const FadeTarget& kept, const engine::Object& btn, float alpha);
    [[gnu::noinline]] static void FadeAll(FadeTarget& kept, engine::Object& btn, float alpha);
    [[gnu::noinline]] void ShowFlags();
    [[gnu::noinline]] void Drag(engine::Object& cam);
    FadeTarget doorFade_, tableFade_;
};

// A component of the room camera without behaviour.
class CameraMovingManager : public engine::Behaviour {
    KV_CLASS(CameraMovingManager)
    static void Register();
};
