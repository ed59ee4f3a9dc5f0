// The room camera: dragging and its refusals, the bounds, the runs to the door, the HUD
// buttons' fading, the saved x, and the two kinds of glide.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

#include "platform/input/camera.h"
#include "shell/MoveCamToTarget.h"
#include "shell/Pan.h"
#include "shell/SmoothFollow2D.h"
#include "shop_fixture.h"

using engine::Object;
using engine::World;

namespace {

// Puts the three scripts that move the camera, Pan, SmoothFollow2D and MoveCamToTarget, on one
// object, so a test can see how they act on the same x. The hidden shop and the two HUD buttons
// are what Pan needs wired to it.
class CameraTest : public ShopTest {
protected:
    void SetUp() override {
        ShopTest::SetUp();
        Object* root = engine::MakeUiRoot()->gameObject();
        shop = World::CreateObject("Shop", root);
        // The shop must start hidden: while it is shown, Pan refuses drags and leaves the bounds
        // unapplied, and most results here would change.
        shop->SetActive(false);
        toDoor = engine::MakeButton(root, "ToDoor", "ButtonYellow", {-800, 0}, {120, 120}, nullptr, "");
        toTable = engine::MakeButton(root, "ToTable", "ButtonYellow", {800, 0}, {120, 120}, nullptr, "");
        cam = World::CreateObject("Main Camera");
        cam->tag = "MainCamera";
        cam->localPosition = {0, 0, -10};
        cam->AddComponent<engine::Camera>();
        follow = cam->AddComponent<SmoothFollow2D>();
        pan = cam->AddComponent<Pan>();
        pan->newShopSceneGO = shop;
        pan->smoothFollow2D = follow;
        pan->moveToDoorBtn = toDoor->gameObject();
        pan->moveToTableBtn = toTable->gameObject();
        cam->AddComponent<MoveCamToTarget>();
        // Pan replaces x with the saved one when it starts, or with 0 if none is saved. This step
        // gets that over with, so that a later SetX is not overwritten.
        Steps(1);
    }
    float X() const { return cam->localPosition.x; }
    void SetX(float x) { cam->localPosition.x = x; }
    // A press at x1, a move to x2 and a release, at mid height.
    void Drag(float x1, float x2) {
        // Pointer runs a frame per call, so the press, the move and the release are seen one after
        // another, and the distance dragged is the change between the first two.
        Pointer({x1, 540}, true);
        Pointer({x2, 540}, true);
        Pointer({x2, 540}, false);
    }
    // The name matters as well as the place: SmoothFollow2D takes its rate from the target's name.
    Object* Target(const std::string& name, float x) {
        Object* t = World::CreateObject(name);
        t->localPosition = {x, 0, 0};
        return t;
    }
    Object* shop = nullptr;
    Object* cam = nullptr;
    engine::UIButton* toDoor = nullptr;
    engine::UIButton* toTable = nullptr;
    SmoothFollow2D* follow = nullptr;
    Pan* pan = nullptr;
};

TEST_F(CameraTest, DragMovesTheCameraWithThePointer) {
    SetX(-10);
    // The camera moves by pixels times sensitivity divided by 100, with the sign of the pointer's
    // move: -300 pixels give -3 units, and at sensitivity 2 the last drag's -100 pixels give -2.
    Drag(1000, 700);  // 300 pixels to the left
    EXPECT_FLOAT_EQ(X(), -13);
    Drag(700, 900);
    EXPECT_FLOAT_EQ(X(), -11);
    pan->mouseSensitivity = 2;
    Drag(900, 800);
    EXPECT_FLOAT_EQ(X(), -13);
}

TEST_F(CameraTest, DragIsRefusedWhileAnythingHoldsTheRoom) {
    struct Case {
        const char* what;
        std::function<void()> hold;
    };
    const Case cases[] = {
        {"panel", [] { Globals::PlaxOpened = true; }},
        {"freeze", [] { Globals::FreezeCam = 1; }},
        {"power panel", [] { Globals::PowerUIOn = 1; }},
        {"seeds panel", [] { Globals::SeedsUIOn = 1; }},
        {"record options", [] { Globals::RecordUIOn = 1; }},
        {"PowerUI object", [] { World::CreateObject("PowerMenu")->tag = "PowerUI"; }},
        {"shop shown", [this] { shop->SetActive(true); }},
    };
    for (const Case& c : cases) {
        // A new set-up for each row clears the previous hold, so one reason can't hide that the
        // next has no effect. The shop row reads the member when it is called and so gets the new
        // shop.
        SetUp();
        SetX(-10);
        c.hold();
        // Unhindered, this drag would end at -15, well inside the bounds, so an unchanged x can
        // only come from the refusal.
        Drag(1000, 500);
        EXPECT_FLOAT_EQ(X(), -10) << c.what;
    }
}

TEST_F(CameraTest, BoundsStopAtTheDoorAndTheTableAndEndGlides) {
    SetX(-33);
    Globals::SmoothMove = true;
    Globals::moveToTarget = true;
    follow->moveCameraToDoor = true;
    // The target lies beyond the left bound of -34, so the glide could never arrive by itself; it
    // has to be ended together with its flags.
    follow->target = Target("Door", -40);
    Drag(1000, 800);  // would reach -35
    EXPECT_FLOAT_EQ(X(), -34);
    EXPECT_FALSE(Globals::SmoothMove);
    EXPECT_FALSE(Globals::moveToTarget);
    EXPECT_FALSE(follow->moveCameraToDoor);

    SetX(-1);
    pan->moveToShield = true;
    // 500 pixels to the right would give -1 + 5 = 4, so x is cut to the right bound at 0 and the
    // run to the shield ends.
    Drag(500, 1000);
    EXPECT_FLOAT_EQ(X(), 0);
    EXPECT_FALSE(pan->moveToShield);

    // While shopping the bounds are not applied either.
    shop->SetActive(true);
    SetX(-40);
    Steps(2);
    EXPECT_FLOAT_EQ(X(), -40);
}

TEST_F(CameraTest, VisitorAndShieldRunsMoveAtTheirSpeeds) {
    SetX(-10);
    Globals::ShowCharacter = 1;
    Steps(1);  // 100 units a second for 0.02 s
    EXPECT_FLOAT_EQ(X(), -12);
    // Twenty more steps of 2 units would reach -52; the left bound holds the camera at -34.
    Steps(20);
    EXPECT_FLOAT_EQ(X(), -34);
    // Cleared by hand, or the run to the left would work against the shield run that follows.
    Globals::ShowCharacter = 0;

    SetX(-10);
    pan->moveToShield = true;
    Steps(1);  // 50 a second toward x = 2.64
    EXPECT_FLOAT_EQ(X(), -9);
    Steps(20);
    EXPECT_FLOAT_EQ(X(), 0);  // the right bound ends the run
    EXPECT_FALSE(pan->moveToShield);
}

TEST_F(CameraTest, HudButtonsFadeNearTheEnds) {
    struct Case {
        float x, door, table;
    };
    // Both alphas change by 0.03 per unit and are cut to the range 0 to 1. The door's counts from
    // -34, so x = -20 gives 14 * 0.03 = 0.42; the table's counts from 0, so it gives 20 * 0.03 =
    // 0.6. At x = 0 the door's 1.02 becomes 1.
    for (const Case c : {Case{-20, 0.42f, 0.6f}, Case{-30, 0.12f, 0.9f}, Case{0, 1, 0}, Case{-34, 0, 1}}) {
        SetX(c.x);
        Steps(1);
        auto* doorSprite = toDoor->gameObject()->GetComponent<engine::UISprite>();
        auto* tableSprite = toTable->gameObject()->GetComponent<engine::UISprite>();
        EXPECT_NEAR(doorSprite->color.a, c.door, 1e-5) << c.x;
        EXPECT_NEAR(tableSprite->color.a, c.table, 1e-5) << c.x;
        // A button too faint to see must not take presses: below alpha 0.2 it is disabled. At x =
        // -30 the door's 0.12 is off while the table's 0.9 stays on.
        EXPECT_EQ(toDoor->isEnabled, c.door >= 0.2f) << c.x;
        EXPECT_EQ(toTable->isEnabled, c.table >= 0.2f) << c.x;
        EXPECT_EQ(doorSprite->color.r, 1.0f);  // colour kept, alpha only
    }
}

// The fade keeps where it found a button's first widget: it must follow an alpha set from
// outside, a button swapped for another, and a first widget removed from the button.
TEST_F(CameraTest, HudFadeFollowsItsButtonsAndTheirWidgets) {
    SetX(-20);  // door 0.42, table 0.6
    Steps(1);
    auto* doorSprite = toDoor->gameObject()->GetComponent<engine::UISprite>();
    // The camera doesn't move between these two steps, so the fade can't skip its work just
    // because x is unchanged; it has to restore both the alpha and the enabled state.
    doorSprite->color.a = 1;
    toDoor->isEnabled = false;
    Steps(1);
    EXPECT_NEAR(doorSprite->color.a, 0.42f, 1e-5);
    EXPECT_TRUE(toDoor->isEnabled);

    Object* root = toDoor->gameObject()->parent();
    auto* other = engine::MakeButton(root, "OtherDoor", "ButtonYellow", {0, 300}, {120, 120}, nullptr, "");
    pan->moveToDoorBtn = other->gameObject();
    Steps(1);
    EXPECT_NEAR(other->gameObject()->GetComponent<engine::UISprite>()->color.a, 0.42f, 1e-5);

    // Without its sprite the table button's caption is its first widget.
    Object* table = toTable->gameObject();
    engine::UILabel* caption = engine::MakeLabel(table, "Caption", ">", {0, 0});
    table->RemoveComponent(table->GetComponent<engine::UISprite>());
    caption->color.a = 1;
    Steps(2);
    EXPECT_NEAR(caption->color.a, 0.6f, 1e-5);
    // The same change again, now that the caption has been found: one step must be enough.
    caption->color.a = 1;
    Steps(1);
    EXPECT_NEAR(caption->color.a, 0.6f, 1e-5);
}

TEST_F(CameraTest, XIsSavedPerDistrictAndRestoredAtStart) {
    Globals::curDistrictNum = 2;
    SetX(-12.5f);
    pan->saveCameraPosition();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("CameraXPos_Distr2"), -12.5f);
    EXPECT_FALSE(engine::Prefs::HasKey("CameraXPos_Distr1"));
    SetX(-3);
    // Quitting the app saves the position too, without a direct call to saveCameraPosition.
    World::SendAppQuit();
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("CameraXPos_Distr2"), -3);

    struct Case {
        int district;
        float saved, expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    engine::Prefs::SetFloat("CameraXPos_Distr1", -20);
    // District 1 has a saved x, district 3 has no key, and district 2 has one that is not a
    // number. The last needs its own check, since a comparison of NaN with a bound is false and
    // would let it through.
    for (const Case c : {Case{1, -20, -20}, Case{3, 0, 0}, Case{2, nan, 0}}) {
        if (c.district == 2) engine::Prefs::SetFloat("CameraXPos_Distr2", c.saved);
        Globals::curDistrictNum = c.district;
        Object* other = World::CreateObject("Camera" + std::to_string(c.district));
        // Starting at 5 makes a result of 0 show that x was really replaced, while y must keep its
        // 1.
        other->localPosition = {5, 1, -10};
        other->AddComponent<Pan>();
        Steps(1);
        EXPECT_FLOAT_EQ(other->localPosition.x, c.expected) << c.district;
        EXPECT_FLOAT_EQ(other->localPosition.y, 1) << c.district;
    }
    EXPECT_TRUE(engine::Log::Contains("saved camera x is not a number"));
}

TEST_F(CameraTest, CreatingTheCameraFreesTheRoom) {
    Globals::FreezeCam = 1;
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    // No frame runs after this line, so the flags have to be cleared as the component is added and
    // not at its first update.
    World::CreateObject("Cam2")->AddComponent<Pan>();
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(Globals::whaitForTalk);
}

TEST_F(CameraTest, FollowGlidesAtItsRatePerTarget) {
    struct Case {
        const char* name;
        bool door, tutorial;
        float expected;  // after one fixed step from 0 toward -10
    };
    // The first two rows differ in the target's name alone, so the name chooses the rate. In the
    // tutorial row 30 % of 10 leaves 7, and 90 % of that is 6.3 more, which makes -9.3.
    const Case cases[] = {
        {"Pots3", false, false, -6},   // pots: 60 %
        {"Phone", false, false, -3},   // anything else: 30 %
        {"doorGO", true, false, -6},   // door or table: 60 %
        {"Phone", false, true, -9.3f}  // 30 %, then the tutorial's 90 % on top
    };
    for (const Case& c : cases) {
        SetUp();
        follow->target = Target(c.name, -10);
        follow->moveCameraToDoor = c.door;
        Globals::SmoothMove = true;
        Globals::isTutorial = c.tutorial;
        Globals::moveToTarget = c.tutorial;
        Steps(1);
        EXPECT_NEAR(X(), c.expected, 1e-5) << c.name;
    }
}

TEST_F(CameraTest, FollowArrivesExactlyAndTouchStopsOnlyDoorAndTableGlides) {
    follow->target = Target("Pots1", -10);
    Globals::SmoothMove = true;
    // At 60 % a step, twelve steps would still leave about 0.00017 units, more than the float
    // comparison below accepts, so the glide must set x to the target's when it ends.
    Steps(12);
    EXPECT_FALSE(Globals::SmoothMove);
    EXPECT_FLOAT_EQ(X(), -10);

    // Already there: ends at the next frame.
    Globals::SmoothMove = true;
    Steps(1);
    EXPECT_FALSE(Globals::SmoothMove);

    // A touch during a pot glide does not stop it...
    SetX(0);
    Globals::SmoothMove = true;
    Pointer({960, 540}, true);
    EXPECT_TRUE(Globals::SmoothMove);
    Pointer({960, 540}, false);
    // ...but it stops a glide to the door.
    SetX(0);
    follow->target = Target("doorGO", -34);
    follow->moveCameraToDoor = true;
    Globals::SmoothMove = true;
    Globals::moveToTarget = true;
    Pointer({960, 540}, true);
    EXPECT_FALSE(Globals::SmoothMove);
    EXPECT_FALSE(Globals::moveToTarget);
    EXPECT_FALSE(follow->moveCameraToDoor);
    // The position is taken after the touch frame and not assumed to be 0, since what matters is
    // that no later step moves the camera on.
    const float stopped = X();
    Pointer({960, 540}, false);
    Steps(3);
    EXPECT_FLOAT_EQ(X(), stopped);
}

TEST_F(CameraTest, PosterPointGlidesForHalfASecond) {
    SetX(-10);
    follow->moveToPoster = {-20, 0.5f, -9};
    Globals::SmoothMove = true;
    Steps(1);
    // One step covers 30 % of the ten units in x, while y takes the poster's height at once.
    EXPECT_NEAR(X(), -13, 1e-5);
    EXPECT_FLOAT_EQ(cam->localPosition.y, 0.5f);
    // That makes 27 steps or 0.54 s, just past the half second. The end is decided by time, and it
    // also clears the poster point.
    Steps(26);
    EXPECT_FALSE(Globals::SmoothMove);
    EXPECT_EQ(follow->moveToPoster, engine::Vec3{});
}

TEST_F(CameraTest, ConstantSpeedGlideTakesFifteenStepsForNineUnits) {
    SetX(-10);
    MoveCamToTarget::MoveCamToPos({-19, 3, 0});
    int steps = 0;
    // The flag ends the loop when the glide arrives; the limit of 100 keeps a glide that never
    // ends from hanging the test. Each step moves 0.6 units, so 9 units need 15.
    while (MoveCamToTarget::allowMove && steps < 100) {
        Steps(1);
        ++steps;
        if (steps == 1) {
            EXPECT_NEAR(X(), -10.6f, 1e-4);
        }
    }
    EXPECT_EQ(steps, 15);
    EXPECT_NEAR(X(), -19, 1e-4);
    // The target's y was 3, but this glide moves x alone.
    EXPECT_FLOAT_EQ(cam->localPosition.y, 0);

    // A touch stops it at once.
    Object* navObj = World::CreateObject("NavBtn");
    auto* nav = navObj->AddComponent<ScreenNavBtn>();
    nav->targPos = {-4, 0, -10};
    nav->MoveToTarget();
    EXPECT_FLOAT_EQ(MoveCamToTarget::xToPos, -4);
    Pointer({960, 540}, true);
    EXPECT_FALSE(MoveCamToTarget::allowMove);
    // The touch frame still makes one move of 0.6 from -19 before the glide stops.
    EXPECT_NEAR(X(), -18.4f, 1e-4);

    // A touch in a frame that runs no fixed step stops it as well.
    MoveCamToTarget::MoveCamToPos({-30, 0, 0});
    // The pointer is lifted for a frame first, so that the short frame below sees a fresh press.
    Pointer({960, 540}, false);
    engine::Input::SetPointer({960, 540}, true);
    // Frame is called directly because Pointer runs a full 0.02 s, which would bring a fixed step
    // with it.
    World::Frame(0.005);
    EXPECT_FALSE(MoveCamToTarget::allowMove);
}

}  // namespace
