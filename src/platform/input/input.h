#pragma once
// Pointer input, box colliders, hit testing and press / release / tap dispatch.
//
// Backends and the script driver report the pointer with Input::SetPointer (canvas pixels,
// origin lower-left). The state is read at the start of the frame (phase InputRead), so a
// press that went down this frame is visible to this frame's fixed steps; at most one
// change of the button is taken per frame, so a press and a release reported between two
// frames become a press in one frame and a release in the next.
//
// In phase InputDispatch the topmost object under the pointer is found: UI colliders
// first (highest panel depth, then widget depth, then the later object), then world
// colliders through the main camera (highest sorting layer and order of the object's
// renderer, then the later object). Only enabled colliders on active objects take part;
// a collider whose object holds a disabled toolkit button lets taps through. The hit object
// gets OnPress(true) on the press, the pressed object gets OnPress(false) on the release,
// and when the release is over the same object, and the pointer did not travel further than
// Input::tapSlop in between, OnClick() follows (a tap). Each goes to the object's
// components in component order. While held, the pressed object gets OnDrag with the
// pointer's movement and the nearest scroll view above it is dragged.
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/camera.h"

namespace engine {

// Components that react to the pointer implement this beside Behaviour.
class PointerHandler {
public:
    virtual ~PointerHandler() = default;
    virtual void OnPress(bool /*pressed*/) {}
    virtual void OnClick() {}
    virtual void OnDrag(Vec2 /*canvasDelta*/) {}
};

struct Bounds {
    Vec3 center;
    Vec3 size;
    Vec3 min() const { return center - size * 0.5f; }
    Vec3 max() const { return center + size * 0.5f; }
    bool Contains2D(Vec2 p) const {
        Vec3 a = min(), b = max();
        return p.x >= a.x && p.x <= b.x && p.y >= a.y && p.y <= b.y;
    }
};

// A box in the object's local space. A zero size takes the rect of the widget on the
// object (so a button's collider follows its sprite). Only x and y count: a zero z scale
// does not stop the box being hit.
class BoxCollider : public Behaviour {
    KV_CLASS(BoxCollider)
public:
    BoxCollider();
    ~BoxCollider() override;
    Vec3 center;
    Vec3 size;
    // World (or UI-space) bounds; z extent as the transform gives it.
    Bounds bounds() const;
    Rect CanvasRect() const;
    // Takes part in hit tests now.
    bool IsHittable() const;
};

// The same box, under the name the room's 2D tap colliders use.
class BoxCollider2D : public BoxCollider {
    KV_CLASS(BoxCollider2D)
};

class Input {
public:
    // The pointer as the device sees it now; taken into the frame at the next input read.
    static void SetPointer(Vec2 canvasPosition, bool down);

    static Vec2 pointerPosition();
    static bool PointerDown();  // went down this frame
    static bool PointerHeld();
    static bool PointerUp();     // went up this frame
    static Vec2 pointerDelta();  // movement since the last frame, while held or not

    // The same under the engine's usual names (button 0 is the only pointer).
    static Vec3 mousePosition() { return {pointerPosition().x, pointerPosition().y, 0}; }
    static bool GetMouseButtonDown(int button = 0) { return button == 0 && PointerDown(); }
    static bool GetMouseButton(int button = 0) { return button == 0 && PointerHeld(); }
    static bool GetMouseButtonUp(int button = 0) { return button == 0 && PointerUp(); }

    // Furthest travel (canvas pixels) between press and release that still counts as a tap.
    static float tapSlop;

    // The topmost hittable object at a canvas point, or null.
    static Object* HitTest(Vec2 canvasPoint);
    static Object* HitTestUi(Vec2 canvasPoint);
    static Object* HitTestWorld(Vec2 canvasPoint);

    // Frame hooks, registered by InstallInput().
    static void ReadFrame();
    static void DispatchFrame();
    static void ResetState();
};

// The pointer's view of the UI.
class UICamera {
public:
    // The object that took the last press (empty when it is gone).
    static Object* selectedObject();
    // The object pressed now (between press and release), or null.
    static Object* pressedObject();
    // The object under the pointer at the last press or release.
    static Object* hoveredObject();
    // The pointer is over a UI collider.
    static bool IsOverUI();
};

// Registers the input phases with the world (once).
void InstallInput();

}  // namespace engine
