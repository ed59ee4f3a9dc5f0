#pragma once
// The toolkit's tree operations, and one-line builders for the scenes.
#include <cstddef>
#include <string>
#include <string_view>

#include "platform/core/bindings.h"
#include "platform/core/hot.h"
#include "platform/core/object.h"
#include "platform/input/camera.h"

namespace engine {

class UISprite;
class UILabel;
class UIButton;
class Text;
class Image;
class Button;
class SpriteRenderer;
class WorldText;
class BoxCollider;
class UIRoot;
class UIGrid;
class UIScrollView;

class UITools {
public:
    // The show rule. Showing an object also shows all of its children (each by this same
    // rule) when none of its children is shown, a child counting as shown when its own
    // active flag is set; when at least one is shown, only the object itself is switched on.
    // Hiding switches off the object alone. Plain activation is Object::SetActive.
    static void SetActive(Object* obj, bool show);
    // Adds an empty child named "GameObject" (or `name`), or a template's tree under its
    // plain name: local position 0, no rotation, unit scale, the parent's layer, active.
    static Object* AddChild(Object* parent, std::string_view name = "GameObject");
    static Object* AddChildFromTemplate(Object* parent, std::string_view templatePath);
    // Takes the object out of its parent at once (so child counts drop now) and destroys it
    // at the end of the frame.
    static void Destroy(Object* obj);
    // Runs the start step of every widget under (and on) a parent again.
    static void RestartWidgets(Object* parent);
    // The local position, in the space of `uiObj`'s parent, of the point on the canvas
    // where the world camera shows `worldPos` (the overlay placement). Null cameras: the
    // main camera and the UI tree of uiObj.
    static Vec3 WorldToLocal(const Object* uiObj, Vec3 worldPos, const Camera* worldCam = nullptr,
                             const Camera* uiCam = nullptr);
    // Places uiObj over worldPos, keeping its local z.
    static void OverlayPosition(Object* uiObj, Vec3 worldPos, const Camera* worldCam = nullptr,
                                const Camera* uiCam = nullptr);
};

// UITools::WorldToLocal for a UI object that follows a world point every frame, kept while
// all that it reads stays the same: the world point, the world camera and its view, the
// canvas size, the UI object's parent chain (the objects and their local transforms), the
// tree's UI root and that root's scale. It answers exactly as WorldToLocal does. The usual
// case is kept (a world camera given, no UI camera, a UI object below its root); any other
// is worked out afresh on every call.
class KeptWorldToLocal {
public:
    KV_HOT Vec3 Get(const Object* uiObj, Vec3 worldPos, const Camera* worldCam = nullptr,
                    const Camera* uiCam = nullptr);
    // Drops what is kept; the next Get works it out afresh.
    void Forget() { valid_ = false; }

private:
    struct Link {
        const Object* obj;  // compared, never followed
        Vec3 position, euler, scale;
    };
    static constexpr int kMaxLinks = 8;
    KV_HOT bool Holds(const Object* uiObj, Vec3 worldPos, const Camera* worldCam,
                      const CameraView& view) const;
    void Keep(const Object* uiObj, Vec3 worldPos, const Camera* worldCam, const CameraView& view,
              Vec3 result);

    bool valid_ = false;
    const Object* uiObj_ = nullptr;  // compared, never followed
    const Camera* worldCam_ = nullptr;
    Vec3 worldPos_;
    CameraView view_;
    int canvasWidth_ = 0, canvasHeight_ = 0;
    Link links_[kMaxLinks];
    int linkCount_ = 0;
    // The UI root and the scaler found, and the lists they were found in as they stood.
    Ref<Behaviour> root_, scaler_;
    bool hasRoot_ = false, hasScaler_ = false;
    float scaleFactor_ = 1;
    std::size_t roots_ = 0, scalers_ = 0;
    unsigned long long rootRemovals_ = 0, scalerRemovals_ = 0;
    Vec3 result_;
};

inline void UiShow(Object* obj) {
    UITools::SetActive(obj, true);
}
inline void UiHide(Object* obj) {
    UITools::SetActive(obj, false);
}

// ---- builders: one line per widget for the scene code ---------------------------------

// A UI root (canvas): an object in the UI layer whose local (0,0) is the canvas centre.
UIRoot* MakeUiRoot(std::string name = "UI Root");
UISprite* MakeSprite(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                     int depth = 0);
UILabel* MakeLabel(Object* parent, std::string name, std::string text, Vec2 pos, Vec2 size = {300, 60},
                   int fontSize = 28, int depth = 0);
// A sprite with a collider and a button whose click list holds `method` ("Class.Method") of
// `target`; with a null target, of the first active component of that class at the tap.
UIButton* MakeButton(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                     Behaviour* target, std::string_view method, BindArgs args = {}, int depth = 0);
Text* MakeText(Object* parent, std::string name, std::string text, Vec2 pos, Vec2 size = {300, 60},
               int fontSize = 28, int depth = 0);
Image* MakeImage(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, int depth = 0);
// An image with a collider and an engine-style button.
Button* MakeEngineButton(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                         Behaviour* target, std::string_view method, BindArgs args = {}, int depth = 0);
// A room sprite (world units), optionally with a collider of its size.
SpriteRenderer* MakeWorldSprite(Object* parent, std::string name, std::string sprite, Vec3 pos, Vec2 size,
                                int sortingOrder = 0, bool collider = false);
WorldText* MakeWorldText(Object* parent, std::string name, std::string text, Vec3 pos, int fontSize = 28,
                         int sortingOrder = 0);
// A scroll view ("ScrollView" at pos) over a grid ("Grid") of cells cellWidth by cellHeight,
// its view as wide as a cell and as high as `rows` cells less a margin of 20.
UIGrid* MakeScrollGrid(Object* parent, Vec2 pos, float cellWidth, float cellHeight, int rows,
                       UIScrollView** scrollView = nullptr);
// "DarkBackground": a sprite over the whole canvas, tinted `color`, that takes the taps behind
// a menu. With `fadeIn`, it carries an alpha tween from 0 to 1 over 0.25 s, left off for a
// play tween to start.
UISprite* MakeBackdrop(Object* parent, Color color, bool fadeIn);
// A collider that takes the size of the widget on the object.
BoxCollider* AddCollider(Object* obj);

}  // namespace engine
