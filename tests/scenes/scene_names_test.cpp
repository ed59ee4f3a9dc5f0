// Builds every scene headless and checks that the objects the game's code looks up by
// name, path and tag are there.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "app/platform_install.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "scenes/Scenes.h"
#include "shell/Globals.h"

using engine::Object;
using engine::World;

namespace {

// Any object with this name or path, active or not.
Object* FindAny(const std::string& path) {
    auto slash = path.find('/');
    std::string first = path.substr(0, slash);
    for (Object* o : World::Objects()) {
        if (o->name != first) continue;
        if (slash == std::string::npos) return o;
        if (Object* found = o->FindPath(path.substr(slash + 1))) return found;
    }
    return nullptr;
}

class SceneNames : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        static bool registered = false;
        if (!registered) {
            engine::app::InstallPlatform({true});
            RegisterGame();
            registered = true;
        }
    }
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() / ("kv_scenes_" + std::to_string(::getpid()));
        std::filesystem::remove_all(dir_);
        std::filesystem::create_directories(dir_);
        engine::DataFolder::Set(dir_);
        engine::Prefs::ResetForTests();
        World::Reset();
        engine::Bindings::ResetStatics();
    }
    void TearDown() override {
        World::Reset();
        engine::Bindings::ResetStatics();
        engine::Prefs::ResetForTests();
        std::filesystem::remove_all(dir_);
    }
    std::filesystem::path dir_;
};

// The names each scene must hold (objects found through their fields are named after them).
const std::map<std::string, std::vector<std::string>>& Expected() {
    static const std::map<std::string, std::vector<std::string>> names{
        {"Loader", {"RemoteValuesHolder", "RSManager"}},
        {"Map", {}},
        {"District1",
         {"InfoClickManager",
          "UIAtlasesHolder",
          "Main Camera",
          "UI Root",
          "StartSceneManager",
          "XMLSerializer",
          "Pots1",
          "Pots2",
          "Pots3",
          "Pots4",
          "Pots5",
          "PotPlace1",
          "PotPlace5",
          "Lamp0",
          "Lamp4",
          "NewsPaper",
          "Phone",
          "NewspaperPanel/Quest1",
          "NewspaperPanel/Quest8",
          "ScreenMessageCtrl",
          "SelectPanelManager",
          "RepairManager",
          "Review",
          "Icons",
          "sceneGO",
          "MapBtn"}},
        {"District2",
         {"InfoClickManager", "Pots1", "NewsPaper", "Phone", "NewspaperPanel/Quest8", "ScreenMessageCtrl",
          "SelectPanelManager", "RepairManager", "Review"}},
        {"District3",
         {"Main Camera", "UI Root", "ScreenMessageCtrl", "SelectPanelManager", "Review", "MapBtn"}},
        {"District4", {"Main Camera", "UI Root", "SelectPanelManager", "MapBtn"}},
        {"District5", {"Main Camera", "UI Root", "SelectPanelManager", "MapBtn"}},
    };
    return names;
}

}  // namespace

TEST_F(SceneNames, EveryRegisteredSceneBuildsAndHoldsTheNamesTheCodeLooksUp) {
    // Other tests of this binary register scenes of their own; the game's come in build
    // order among them.
    const std::vector<std::string> buildOrder{"Loader",    "Map",       "District1", "District2",
                                              "District3", "District4", "District5"};
    std::vector<std::string> order;
    for (const auto& name : World::SceneNames())
        if (std::find(buildOrder.begin(), buildOrder.end(), name) != buildOrder.end()) order.push_back(name);
    EXPECT_EQ(order, buildOrder);

    for (const auto& scene : buildOrder) {
        World::Reset();
        engine::Bindings::ResetStatics();
        if (scene.rfind("District", 0) == 0) Globals::curDistrictNum = scene.back() - '0';
        World::LoadSceneNow(scene);
        World::RunToFixedStep();
        for (int i = 0; i < 30; ++i) World::Frame(1.0 / 60);
        auto it = Expected().find(scene);
        if (it == Expected().end()) continue;
        for (const auto& name : it->second) EXPECT_NE(FindAny(name), nullptr) << scene << " lacks " << name;
        // What the code finds by tag: texts removed when a panel opens, the pot panel slot
        // that blocks panning, and the room camera.
        if (scene.rfind("District", 0) == 0) {
            bool destroyText = false, powerUi = false, mainCamera = false;
            for (Object* o : World::Objects()) {
                destroyText |= o->tag == "destroytext";
                powerUi |= o->tag == "PowerUI";
                mainCamera |= o->tag == "MainCamera";
            }
            EXPECT_TRUE(mainCamera) << scene;
            EXPECT_TRUE(destroyText) << scene << " has no object tagged destroytext";
            EXPECT_TRUE(powerUi) << scene << " has no object tagged PowerUI";
        }
    }
}
