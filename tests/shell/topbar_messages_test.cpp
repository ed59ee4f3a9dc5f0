/*
 * Checks the short floating messages that ScreenMessageCtrl puts on screen. Most are created under
 * messagePanel_GO, a shop message under the button it belongs to, and each removes itself after a
 * while even when game time stands still. Messages about an object in the room carry a
 * SnapToSceneGO, which moves them over their target again in each frame. The tests find messages
 * by object name or by child index, so names and order of creation matter.
 */
#include <string>

#include "platform/core/time.h"
#include "platform/ui/markup.h"
#include "shell/ScreenMessageCtrl.h"
#include "topbar_fixture.h"

namespace {

// Adds a message panel below the UI root and a controller that points to it. Without that link the
// controller shows nothing.
class TopBarMessagesTest : public TopBarTest {
protected:
    void SetUp() override {
        TopBarTest::SetUp();
        panel = engine::World::CreateObject("messagePanel_GO", ui);
        ctrl = engine::World::CreateObject("ScreenMessageCtrl")->AddComponent<ScreenMessageCtrl>();
        ctrl->messagePanel_GO = panel;
    }
    // Messages carry the name of their template, so a count of zero means that all messages of
    // that kind are gone.
    int Count(const char* name) const { return static_cast<int>(engine::World::FindAllNamed(name).size()); }
    // Real seconds of frames.
    static void Seconds(double s) {
        // Rounds up to whole frames of 0.02: 0.85 seconds take 43 frames, or 0.86 seconds.
        for (double t = 0; t < s; t += 0.02) engine::World::Frame(0.02);
    }
    Object* panel = nullptr;
    ScreenMessageCtrl* ctrl = nullptr;
};

TEST_F(TopBarMessagesTest, EveryTemplateEndsItsOwnLifeEvenOnAPausedGame) {
    // The button and the pot have to exist before the calls, as they serve as parent of the shop
    // message and as target of the snapped ones.
    Object* button = engine::MakeSprite(ui, "BuyBtn", "ButtonYellow", {0, 0}, {200, 90})->gameObject();
    Object* pot = engine::World::CreateObject("Pot");
    ctrl->CreateMessage("plain");
    ctrl->CreateMessage("coloured", {1, 0, 0, 1});
    ctrl->CreateMessageDollarIcon("+$5", {1, 1, 1, 1});
    ctrl->CreateMessageReputIcon("+2", true);
    ctrl->CreateShopBtnMessage("$10", button, {1, 1, 1, 1}, 4);
    ctrl->CreateHarvestWeedMessage("+12", pot);
    ctrl->CreateSmellAddedMessage("+3", pot);
    ctrl->CreateSettableSpr2DMsg("+1", pot, "Cookie3");
    const char* names[] = {"messageLblPrefab",          "messageDollarLblPrefab", "messageReputLblPrefab",
                           "ShopMessageLabel",          "harvestWeedMsgPrefab",   "smellAddedMsgPrefab",
                           "createSettableSpr2DMsgPref"};
    // The plain and the coloured message share one template, hence two objects of this name.
    EXPECT_EQ(Count("messageLblPrefab"), 2);
    for (const char* n : names) EXPECT_GE(Count(n), 1) << n;
    // Game time is stopped only after the messages exist, so their whole life runs on real time;
    // one that waited for scaled time would still be there after 2.5 seconds.
    engine::Time::SetTimeScale(0);
    Seconds(2.5);
    // The time scale is global and this fixture does not set it, so it is put back before the test
    // ends.
    engine::Time::SetTimeScale(1);
    for (const char* n : names) EXPECT_EQ(Count(n), 0) << n;
    EXPECT_EQ(panel->childCount(), 0);
    // The shop message hangs below the button and not the panel, so both parents are checked for
    // leftovers.
    EXPECT_EQ(button->childCount(), 0);
}

TEST_F(TopBarMessagesTest, ReputationIconAndColourFollowTheSign) {
    ctrl->CreateMessageReputIcon("+2", true);
    ctrl->CreateMessageReputIcon("-1", false);
    // Stops the test here if a message is missing, because the children are used below without a
    // check. They come in order of creation.
    ASSERT_EQ(panel->childCount(), 2);
    Object* plus = panel->GetChild(0);
    Object* minus = panel->GetChild(1);
    EXPECT_EQ(plus->GetComponent<engine::UILabel>()->text, "+2");
    EXPECT_TRUE(plus->FindChild("PositiveIcon")->activeSelf());
    EXPECT_FALSE(plus->FindChild("NegativeIcon")->activeSelf());
    EXPECT_EQ(engine::ColorToHex(plus->GetComponent<engine::UILabel>()->color), "FFEB04FF");
    EXPECT_FALSE(minus->FindChild("PositiveIcon")->activeSelf());
    EXPECT_TRUE(minus->FindChild("NegativeIcon")->activeSelf());
    EXPECT_EQ(engine::ColorToHex(minus->GetComponent<engine::UILabel>()->color), "FF7324FF");
}

TEST_F(TopBarMessagesTest, ShopButtonMessageLiftsThirtyUnitsInTheButtonsSpaceOneDepthAbove) {
    Object* row = engine::World::CreateObject("Row", ui);
    // The label's depth of 7 and its place at y -12 are the inputs for the numbers below: depth 7
    // + 1 = 8, and an end point at -12 + 30 = 18.
    auto* price = engine::MakeLabel(row, "PriceLbl", "$25", {40, -12}, {200, 60}, 28, 7);
    Object* priceObj = price->gameObject();
    ctrl->CreateShopBtnMessage(price->text, priceObj, {1, 1, 1, 1}, price->depth + 1);
    ctrl->CreateShopBtnMessage(price->text, priceObj, {1, 1, 1, 1}, price->depth + 1);
    // Two buys, two independent messages, both named like the template.
    ASSERT_EQ(priceObj->childCount(), 2);
    Object* msg = priceObj->GetChild(0);
    EXPECT_EQ(msg->name, "ShopMessageLabel");
    EXPECT_NE(msg, priceObj->GetChild(1));
    auto* path = msg->GetComponent<engine::TweenPosition>();
    // The path starts at the button's own local position, although the message is the button's
    // child.
    EXPECT_EQ(path->from, (engine::Vec3{40, -12, 0}));
    EXPECT_EQ(path->to, (engine::Vec3{40, 18, 0}));
    auto* lbl = msg->GetComponent<engine::UILabel>();
    EXPECT_EQ(lbl->text, "$25");
    EXPECT_EQ(lbl->depth, 8);
    EXPECT_EQ(msg->layer, engine::Layer::UI);
    // By now the upward movement has ended but the message still exists; a much longer wait would
    // outlast it and leave msg dangling.
    Seconds(0.85);
    EXPECT_EQ(msg->localPosition, (engine::Vec3{40, 18, 0}));
}

TEST_F(TopBarMessagesTest, SnappedMessagesFollowTheirTarget) {
    Object* pot = engine::World::CreateObject("Pot");
    pot->localPosition = {3, -2, 0};
    ctrl->CreateHarvestWeedMessage("+12 Sour Diesel", pot);
    Object* msg = panel->GetChild(0);
    EXPECT_EQ(msg->GetChild(0)->GetComponent<engine::UILabel>()->text, "+12 Sour Diesel");
    // Following happens in the frame, so the position is only compared after a step.
    Steps(1);
    const engine::Vec3 over = engine::UITools::WorldToLocal(msg, pot->position());
    EXPECT_NEAR(msg->localPosition.x, over.x, 0.01);
    EXPECT_NEAR(msg->localPosition.y, over.y, 0.01);

    // The camera pans: the message slides with the room.
    Object* cam = engine::World::FindWithTag("MainCamera");
    // With the camera moved from x 0 to 2, the pot at x 3 appears only 1 to the right of the
    // centre instead of 3. The message must move left, and its height must not change.
    cam->localPosition.x = 2;
    Steps(1);
    EXPECT_NEAR(msg->localPosition.x, engine::UITools::WorldToLocal(msg, pot->position()).x, 0.01);
    EXPECT_LT(msg->localPosition.x, over.x);
    EXPECT_NEAR(msg->localPosition.y, over.y, 0.01);

    // A target that goes away leaves the message where it was.
    const engine::Vec3 last = msg->localPosition;
    engine::World::Destroy(pot);
    Steps(2);
    EXPECT_EQ(msg->localPosition, last);
}

TEST_F(TopBarMessagesTest, WithoutYCorrectionTheMessageKeepsItsOwnHeight) {
    Object* target = engine::World::CreateObject("Oven");
    target->localPosition = {-4, 3, 0};
    Object* msg = engine::World::CreateObject("Msg", panel);
    // The height of 55 differs from the target's, so following in y as well would be noticed.
    msg->localPosition = {0, 55, 0};
    auto* snap = msg->AddComponent<SnapToSceneGO>();
    // The component is wired by hand and y correction is left at its default. Both links have to
    // be set before the frame that stores startLocalPos and moves the message.
    snap->plaxObj_T = msg;
    snap->targetObj_T = target;
    Steps(1);
    EXPECT_EQ(snap->startLocalPos, (engine::Vec3{0, 55, 0}));
    EXPECT_NEAR(msg->localPosition.x, engine::UITools::WorldToLocal(msg, target->position()).x, 0.01);
    EXPECT_FLOAT_EQ(msg->localPosition.y, 55);
    EXPECT_FLOAT_EQ(msg->localPosition.z, 0);
}

TEST_F(TopBarMessagesTest, PictureMessageAndMissingPanel) {
    Object* oven = engine::World::CreateObject("Oven");
    ctrl->CreateSettableSpr2DMsg("+1", oven, "Cookie3");
    Object* msg = panel->GetChild(0);
    Object* lbl = msg->FindChild("MsgLbl");
    // The picture is a child of the label, so a missing label has to stop the test before it is
    // followed.
    ASSERT_TRUE(lbl);
    EXPECT_EQ(lbl->GetComponent<engine::UILabel>()->text, "+1");
    EXPECT_EQ(lbl->FindChild("Img")->GetComponent<engine::UI2DSprite>()->spriteName, "Cookie3");
    EXPECT_EQ(msg->GetComponent<SnapToSceneGO>()->targetObj_T.Get(), oven);

    // Without its panel the service shows nothing and does not fail.
    ctrl->messagePanel_GO.Reset();
    ctrl->CreateMessage("nowhere");
    // Passes a null button as well, so this call has neither a panel nor a parent to attach to and
    // must still return quietly.
    ctrl->CreateShopBtnMessage("$1", nullptr, {1, 1, 1, 1}, 0);
    EXPECT_EQ(Count("messageLblPrefab"), 0);
}

}  // namespace
