#include "shell/Pan.h"

#include <algorithm>
#include <cmath>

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

// Alpha of a HUD button (its caption with it), redrawn at once; the button takes taps
// from alpha 0.2 on.
// Runs every fixed step: the button's widgets are walked only when the alpha changes.
void Fade(engine::Object* btn, float alpha) {
    if (!btn) return;
    if (auto* first = btn->GetComponentInChildren<engine::UIWidget>(true); first && first->color.a == alpha)
        return;
    for (engine::UIWidget* w : btn->GetComponentsInChildren<engine::UIWidget>(true)) w->color.a = alpha;
    const bool on = alpha >= 0.2f;
    if (auto* b = btn->GetComponent<engine::UIButton>()) b->isEnabled = on;
    if (auto* b = btn->GetComponent<engine::Button>()) b->interactable = on;
}

std::string Flag(int v) {
    return std::to_string(v);
}
}  // namespace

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

void Pan::OnFrame() {
    // Rebuilt only when a flag or the label changes, in a kept buffer.
    static engine::Ref<engine::UILabel> lastLabel;
    static int lastFlags[3] = {};
    if (engine::UILabel* l = testUILbl2.Get();
        l && (l != lastLabel.Get() || Globals::PowerUIOn != lastFlags[0] ||
              Globals::SeedsUIOn != lastFlags[1] || Globals::RecordUIOn != lastFlags[2])) {
        lastLabel = engine::Ref<engine::UILabel>(l);
        lastFlags[0] = Globals::PowerUIOn, lastFlags[1] = Globals::SeedsUIOn,
        lastFlags[2] = Globals::RecordUIOn;
        static std::string text;
        text.clear();
        text.append("PowerUIOn: ").append(Flag(Globals::PowerUIOn));
        text.append(", SeedsUIOn: ").append(Flag(Globals::SeedsUIOn));
        text.append(", RecordUIOn: ").append(Flag(Globals::RecordUIOn));
        if (l->text != text) l->text = text;
    }

    engine::Object* shop = newShopSceneGO.Get();
    if (shop && shop->activeInHierarchy()) return;

    engine::Object* cam = Cam();
    if (Input::GetMouseButtonDown(0)) lastPosition = Input::mousePosition();

    if (Input::GetMouseButton(0) && !Globals::PlaxOpened && !engine::World::FindWithTag("PowerUI") &&
        cam->localPosition.x >= kDoorX && cam->localPosition.x <= kTableX && Globals::PowerUIOn == 0 &&
        Globals::SeedsUIOn == 0 && Globals::RecordUIOn == 0 && Globals::FreezeCam == 0) {
        const Vec3 now = Input::mousePosition();
        // The camera moves with the drag, 1 unit per 100 pixels at sensitivity 1.
        cam->localPosition.x += (now.x - lastPosition.x) * mouseSensitivity / 100.0f;
        lastPosition = now;
    }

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

    const float dt = engine::Time::deltaTime();
    if (Globals::ShowCharacter == 1)
        cam->localPosition = MoveTowards(cam->localPosition, {kDoorX, 0, -10}, 100 * dt);
    if (moveToShield) cam->localPosition = MoveTowards(cam->localPosition, {2.64f, 0, -10}, 50 * dt);
}

void Pan::OnFixedStep() {
    const float x = Cam()->localPosition.x;
    Fade(moveToDoorBtn.Get(), engine::Clamp01((x - kDoorX) * 3 / 100));
    Fade(moveToTableBtn.Get(), engine::Clamp01(-x * 3 / 100));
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
