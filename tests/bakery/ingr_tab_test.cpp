// The shop's ingredient tab: each of its nine buttons buys its pack into its stock, the
// buttons follow the cash, and the buys it refuses.
#include "bakery/ShopGasPanelCtrl.h"
#include "bakery/ShopIngrPanelCtrl.h"
#include "bakery_fixture.h"
#include "shell/ChoosePanel.h"

namespace {

// Checks the ingredient tab by pressing its buttons and comparing stock and cash with a table.
// Enter loads the kitchen, finds the tab and the shop, shows the shop window and then selects the
// tab; the other helpers depend on it. kLines pairs a stock key with its button array and three
// prices, so one loop covers flour, butter and cocoa beans. Selecting the tab again refreshes the
// buttons and clears price messages.
class IngrTabTest : public BakeryTest {
protected:
    void Enter(int cash) {
        EnterKitchen(5, cash);
        ingr = engine::World::FindObjectOfType<ShopIngrPanelCtrl>();
        shop = engine::World::FindObjectOfType<ChoosePanel>();
        ASSERT_TRUE(ingr && shop);
        // The window comes first: a button counts as active in the hierarchy just when its parents
        // are shown too.
        shop->ShowShopPanel();
        shop->SelectIngrPanel();
    }
    struct Line {
        const char* key;
        // A pointer to member, so the static table can name a button array before a controller
        // exists; Btn applies it to ingr.
        ShopIngrPanelCtrl::Buttons ShopIngrPanelCtrl::*buttons;
        std::array<int, 3> prices;
    };
    static constexpr std::array<Line, 3> kLines{{
        {"Flour", &ShopIngrPanelCtrl::shopFlourBtnArr, {100, 350, 600}},
        {"Butter", &ShopIngrPanelCtrl::shopButterBtnArr, {150, 500, 800}},
        {"CocaoBeans", &ShopIngrPanelCtrl::shopCocaoBeansBtnArr, {140, 600, 1000}},
    }};
    engine::UIButton* Btn(const Line& line, int pack) const {
        return (ingr->*line.buttons)[static_cast<std::size_t>(pack)].Get();
    }
    int EnabledCount() const {
        int n = 0;
        for (const Line& line : kLines)
            for (int i = 0; i < 3; ++i) n += Btn(line, i)->isEnabled ? 1 : 0;
        return n;
    }
    ShopIngrPanelCtrl* ingr = nullptr;
    ChoosePanel* shop = nullptr;
};

TEST_F(IngrTabTest, EachButtonBuysItsPackAndShowsItsUnitsAndPrice) {
    constexpr std::array<int, 3> kUnits{10, 50, 100};
    Enter(100000);
    // A running total kept beside the game's own, so one wrong price shows at the press that
    // caused it.
    int cash = 100000;
    for (const Line& line : kLines)
        for (int i = 0; i < 3; ++i) {
            const auto p = static_cast<std::size_t>(i);
            engine::UIButton* button = Btn(line, i);
            ASSERT_NE(button, nullptr);
            EXPECT_TRUE(button->gameObject()->activeInHierarchy());
            EXPECT_EQ(bakery::shoptab::PriceLabel(button)->text, "$" + std::to_string(line.prices[p]));
            engine::Object* units = button->gameObject()->parent()->FindPath("Icon/Label");
            ASSERT_NE(units, nullptr);
            EXPECT_EQ(units->GetComponent<engine::UILabel>()->text, "x" + std::to_string(kUnits[p]));
            // Read before the press, so the check is on the gain and holds whatever stock a new
            // game starts with.
            const int stock = Pref(line.key, 0);
            Press(button->gameObject());
            cash -= line.prices[p];
            EXPECT_EQ(Pref(line.key), stock + kUnits[p]) << line.key << " pack " << i;
            EXPECT_EQ(Cash(), cash) << line.key << " pack " << i;
        }
}

TEST_F(IngrTabTest, ButtonsFollowTheCash) {
    Enter(1000);
    // 1000 is exactly the dearest price, so all nine buttons are on.
    EXPECT_EQ(EnabledCount(), 9);
    Press(Btn(kLines[2], 2)->gameObject());
    EXPECT_EQ(Pref("CocaoBeans"), 100);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(EnabledCount(), 0);
    auto* label = bakery::shoptab::PriceLabel(Btn(kLines[2], 2));
    // The message hangs under the price label and reads the amount spent.
    engine::Object* msg = label->gameObject()->FindChild("ShopMessageLabel");
    ASSERT_NE(msg, nullptr);
    EXPECT_EQ(msg->GetComponent<engine::UILabel>()->text, "1000");
    // Cash from elsewhere shows when the tab is chosen; the message goes at once.
    SetCash(360);
    shop->SelectIngrPanel();
    EXPECT_EQ(label->gameObject()->FindChild("ShopMessageLabel"), nullptr);
    // 360 covers flour at 100 and 350, butter at 150 and beans at 140.
    EXPECT_EQ(EnabledCount(), 4);
    EXPECT_TRUE(Btn(kLines[0], 1)->isEnabled);
    EXPECT_FALSE(Btn(kLines[1], 1)->isEnabled);
    EXPECT_TRUE(Btn(kLines[2], 0)->isEnabled);
}

TEST_F(IngrTabTest, BuysThatChangeNothing) {
    Enter(120);
    // Ten butter is a real pack, but its 150 is more than the 120 held; 20 and -10 are no packs at
    // all.
    ingr->BuyButter(10);
    ingr->BuyFlour(20);
    ingr->BuyCocaoBeans(-10);
    EXPECT_EQ(Cash(), 120);
    EXPECT_EQ(Pref("Butter", 0) + Pref("Flour", 0) + Pref("CocaoBeans", 0), 0);
    EXPECT_TRUE(engine::Log::Contains("ShopIngrPanelCtrl.BuyFlour: no pack of 20; nothing bought"));
}

}  // namespace
