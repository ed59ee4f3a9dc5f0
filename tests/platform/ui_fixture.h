#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"

// Every UI test starts from an empty world with the toolkit installed and the pointer up.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::InstallUi();
        engine::Camera::SetWindowAspect(16.0f / 9.0f);
        engine::World::Reset();
        engine::Log::Clear();
    }
    void TearDown() override { engine::World::Reset(); }
    // The journal outlives the world's teardown, which still delivers callbacks.
    std::vector<std::string> j;
    static void Frames(int n, double fps = 60) {
        for (int i = 0; i < n; ++i) engine::World::Frame(1.0 / fps);
    }
    // A press and a release at one canvas point, a frame each.
    static void TapAt(engine::Vec2 p) {
        engine::Input::SetPointer(p, true);
        Frames(1);
        engine::Input::SetPointer(p, false);
        Frames(1);
    }
    static engine::Vec2 Centre(const engine::Object* o) {
        engine::Rect r = o->GetComponent<engine::BoxCollider>()->CanvasRect();
        return {r.x + r.w / 2, r.y + r.h / 2};
    }
};

// Notes every call of its bound methods, and its pointer callbacks, in a journal.
class Clicker : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(Clicker)
public:
    Clicker(std::vector<std::string>* journal, std::string label) : j(journal), label(std::move(label)) {
        static bool registered = [] {
            engine::Bindings::Method<&Clicker::Hit>("Hit");
            engine::Bindings::Method<&Clicker::HitWith>("HitWith");
            return true;
        }();
        (void)registered;
    }
    void Hit() { j->push_back(label); }
    void HitWith(int n) { j->push_back(label + std::to_string(n)); }
    void OnPress(bool down) override {
        if (logPointer) j->push_back(label + (down ? ":down" : ":up"));
    }
    void OnClick() override {
        if (logPointer) j->push_back(label + ":click");
    }
    std::vector<std::string>* j;
    std::string label;
    bool logPointer = false;
};
