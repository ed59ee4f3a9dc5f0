/*
 * Shows, hides, adds and destroys objects of the widget tree, places UI objects over points of the
 * world, and builds ready-made widgets for scenes. Placement goes from world point to canvas point
 * to the space of the UI object's parent; a keeper object holds the last answer together with the
 * inputs it was worked out from, and gives it again while a bitwise comparison finds them
 * unchanged. The builders stack on one another: a helper makes the placed child, another adds the
 * sized component, and buttons add a collider and a click entry on top.
 */
#include "platform/ui/tools.h"

#include <cstring>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/input/registry.h"
#include "platform/media/draw_list.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

// With child A off and child B on, only obj is switched on and A stays off. With both off, both
// are shown by this same rule, and so on down the tree. An object without children skips straight
// to its own switch.
void Show(Object* obj) {
    bool anyShown = false;
    for (Object* c : obj->children())
        if (c->activeSelf()) anyShown = true;
    // Children first, so that the whole tree comes alive in one pass, in creation order.
    if (!anyShown) {
        // A copy, so the loop doesn't depend on the live child list while objects are being
        // switched on.
        std::vector<Object*> kids = obj->children();
        for (Object* c : kids) Show(c);
    }
    obj->SetActive(true);
}

}  // namespace

// Null and objects already on their way out are ignored. Hiding leaves the children's own flags as
// they were, so a child that was on still counts as shown at the next show, and its siblings that
// were off stay off.
void UITools::SetActive(Object* obj, bool show) {
    if (!obj || obj->IsDestroying()) return;
    if (show)
        Show(obj);
    else
        obj->SetActive(false);
}

Object* UITools::AddChild(Object* parent, std::string_view name) {
    Object* o = World::CreateObject(std::string(name), parent);
    return o;
}

Object* UITools::AddChildFromTemplate(Object* parent, std::string_view path) {
    return World::AddChildFromTemplate(parent, path);
}

void UITools::Destroy(Object* obj) {
    if (!obj || obj->IsDestroying()) return;
    // Detached from an inactive parent, the object must not come alive on its own.
    if (!obj->activeInHierarchy()) obj->SetActive(false);
    obj->SetParent(nullptr, true);
    World::Destroy(obj);
}

void UITools::RestartWidgets(Object* parent) {
    if (!parent) return;
    // The widgets are gathered before the first OnStart runs. One OnStart may end a widget later
    // in the list, so each is checked when its turn comes.
    for (UIWidget* w : parent->GetComponentsInChildren<UIWidget>())
        if (!w->IsDead()) w->OnStart();
}

// Without a uiObj there is no space to convert into, and worldPos comes back unchanged. A uiObj
// without a parent gets the point in UI space itself.
Vec3 UITools::WorldToLocal(const Object* uiObj, Vec3 worldPos, const Camera* worldCam, const Camera* uiCam) {
    if (!uiObj) return worldPos;
    Vec2 canvas;
    if (worldCam) {
        const Vec3 screen = worldCam->WorldToScreenPoint(worldPos);
        canvas = {screen.x, screen.y};
    } else {
        canvas = WorldToCanvas(Camera::MainView(), worldPos);
    }
    Vec3 ui;
    // A camera that isn't a UI camera is treated like null: the point is then mapped through the
    // tree that uiObj stands in.
    if (uiCam && uiCam->IsUiCamera())
        ui = uiCam->ScreenToWorldPoint({canvas.x, canvas.y, 0});
    else
        ui = CanvasToObjectSpace(*uiObj, canvas);
    const Object* parent = uiObj->parent();
    Vec3 local = parent ? parent->WorldToLocal(ui) : ui;
    // The result is a flat position; a caller that cares about depth must put its own z back, as
    // OverlayPosition does.
    local.z = 0;
    return local;
}

namespace {
// Bit for bit: the same bits in give the same placement out (and this costs less than
// comparing floats one by one).
template <class T>
bool SameBits(const T& a, const T& b) {
    // Stricter than == for zeros (0.0 and -0.0 differ, which costs only a fresh calculation) and
    // looser for NaN, where equal bits count as the same.
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
// The lists of UI roots and scalers, held once (they are never freed): a check reads them
// without a call.
const std::vector<UIRoot*>& gRoots = Registry<UIRoot>::List();
const std::vector<CanvasScaler*>& gScalers = Registry<CanvasScaler>::List();
}  // namespace

// Tests the cheap inputs first, then the parent chain, then the root and scaler. Whatever
// WorldToLocal reads in the kept case must be compared here and stored in Keep; an input added to
// one alone would let an old placement be returned.
bool KeptWorldToLocal::Holds(const Object* uiObj, Vec3 worldPos, const Camera* worldCam,
                             const CameraView& view) const {
    if (!valid_ || uiObj != uiObj_ || worldCam != worldCam_ || !SameBits(worldPos, worldPos_) ||
        !SameBits(view.position, view_.position) ||
        !SameBits(view.orthographicSize, view_.orthographicSize) || !SameBits(view.aspect, view_.aspect) ||
        CanvasWidth() != canvasWidth_ || CanvasHeight() != canvasHeight_)
        return false;
    // Starts at the parent, because uiObj's own transform is not an input: the follower writes it
    // every time it is placed.
    const Object* o = uiObj->parent();
    // If the chain got shorter, o becomes null, which differs from any stored link, so the test
    // fails before o is read.
    for (int i = 0; i < linkCount_; ++i, o = o->parent()) {
        const Link& l = links_[i];
        if (o != l.obj || !SameBits(o->localPosition, l.position) ||
            !SameBits(o->localEulerAngles, l.euler) || !SameBits(o->localScale, l.scale))
            return false;
    }
    if (o) return false;  // the chain grew
    // The size alone would miss one root going and another coming: 2 roots, less one, plus one, is
    // 2 again, but the removal count has moved.
    if (gRoots.size() != roots_ || Registry<UIRoot>::Removals() != rootRemovals_ ||
        gScalers.size() != scalers_ || Registry<CanvasScaler>::Removals() != scalerRemovals_)
        return false;
    // The flag tells a tree that had no root when kept from one whose root has gone since; the
    // reference alone would be null in both cases.
    if (hasRoot_) {
        const Behaviour* r = root_.Get();
        if (!r || r->IsDead()) return false;
    }
    if (hasScaler_) {
        const Behaviour* b = scaler_.Get();
        // The cast holds because Keep stores nothing but a CanvasScaler in scaler_. The factor is
        // compared by value, since it can change without the list changing.
        if (!b || b->IsDead() || !SameBits(static_cast<const CanvasScaler*>(b)->scaleFactor, scaleFactor_))
            return false;
    }
    return true;
}

void KeptWorldToLocal::Keep(const Object* uiObj, Vec3 worldPos, const Camera* worldCam,
                            const CameraView& view, Vec3 result) {
    // Cleared first and set again on the last line, so the early returns below leave nothing kept,
    // even with links_ partly overwritten.
    valid_ = false;
    UIRoot* root = UiRootComponentOf(uiObj);
    // A root on the object itself places by the object's own transform, which the follower
    // moves: not kept.
    if (root && root->gameObject() == uiObj) return;
    int n = 0;
    for (const Object* o = uiObj->parent(); o; o = o->parent(), ++n) {
        // Up to kMaxLinks (8) ancestors fit; a ninth gives up, and such an object is worked out
        // afresh on every call.
        if (n == kMaxLinks) return;
        links_[n] = {o, o->localPosition, o->localEulerAngles, o->localScale};
    }
    linkCount_ = n;
    CanvasScaler* scaler = root ? UiRootScaler(root->gameObject()) : nullptr;
    uiObj_ = uiObj;
    worldCam_ = worldCam;
    worldPos_ = worldPos;
    view_ = view;
    canvasWidth_ = CanvasWidth();
    canvasHeight_ = CanvasHeight();
    hasRoot_ = root != nullptr;
    root_ = root;
    hasScaler_ = scaler != nullptr;
    scaler_ = scaler;
    scaleFactor_ = scaler ? scaler->scaleFactor : 1;
    roots_ = gRoots.size();
    rootRemovals_ = Registry<UIRoot>::Removals();
    scalers_ = gScalers.size();
    scalerRemovals_ = Registry<CanvasScaler>::Removals();
    result_ = result;
    valid_ = true;
}

Vec3 KeptWorldToLocal::Get(const Object* uiObj, Vec3 worldPos, const Camera* worldCam, const Camera* uiCam) {
    // These conditions keep out what Holds doesn't compare: with a null worldCam the main view
    // would be read, and with a UI camera that camera's own state.
    const bool keepable = uiObj && worldCam && !worldCam->IsUiCamera() && !(uiCam && uiCam->IsUiCamera()) &&
                          uiObj->layer == Layer::UI;
    if (!keepable) {
        valid_ = false;
        return UITools::WorldToLocal(uiObj, worldPos, worldCam, uiCam);
    }
    const CameraView view = worldCam->View();
    if (Holds(uiObj, worldPos, worldCam, view)) return result_;
    const Vec3 result = UITools::WorldToLocal(uiObj, worldPos, worldCam, uiCam);
    Keep(uiObj, worldPos, worldCam, view, result);
    return result;
}

void UITools::OverlayPosition(Object* uiObj, Vec3 worldPos, const Camera* worldCam, const Camera* uiCam) {
    if (!uiObj) return;
    Vec3 local = WorldToLocal(uiObj, worldPos, worldCam, uiCam);
    uiObj->localPosition = {local.x, local.y, uiObj->localPosition.z};
}

// ---- builders ------------------------------------------------------------------------

UIRoot* MakeUiRoot(std::string name) {
    Object* o = World::CreateObject(std::move(name), nullptr, Layer::UI);
    auto* root = o->AddComponent<UIRoot>();
    // The layouts are drawn for the landscape canvas: a narrower one shows them whole,
    // scaled to its width.
    if (CanvasWidth() < kVirtualWidth)
        o->AddComponent<CanvasScaler>()->scaleFactor = static_cast<float>(CanvasWidth()) / kVirtualWidth;
    Object* cam = World::CreateObject("UICamera", o);
    // Half the height, so that one unit is one canvas unit: a canvas 1080 high gives 540, covering
    // -540 to 540.
    cam->AddComponent<Camera>()->orthographicSize = CanvasHeight() / 2.0f;
    return root;
}

namespace {
Object* Child(Object* parent, std::string name, Vec2 pos) {
    Object* o = World::CreateObject(std::move(name), parent);
    o->localPosition = {pos.x, pos.y, 0};
    return o;
}
// W can be any component with width, height and depth fields.
template <class W>
W* Sized(Object* o, Vec2 size, int depth) {
    auto* w = o->AddComponent<W>();
    w->width = size.x;
    w->height = size.y;
    w->depth = depth;
    return w;
}
}  // namespace

UISprite* MakeSprite(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, int depth) {
    auto* s = Sized<UISprite>(Child(parent, std::move(name), pos), size, depth);
    s->spriteName = std::move(sprite);
    return s;
}

UILabel* MakeLabel(Object* parent, std::string name, std::string text, Vec2 pos, Vec2 size, int fontSize,
                   int depth) {
    auto* l = Sized<UILabel>(Child(parent, std::move(name), pos), size, depth);
    l->text = std::move(text);
    l->fontSize = fontSize;
    return l;
}

namespace {
// The scene-bound entry of a click list: the method of `target`, or with no target of the
// first active component of the method's class at the tap.
void BindClick(ClickList& list, Behaviour* target, std::string_view method, BindArgs args) {
    // Without a method the click list stays empty, even if a target was given.
    if (method.empty()) return;
    if (target)
        list.Bind(target, method, std::move(args));
    else
        list.Bind(method, std::move(args));
}
}  // namespace

BoxCollider* AddCollider(Object* obj) {
    return obj ? obj->AddComponent<BoxCollider>() : nullptr;
}

UIButton* MakeButton(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                     Behaviour* target, std::string_view method, BindArgs args, int depth) {
    // The sprite name is copied here, not moved, because SetNormalSprite needs it again below.
    UISprite* s = MakeSprite(parent, std::move(name), sprite, pos, size, depth);
    Object* o = s->gameObject();
    AddCollider(o);
    auto* b = o->AddComponent<UIButton>();
    b->SetNormalSprite(sprite);
    BindClick(b->onClick, target, method, std::move(args));
    return b;
}

Text* MakeText(Object* parent, std::string name, std::string text, Vec2 pos, Vec2 size, int fontSize,
               int depth) {
    auto* t = Sized<Text>(Child(parent, std::move(name), pos), size, depth);
    t->text = std::move(text);
    t->fontSize = fontSize;
    return t;
}

Image* MakeImage(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size, int depth) {
    auto* i = Sized<Image>(Child(parent, std::move(name), pos), size, depth);
    i->spriteName = std::move(sprite);
    return i;
}

UISprite* MakeBackdrop(Object* parent, Color color, bool fadeIn) {
    // The square covers landscape and portrait canvases alike, as long as neither side exceeds
    // 1920 units.
    auto* dark = MakeSprite(parent, "DarkBackground", "DarkPanel", {0, 0}, {1920, 1920}, 0);
    dark->color = color;
    AddCollider(dark->gameObject());
    if (fadeIn) {
        auto* fade = dark->gameObject()->AddComponent<TweenAlpha>();
        fade->from = 0;
        fade->to = 1;
        fade->duration = 0.25f;
        // AdvanceTweens passes over a tween whose flag is off, so the backdrop isn't faded until
        // UITweener::Play sets it. A UIPlayTween reaches this one only if their tweenGroup values
        // match.
        fade->enabled = false;
    }
    return dark;
}

UIGrid* MakeScrollGrid(Object* parent, Vec2 pos, float cellWidth, float cellHeight, int rows,
                       UIScrollView** scrollView) {
    Object* scroll = Child(parent, "ScrollView", pos);
    auto* view = scroll->AddComponent<UIScrollView>();
    // For example, 4 rows of height 100 give a view 380 high. The cast comes before the product,
    // so fractional cell heights count in full.
    view->viewSize = {cellWidth, static_cast<float>(rows) * cellHeight - 20};
    if (scrollView) *scrollView = view;
    auto* grid = World::CreateObject("Grid", scroll)->AddComponent<UIGrid>();
    grid->cellHeight = cellHeight;
    grid->cellWidth = cellWidth;
    return grid;
}

Button* MakeEngineButton(Object* parent, std::string name, std::string sprite, Vec2 pos, Vec2 size,
                         Behaviour* target, std::string_view method, BindArgs args, int depth) {
    Image* i = MakeImage(parent, std::move(name), std::move(sprite), pos, size, depth);
    Object* o = i->gameObject();
    AddCollider(o);
    auto* b = o->AddComponent<Button>();
    BindClick(b->onClick, target, method, std::move(args));
    return b;
}

SpriteRenderer* MakeWorldSprite(Object* parent, std::string name, std::string sprite, Vec3 pos, Vec2 size,
                                int sortingOrder, bool collider) {
    // The layer follows the parent, so a sprite put under a UI object lands in that object's
    // layer; only one without a parent goes to the world layer.
    Object* o = World::CreateObject(std::move(name), parent, parent ? parent->layer : Layer::World);
    o->localPosition = pos;
    auto* r = o->AddComponent<SpriteRenderer>();
    r->spriteName = std::move(sprite);
    r->width = size.x;
    r->height = size.y;
    r->sortingOrder = sortingOrder;
    if (collider) AddCollider(o);
    return r;
}

WorldText* MakeWorldText(Object* parent, std::string name, std::string text, Vec3 pos, int fontSize,
                         int sortingOrder) {
    Object* o = World::CreateObject(std::move(name), parent, parent ? parent->layer : Layer::World);
    o->localPosition = pos;
    auto* t = o->AddComponent<WorldText>();
    t->text = std::move(text);
    t->fontSize = fontSize;
    t->sortingOrder = sortingOrder;
    return t;
}

}  // namespace engine
