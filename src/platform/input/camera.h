#pragma once
// Cameras and the canvas. Everything on screen lands on the 1920x1080 virtual canvas
// (origin lower-left, y up, one unit one virtual pixel), which the renderer scales to the
// window. "Screen" points in this engine are canvas points.
//
// - UI objects (Layer::UI) live in the space of their UI root: the root's local (0,0) is the
//   canvas centre and one local unit is one virtual pixel times the root's canvas scale
//   factor. A UI object without a root maps the same way from world (0,0).
// - World objects are seen through the main camera: orthographic, looking down +z from its
//   position, orthographicSize world units from the view centre to its top edge, with the
//   window's aspect.
#include "platform/core/hot.h"
#include "platform/core/math.h"
#include "platform/core/object.h"

namespace engine {

// The root of a UI tree (a canvas). Scene builders make one with MakeUiRoot(). Every UI root
// made is listed (Registry<UIRoot>), so that finding the root of a tree asks each level only
// whether it holds one of the few roots, not every component for its type.
class UIRoot : public Behaviour {
    KV_CLASS(UIRoot)
public:
    UIRoot();
    ~UIRoot() override;
};

// The engine-style name of a UI root.
class Canvas : public UIRoot {
    KV_CLASS(Canvas)
};

// On a UI root: canvas pixels per local unit. Listed like UI roots (Registry<CanvasScaler>).
class CanvasScaler : public Behaviour {
    KV_CLASS(CanvasScaler)
public:
    CanvasScaler();
    ~CanvasScaler() override;
    float scaleFactor = 1;
};

// What a camera sees: the centre of the view, its half height and its aspect.
struct CameraView {
    Vec3 position{0, 0, -10};
    float orthographicSize = 5;
    float aspect = 16.0f / 9.0f;
};

class Camera : public Behaviour {
    KV_CLASS(Camera)
public:
    Camera();
    ~Camera() override;

    float orthographicSize = 5;

    // World cameras follow the window's aspect; a camera on a UI object draws the canvas.
    float aspect() const;
    bool IsUiCamera() const;
    int pixelWidth() const { return 1920; }
    int pixelHeight() const { return 1080; }

    // Viewport: (0,0) lower-left to (1,1) upper-right of the view; z is the distance from
    // the camera along its view. Screen: canvas pixels.
    Vec3 WorldToViewportPoint(Vec3 world) const;
    Vec3 ViewportToWorldPoint(Vec3 viewport) const;
    Vec3 WorldToScreenPoint(Vec3 world) const;
    Vec3 ScreenToWorldPoint(Vec3 screen) const;
    static Vec3 ViewportToScreenPoint(Vec3 viewport);
    static Vec3 ScreenToViewportPoint(Vec3 screen);

    KV_HOT CameraView View() const;

    // The first active, enabled world camera, one tagged "MainCamera" first; null if none.
    static Camera* main();
    // The main camera's view, or the default view when there is no camera.
    static CameraView MainView();
    static void SetWindowAspect(float aspect);
    static float windowAspect();
};

// Canvas <-> UI space of the tree that holds `inTree` (any object of that tree, or null
// for the root-less mapping).
Vec2 UiToCanvas(const Object* inTree, Vec3 uiWorld);
Vec3 CanvasToUi(const Object* inTree, Vec2 canvas, float z = 0);
// A viewport point (0..1 across the canvas) in the UI space of that tree.
Vec3 ViewportToUi(const Object* inTree, Vec2 viewport);
// Canvas pixels per UI world unit in that tree.
float UiCanvasScale(const Object* inTree);
// The object of the tree's UI root (`inTree` itself or its nearest ancestor holding a live
// UIRoot), or null; and that root's canvas pixels per local unit (1 without a scaler).
const Object* UiRootOf(const Object* inTree);
UIRoot* UiRootComponentOf(const Object* inTree);
float UiRootScale(const Object* root);
// The scaler UiRootScale reads on `root` (its first live one), or null.
CanvasScaler* UiRootScaler(const Object* root);

// Canvas point of a world-space point through a view, and back.
Vec2 WorldToCanvas(const CameraView& view, Vec3 world);
Vec3 CanvasToWorld(const CameraView& view, Vec2 canvas, float z = 0);

// The canvas point of a position of `obj`'s space (world position for world objects, UI
// space for UI objects), through the camera that draws obj.
Vec2 ObjectPointToCanvas(const Object& obj, Vec3 worldPos);
Vec3 CanvasToObjectSpace(const Object& obj, Vec2 canvas, float z = 0);

// Axis-aligned canvas rect of a local rect of obj (rotation folded into the box).
Rect LocalRectToCanvas(const Object& obj, Rect local);

}  // namespace engine
