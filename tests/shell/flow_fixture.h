#pragma once
// Shared by the scene-flow tests: the whole game registered (its real scenes, templates
// and bindings) on the test services, an empty store in a scratch data folder, and every
// static back at its start value.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "app/platform_install.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "scenes/Scenes.h"
#include "shell/Globals.h"

class FlowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static const bool registered = [] {
            engine::app::InstallPlatform({true});
            RegisterGame();
            return true;
        }();
        (void)registered;
    }
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("kv_flow_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::DataFolder::Set(dir_);
        Clean();
        engine::Random::Seed(7);
    }
    void TearDown() override {
        Clean();
        // Device facts outlive resets; put the test device back as it was.
        engine::Services::Test() = engine::TestDevice{};
        engine::Services::ApplyTestDevice();
        std::filesystem::remove_all(dir_);
    }
    static void Clean() {
        engine::World::Reset();
        engine::Prefs::ResetForTests();
        engine::Prefs::DeleteAll();
        engine::Bindings::ResetStatics();
        engine::Input::SetPointer({0, 0}, false);
        engine::Log::Clear();
    }

    // Frames of 1/60 s; at time scale 0 they still pass for unscaled waits and tweens.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::World::Frame(1.0 / 60);
    }
    static void Seconds(double s) { Frames(static_cast<int>(s * 60 + 0.5)); }
    // Frames until the condition holds (at most `limit` seconds); false if it never did.
    template <class F>
    static bool FramesUntil(F done, double limit = 20) {
        for (int i = 0; i < static_cast<int>(limit * 60); ++i) {
            if (done()) return true;
            engine::World::Frame(1.0 / 60);
        }
        return done();
    }
    // Loads a scene now and runs to its first fixed step.
    static void Scene(const char* name) {
        engine::World::LoadSceneNow(name);
        engine::World::RunToFixedStep();
    }
    // Any object of that name (or "name/child/..." path), shown or not.
    static engine::Object* Any(const std::string& name) {
        const auto slash = name.find('/');
        const std::string first = name.substr(0, slash);
        for (engine::Object* o : engine::World::Objects()) {
            if (o->name != first || o->IsDestroying()) continue;
            if (slash == std::string::npos) return o;
            if (engine::Object* found = o->FindPath(name.substr(slash + 1))) return found;
        }
        return nullptr;
    }
    static bool Shown(const std::string& name) {
        engine::Object* o = Any(name);
        return o && o->activeInHierarchy();
    }
    template <class T>
    static T* Comp(const std::string& name) {
        engine::Object* o = Any(name);
        return o ? o->GetComponent<T>() : nullptr;
    }
    static std::string TextOf(const std::string& name) {
        auto* t = Comp<engine::TextWidget>(name);
        return t ? t->text.str() : "<no text " + name + ">";
    }
    // A real tap through hit testing at the centre of the object's collider.
    static void Tap(const std::string& name) {
        engine::Object* o = Any(name);
        ASSERT_NE(o, nullptr) << name;
        auto* c = o->GetComponent<engine::BoxCollider>();
        ASSERT_NE(c, nullptr) << name;
        engine::Rect r = c->CanvasRect();
        engine::Vec2 at{r.x + r.w / 2, r.y + r.h / 2};
        engine::Input::SetPointer(at, true);
        engine::World::Frame(1.0 / 60);
        engine::Input::SetPointer(at, false);
        engine::World::Frame(1.0 / 60);
    }
    static int Pref(const char* key, int def = -999) { return engine::Prefs::GetInt(key, def); }

    std::filesystem::path dir_;
};
