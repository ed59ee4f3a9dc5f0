// What the screens tell the player: where they are, their level, which button is the
// main one, and a loading screen that hides the room being built.
#include <set>
#include <string>
#include <vector>

#include "../shell/flow_fixture.h"
#include "platform/media/sprite_library.h"
#include "platform/ui/layout_check.h"
#include "shell/MapController.h"
#include "shell/QeltGDPR.h"

using engine::Prefs;
using engine::World;

namespace {

class ScreensContent : public FlowTest {
protected:
    // A missing widget gives a text that names it, so the comparison fails with a readable message
    // instead of reading through a null pointer.
    static std::string SpriteOf(const std::string& name) {
        auto* s = Comp<engine::SpriteWidget>(name);
        return s ? s->spriteName : "<no sprite " + name + ">";
    }
    // Enters as a continued game with the consent already given. The settings come before the
    // scene, which reads them while it is built.
    static void Enter(int district) {
        Prefs::SetInt("PolicyAgreement", 1);
        Prefs::SetInt("FirstPlay", 1);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
    }
};

TEST_F(ScreensContent, AgreeIsTheMainButtonAndDisagreeAPlainOne) {
    Scene("Loader");
    Seconds(0.1);
    // Both layouts are looked up by their path, whichever of them the screen's orientation shows.
    for (const char* layout : {"agreementPopupLandscape", "agreementPopupPortrait"}) {
        EXPECT_EQ(SpriteOf(std::string(layout) + "/AgreeBtn"), "ButtonYellow") << layout;
        EXPECT_EQ(SpriteOf(std::string(layout) + "/DisagreeBtn"), "ButtonGrey") << layout;
    }
}

TEST_F(ScreensContent, TheMapShowsThePlayersLevelAndEachCardItsDistrict) {
    Prefs::SetInt("PolicyAgreement", 1);
    Prefs::SetInt("Level", 7);
    Scene("Map");
    Seconds(1);
    EXPECT_TRUE(Shown("MapLevelLbl"));
    EXPECT_EQ(TextOf("MapLevelLbl"), "Level 7");
    // A locked card brought forward tells its name, its level and its price.
    Tap("DistrictCard3");
    Seconds(0.5);
    EXPECT_TRUE(Shown("DistrictCard3/distrNameLblGO"));
    EXPECT_EQ(TextOf("DistrictCard3/distrNameLblGO"), "Bakers' Row");
    EXPECT_TRUE(Shown("DistrictCard3/needLvlLabelGO"));
    EXPECT_NE(TextOf("DistrictCard3/needLvlLabelGO").find("required"), std::string::npos);
    EXPECT_TRUE(Shown("Lock3"));
}

TEST_F(ScreensContent, EachCardInTheRowShowsItsNameAndALockedOneItsLevelAndPrice) {
    const char* names[] = {"Old Town", "Riverside", "Bakers' Row", "Harbour", "Green Hills"};
    Prefs::SetInt("PolicyAgreement", 1);
    // District 1 is open without a key and district 4 through this one, which leaves 2, 3 and 5
    // locked.
    Prefs::SetInt("District4Unlocked", 1);
    Scene("Map");
    Seconds(1);
    for (int d = 1; d <= 5; ++d) {
        const std::string n = std::to_string(d);
        EXPECT_TRUE(Shown("RowName" + n)) << d;
        EXPECT_EQ(TextOf("RowName" + n), names[d - 1]);
        const bool locked = d != 1 && d != 4;
        EXPECT_EQ(Shown("RowPrice" + n), locked) << d;
        if (locked) {
            // The escape is the middle dot between level and price, the same line for each locked
            // card.
            EXPECT_EQ(TextOf("RowPrice" + n), "Level 10 \u00b7 10000$");
        }
    }
    // Bought, a card loses its price line with its padlock.
    Prefs::SetInt("Level", 10);
    Prefs::SetInt("Cash", 10000);
    Tap("DistrictCard2");
    Seconds(0.5);
    Tap("DistrictCard2/myUnlockDistrictBtn");
    Seconds(0.5);
    EXPECT_FALSE(Shown("RowPrice2"));
    EXPECT_TRUE(Shown("RowName2"));
}

TEST_F(ScreensContent, EachRoomNamesItsDistrictAndItsStrongboxReadsAsTheStrongbox) {
    const char* names[] = {"Old Town", "Riverside", "Bakers' Row", "Harbour", "Green Hills"};
    for (int d = 1; d <= 5; ++d) {
        Prefs::SetInt("SafeLevel", 5);
        Enter(d);
        // sceneGO shows once the loading screen is done; the room's labels are read only after
        // that.
        ASSERT_TRUE(FramesUntil([] { return Shown("sceneGO"); }, 8)) << d;
        EXPECT_EQ(TextOf("DistrictNameLbl"), "District " + std::to_string(d) + " - " + names[d - 1]);
        EXPECT_TRUE(Shown("DistrictNameLbl"));
        EXPECT_TRUE(Shown("LevelBarFrame")) << d;
        Seconds(1);
        // District 3 has its strongbox label under another name, though the text is the same.
        const char* safeLabel = d == 3 ? "safeLevelLbl" : "SafeLevel";
        EXPECT_EQ(TextOf(safeLabel), "Safe 5") << d;
    }
}

TEST_F(ScreensContent, EachDistrictHasItsOwnPalette) {
    // The room's back wall and the tint of its windows tell the districts apart.
    std::set<std::vector<float>> walls, windows;
    for (int d = 1; d <= 5; ++d) {
        Enter(d);
        ASSERT_TRUE(FramesUntil([] { return Shown("sceneGO"); }, 8)) << d;
        auto* back = Comp<engine::SpriteRenderer>("Room/Background");
        ASSERT_NE(back, nullptr) << d;
        // The wall's colour is derived from the name of its sprite, while the windows' tint is
        // read from the widgets.
        const engine::Color wall = engine::Describe(back->spriteName).base;
        EXPECT_TRUE(walls.insert({wall.r, wall.g, wall.b}).second) << d;
        const engine::Color settings = Comp<engine::SpriteWidget>("SettingsWindow")->color;
        const engine::Color shop = Comp<engine::SpriteWidget>("ShopFrame")->color;
        // The settings window and the shop have to share one tint, so the settings colour can
        // stand for both in the set.
        EXPECT_EQ(settings, shop) << d;
        EXPECT_TRUE(windows.insert({settings.r, settings.g, settings.b}).second) << d;
    }
}

TEST_F(ScreensContent, TheRoomsLoadingScreenIsOpaque) {
    Enter(1);
    // Two frames are few enough to catch the loading screen before it gives way to the room.
    Frames(2);
    ASSERT_TRUE(Shown("loadingScreenGO"));
    // Something opaque covers the whole canvas under the loading screen's texts.
    bool covered = false;
    for (const engine::LaidOutWidget& w : engine::LayOutVisible()) {
        const engine::Object* o = w.widget->gameObject();
        // Gives null for labels and other widgets that are no sprites, which the condition below
        // then passes over.
        const auto* fill = dynamic_cast<const engine::SpriteWidget*>(w.widget);
        const bool onScreen = o && o->parent() && o->parent()->name == "loadingScreenGO";
        // Only a direct child of the loading screen counts. An empty sprite name is a plain fill,
        // which has no transparent parts of its own, and its rectangle has to reach across the
        // full 1920 by 1080 canvas.
        if (onScreen && fill && fill->spriteName.empty() && w.alpha >= 1 && w.rect.x <= 0 && w.rect.y <= 0 &&
            w.rect.w >= 1920 && w.rect.h >= 1080)
            covered = true;
    }
    EXPECT_TRUE(covered);
}

}  // namespace
