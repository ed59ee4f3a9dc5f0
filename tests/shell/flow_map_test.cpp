// The city map: district unlocking, the unlock buttons, the camera glide and the district
// loads.
#include <string>

#include "flow_fixture.h"
#include "platform/input/camera.h"
#include "shell/DistrObj.h"
#include "shell/MapController.h"

using engine::Prefs;
using engine::World;

namespace {

TEST(MapDistrictNames, TwoToFiveByNumberAnythingElseDistrictOne) {
    const std::pair<int, const char*> cases[] = {{2, "District2"}, {3, "District3"}, {4, "District4"},
                                                 {5, "District5"}, {1, "District1"}, {0, "District1"},
                                                 {6, "District1"}, {-3, "District1"}};
    for (const auto& [n, scene] : cases) EXPECT_EQ(MapController::GetDistrictByNum(n), scene) << n;
}

class MapFlow : public FlowTest {
protected:
    void Open() {
        Prefs::SetInt("PolicyAgreement", 1);
        Scene("Map");
        Seconds(0.3);
        map = World::FindObjectOfType<MapController>();
        ASSERT_NE(map, nullptr);
    }
    DistrObj* Card(int n) const { return map->distrObj_Arr[static_cast<std::size_t>(n - 1)].Get(); }
    MapController* map = nullptr;
};

TEST_F(MapFlow, FreshStoreUnlocksDistrictOneAndLocksTheRest) {
    Open();
    EXPECT_EQ(Pref("District1Unlocked"), 1);
    EXPECT_FALSE(Shown("Lock1"));
    for (int n = 2; n <= 5; ++n) EXPECT_TRUE(Shown("Lock" + std::to_string(n))) << n;
    // The pointer hint shows on the first visit only.
    EXPECT_TRUE(Shown("handContainer"));
    EXPECT_EQ(Pref("IsFirstHandShowed"), 1);
    Clean();
    Prefs::SetInt("IsFirstHandShowed", 1);
    Open();
    EXPECT_FALSE(Shown("handContainer"));
}

TEST_F(MapFlow, UnlockButtonsFollowCashAndLevel) {
    struct Case {
        int level, cash;
        const char* label;
        bool enabled;
    };
    const Case cases[] = {{9, 20000, "Locked", false},
                          {10, 9999, "Buy 10000$", false},
                          {10, 10000, "Buy 10000$", true},
                          {25, 0, "Buy 10000$", false}};
    Open();
    for (const Case& c : cases) {
        Prefs::SetInt("Level", c.level);
        Prefs::SetInt("Cash", c.cash);
        Seconds(0.3);
        for (int n = 2; n <= 5; ++n) {
            SCOPED_TRACE("level " + std::to_string(c.level) + " cash " + std::to_string(c.cash) +
                         " district " + std::to_string(n));
            EXPECT_EQ(Card(n)->myUnlockLbltBtn->text, c.label);
            EXPECT_EQ(Card(n)->myUnlockDistrictBtn->isEnabled, c.enabled);
        }
        EXPECT_EQ(TextOf("moneyLbl"), std::to_string(c.cash));
    }
}

TEST_F(MapFlow, BuyingDistrictTwoAtExactlyItsPriceThenEnteringIt) {
    Prefs::SetInt("Level", 10);
    Prefs::SetInt("Cash", 10000);
    Open();
    Tap("DistrictCard2");
    EXPECT_TRUE(Shown("darkFadeBgPanel"));
    EXPECT_TRUE(Shown("DistrictCard2/myUnlockDistrictBtn"));
    EXPECT_TRUE(Shown("DistrictCard2/needLvlLabelGO"));
    EXPECT_EQ(map->lastClickedDistrBtn, 1);
    Seconds(0.3);
    Tap("DistrictCard2/myUnlockDistrictBtn");
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(Pref("District2Unlocked"), 1);
    EXPECT_FALSE(Shown("Lock2"));
    EXPECT_FALSE(Shown("darkFadeBgPanel"));
    EXPECT_FALSE(Shown("DistrictCard2/myUnlockDistrictBtn"));
    EXPECT_EQ(World::ActiveSceneName(), "Map");

    Tap("DistrictCard2");
    EXPECT_TRUE(Shown("loaderScreenGO"));
    EXPECT_EQ(Globals::curDistrictNum, 2);
    EXPECT_TRUE(engine::Log::Contains("LoadDistrictSceneByNum: 2"));
    // A second card while the load is pending changes nothing.
    map->LoadDistrict_1();
    EXPECT_EQ(Globals::curDistrictNum, 2);
    EXPECT_TRUE(FramesUntil([] { return World::ActiveSceneName() != "Map"; }));
    EXPECT_EQ(World::ActiveSceneName(), "District2");
    EXPECT_EQ(Globals::curDistrictNum, 2);
}

TEST_F(MapFlow, UnlockWithoutCashOrLevelChangesNothing) {
    Open();
    for (auto [level, cash] : {std::pair{9, 50000}, std::pair{10, 9999}}) {
        Prefs::SetInt("Level", level);
        Prefs::SetInt("Cash", cash);
        map->ShowDistrMenu(2);
        map->UnlockDistr3Btn();
        EXPECT_FALSE(Prefs::HasKey("District3Unlocked"));
        EXPECT_EQ(Pref("Cash"), cash);
        EXPECT_TRUE(Shown("darkFadeBgPanel"));
        map->HideDarkBgPanel();
    }
    // A card index outside the five is refused without harm.
    map->ShowDistrMenu(5);
    map->ShowDistrMenu(-1);
    EXPECT_FALSE(Shown("darkFadeBgPanel"));
}

TEST_F(MapFlow, TheCardComesForwardAboveTheOverlayAndGoesBack) {
    Open();
    engine::Object* container = map->districtContainersGO_Arr[3].Get();
    auto* frame = Comp<engine::SpriteRenderer>("DistrictCard4");
    const int rowOrder = frame->sortingOrder;
    map->ShowDistrMenu(3);
    EXPECT_EQ(container->parent(), map->darkFadeBgPanel.Get());
    EXPECT_GT(frame->sortingOrder, Comp<engine::SpriteRenderer>("darkFadeBgPanel")->sortingOrder);
    // Its idle animation stands at its start.
    EXPECT_FALSE(Card(4)->myTP->enabled);
    EXPECT_EQ(Card(4)->gameObject()->localPosition.y, 0.0f);
    // A tap on the overlay away from the card.
    engine::Input::SetPointer({300, 900}, true);
    Frames(1);
    engine::Input::SetPointer({300, 900}, false);
    Frames(1);
    EXPECT_EQ(container->parent(), map->bgPanel.Get());
    EXPECT_EQ(frame->sortingOrder, rowOrder);
    EXPECT_TRUE(Card(4)->myTP->enabled);
    EXPECT_EQ(map->lastClickedDistrBtn, 0);
}

TEST_F(MapFlow, CameraStartsOnTheLeftEdgeAndItsGlideStopsAtEitherEdge) {
    Open();
    engine::Camera* cam = map->gameCam.Get();
    auto left = [cam] { return cam->ViewportToWorldPoint({0, 0.5f, 0}).x; };
    auto right = [cam] { return cam->ViewportToWorldPoint({1, 0.5f, 0}).x; };
    EXPECT_NEAR(left(), map->minBgRect.x, 1e-4);

    map->MoveCamToDistrictPos({100, 0});
    EXPECT_TRUE(FramesUntil([this] { return !map->allowMove; }, 5));
    EXPECT_NEAR(right(), map->maxBgRect.x, 1e-4);

    map->MoveCamToDistrictPos({-100, 0});
    EXPECT_TRUE(FramesUntil([this] { return !map->allowMove; }, 5));
    EXPECT_NEAR(left(), map->minBgRect.x, 1e-4);
}

}  // namespace
