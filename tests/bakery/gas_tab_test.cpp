// The shop's gas tab: its packs' texts and buttons, buying gas, the price message and its
// removal when the tab is chosen again, and the buys it refuses.
#include "bakery/ShopGasPanelCtrl.h"
#include "bakery_fixture.h"
#include "shell/ChoosePanel.h"

namespace {

class GasTabTest : public BakeryTest {
protected:
    void Enter(int cash) {
        EnterKitchen(5, cash);
        gas = engine::World::FindObjectOfType<ShopGasPanelCtrl>();
        shop = engine::World::FindObjectOfType<ChoosePanel>();
        ASSERT_TRUE(gas && shop);
        shop->SelectGasPanel();
    }
    engine::Object* Btn(int pack) const {
        return gas->shopGasBtnArr[static_cast<std::size_t>(pack)].Get()->gameObject();
    }
    engine::UILabel* Price(int pack) const {
        return bakery::shoptab::PriceLabel(gas->shopGasBtnArr[static_cast<std::size_t>(pack)].Get());
    }
    std::string Units(int pack) const {
        engine::Object* o = Btn(pack)->parent()->FindPath("GasbagIcon/Label");
        auto* l = o ? o->GetComponent<engine::UILabel>() : nullptr;
        return l ? l->text : "<none>";
    }
    // The texts of the price messages under a pack's price label.
    std::vector<std::string> Messages(int pack) const {
        std::vector<std::string> out;
        for (engine::Object* c : Price(pack)->gameObject()->children())
            if (c->name == "ShopMessageLabel" && !c->IsDestroying())
                if (auto* l = c->GetComponent<engine::UILabel>()) out.push_back(l->text);
        return out;
    }
    ShopGasPanelCtrl* gas = nullptr;
    ChoosePanel* shop = nullptr;
};

TEST_F(GasTabTest, PacksShowTheirUnitsAndPricesOnThePage) {
    Enter(0);
    const char* units[] = {"x100", "x300", "x500"};
    const char* prices[] = {"$200", "$600", "$1000"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(Units(i), units[i]);
        EXPECT_EQ(Price(i)->text, prices[i]);
        EXPECT_TRUE(On(Btn(i)));
        EXPECT_FALSE(Enabled(Btn(i)));
    }
}

TEST_F(GasTabTest, BuyingTheSmallPackWith599Cash) {
    Enter(599);
    EXPECT_TRUE(Enabled(Btn(0)));
    EXPECT_FALSE(Enabled(Btn(1)) || Enabled(Btn(2)));
    Press(Btn(0));
    EXPECT_EQ(Pref("GasBank"), 100);
    EXPECT_EQ(Cash(), 399);
    EXPECT_TRUE(Enabled(Btn(0)));
    EXPECT_EQ(Messages(0), std::vector<std::string>{"200"});
    Press(Btn(0));
    EXPECT_EQ(Pref("GasBank"), 200);
    EXPECT_EQ(Cash(), 199);
    EXPECT_FALSE(Enabled(Btn(0)));
    EXPECT_EQ(Messages(0).size(), 2u);
    // Choosing the tab again while the messages rise removes them at once.
    shop->SelectGasPanel();
    EXPECT_TRUE(Messages(0).empty());
}

TEST_F(GasTabTest, BuysThatChangeNothing) {
    Enter(150);
    struct Case {
        const char* what;
        int units;
    };
    for (const Case& c : {Case{"cash below the price", 100}, Case{"no such pack", 150}, Case{"none", 0}}) {
        gas->BuyGas(c.units);
        EXPECT_EQ(Pref("GasBank", 0), 0) << c.what;
        EXPECT_EQ(Cash(), 150) << c.what;
    }
    EXPECT_TRUE(engine::Log::Contains("no pack of 150 gas; nothing bought"));
    // A button enabled when the cash was there is refreshed by the refused buy.
    gas->shopGasBtnArr[0].Get()->isEnabled = true;
    Press(Btn(0));
    EXPECT_FALSE(Enabled(Btn(0)));
    EXPECT_EQ(Cash(), 150);
}

}  // namespace
