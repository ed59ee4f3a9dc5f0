#pragma once
// Shared by the top-bar, level-bar, message and device-service tests: an empty world with
// the toolkit, the media and the test services, an empty store, the game-wide flags back
// at their start values, a room camera and a UI root.
#include <gtest/gtest.h>

#include <string>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/media/media.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/ScreenMessageCtrl.h"

class TopBarTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool registered = [] {
            Globals::Register();
            ScreenMessageCtrl::Register();
            return true;
        }();
        (void)registered;
        engine::InstallUi();
        engine::InstallMedia();
        engine::InstallServices(true);
        engine::World::Reset();
        engine::Log::Clear();
        engine::Prefs::DeleteAll();
        engine::Bindings::ResetStatics();
        engine::Random::Seed(1);
        Object* cam = engine::World::CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->localPosition = {0, 0, -10};
        cam->AddComponent<engine::Camera>()->orthographicSize = 5;
        ui = engine::MakeUiRoot("UI Root")->gameObject();
        engine::World::Frame(0.02);
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Prefs::DeleteAll();
        engine::Bindings::ResetStatics();
    }
    using Object = engine::Object;
    // Frames of one fixed step each.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Frame(0.02);
    }
    static int Pref(const char* key) { return engine::Prefs::GetInt(key, 0); }

    Object* ui = nullptr;
};
