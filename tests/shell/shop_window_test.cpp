// The shop window: tab switching, the tutorial's gates, the static events, the request
// flags, the cash header and the ways out of the shop.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "bakery/ShopGasPanelCtrl.h"
#include "growroom/InGameButtons.h"
#include "shell/ChoosePanel.h"
#include "shell/SmoothFollow2D.h"
#include "shop_fixture.h"

using engine::Object;
using engine::World;

namespace {

// Notes each of the window's events it hears.
class TabListener : public engine::Behaviour {
    KV_CLASS(TabListener)
public:
    // Points at the fixture's vector. Build sets it right after adding the component, and the
    // handlers dereference it without a check, so it must be set before the first event is raised.
    std::vector<std::string>* j = nullptr;
    // Subscribes with `this` as owner and never removes the handlers by hand. The test about dead
    // components relies on the events dropping them once this object is destroyed.
    void OnCreate() override {
        ChoosePanel::OnGasShopPanSelected.Add(this, &TabListener::Gas);
        ChoosePanel::OnRecipShopPanSelected.Add(this, &TabListener::Recip);
        ChoosePanel::OnIngrShopPanSelected.Add(this, &TabListener::Ingr);
        ChoosePanel::OnRoomShopPanSelected.Add(this, &TabListener::Room);
    }
    // Each handler appends one word to the same vector, so raises of four separate events can be
    // compared as a single ordered sequence.
    void Gas() { j->push_back("gas"); }
    void Recip() { j->push_back("recip"); }
    void Ingr() { j->push_back("ingr"); }
    void Room() { j->push_back("room"); }
};

// Holds a hand-built shop scene. Build is called by the tests rather than from SetUp because the
// number of tabs differs between rooms, and an index past the last tab is itself under test.
class ShopWindowTest : public ShopTest {
protected:
    // A window with `tabs` tabs; tab 0 chosen as the scene leaves it, window closed.
    void Build(int tabs) {
        Object* root = engine::MakeUiRoot()->gameObject();
        cp = World::CreateObject("SelectPanelManager", root)->AddComponent<ChoosePanel>();
        window = World::CreateObject("Window", root);
        auto* dark = engine::MakeSprite(window, "Dark", "ShopDarkBg", {0, 0}, {100, 100});
        // Starts disabled, so a test that finds it enabled knows that opening the window did it.
        tween = dark->gameObject()->AddComponent<engine::TweenAlpha>();
        tween->enabled = false;
        // The container is a child of the window, while the ChoosePanel sits on a sibling object.
        // Closing the window therefore hides the pages but leaves the panel's own object active
        // and stepping.
        pages = World::CreateObject("Pages", window);
        cp->CashMoney = engine::MakeLabel(window, "Cash", "", {0, 0});
        for (int i = 0; i < tabs; ++i) {
            const std::string n = std::to_string(i);
            Object* page = World::CreateObject("Page" + n, pages);
            Object* on = World::CreateObject("On" + n, window);
            Object* off = World::CreateObject("Off" + n, window);
            page->SetActive(i == 0);
            on->SetActive(i == 0);
            off->SetActive(i != 0);
            // The three arrays are parallel: index i must mean the same tab in each of them,
            // because Shown and the tests address page, active icon and inactive icon by one
            // number.
            cp->shopPanelsArr.push_back(page);
            cp->activeShopPanelsSpritesArr.push_back(on);
            cp->inactiveShopPanelsSpritesArr.push_back(off);
        }
        cp->newShopSceneGO = window;
        cp->shopScrollPanelsPanelGO = pages;
        cp->shopDarkPanel_PT = tween;
        window->SetActive(false);
        listener = World::CreateObject("Listener")->AddComponent<TabListener>();
        listener->j = &j;
    }
    // The one tab whose page and active icon are shown (inactive icons of all others), or -1.
    int Shown() const {
        // Reads activeSelf rather than activeInHierarchy, so the chosen tab can be told even while
        // the window is closed. The negative results keep failures apart: -1 is no tab, -2 a slot
        // whose page and icons disagree, -3 more than one tab.
        int shown = -1;
        for (std::size_t i = 0; i < cp->shopPanelsArr.size(); ++i) {
            const bool page = cp->shopPanelsArr[i]->activeSelf();
            const bool on = cp->activeShopPanelsSpritesArr[i]->activeSelf();
            const bool off = cp->inactiveShopPanelsSpritesArr[i]->activeSelf();
            // A consistent slot is either page on, active icon on, inactive icon off, or the exact
            // reverse. For example, page and active icon both on with the inactive icon also on
            // makes on == off, which gives -2.
            if (page != on || on == off) return -2;  // the three disagree
            if (page) {
                if (shown != -1) return -3;
                shown = static_cast<int>(i);
            }
        }
        return shown;
    }
    ChoosePanel* cp = nullptr;
    Object* window = nullptr;
    Object* pages = nullptr;
    engine::TweenAlpha* tween = nullptr;
    TabListener* listener = nullptr;
    std::vector<std::string> j;
};

TEST_F(ShopWindowTest, SetShopMenuViewShowsOneTabOnly) {
    Build(5);
    cp->SetShopMenuView(3);
    EXPECT_EQ(Shown(), 3);
    // Switching a tab raises this flag by itself, even with the window closed. Tests that want to
    // see who sets the flag must clear it after choosing their starting tab.
    EXPECT_TRUE(Globals::PlaxOpened);
    // The window and the container are left as they were.
    EXPECT_FALSE(window->activeSelf());
    cp->SetShopMenuView(0);
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ShopWindowTest, TabIndexTheDistrictLacksIsIgnoredAndLogged) {
    Build(4);  // district 3: gas, recipes, ingredients, decor
    Globals::curDistrictNum = 3;
    cp->SetShopMenuView(2);
    // The accepted switch to tab 2 has just set the flag; clearing it makes a refused call that
    // still touched it visible.
    Globals::PlaxOpened = false;
    // With four tabs the valid indexes are 0 to 3, so 4 is the first past the end, -1 lies below
    // the range and 99 far above it.
    for (int bad : {4, -1, 99}) {
        cp->SetShopMenuView(bad);
        EXPECT_EQ(Shown(), 2) << bad;
        EXPECT_FALSE(Globals::PlaxOpened) << bad;
        EXPECT_TRUE(engine::Log::Contains("no shop tab " + std::to_string(bad) + " in district 3")) << bad;
    }
    // The security selector in the bakery lands on the same guard.
    cp->SelectSecurityPanel();
    EXPECT_EQ(Shown(), 2);
    // A tab slot the scene left empty (districts 4 and 5 have only their decor tab).
    cp->shopPanelsArr[1].Reset();
    // Shown dereferences each slot and so cannot be used once one has been emptied; the log is
    // what proves the refusal here.
    cp->SetShopMenuView(1);
    // The count can be exact because the earlier messages, for 4, -1 and 99, do not contain the
    // text "no shop tab 1".
    EXPECT_EQ(engine::Log::Count("no shop tab 1"), 1u);
}

// Runs each selector at four stages and then once outside the tutorial. A refusal is recognised by
// the tab staying where it was, so every run first moves to a tab other than the target.
TEST_F(ShopWindowTest, TutorialLetsOnlyItsStageTabsThrough) {
    Build(5);
    struct Case {
        std::function<void(ChoosePanel&)> select;
        int tab;
        int allowedStage;  // -1: refused at every stage while the tutorial runs
    };
    // The grow room's and the bakery's selectors share tab indexes: water and gas both lead to 0,
    // seeds and recipes to 1, boosts and ingredients to 2. Of these pairs, just the water and seed
    // selectors have a stage that admits them.
    const Case cases[] = {{[](ChoosePanel& p) { p.SelectWaterPanel(); }, 0, 9},
                          {[](ChoosePanel& p) { p.SelectSeedPanel(); }, 1, 8},
                          {[](ChoosePanel& p) { p.SelectBoostPanel(); }, 2, -1},
                          {[](ChoosePanel& p) { p.SelectRoomPanel(); }, 3, -1},
                          {[](ChoosePanel& p) { p.SelectSecurityPanel(); }, 4, 20},
                          {[](ChoosePanel& p) { p.SelectGasPanel(); }, 0, -1},
                          {[](ChoosePanel& p) { p.SelectRecipesPanel(); }, 1, -1},
                          {[](ChoosePanel& p) { p.SelectIngrPanel(); }, 2, -1}};
    for (const Case& c : cases) {
        // 8, 9 and 20 each admit one of the selectors, and 5 admits none. An allowedStage of -1
        // equals none of them, so those selectors must be refused throughout.
        for (int stage : {8, 9, 20, 5}) {
            // Picks a start that differs from the target: tab 4, or tab 3 when the target is 4.
            // SetShopMenuView is not gated, so this works although isTutorial is still true from
            // the previous pass.
            cp->SetShopMenuView(c.tab == 4 ? 3 : 4);
            const int before = Shown();
            Globals::isTutorial = true;
            Globals::TutorialStage = stage;
            c.select(*cp);
            // For the seed selector (tab 1, stage 8) the start is tab 4: stage 8 must give 1,
            // while 9, 20 and 5 must leave 4.
            EXPECT_EQ(Shown(), stage == c.allowedStage ? c.tab : before)
                << "tab " << c.tab << " stage " << stage;
        }
        // Outside the tutorial every selector works.
        Globals::isTutorial = false;
        cp->SetShopMenuView(c.tab == 4 ? 3 : 4);
        c.select(*cp);
        EXPECT_EQ(Shown(), c.tab);
    }
    // The tutorial itself still switches tabs directly.
    Globals::isTutorial = true;
    cp->SetShopMenuView(1);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(ShopWindowTest, OpeningShowsWindowRaisesBakeryEventsAndFreezesCamera) {
    Build(4);
    // A tab other than the scene's first is chosen, so that keeping the tab can be told from
    // falling back to tab 0. The switch also sets PlaxOpened, which is why it is cleared before
    // opening.
    cp->SetShopMenuView(2);
    Globals::PlaxOpened = false;
    cp->ShowShopPanel();
    EXPECT_TRUE(window->activeInHierarchy());
    EXPECT_TRUE(pages->activeInHierarchy());
    EXPECT_TRUE(tween->enabled);
    EXPECT_TRUE(tween->IsForward());
    EXPECT_TRUE(engine::Log::Contains("shopDarkPanel_PT play"));
    // The exact comparison shows three things: the order of the raises, that opening does not
    // raise the room event, and that the SetShopMenuView call above raised nothing.
    EXPECT_EQ(j, (std::vector<std::string>{"gas", "recip", "ingr"}));
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_EQ(Globals::FreezeCam, 1);
    // Opening does not switch tabs.
    EXPECT_EQ(Shown(), 2);
}

TEST_F(ShopWindowTest, BakeryTabSelectorsRaiseTheirEventsInOrder) {
    Build(4);
    cp->SelectRecipesPanel();  // window closed: the recipe tab hears it twice
    // The first "recip" comes from the selector itself, before it opens the window; the following
    // three are the opening's own events. The gas selector below works the other way round, so its
    // own event comes last.
    EXPECT_EQ(j, (std::vector<std::string>{"recip", "gas", "recip", "ingr"}));
    EXPECT_EQ(Shown(), 1);
    j.clear();
    cp->SelectRecipesPanel();  // window open
    cp->SelectGasPanel();
    cp->SelectIngrPanel();
    cp->SelectRoomPanel();
    // With the window already open, the opening's three events are missing and each selector adds
    // just its own word.
    EXPECT_EQ(j, (std::vector<std::string>{"recip", "gas", "ingr", "room"}));
    EXPECT_EQ(Shown(), 3);

    j.clear();
    // Closes the window alone. Tab 3 is still chosen, so the gas selector has both to reopen the
    // window and to switch to tab 0.
    window->SetActive(false);
    cp->SelectGasPanel();  // opens the window first
    EXPECT_TRUE(window->activeInHierarchy());
    EXPECT_EQ(j, (std::vector<std::string>{"gas", "recip", "ingr", "gas"}));
    EXPECT_EQ(Shown(), 0);
}

TEST_F(ShopWindowTest, HandlersOfDeadComponentsDropOutAndTabsUnsubscribe) {
    // The script layer's raise counter stays on the event once the game's names are
    // registered: only the components' handlers must be gone at the end.
    const std::size_t before = ChoosePanel::OnGasShopPanSelected.Count();
    // The count was read ahead of this call because the listener made in Build adds a handler of
    // its own.
    Build(4);
    Object* gasTab = World::CreateObject("GasTab");
    gasTab->AddComponent<ShopGasPanelCtrl>();
    Steps(1);  // its start subscribes
    cp->SelectGasPanel();
    EXPECT_EQ(engine::Log::Count("gas tab refreshed"), 2u);  // opening, then the tab
    World::Destroy(listener->gameObject());
    World::Destroy(gasTab);
    // The events are raised one step after Destroy, so the test requires the handlers to be gone
    // by then, not at the moment of the call.
    Steps(1);
    j.clear();
    ChoosePanel::OnGasShopPanSelected.Raise();
    ChoosePanel::OnRoomShopPanSelected.Raise();
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(engine::Log::Count("gas tab refreshed"), 2u);
    EXPECT_EQ(ChoosePanel::OnGasShopPanSelected.Count(), before);
}

TEST_F(ShopWindowTest, CloseButtonFreesTheRoomOnlyOutsideTheTutorial) {
    Build(5);
    cp->ShowShopPanel();
    // Set by hand so that both outcomes show: it must survive closing during the tutorial and be
    // cleared by closing outside it.
    Globals::whaitForTalk = true;
    Globals::isTutorial = true;
    cp->HideShopPanel();
    EXPECT_FALSE(pages->activeSelf());
    EXPECT_TRUE(window->activeSelf());  // the close control hides the window itself
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_TRUE(Globals::whaitForTalk);
    // Opening had raised PlaxOpened and set FreezeCam to 1. During the tutorial, closing hides the
    // pages but leaves both, so the room stays blocked until something else releases it.
    EXPECT_EQ(Globals::FreezeCam, 1);

    Globals::isTutorial = false;
    cp->ShowShopPanel();
    cp->HideShopPanel();
    EXPECT_FALSE(pages->activeSelf());
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 0);
}

TEST_F(ShopWindowTest, FixedStepHonoursTabRequestsOnlyWhileATutorialStageRuns) {
    Build(5);
    engine::Prefs::SetInt("Cash", 1234);
    // Closed: neither the requests nor the header are touched.
    Globals::TutorialStage = 20;
    // The request is raised while the window is closed and stays pending. The first step after
    // opening, further down, must pick it up without its being set again.
    Globals::isSecurityPanelOpen = true;
    Steps(1);
    EXPECT_TRUE(Globals::isSecurityPanelOpen);
    EXPECT_EQ(cp->CashMoney->text, "");

    cp->ShowShopPanel();
    Steps(1);
    EXPECT_EQ(Shown(), 4);
    EXPECT_FALSE(Globals::isSecurityPanelOpen);
    // The header has a leading space and a dollar sign, and writes cash in full: 1234 gives "
    // $1234", unlike the top bar's short form from 10000 on.
    EXPECT_EQ(cp->CashMoney->text, " $1234");

    // The test varies TutorialStage and does not touch isTutorial. Honouring a request also clears
    // its flag, so one request switches the tab once.
    Globals::TutorialStage = 8;
    Globals::isSeedsPanelOpen = true;
    Steps(1);
    EXPECT_EQ(Shown(), 1);
    EXPECT_FALSE(Globals::isSeedsPanelOpen);

    // In normal play a request stays set and does nothing.
    Globals::TutorialStage = 100;
    Globals::isSecurityPanelOpen = true;
    // Tab 1 is still shown from the seeds request; had the security request been honoured, Shown
    // would give 4.
    Steps(2);
    EXPECT_TRUE(Globals::isSecurityPanelOpen);
    EXPECT_EQ(Shown(), 1);
}

TEST_F(ShopWindowTest, PlaxOpenedByDelaySetsTheFlagLater) {
    Build(1);
    window->SetActive(true);
    Globals::PlaxOpened = true;
    cp->StartRoutine(cp->SetPlaxOpenedByDelay(false, 0.5f));
    // The delay must end after step 20 and by step 26. At a step of 0.02 seconds, for example, 0.5
    // seconds is 25 steps, so the checks sit on both sides of it.
    Steps(20);
    EXPECT_TRUE(Globals::PlaxOpened);
    Steps(6);
    EXPECT_FALSE(Globals::PlaxOpened);
}

// The room's shop buttons.
class RoomShopButtonsTest : public ShopWindowTest {
protected:
    // The base SetUp must run before Build makes objects. Build is done here with five tabs, so
    // tests of this fixture must not call it again.
    void SetUp() override {
        ShopWindowTest::SetUp();
        Build(5);
        Object* cam = World::CreateObject("Main Camera");
        // The buttons are given no pointer to this follower, so LeaveShop reaches its target by
        // some other way than the wiring done here.
        follow = cam->AddComponent<SmoothFollow2D>();
        buttons = World::CreateObject("ButtonsManager")->AddComponent<InGameButtons>();
        buttons->choosePanel = cp;
    }
    SmoothFollow2D* follow = nullptr;
    InGameButtons* buttons = nullptr;
};

TEST_F(RoomShopButtonsTest, LeaveShopOutsideTheTutorialAlsoFreesTheCamera) {
    buttons->GoToShop();
    EXPECT_TRUE(Globals::IsShopOpen);
    EXPECT_EQ(Globals::ShopUI, 1);
    EXPECT_TRUE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 1);
    // The target and the two flags below are set by hand, because otherwise their being cleared by
    // LeaveShop could not be seen.
    follow->target = buttons->gameObject();
    Globals::PowerUIOn = 1;
    Globals::SeedsUIOn = 1;

    buttons->LeaveShop();
    EXPECT_FALSE(pages->activeSelf());
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::ShopUI, 0);
    EXPECT_EQ(Globals::PowerUIOn + Globals::SeedsUIOn, 0);
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_FALSE(follow->target);
    // This flag outlives the call: it is still true right after LeaveShop and must have dropped
    // within the next 11 steps, while the other flags change at once.
    EXPECT_TRUE(Globals::IsShopOpen);
    Steps(11);
    EXPECT_FALSE(Globals::IsShopOpen);
}

TEST_F(RoomShopButtonsTest, LeaveShopDuringTheTutorialKeepsFlagsAndTarget) {
    Globals::isTutorial = true;
    // GoToShop is itself gated during the tutorial, so a stage that admits it is needed; 8 is one
    // of them.
    Globals::TutorialStage = 8;
    buttons->GoToShop();
    follow->target = buttons->gameObject();
    buttons->LeaveShop();
    EXPECT_FALSE(pages->activeSelf());
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_TRUE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_TRUE(follow->target);
}

TEST_F(RoomShopButtonsTest, ShopButtonOpensOnlyAtItsTutorialStages) {
    Globals::isTutorial = true;
    // These stages include the neighbours of the allowed ones: 6 and 10 around 7 to 9, 20 and 22
    // around 21. The window starts closed and a refused press leaves it so, which is why this loop
    // need not close it.
    for (int stage : {0, 6, 10, 20, 22}) {
        Globals::TutorialStage = stage;
        buttons->GoToShop();
        EXPECT_FALSE(window->activeSelf()) << stage;
    }
    for (int stage : {7, 8, 9, 21}) {
        // Each accepted press leaves the window open, so it is closed again first; otherwise the
        // later stages would pass without opening anything.
        window->SetActive(false);
        Globals::TutorialStage = stage;
        buttons->GoToShop();
        EXPECT_TRUE(window->activeSelf()) << stage;
    }
}

TEST_F(RoomShopButtonsTest, SecurityButtonOpensTheSecurityTabUnlessAPanelIsOpen) {
    Globals::TutorialStage = 100;
    // The flag alone stands for an open panel here. The window is closed, so the button must be
    // refusing because of the flag.
    Globals::PlaxOpened = true;
    buttons->GoToSecurity();
    EXPECT_FALSE(window->activeSelf());
    Globals::PlaxOpened = false;
    buttons->GoToSecurity();
    EXPECT_TRUE(window->activeSelf());
    EXPECT_EQ(Shown(), 4);
    EXPECT_TRUE(Globals::PlaxOpened);
    // The request stays set in normal play.
    EXPECT_TRUE(Globals::isSecurityPanelOpen);
}

}  // namespace
