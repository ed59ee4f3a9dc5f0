/*
 * Maps points between three spaces: the canvas, the local space of a UI root, and the world seen
 * through an orthographic view. Cameras, UI roots and scalers enter a per-type registry when
 * constructed and leave it when destroyed, and the look-ups here walk those lists. An object's
 * layer picks the path: UI objects go through their nearest root and its scale, the others through
 * the main camera's view. The window aspect is the one piece of state kept in this code, and world
 * views read it on each call.
 */
#include "platform/input/camera.h"

#include <algorithm>
#include <cmath>

#include "platform/input/registry.h"
#include "platform/media/draw_list.h"

namespace engine {
namespace {

float HalfW() {
    return static_cast<float>(CanvasWidth()) / 2.0f;
}
float HalfH() {
    return static_cast<float>(CanvasHeight()) / 2.0f;
}
float gWindowAspect = static_cast<float>(kVirtualWidth) / kVirtualHeight;

// The first live component of the list on `o`: the same answer as o->GetComponent<T>(), as
// components of one object are made in the order they are added.
template <class T>
T* ListedOn(const Object* o) {
    for (T* c : Registry<T>::List())
        if (c->gameObject() == o && !c->IsDead()) return c;
    return nullptr;
}

// A missing scaler, or a factor that is zero, negative or NaN, counts as 1, so CanvasToUi can
// divide by the result.
float RootScale(const Object* root) {
    if (!root) return 1;
    auto* s = ListedOn<CanvasScaler>(root);
    return s && s->scaleFactor > 0 ? s->scaleFactor : 1;
}

}  // namespace

// A Canvas is listed here too, through this base constructor. The destructor has to take the
// pointer out again, as the look-ups dereference each listed entry.
UIRoot::UIRoot() {
    Registry<UIRoot>::Add(this);
}
UIRoot::~UIRoot() {
    Registry<UIRoot>::Remove(this);
}
CanvasScaler::CanvasScaler() {
    Registry<CanvasScaler>::Add(this);
}
CanvasScaler::~CanvasScaler() {
    Registry<CanvasScaler>::Remove(this);
}

// Climbs from `o` itself towards the top, so with nested roots the nearest one wins. A dead root
// is passed over and the climb goes on to its ancestors.
UIRoot* UiRootComponentOf(const Object* o) {
    const std::vector<UIRoot*>& roots = Registry<UIRoot>::List();
    if (roots.empty()) return nullptr;
    for (; o; o = o->parent())
        for (UIRoot* r : roots)
            if (r->gameObject() == o && !r->IsDead()) return r;
    return nullptr;
}

const Object* UiRootOf(const Object* o) {
    const UIRoot* r = UiRootComponentOf(o);
    return r ? r->gameObject() : nullptr;
}

float UiRootScale(const Object* root) {
    return RootScale(root);
}

CanvasScaler* UiRootScaler(const Object* root) {
    return root ? ListedOn<CanvasScaler>(root) : nullptr;
}

Camera::Camera() {
    Registry<Camera>::Add(this);
}
Camera::~Camera() {
    Registry<Camera>::Remove(this);
}

// False without an object, which is why the UI branches below can use gameObject() unchecked.
bool Camera::IsUiCamera() const {
    return gameObject() && gameObject()->layer == Layer::UI;
}

float Camera::aspect() const {
    return IsUiCamera() ? static_cast<float>(CanvasWidth()) / static_cast<float>(CanvasHeight())
                        : gWindowAspect;
}

CameraView Camera::View() const {
    CameraView v;
    if (gameObject()) v.position = gameObject()->position();
    v.orthographicSize = orthographicSize;
    v.aspect = aspect();
    return v;
}

Vec3 Camera::WorldToScreenPoint(Vec3 world) const {
    if (IsUiCamera()) {
        Vec2 c = UiToCanvas(gameObject(), world);
        return {c.x, c.y, world.z - gameObject()->position().z};
    }
    CameraView v = View();
    Vec2 c = WorldToCanvas(v, world);
    return {c.x, c.y, world.z - v.position.z};
}

Vec3 Camera::ScreenToWorldPoint(Vec3 screen) const {
    if (IsUiCamera()) {
        Vec3 p = CanvasToUi(gameObject(), {screen.x, screen.y});
        // CanvasToUi returned z 0. The screen z is a distance from the camera, so adding the
        // camera's z undoes the subtraction in WorldToScreenPoint.
        p.z = gameObject()->position().z + screen.z;
        return p;
    }
    CameraView v = View();
    return CanvasToWorld(v, {screen.x, screen.y}, v.position.z + screen.z);
}

Vec3 Camera::WorldToViewportPoint(Vec3 world) const {
    return ScreenToViewportPoint(WorldToScreenPoint(world));
}
Vec3 Camera::ViewportToWorldPoint(Vec3 viewport) const {
    return ScreenToWorldPoint(ViewportToScreenPoint(viewport));
}

Vec3 Camera::ViewportToScreenPoint(Vec3 v) {
    return {v.x * CanvasWidth(), v.y * CanvasHeight(), v.z};
}
Vec3 Camera::ScreenToViewportPoint(Vec3 s) {
    return {s.x / CanvasWidth(), s.y / CanvasHeight(), s.z};
}

// A tagged camera returns at once; otherwise the first usable one in list order is kept until the
// whole list has been searched for a tag.
Camera* Camera::main() {
    Camera* first = nullptr;
    for (Camera* c : Registry<Camera>::List()) {
        Object* o = c->gameObject();
        if (c->IsDead() || !c->enabled || !o || !o->activeInHierarchy() || o->layer != Layer::World) continue;
        if (o->tag == "MainCamera") return c;
        if (!first) first = c;
    }
    return first;
}

CameraView Camera::MainView() {
    if (Camera* c = main()) return c->View();
    CameraView v;
    v.aspect = gWindowAspect;
    return v;
}

void Camera::SetWindowAspect(float aspect) {
    // A rejected value leaves the previous aspect in place. Zero would make the view width 0,
    // which WorldToCanvas divides by.
    if (aspect > 0 && std::isfinite(aspect)) gWindowAspect = aspect;
}
float Camera::windowAspect() {
    return gWindowAspect;
}

// On a 1920x1080 canvas with scale 2, root-local (100, 50) lands at (960 + 200, 540 + 100) =
// (1160, 640).
Vec2 UiToCanvas(const Object* inTree, Vec3 uiWorld) {
    const Object* root = UiRootOf(inTree);
    Vec3 local = root ? root->WorldToLocal(uiWorld) : uiWorld;
    float s = RootScale(root);
    return {HalfW() + local.x * s, HalfH() + local.y * s};
}

Vec3 CanvasToUi(const Object* inTree, Vec2 canvas, float z) {
    const Object* root = UiRootOf(inTree);
    float s = RootScale(root);
    Vec3 local{(canvas.x - HalfW()) / s, (canvas.y - HalfH()) / s, 0};
    Vec3 p = root ? root->LocalToWorld(local) : local;
    // Set after LocalToWorld, so that the caller's z holds whatever the root's own transform does
    // to it.
    p.z = z;
    return p;
}

Vec3 ViewportToUi(const Object* inTree, Vec2 viewport) {
    return CanvasToUi(inTree, {viewport.x * CanvasWidth(), viewport.y * CanvasHeight()});
}

float UiCanvasScale(const Object* inTree) {
    const Object* root = UiRootOf(inTree);
    float s = RootScale(root);
    // Only the y scale is read, so the result describes both axes only where the root is scaled
    // evenly.
    if (root) s *= root->lossyScale().y;
    return s;
}

Vec2 WorldToCanvas(const CameraView& v, Vec3 w) {
    float h = 2 * v.orthographicSize;
    float width = h * v.aspect;
    // An empty view has no extent to divide by, so every point falls on the canvas centre.
    if (h <= 0) return {HalfW(), HalfH()};
    // With size 5 at the origin, h is 10: a point at y = 5 gives (0.5 + 0.5) * 1080 = 1080, the
    // top edge.
    return {((w.x - v.position.x) / width + 0.5f) * CanvasWidth(),
            ((w.y - v.position.y) / h + 0.5f) * CanvasHeight()};
}

Vec3 CanvasToWorld(const CameraView& v, Vec2 c, float z) {
    float h = 2 * v.orthographicSize;
    float width = h * v.aspect;
    return {v.position.x + (c.x / CanvasWidth() - 0.5f) * width,
            v.position.y + (c.y / CanvasHeight() - 0.5f) * h, z};
}

Vec2 ObjectPointToCanvas(const Object& obj, Vec3 worldPos) {
    if (obj.layer == Layer::UI) return UiToCanvas(&obj, worldPos);
    return WorldToCanvas(Camera::MainView(), worldPos);
}

Vec3 CanvasToObjectSpace(const Object& obj, Vec2 canvas, float z) {
    if (obj.layer == Layer::UI) return CanvasToUi(&obj, canvas, z);
    return CanvasToWorld(Camera::MainView(), canvas, z);
}

Rect LocalRectToCanvas(const Object& obj, Rect local) {
    Vec3 corners[4] = {{local.x, local.y, 0},
                       {local.x + local.w, local.y, 0},
                       {local.x, local.y + local.h, 0},
                       {local.x + local.w, local.y + local.h, 0}};
    bool ui = obj.layer == Layer::UI;
    // Fetched once for all four corners, since MainView searches the camera list on each call. The
    // UI path doesn't read it.
    CameraView view = ui ? CameraView{} : Camera::MainView();
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    for (int i = 0; i < 4; ++i) {
        Vec3 w = obj.LocalToWorld(corners[i]);
        Vec2 c = ui ? UiToCanvas(&obj, w) : WorldToCanvas(view, w);
        if (i == 0) {
            // The first corner seeds the bounds; starting from 0 would stretch the box to the
            // canvas origin.
            minX = maxX = c.x;
            minY = maxY = c.y;
        } else {
            minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
            minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
        }
    }
    // A 100x100 square turned by 45 degrees at scale 1 gives a box about 141 on each side.
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
