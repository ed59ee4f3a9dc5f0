/*
 * Checks how stored numbers become the labels, colours, gauges and pictures of the top bars and of
 * the pot and boost panels. A few tests call the formatting functions directly; most build a small
 * bar in a fixture, write preference keys, let Steps run the component and then read the widgets.
 * That order matters, because the components take over stored values during their step. Data also
 * flows back: negative cash is corrected in the store, and old fertiliser keys are folded into the
 * current one. Globals, the tutorial's flag and the time scale are static state, which the tests
 * set and partly restore themselves.
 */
#include <functional>
#include <string>
#include <utility>

#include "bakery/CustomersCtrl.h"
#include "growroom/PotInfo.h"
#include "platform/core/time.h"
#include "platform/media/animation.h"
#include "platform/ui/markup.h"
#include "shell/AmountsManager.h"
#include "shell/GameUITextsCtrl.h"
#include "shell/TopBarCounters.h"
#include "shell/UITextManager.h"
#include "topbar_fixture.h"
#include "tutorial/TutorialManager.h"

using engine::Prefs;

namespace {

TEST(TopBarCash, ThousandsFromTenThousandOn) {
    // Below 10000 the amount is written in full. From there it is divided by 1000 with the rest
    // dropped, so 10999 gives "10k", and 1234567 gives "1234k" with no larger unit. Negative
    // amounts pass through unchanged.
    const std::pair<int, const char*> cases[] = {{0, "0"},       {9999, "9999"},     {10000, "10k"},
                                                 {10999, "10k"}, {1234567, "1234k"}, {-3, "-3"}};
    for (auto [cash, text] : cases) EXPECT_EQ(topbar::CashText(cash), text) << cash;
}

TEST(TopBarPolice, ColourBands) {
    // The values sit on both sides of each edge: up to 7 green, 8 to 14 yellow, from 15 red. This
    // green is 3DB227, while the licence gauge below uses 3DB326, so the two cannot share one
    // constant.
    const std::pair<int, const char*> cases[] = {{0, "3DB227FF"},  {7, "3DB227FF"},  {8, "FFEB04FF"},
                                                 {14, "FFEB04FF"}, {15, "FF0000FF"}, {40, "FF0000FF"}};
    for (auto [interest, hex] : cases)
        EXPECT_EQ(engine::ColorToHex(UITextManager::PoliceColor(interest)), hex);
}

TEST(TopBarLicense, GaugeFillAndColour) {
    struct Case {
        int license;
        float fill;
        const char* hex;
    };
    // The fill is the distance from -1 divided by 3 and capped at 1: licence 1 is 2 away and gives
    // 2/3, -2 is 1 away and gives 1/3, and -9 would give 8/3 and is capped. The colour tells the
    // sides apart only from -3 (yellow) and -4 (red) down.
    const Case cases[] = {{2, 1, "3DB326FF"},  {1, 2.0f / 3, "3DB326FF"},  {0, 1.0f / 3, "3DB326FF"},
                          {-1, 0, "3DB326FF"}, {-2, 1.0f / 3, "3DB326FF"}, {-3, 2.0f / 3, "FFEB04FF"},
                          {-4, 1, "FF0000FF"}, {-9, 1, "FF0000FF"}};
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(GameUITextsCtrl::LicenseFill(c.license), c.fill) << c.license;
        EXPECT_EQ(engine::ColorToHex(GameUITextsCtrl::LicenseColor(c.license)), c.hex) << c.license;
    }
}

// ---- the grow-room top bar ------------------------------------------------------------

class TopBarGrowTest : public TopBarTest {
protected:
    void SetUp() override {
        TopBarTest::SetUp();
        Object* bar = engine::World::CreateObject("TopBar", ui);
        texts = bar->AddComponent<UITextManager>();
        texts->Level = engine::MakeLabel(bar, "Level", "", {0, 0});
        texts->CashMoney = engine::MakeLabel(bar, "CashMoney", "", {0, 0});
        auto* safe = engine::MakeSprite(bar, "Safe", "SafeIcon", {0, 0}, {70, 70});
        texts->Safe = safe->gameObject();
        texts->SafeLevel = engine::MakeLabel(safe->gameObject(), "SafeLevel", "", {0, 0});
        // Hidden at the start, so that a test can see a stored strongbox level bring it up.
        safe->gameObject()->SetActive(false);
        auto* police = engine::MakeSprite(bar, "Police", "Back", {0, 0}, {200, 30});
        fill = engine::MakeSprite(police->gameObject(), "FillAreaPolice", "Fill", {0, 0}, {200, 30});
        texts->Police = police->gameObject();
        texts->FillAreaPolice = fill->gameObject();
        // Gives the component one step after all its fields are wired and before a test writes its
        // values.
        Steps(1);
    }
    UITextManager* texts = nullptr;
    engine::UISprite* fill = nullptr;
};

TEST_F(TopBarGrowTest, ShowsTheStoreAndWritesNegativeCashBackAsZero) {
    Prefs::SetInt("Level", 4);
    Prefs::SetInt("Cash", -25);
    // With this key and the next one set, the police bar neither raises its tip nor runs the
    // tutorial's own step, which leaves the plain counters to be checked.
    Prefs::SetInt("PoliceTutorialShown", 1);
    Prefs::SetInt("TutorCopComplete", 1);
    Steps(1);
    // The correction goes into the store itself, not just into the label, so other readers of the
    // key see 0 as well.
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(texts->CashMoney->text, "0");
    EXPECT_EQ(texts->Level->text, "4");
    // A strongbox level of 0 leaves the icon as the scene placed it.
    EXPECT_FALSE(texts->Safe->activeSelf());
    Prefs::SetInt("SafeLevel", 3);
    Prefs::SetInt("Cash", 10999);
    Steps(1);
    EXPECT_TRUE(texts->Safe->activeSelf());
    EXPECT_EQ(texts->SafeLevel->text, "Safe 3");
    EXPECT_EQ(texts->CashMoney->text, "10k");

    Prefs::SetInt("CopsInterest", 25);
    Steps(1);
    // The gauge is full at an interest of 20: 25 would give 1.25 and is capped at 1, while 10
    // gives 0.5 and 7 gives 0.35 in the tests below.
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    EXPECT_EQ(engine::ColorToHex(fill->color), "FF0000FF");

    // A frozen game freezes the bar, even for a cash value that would be corrected.
    engine::Time::SetTimeScale(0);
    Prefs::SetInt("Cash", -1);
    Steps(3);
    // The step still gets its three turns, but with a time scale of 0 it must not write to the
    // store either.
    EXPECT_EQ(Pref("Cash"), -1);
    // The scale is global, so it is put back here rather than left for whatever runs next.
    engine::Time::SetTimeScale(1);
}

TEST_F(TopBarGrowTest, NumbersFollowEveryChangeOfTheStoreAndOfTheirLabels) {
    Prefs::SetInt("TutorCopComplete", 1);
    Prefs::SetInt("Level", 4);
    Steps(1);
    ASSERT_EQ(texts->Level->text, "4");
    // The cases build on one another. Nearly every expected text differs from the one before it,
    // so a label that failed to follow a change is caught; the exception is the outside write of
    // "x", which must be replaced by the same 8.
    const std::pair<std::function<void()>, const char*> changes[] = {
        {[] { Prefs::SetInt("Level", 6); }, "6"},
        {[] { Prefs::SetFloat("Level", 9.5f); }, "0"},  // another type reads as the default
        {[] { Prefs::SetInt("Level", 7); }, "7"},
        {[] { Prefs::DeleteKey("Level"); }, "0"},
        {[] { Prefs::SetInt("Level", 8); }, "8"},
        {[this] { texts->Level->text = "x"; }, "8"},  // a text written from outside
        {[] { Prefs::DeleteAll(); }, "0"},
    };
    for (const auto& [change, text] : changes) {
        change();
        Steps(1);
        EXPECT_EQ(texts->Level->text, text);
    }
    // DeleteAll in the last case has also removed TutorCopComplete, so the gauge is checked here
    // with that key missing.
    Prefs::SetInt("CopsInterest", 10);
    Steps(1);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.5f);
    Prefs::SetInt("Cash", -4);
    Steps(1);
    EXPECT_EQ(Pref("Cash"), 0);
    Prefs::SetInt("Cash", -6);
    Steps(1);
    EXPECT_EQ(Pref("Cash"), 0) << "a negative cash written again is corrected again";

    // The object is made before its key exists. It must follow later writes and the deletion,
    // reading 0 once the key is gone.
    topbar::StoredInt probe("Probe");
    EXPECT_FALSE(probe.Has());
    Prefs::SetInt("Probe", 3);
    EXPECT_TRUE(probe.Has());
    EXPECT_EQ(probe.Get(), 3);
    Prefs::DeleteKey("Probe");
    EXPECT_FALSE(probe.Has());
    EXPECT_EQ(probe.Get(), 0);
}

// Once the bars show the store the step rests; each change it would put back wakes it.
TEST_F(TopBarGrowTest, RestsWhileTheBarsShowTheStoreAndWakesForWhatItPutsBack) {
    Prefs::SetInt("TutorCopComplete", 1);
    // Together with an interest below 8 and a visible police bar, this keeps the tip due. The step
    // must be able to rest in that state too.
    Prefs::SetInt("PoliceTutorialShown", 0);
    Prefs::SetInt("CopsInterest", 3);
    Prefs::SetInt("Cash", 120);
    texts->Police->SetActive(true);
    Steps(2);
    // An ASSERT, because the checks that follow are about waking up and would prove nothing if the
    // step had never rested.
    ASSERT_TRUE(texts->Resting());
    EXPECT_TRUE(TutorialManager::guideStageChange);
    TutorialManager::guideStageChange = false;  // the overlay's reaction clears it
    Steps(1);
    EXPECT_TRUE(TutorialManager::guideStageChange) << "the tip stays due, so it is raised again";
    // Nothing in the store changes here. The step has to notice the foreign label text, restore
    // 120 and be at rest again by the end of the same step.
    texts->CashMoney->text = "x";
    Steps(1);
    EXPECT_EQ(texts->CashMoney->text, "120");
    EXPECT_TRUE(texts->Resting());
    Prefs::DeleteKey("TutorCopComplete");
    Steps(2);
    EXPECT_FALSE(texts->Resting()) << "the tutorial's police step runs every step";
    Prefs::SetInt("TutorCopComplete", 1);
    // The police bar is hidden along with restoring the key, so the tip is no longer due.
    texts->Police->SetActive(false);
    Steps(2);
    EXPECT_TRUE(texts->Resting()) << "a hidden police bar leaves the counters only";
    // The flag is static and outlives the fixture's objects, so it is cleared for the tests that
    // follow.
    TutorialManager::guideStageChange = false;
}

TEST_F(TopBarGrowTest, LowInterestRaisesTheOverlaysPoliceTipOnlyWhileTheBarIsShown) {
    Prefs::SetInt("TutorCopComplete", 1);
    // 7 is the highest interest that still raises the tip; 8, tried at the end, is the first that
    // does not.
    Prefs::SetInt("CopsInterest", 7);
    texts->Police->SetActive(false);
    TutorialManager::guideStageChange = false;
    Steps(1);
    EXPECT_FALSE(TutorialManager::guideStageChange);
    texts->Police->SetActive(true);
    Steps(1);
    // The bar's becoming visible is enough: no stored value changed since the step that left the
    // flag down.
    EXPECT_TRUE(TutorialManager::guideStageChange);
    EXPECT_EQ(Globals::brokenPotAndPoliceStage, 14);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 0.35f);

    TutorialManager::guideStageChange = false;
    Prefs::SetInt("PoliceTutorialShown", 1);
    Steps(1);
    EXPECT_FALSE(TutorialManager::guideStageChange);
    // Reopens the tip's other condition, so that the interest of 8 alone is what holds it back.
    Prefs::SetInt("PoliceTutorialShown", 0);
    Prefs::SetInt("CopsInterest", 8);
    Steps(1);
    EXPECT_FALSE(TutorialManager::guideStageChange);
    TutorialManager::guideStageChange = false;
}

// ---- the bakery top bar ---------------------------------------------------------------

class TopBarBakeryTest : public TopBarTest {
protected:
    void SetUp() override {
        TopBarTest::SetUp();
        Object* bar = engine::World::CreateObject("TopBar", ui);
        texts = bar->AddComponent<GameUITextsCtrl>();
        texts->cashLbl = engine::MakeLabel(bar, "cashLbl", "", {0, 0});
        texts->levelLbl = engine::MakeLabel(bar, "levelLbl", "", {0, 0});
        icon = engine::MakeSprite(bar, "policeUIIconGO", "LicenseIcon", {0, 0}, {70, 70})->gameObject();
        // The slider hangs under the icon and the fill under the slider, so hiding the icon takes
        // the whole gauge out of view. The pulsing test uses this to stop the tween.
        Object* slider = engine::World::CreateObject("PoliceSlider", icon);
        slider->AddComponent<engine::Animation>()->clips = {"SliderPolice"};
        fill = engine::MakeSprite(slider, "fillSliderPoliceGO", "Fill", {0, 0}, {160, 26});
        pulse = fill->gameObject()->AddComponent<engine::TweenAlpha>();
        pulse->style = engine::UITweener::Style::PingPong;
        // Starts switched off, so an enabled tween later can only mean that the component has
        // started the pulsing.
        pulse->enabled = false;
        texts->policeUIIconGO = icon;
        texts->fillSliderPoliceGO = fill->gameObject();
        Steps(1);
    }
    GameUITextsCtrl* texts = nullptr;
    Object* icon = nullptr;
    engine::UISprite* fill = nullptr;
    engine::TweenAlpha* pulse = nullptr;
};

TEST_F(TopBarBakeryTest, PulsingStartsAtMinusFourAndOutlastsAGreenGaugeUntilHidden) {
    Prefs::SetInt("Cash", -7);
    Prefs::SetInt("License", -3);
    Steps(1);
    EXPECT_EQ(Pref("Cash"), 0);
    EXPECT_EQ(texts->cashLbl->text, "0");
    // -3 is the last value before the pulsing: the gauge is yellow but still.
    EXPECT_FALSE(pulse->enabled);
    EXPECT_EQ(engine::ColorToHex(fill->color), "FFEB04FF");

    Prefs::SetInt("License", -4);
    Steps(1);
    EXPECT_TRUE(pulse->enabled);
    EXPECT_FLOAT_EQ(fill->fillAmount(), 1.0f);
    // The gauge turns green again, but the tween runs on. A better licence does not stop it;
    // hiding the icon does.
    Prefs::SetInt("License", 1);
    Steps(1);
    EXPECT_TRUE(pulse->enabled);
    // Compares just the six colour digits, because the running tween changes the alpha in the last
    // two.
    EXPECT_EQ(engine::ColorToHex(fill->color).substr(0, 6), "3DB326");
    icon->SetActive(false);
    Steps(1);
    EXPECT_FALSE(pulse->enabled);
}

TEST_F(TopBarBakeryTest, SaleSwellsTheSliderOnlyWithoutLicenceAndLeavesTheEventWithTheBar) {
    auto* anim = icon->FindChild("PoliceSlider")->GetComponent<engine::Animation>();
    // Read while the bar is already subscribed, so its removal must lower the count by exactly
    // one.
    const std::size_t before = CustomersCtrl::OnSellProduct.Count();
    Prefs::SetInt("License", 0);
    CustomersCtrl::OnSellProduct.Raise();
    EXPECT_FALSE(anim->IsPlaying());
    Prefs::SetInt("License", -1);
    // No step runs between the write and the raise, so the handler must read the licence at the
    // moment of the sale: 0 leaves the slider still, -1 plays the clip.
    CustomersCtrl::OnSellProduct.Raise();
    EXPECT_TRUE(anim->IsPlaying("SliderPolice"));

    // The room goes away: a later sale must not reach it.
    engine::World::Destroy(texts->gameObject());
    Steps(1);
    EXPECT_EQ(CustomersCtrl::OnSellProduct.Count(), before - 1);
    // Has no expectation of its own: the raise must simply get through without calling into the
    // destroyed bar.
    CustomersCtrl::OnSellProduct.Raise();
}

// ---- pot-panel and boost-panel counters -----------------------------------------------

class TopBarAmountsTest : public TopBarTest {
protected:
    void SetUp() override {
        TopBarTest::SetUp();
        // Stage 5 greys the water picture, so the fixture starts at a stage where the counters
        // alone decide.
        Globals::TutorialStage = 100;
        Object* holder = engine::World::CreateObject("AmountsManager");
        amounts = holder->AddComponent<AmountsManager>();
        potPanel = engine::World::CreateObject("PotPanel", ui);
        // The object's name carries meaning: the water slot test renames this button and expects
        // the counter to switch from bottles to seeds.
        waterBtn =
            engine::MakeEngineButton(potPanel, "WaterPotPanel", "water", {0, 0}, {120, 120}, nullptr, "");
        water = engine::MakeText(waterBtn->gameObject(), "Water", "", {0, 0});
        slotAmount = engine::MakeText(waterBtn->gameObject(), "Amount", "", {0, -50});
        boostPanel = engine::World::CreateObject("PowerPanel", ui);
        p1Btn = engine::MakeEngineButton(boostPanel, "Power1Btn", "Power1", {0, 0}, {120, 120}, nullptr, "");
        // The third boost's picture is named "Power2", unlike its key, label and button, so the
        // tests expect "Power2" and "Power2Grey" for it.
        p3Btn =
            engine::MakeEngineButton(boostPanel, "Power3Btn", "Power2", {200, 0}, {120, 120}, nullptr, "");
        p1 = engine::MakeText(p1Btn->gameObject(), "Power1", "", {0, 0});
        p3 = engine::MakeText(p3Btn->gameObject(), "Power3", "", {0, 0});
        amounts->Water = water;
        amounts->waterAmount = slotAmount;
        amounts->WaterButton = waterBtn;
        amounts->Power1 = p1;
        amounts->Power3 = p3;
        amounts->Power1Button = p1Btn;
        amounts->Power3Button = p3Btn;
        amounts->potPanelsGO = potPanel;
        amounts->powerPanelsGO = boostPanel;
        pot = engine::World::CreateObject("Pots1");
        potInfo = pot->AddComponent<PotInfo>();
        // This name is part of the per-pot preference keys, and the boost test builds its
        // "StashReward" key from the same text.
        potInfo->PotName = "PotNumber1";
        Steps(1);
    }
    void TearDown() override {
        // The current pot is a global handle to an object of this test, so it is released before
        // the base class tears the scene down.
        Globals::CurrentPot.Reset();
        TopBarTest::TearDown();
    }
    static std::string SpriteOf(engine::Button* b) {
        return b->gameObject()->GetComponent<engine::SpriteWidget>()->spriteName;
    }
    AmountsManager* amounts = nullptr;
    Object *potPanel = nullptr, *boostPanel = nullptr, *pot = nullptr;
    engine::Button *waterBtn = nullptr, *p1Btn = nullptr, *p3Btn = nullptr;
    engine::Text *water = nullptr, *slotAmount = nullptr, *p1 = nullptr, *p3 = nullptr;
    PotInfo* potInfo = nullptr;
};

TEST_F(TopBarAmountsTest, WaterSlotCounts) {
    // 500 is the largest amount written as a number; 501 already shows the infinity sign, in the
    // slot and in the button's own text.
    Prefs::SetInt("Bottles", 500);
    Steps(1);
    EXPECT_EQ(slotAmount->text, "500");
    EXPECT_EQ(slotAmount->fontSize, 30);
    EXPECT_EQ(SpriteOf(waterBtn), "water");

    Prefs::SetInt("Bottles", 501);
    Steps(1);
    EXPECT_EQ(slotAmount->text, "\u221E");
    EXPECT_EQ(water->text, "\u221E");

    // An empty stock clears both texts instead of showing 0, and the grey picture carries the
    // message.
    Prefs::SetInt("Bottles", 0);
    Steps(1);
    EXPECT_EQ(slotAmount->text, "");
    EXPECT_EQ(water->text, "");
    EXPECT_EQ(SpriteOf(waterBtn), "waterGrey");

    // The unlimited flag wins over the stored 3. It also enlarges the slot's font from 30 to 50
    // and switches the button's own text off.
    Prefs::SetInt("UnlimitedBottles", 1);
    Prefs::SetInt("Bottles", 3);
    Steps(1);
    EXPECT_EQ(slotAmount->text, "\u221E");
    EXPECT_EQ(slotAmount->fontSize, 50);
    EXPECT_FALSE(water->enabled);

    // Outside the water slot the counter names the seeds.
    waterBtn->gameObject()->name = "SeedsPotPanel";
    Steps(1);
    // The unlimited flag is still set, so this also shows that the slot's name is decided first
    // and that the font returns to 30.
    EXPECT_EQ(slotAmount->text, "Seeds");
    EXPECT_EQ(slotAmount->fontSize, 30);
}

TEST_F(TopBarAmountsTest, BrokenPotGreysTheWaterButtonAndAHiddenCounterComesBack) {
    Prefs::SetInt("Bottles", 3);
    Globals::CurrentPot = pot;
    // There are still three bottles, so the grey picture and the blocked button come from the
    // broken pot and not from an empty stock.
    potInfo->isCurPotBroken = true;
    Steps(1);
    EXPECT_FALSE(waterBtn->interactable);
    EXPECT_EQ(SpriteOf(waterBtn), "waterGrey");
    potInfo->isCurPotBroken = false;
    Steps(1);
    EXPECT_TRUE(waterBtn->interactable);
    EXPECT_EQ(SpriteOf(waterBtn), "water");

    slotAmount->gameObject()->SetActive(false);
    Steps(3);
    EXPECT_TRUE(slotAmount->gameObject()->activeSelf());
    EXPECT_EQ(slotAmount->text, "3");

    // Stage 5 of a new game shows the grey picture.
    Globals::TutorialStage = 5;
    // The pot is whole again and the stock is 3, which leaves the stage as the only reason for the
    // grey picture.
    Steps(1);
    EXPECT_EQ(SpriteOf(waterBtn), "waterGrey");
}

TEST_F(TopBarAmountsTest, BoostButtonsFollowTheCurrentPot) {
    Prefs::SetInt("Power1", 2);
    Prefs::SetInt("Power3", 1);
    // No current pot: both usable.
    Steps(1);
    EXPECT_EQ(p1->text, "2");
    EXPECT_TRUE(p1Btn->interactable);
    EXPECT_EQ(SpriteOf(p1Btn), "Power1");
    EXPECT_TRUE(p3Btn->interactable);
    EXPECT_EQ(SpriteOf(p3Btn), "Power2");

    // An empty pot takes neither.
    Globals::CurrentPot = pot;
    Steps(1);
    EXPECT_FALSE(p1Btn->interactable);
    EXPECT_EQ(SpriteOf(p1Btn), "Power1Grey");
    EXPECT_EQ(engine::ColorToHex(p1->color), "808080FF");
    EXPECT_FALSE(p3Btn->interactable);

    // A plant takes the common fertiliser once: not while its bonus is still on.
    potInfo->WeedType = "Sour Diesel";
    // The bonus is stored under a key made from the pot's name. A value of 2 blocks the first
    // boost but not the third, and 0 frees the first again.
    Prefs::SetInt(Globals::PotKey("StashReward", "PotNumber1"), 2);
    Steps(1);
    EXPECT_FALSE(p1Btn->interactable);
    EXPECT_TRUE(p3Btn->interactable);
    Prefs::SetInt(Globals::PotKey("StashReward", "PotNumber1"), 0);
    Steps(1);
    EXPECT_TRUE(p1Btn->interactable);
    EXPECT_EQ(engine::ColorToHex(p1->color), "FFFFFFFF");

    // Used up: the counters empty and the pictures grey, the buttons as they were.
    Prefs::SetInt("Power1", 0);
    Prefs::SetInt("Power3", 0);
    // Running out touches texts and pictures, not interactable: the first button keeps the true it
    // was given by the plant above.
    Steps(1);
    EXPECT_EQ(p1->text, "");
    EXPECT_EQ(p3->text, "");
    EXPECT_EQ(SpriteOf(p1Btn), "Power1Grey");
    EXPECT_EQ(SpriteOf(p3Btn), "Power2Grey");
    EXPECT_TRUE(p1Btn->interactable);
}

TEST_F(TopBarAmountsTest, OldFertiliserKeysAddToTheCurrentOne) {
    struct Case {
        int power1, power11, power12;  // -1: missing
        int expected;
    };
    // Keys that exist are added up, so 2, 3 and 4 give 9; a -1 means that the key is not written
    // at all and adds nothing.
    const Case cases[] = {{-1, 3, -1, 3}, {-1, -1, 4, 4}, {2, 3, 4, 9}, {5, -1, -1, 5}};
    for (const Case& c : cases) {
        // Each case needs an empty store, because the previous one leaves its total under "Power1"
        // and would be counted again.
        Prefs::DeleteAll();
        if (c.power1 >= 0) Prefs::SetInt("Power1", c.power1);
        if (c.power11 >= 0) Prefs::SetInt("Power11", c.power11);
        if (c.power12 >= 0) Prefs::SetInt("Power12", c.power12);
        // Adding the component is enough to fold the keys: no step runs before the checks. The old
        // keys must be gone afterwards, so a second component would not add them again.
        engine::World::CreateObject("Migrate")->AddComponent<AmountsManager>();
        EXPECT_EQ(Pref("Power1"), c.expected);
        EXPECT_FALSE(Prefs::HasKey("Power11"));
        EXPECT_FALSE(Prefs::HasKey("Power12"));
    }
    // Nothing to fold leaves "Power1" missing.
    Prefs::DeleteAll();
    // Called directly, without a new component. An absent key must stay absent rather than be
    // written as 0.
    AmountsManager::MigrateOldFertilizerKeys();
    EXPECT_FALSE(Prefs::HasKey("Power1"));
}

}  // namespace
