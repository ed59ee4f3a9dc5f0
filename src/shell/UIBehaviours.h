#pragma once
// Small behaviours of the room scenes' UI and room objects: menus scaled to the screen's
// aspect ratio, a scroll bar that shows only while its content moves, button text
// colours, level numbers on equipment sprites, a point-to-point mover and two
// diagnostic components.
#include <memory>
#include <string>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class Scrollbar;
class ScrollRect;
class SpriteRenderer;
class Text;
class UILabel;
class WorldText;
}  // namespace engine

struct UserData;

// Scales the shop window and the room's menus to the camera's aspect ratio when enabled:
// s = min(aspect / 1.6, 1.05).
class ResizeMenusDependToAspectRatio : public engine::Behaviour {
    KV_CLASS(ResizeMenusDependToAspectRatio)
    static void Register();

public:
    engine::Ref<engine::Object> newShopSceneGO;
    engine::Ref<engine::Object> topLeftGameMenu;
    engine::Ref<engine::Object> topRightGameMenu;
    engine::Ref<engine::Object> reputationMenu;
    engine::Ref<engine::Object> potPanelsMenu;
    engine::Ref<engine::Object> seedsUIMenu;
    engine::Ref<engine::Object> waterAndPowUIMenu;

    void OnEnable() override;
    static float ScaleFor(float aspect);

private:
    // The pot panels' scales as the scene set them, so that every enable applies the
    // factor to them and not to the last result.
    bool baseTaken_ = false;
    engine::Vec3 potPanelsBase_, seedsUIBase_, waterAndPowBase_;
};

// Shows a scroll bar only while its content moves: the bar hides once the content has
// stood still across a 0.5 s sample.
class AutoHideUIScrollbar : public engine::Behaviour {
    KV_CLASS(AutoHideUIScrollbar)
    static void Register();

public:
    engine::Ref<engine::Object> scrollBarObject;
    engine::Ref<engine::Scrollbar> scrollBar;
    engine::Ref<engine::Object> MoveRect;
    // The content's last sampled world y, and whether a sample is pending.
    float Position = 0;
    bool one = false;

    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override;

private:
    engine::Routine Sample();
    engine::ScrollRect* Rect() const;
};

// Colours a button's text: grey while the button is not interactable or its picture is a
// "Grey" one, yellow otherwise.
class TextColorManager : public engine::Behaviour {
    KV_CLASS(TextColorManager)
    static void Register();

public:
    static constexpr engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};
    static constexpr engine::Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    engine::Ref<engine::Text> text;
    std::string imageSprite;
    void OnFrame() override;
};

// A level number written under an equipment sprite of the room, drawn just above it.
class SpriteText : public engine::Behaviour {
    KV_CLASS(SpriteText)
    static void Register();

public:
    engine::Ref<engine::Object> parent;
    std::string objectName;
    std::shared_ptr<UserData> user;
    engine::Ref<engine::WorldText> text;
    engine::Ref<engine::SpriteRenderer> parentSprite;

    void OnStart() override;
    void OnFrame() override;
};

// Moves its object toward a target, a share of the remaining way each frame.
class UIPosTweener : public engine::Behaviour {
    KV_CLASS(UIPosTweener)
    static void Register();

public:
    engine::Ref<engine::Object> target;
    float smoothTime = 0.5f;
    bool allowMove = false;

    void OnStart() override { allowMove = true; }
    void OnFrame() override;
    void Move() { allowMove = true; }
};

// Diagnostic: shows the first strain's sale price once.
class UITest_Plax : public engine::Behaviour {
    KV_CLASS(UITest_Plax)
    static void Register();

public:
    engine::Ref<engine::UILabel> testTextUILbl;
    bool isInited = false;
    void OnFixedStep() override;
};

// Diagnostic: logs the screen orientation at scene start.
class IPhoneXLeftMoveBtnRepos : public engine::Behaviour {
    KV_CLASS(IPhoneXLeftMoveBtnRepos)
    static void Register();

public:
    void OnStart() override;
};
