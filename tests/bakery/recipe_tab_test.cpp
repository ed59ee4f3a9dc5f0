// The shop's recipe tab: what a first opening shows, the locks by the best oven and pan of
// the three stations, the buy buttons against the cash, and the purchases; and the oven's
// repair view naming the oven model in the log.
#include <string>
#include <vector>

#include "bakery/ShopRecipesPanelCtrl.h"
#include "bakery_fixture.h"
#include "shell/ChoosePanel.h"
#include "shell/TextsHolder.h"

namespace {

class RecipeTabTest : public BakeryTest {
protected:
    void Enter(int cash) {
        EnterKitchen(5, cash);
        tab = engine::World::FindObjectOfType<ShopRecipesPanelCtrl>();
        ASSERT_NE(tab, nullptr);
    }
    // The player opens the shop and chooses the recipe tab.
    void OpenTab() {
        engine::World::FindObjectOfType<ChoosePanel>()->SelectRecipesPanel();
        Steps(1);
    }
    void SetOven(int station, int level) {
        ovens->OvensArr[static_cast<std::size_t>(station)].ovenLvl = level;
    }
    void SetPan(int station, int level) { pans->PansArr[static_cast<std::size_t>(station)].panLvl = level; }
    engine::UIButton* Cookie(int n) const {
        return tab->recipesCoockieBtnsArr[static_cast<std::size_t>(n)].Get();
    }
    engine::UIButton* Chocol(int n) const {
        return tab->recipesChocolBtnsArr[static_cast<std::size_t>(n)].Get();
    }
    // Shown by the tab, whether or not its page is on screen.
    static bool Set(const engine::Object* o) { return o && o->activeSelf(); }
    bool CookieLocked(int n) const {
        return Set(tab->coockieBtnsLocksArr[static_cast<std::size_t>(n)].Get());
    }
    bool ChocolLocked(int n) const { return Set(tab->chocolBtnsLocksArr[static_cast<std::size_t>(n)].Get()); }
    static std::string Price(const engine::UIButton* b) {
        auto* l = ShopRecipesPanelCtrl::PriceLabel(b);
        return l ? l->text : "<none>";
    }
    // The requirement a locked button shows, or "" when the label is hidden.
    static std::string Req(const engine::UIButton* b) {
        auto* l = ShopRecipesPanelCtrl::ReqLabel(b);
        return l && Set(l->gameObject()) ? l->text : "";
    }
    static bool Enabled(const engine::UIButton* b) { return b && b->isEnabled; }
    // The cookie (then chocolate) buttons that are enabled, by id.
    std::vector<int> EnabledCookies() const {
        std::vector<int> ids;
        for (int n = 0; n < 10; ++n)
            if (Enabled(Cookie(n))) ids.push_back(n);
        return ids;
    }
    std::vector<int> EnabledChocols() const {
        std::vector<int> ids;
        for (int n = 0; n < 6; ++n)
            if (Enabled(Chocol(n))) ids.push_back(n);
        return ids;
    }

    ShopRecipesPanelCtrl* tab = nullptr;
};

TEST_F(RecipeTabTest, FirstOpeningGrantsCookieZeroAndLocksByModel) {
    EXPECT_FALSE(engine::Prefs::HasKey("RecipeCookie0Unlocked"));
    Enter(999);
    // Granted at the tab's start, before the shop ever opens.
    EXPECT_EQ(Pref("RecipeCookie0Unlocked", 0), 1);
    ASSERT_EQ(tab->recipesCoockieBtnsArr.size(), 10u);
    ASSERT_EQ(tab->recipesChocolBtnsArr.size(), 6u);
    EXPECT_EQ(Price(Cookie(9)), "$5000");
    EXPECT_EQ(ShopRecipesPanelCtrl::ItemText(Cookie(6))->text, "Double Strawberry Weed Cake");

    engine::Log::Clear();
    OpenTab();
    // The tab hears the choice and the window's opening: two refreshes, logged as errors.
    std::size_t errors = 0;
    for (const auto& line : engine::Log::Lines())
        if (line.text == "OnRecipShopPanSelected" && line.level == engine::LogLevel::Error) ++errors;
    EXPECT_EQ(errors, 2u);

    EXPECT_EQ(Price(Cookie(0)), TextsHolder::alreadyPurchasedText);
    EXPECT_FALSE(Enabled(Cookie(0)));
    EXPECT_FALSE(CookieLocked(1));
    EXPECT_EQ(Price(Cookie(1)), "$1000");
    EXPECT_FALSE(Enabled(Cookie(1)));  // 999 cash
    EXPECT_EQ(Req(Cookie(1)), "");
    const std::vector<std::string> ovenNeeds{"Medium Oven", "Medium Oven II", "Big Oven", "Huge Oven"};
    for (int n = 2; n < 10; ++n) {
        EXPECT_TRUE(CookieLocked(n)) << n;
        EXPECT_FALSE(Enabled(Cookie(n))) << n;
        EXPECT_EQ(Req(Cookie(n)), ovenNeeds[static_cast<std::size_t>(n / 2 - 1)] + " is required") << n;
    }
    // Chocolate 0 is open before any pan stands; the others wait for their pan models.
    EXPECT_EQ(pans->GetPanIntType(0), 0);
    EXPECT_FALSE(ChocolLocked(0));
    EXPECT_EQ(Price(Chocol(0)), "$1000");
    const std::vector<std::string> panNeeds{"Medium Pan", "Medium Pan II", "Big Pan", "Huge Pan", "Huge Pan"};
    for (int n = 1; n < 6; ++n) {
        EXPECT_TRUE(ChocolLocked(n)) << n;
        EXPECT_EQ(Req(Chocol(n)), panNeeds[static_cast<std::size_t>(n - 1)] + " is required") << n;
    }
    EXPECT_EQ(EnabledCookies(), std::vector<int>{});
    EXPECT_EQ(EnabledChocols(), std::vector<int>{});
}

TEST_F(RecipeTabTest, BestModelsOfTheThreeStationsOpenRecipesAgainstTheCash) {
    struct Case {
        const char* what;
        std::vector<int> ovenLvls, panLvls;
        int cash;
        std::vector<int> cookies, chocols;  // the enabled buttons
        int lockedCookiesFrom, lockedChocolsFrom;
    };
    const std::vector<Case> cases{
        {"model-1 oven at 1600 cash: 2 (1500) yes, 3 (2000) no",
         {6, 1000, 1000},
         {1000, 1000, 1000},
         1600,
         {1, 2},
         {0},
         4,
         1},
        {"station 2's model-2 oven opens 4 and 5 with station 0 at model 0",
         {3, 0, 12},
         {1000, 1000, 1000},
         9999,
         {1, 2, 3, 4, 5},
         {0},
         6,
         1},
        {"a model-4 pan opens chocolates 4 and 5 at once",
         {0, 1000, 1000},
         {1000, 24, 0},
         9999,
         {1},
         {0, 1, 2, 3, 4, 5},
         2,
         6},
        {"a model-3 pan leaves 4 and 5 locked",
         {0, 1000, 1000},
         {18, 1000, 1000},
         9999,
         {1},
         {0, 1, 2, 3},
         2,
         4},
        {"top ovens, no cash", {29, 29, 29}, {1000, 1000, 1000}, 0, {}, {}, 10, 1},
    };
    Enter(0);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (int i = 0; i < 3; ++i) {
            SetOven(i, c.ovenLvls[static_cast<std::size_t>(i)]);
            SetPan(i, c.panLvls[static_cast<std::size_t>(i)]);
        }
        SetCash(c.cash);
        tab->UpdateBtnsStates();
        EXPECT_EQ(EnabledCookies(), c.cookies);
        EXPECT_EQ(EnabledChocols(), c.chocols);
        for (int n = 0; n < 10; ++n) EXPECT_EQ(CookieLocked(n), n >= c.lockedCookiesFrom) << n;
        for (int n = 0; n < 6; ++n) EXPECT_EQ(ChocolLocked(n), n >= c.lockedChocolsFrom) << n;
    }
}

TEST_F(RecipeTabTest, BuyingSpendsThePriceOnceAndRefreshesEveryButton) {
    Enter(1999);
    SetOven(0, 6);  // model 1: cookies 0 to 3
    SetPan(0, 6);   // model 1: chocolates 0 and 1
    OpenTab();
    tab->BuyRecipeCookie(3);  // 2000: refused, nothing shown
    EXPECT_EQ(Cash(), 1999);
    EXPECT_FALSE(engine::Prefs::HasKey("RecipeCookie3Unlocked"));
    EXPECT_EQ(Price(Cookie(3)), "$2000");

    SetCash(2000);
    tab->UpdateBtnsStates();
    EXPECT_EQ(EnabledCookies(), (std::vector<int>{1, 2, 3}));
    Press(Cookie(3)->gameObject());
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(Pref("RecipeCookie3Unlocked", 0), 1);
    EXPECT_EQ(Price(Cookie(3)), TextsHolder::alreadyPurchasedText);
    EXPECT_FALSE(CookieLocked(3));
    EXPECT_EQ(EnabledCookies(), std::vector<int>{});
    EXPECT_EQ(EnabledChocols(), std::vector<int>{});

    // A bought recipe, cookie 0 included, is never paid for again.
    SetCash(9000);
    tab->BuyRecipeCookie(3);
    tab->BuyRecipeCookie(0);
    EXPECT_EQ(Cash(), 9000);

    Press(Chocol(1)->gameObject());
    EXPECT_EQ(Cash(), 7500);
    EXPECT_EQ(Pref("RecipeChocol1Unlocked", 0), 1);
    EXPECT_EQ(Price(Chocol(1)), TextsHolder::alreadyPurchasedText);
    EXPECT_FALSE(Enabled(Chocol(1)));
    EXPECT_EQ(EnabledChocols(), std::vector<int>{0});

    // Ids outside the tables are logged and buy nothing.
    for (int id : {-1, 10}) tab->BuyRecipeCookie(id);
    for (int id : {-1, 6}) tab->BuyRecipeChocol(id);
    EXPECT_EQ(Cash(), 7500);
    EXPECT_TRUE(engine::Log::Contains("no cookie recipe 10"));
    EXPECT_TRUE(engine::Log::Contains("no chocolate recipe -1"));
    EXPECT_FALSE(engine::Prefs::HasKey("RecipeCookie10Unlocked"));
}

TEST_F(RecipeTabTest, BoughtRecipeServesTheOvenAtOnceAndOutlivesTheScene) {
    Enter(1000);
    OpenTab();
    Press(Cookie(1)->gameObject());
    EXPECT_EQ(Cash(), 0);
    // The oven's recipe menu reads the key at its next refresh: no longer the grey button.
    ovens->CheckRecipeBtnState();
    auto* bake = ovens->bakeBtnsArr[1].Get()->GetComponent<engine::UIButton>();
    EXPECT_EQ(bake->normalSprite(), "ButtonYellow");

    // A second start of the tab keeps what was bought.
    Enter(0);
    OpenTab();
    EXPECT_EQ(Price(Cookie(1)), TextsHolder::alreadyPurchasedText);
    EXPECT_EQ(Price(Cookie(0)), TextsHolder::alreadyPurchasedText);
    EXPECT_FALSE(Enabled(Cookie(1)));
}

TEST_F(RecipeTabTest, OvenRepairViewLogsTheOvenModel) {
    Enter(0);
    SetOven(0, 8);
    ovens->NeedRepair(0);
    engine::Log::Clear();
    ovens->OnOvenBtn(0);
    Steps(3);
    EXPECT_TRUE(engine::Log::Contains("CUR_OVEN_TYPE: 1"));
}

}  // namespace
