#pragma once
// Shared by the shop, camera and UI-behaviour tests: an empty world with the toolkit,
// an empty store and the game-wide flags back at their start values.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"

class ShopTest : public ::testing::Test {
protected:
    void SetUp() override {
        static const bool registered = [] {
            Globals::Register();
            return true;
        }();
        (void)registered;
        engine::InstallUi();
        engine::World::Reset();
        engine::Log::Clear();
        engine::Prefs::DeleteAll();
        engine::Bindings::ResetStatics();
        engine::Input::SetPointer({0, 0}, false);
        engine::World::Frame(0.02);
    }
    void TearDown() override {
        engine::World::Reset();
        engine::Prefs::DeleteAll();
        engine::Bindings::ResetStatics();
    }
    // Frames of one fixed step each.
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Frame(0.02);
    }
    static void Pointer(engine::Vec2 at, bool down) {
        engine::Input::SetPointer(at, down);
        engine::World::Frame(0.02);
    }
};
