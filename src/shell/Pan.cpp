#include "shell/Pan.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/camera.h"
#include "platform/input/input.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/SmoothFollow2D.h"

using engine::Input;
using engine::Vec3;

namespace {
Vec3 MoveTowards(Vec3 from, Vec3 to, float maxStep) {
    Vec3 d = to - from;
    float dist = std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
    if (dist <= maxStep || dist == 0.0f) return to;
    return from + d * (maxStep / dist);
}

std::string Flag(int v) {
    return std::to_string(v);
}

// A live object's or component's identity: slot and generation of its handle.
std::uint64_t Identity(const engine::Handled& h) {
    return (std::uint64_t(h.HandleIndex()) << 32) | h.HandleGen();
}

// The diagnostic label's last text was built for this label (by identity) and these flags;
// shared by every camera, as one label shows them.
std::uint64_t g_flagsLabel = 0;
int g_flags[3] = {};
}  // namespace

// True while the kept slot of the button still holds its first widget and that widget
// holds the alpha: the fixed step's usual case, kept small.
bool Pan::Faded(const FadeTarget& kept, const engine::Object& btn, float alpha) {
    const auto& comps = btn.components();
    if (kept.button != Identity(btn) || kept.slot >= comps.size()) return false;
    const engine::Behaviour& c = *comps[kept.slot];
    return !c.IsDead() && Identity(c) == kept.widget &&
           static_cast<const engine::UIWidget&>(c).color.a == alpha;
}

// Alpha of a HUD button (its caption with it), redrawn at once; the button takes taps
// from alpha 0.2 on. Runs every fixed step: nothing is written while the button's first
// widget already holds the alpha, and that widget is searched for again only when the
// button or the component in its kept slot changed.
void Pan::Fade(FadeTarget& kept, engine::Object* btn, float alpha) {
    if (!btn || Faded(kept, *btn, alpha)) return;
    FadeAll(kept, *btn, alpha);
}

void Pan::FadeAll(FadeTarget& kept, engine::Object& btn, float alpha) {
    const auto& comps = btn.components();
    engine::UIWidget* first = nullptr;
    if (kept.button == Identity(btn) && kept.slot < comps.size() && !comps[kept.slot]->IsDead() &&
        Identity(*comps[kept.slot]) == kept.widget) {
        first = static_cast<engine::UIWidget*>(comps[kept.slot].get());
    } else {
        first = btn.GetComponentInChildren<engine::UIWidget>(true);
        kept = {};
        for (std::size_t i = 0; first && i < comps.size(); ++i)
            if (comps[i].get() == first) kept = {Identity(btn), Identity(*first), i};
    }
    if (first && first->color.a == alpha) return;
    for (engine::UIWidget* w : btn.GetComponentsInChildren<engine::UIWidget>(true)) w->color.a = alpha;
    const bool on = alpha >= 0.2f;
    if (auto* b = btn.GetComponent<engine::UIButton>()) b->isEnabled = on;
    if (auto* b = btn.GetComponent<engine::Button>()) b->interactable = on;
}

engine::Object* Pan::Cam() const {
    engine::Camera* c = MainCamera.Get();
    return c ? c->gameObject() : gameObject();
}

std::string Pan::SaveKey() {
    return "CameraXPos_Distr" + Globals::D();
}

void Pan::OnCreate() {
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    Globals::PlaxOpened = false;
}

void Pan::OnStart() {
    engine::Object* cam = Cam();
    Vec3 p = cam->localPosition;
    p.x = engine::Prefs::GetFloat(SaveKey(), 0.0f);
    // A damaged value must not throw the camera out of the room.
    if (!std::isfinite(p.x)) {
        engine::Log::Error("Pan: the saved camera x is not a number; starting at 0");
        p.x = 0;
    }
    cam->localPosition = p;
    target = {kDoorX, 0, -10};
    target2 = {2.64f, 0, -10};
}

// Rebuilt only when a flag or the label changes, in a kept buffer.
void Pan::ShowFlags() {
    engine::UILabel* l = testUILbl2.Get();
    if (!l) return;
    g_flagsLabel = testUILbl2.Key();
    g_flags[0] = Globals::PowerUIOn, g_flags[1] = Globals::SeedsUIOn, g_flags[2] = Globals::RecordUIOn;
    static std::string text;
    text.clear();
    text.append("PowerUIOn: ").append(Flag(Globals::PowerUIOn));
    text.append(", SeedsUIOn: ").append(Flag(Globals::SeedsUIOn));
    text.append(", RecordUIOn: ").append(Flag(Globals::RecordUIOn));
    if (l->text != text) l->text = text;
}

void Pan::Drag(engine::Object& cam) {
    // The scene-wide search for the power panel goes last: it is the only costly test.
    const bool free = !Globals::PlaxOpened && cam.localPosition.x >= kDoorX &&
                      cam.localPosition.x <= kTableX && Globals::PowerUIOn == 0 && Globals::SeedsUIOn == 0 &&
                      Globals::RecordUIOn == 0 && Globals::FreezeCam == 0;
    if (!free || engine::World::FindWithTag("PowerUI")) return;
    const Vec3 now = Input::mousePosition();
    // The camera moves with the drag, 1 unit per 100 pixels at sensitivity 1.
    cam.localPosition.x += (now.x - lastPosition.x) * mouseSensitivity / 100.0f;
    lastPosition = now;
}

void Pan::OnFrame() {
    // The label is told by its handle's identity, so a steady frame reads no handle for it.
    if (testUILbl2.Key() != g_flagsLabel || Globals::PowerUIOn != g_flags[0] ||
        Globals::SeedsUIOn != g_flags[1] || Globals::RecordUIOn != g_flags[2])
        ShowFlags();

    engine::Object* shop = newShopSceneGO.Get();
    if (shop && shop->activeInHierarchy()) return;

    engine::Object* cam = Cam();
    if (Input::GetMouseButtonDown(0)) lastPosition = Input::mousePosition();
    if (Input::GetMouseButton(0)) Drag(*cam);

    if (cam->localPosition.x < kDoorX) {
        cam->localPosition.x = kDoorX;
        Globals::moveToTarget = false;
        Globals::SmoothMove = false;
        if (SmoothFollow2D* sf = smoothFollow2D.Get()) sf->moveCameraToDoor = false;
    }
    if (cam->localPosition.x >= kTableX) {
        moveToShield = false;
        cam->localPosition.x = kTableX;
    }

    if (Globals::ShowCharacter == 1)
        cam->localPosition =
            MoveTowards(cam->localPosition, {kDoorX, 0, -10}, 100 * engine::Time::deltaTime());
    if (moveToShield)
        cam->localPosition = MoveTowards(cam->localPosition, {2.64f, 0, -10}, 50 * engine::Time::deltaTime());
}

void Pan::OnFixedStep() {
    const float x = Cam()->localPosition.x;
    Fade(doorFade_, moveToDoorBtn.Get(), engine::Clamp01((x - kDoorX) * 3 / 100));
    Fade(tableFade_, moveToTableBtn.Get(), engine::Clamp01(-x * 3 / 100));
}

void Pan::OnAppQuit() {
    saveCameraPosition();
}

void Pan::saveCameraPosition() {
    engine::Prefs::SetFloat(SaveKey(), Cam()->localPosition.x);
}

void Pan::Register() {
    using engine::Bindings;
    Bindings::Field<&Pan::MainCamera>("MainCamera");
    Bindings::Field<&Pan::mouseSensitivity>("mouseSensitivity");
    Bindings::Field<&Pan::lastPosition>("lastPosition");
    Bindings::Field<&Pan::target>("target");
    Bindings::Field<&Pan::target2>("target2");
    Bindings::Field<&Pan::moveToShield>("moveToShield");
    Bindings::Field<&Pan::moveToDoorBtn>("moveToDoorBtn");
    Bindings::Field<&Pan::moveToTableBtn>("moveToTableBtn");
    Bindings::Field<&Pan::newShopSceneGO>("newShopSceneGO");
    Bindings::Field<&Pan::smoothFollow2D>("smoothFollow2D");
    Bindings::Field<&Pan::testUILbl2>("testUILbl2");
    Bindings::Method<&Pan::saveCameraPosition>("saveCameraPosition");
}

void CameraMovingManager::Register() {}
