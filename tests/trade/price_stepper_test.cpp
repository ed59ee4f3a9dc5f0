// The sale dialogs' price widget: the caps of plus by strain and district, minus at 0, the
// labels, and the older widget on engine texts.
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "trade/PhoneDialogs.h"
#include "trade/PriceManager.h"
#include "trade/PriceMinus.h"
#include "trade/PricePlus.h"
#include "trade/PricePlusMinusPlax.h"
#include "visit_fixture.h"

namespace {

using engine::Object;
using engine::Prefs;
using engine::World;

// Tests the plus and minus buttons of the sale dialogs. Build wires a price widget to labels, a
// phone and one stepper; the bubble type decides whether the strain comes from the visit's order
// or the phone's label. Presses change the widget's price, and its total and price labels follow
// on later frames. One test taps the door's real widget, and the last covers the older price
// classes. The district is a global that affects the caps, so tests that change it put it back to
// 1.
class PriceStepperTest : public VisitTest {
protected:
    void SetUp() override {
        VisitTest::SetUp();
        Open(1);
    }
    // A widget of its own with a plus/minus button for the door or the phone.
    void Build(PriceBubbleType type) {
        // Each call makes a fresh root and repoints the fields below, so a test may build again
        // for its next case.
        Object* root = World::CreateObject("StepperUnderTest");
        widget = root->AddComponent<PriceManagerPlax>();
        // The visit supplies the door order's strain.
        widget->whoIsInManager = visit;
        amount = engine::MakeLabel(root, "amount", "1", {0, 0});
        total = engine::MakeLabel(root, "total", "", {0, 0});
        priceLabel = engine::MakeLabel(root, "price", "", {0, 0});
        widget->weedNeededNumText = amount;
        widget->yesBtnText = total;
        widget->priceText = priceLabel;
        phone = root->AddComponent<PhoneDialogs>();
        phoneLabel = engine::MakeLabel(root, "jar", "", {0, 0});
        phone->needTextPhoneChatJar = phoneLabel;
        widget->phoneDialogs = phone;
        step = root->AddComponent<PricePlusMinusPlax>();
        step->priceManager = widget;
        step->priceBubbleType = type;
        // Gives the new components a frame to start before a test sets their price.
        Frames(1);
    }
    // Asking for more presses than the cap allows shows that the price stops there.
    int PlusTimes(int n) {
        for (int i = 0; i < n; ++i) step->Plus();
        return widget->price;
    }
    PriceManagerPlax* widget = nullptr;
    PricePlusMinusPlax* step = nullptr;
    PhoneDialogs* phone = nullptr;
    engine::UILabel* amount = nullptr;
    engine::UILabel* total = nullptr;
    engine::UILabel* priceLabel = nullptr;
    engine::UILabel* phoneLabel = nullptr;
};

TEST_F(PriceStepperTest, DoorOrderCapsAtTheStrainPricePlusTwoAndMinusStopsAtZero) {
    Build(PriceBubbleType::personsBubble);
    visit->weedTypeToBuy = "Bubble Gum";
    widget->price = 12;
    // 13, 14, then three presses without effect: the strain's 12 plus 2 is the cap.
    EXPECT_EQ(PlusTimes(5), 14);
    EXPECT_TRUE(engine::Log::Contains("!!!After, Bubble Gum: 14"));
    widget->price = 2;
    // 2 goes to 1 and 0, and the last two presses change nothing.
    for (int i = 0; i < 4; ++i) step->Minus();
    EXPECT_EQ(widget->price, 0);
    // A price above a lowered cap stays until the player lowers it.
    widget->price = 30;
    step->Plus();
    EXPECT_EQ(widget->price, 30);
}

// The same strain differs by district: Purple Haze stops at 14 + 2 = 16 in district 1 and at 24 +
// 2 = 26 in district 2. An unknown name still gets a cap, 16 in district 1.
TEST_F(PriceStepperTest, CapsByStrainAndDistrict) {
    struct Case {
        int district;
        PriceBubbleType type;
        const char* strain;  // the door order's name, or the phone label's code
        int cap;
    } cases[] = {{1, PriceBubbleType::personsBubble, "Sour Diesel", 12},
                 {1, PriceBubbleType::phoneChatBubble, "PH", 16},
                 {2, PriceBubbleType::phoneChatBubble, "GDP", 20},
                 {2, PriceBubbleType::personsBubble, "Purple Haze", 26},
                 {1, PriceBubbleType::personsBubble, "Moonshine", 16}};
    for (const Case& c : cases) {
        Globals::curDistrictNum = c.district;
        Build(c.type);
        // Both sources get the text, and the stepper reads the one its type selects.
        visit->weedTypeToBuy = c.strain;
        phoneLabel->text = c.strain;
        widget->price = 0;
        // 40 presses from 0 go well past the highest cap here, 26.
        EXPECT_EQ(PlusTimes(40), c.cap) << c.district << " " << c.strain;
    }
    // Logged for "Moonshine", which matches no strain.
    EXPECT_TRUE(engine::Log::Contains("Else: 16"));
    Globals::curDistrictNum = 1;
}

// 12 at $11 gives $132. An amount that is not wholly a number counts as 0, so "3x" at $5 shows $0
// and not $15.
TEST_F(PriceStepperTest, LabelsShowThePriceAndTheTotal) {
    Build(PriceBubbleType::personsBubble);
    struct Case {
        const char* amount;
        int price;
        const char* total;
    } cases[] = {{"12", 11, "$132"}, {"abc", 11, "$0"}, {"", 5, "$0"}, {"3x", 5, "$0"}, {"0", 9, "$0"}};
    for (const Case& c : cases) {
        amount->text = c.amount;
        widget->price = c.price;
        Frames(2);
        EXPECT_EQ(total->text, c.total) << c.amount;
        EXPECT_EQ(priceLabel->text, "$" + std::to_string(c.price));
    }
}

TEST_F(PriceStepperTest, TheVisitsWidgetIsTheDoorsStepper) {
    ASSERT_TRUE(visit->thePrice);
    Prefs::SetInt("AmountNeeded", 4);
    Prefs::SetString("weedTypeToBuy", "Sour Diesel");
    // Enough in stock for the order of 4.
    Stock("Sour Diesel", 9);
    Seconds(6);  // past the room's loading screen
    Admit(0);
    Frames(2);
    EXPECT_EQ(TextOf("pricePanelGO/priceText"), "$10");
    EXPECT_EQ(TextOf("yesButtonGO/yesBtnText"), "$40");
    Tap("pricePanelGO/plus");
    Tap("pricePanelGO/plus");
    Tap("pricePanelGO/plus");
    // Three taps from 10 stop at 12, the cap of 10 + 2. One minus then gives 11, and 4 x 11 = $44.
    EXPECT_EQ(visit->thePrice->price, 12);
    Tap("pricePanelGO/minus");
    Frames(2);
    EXPECT_EQ(TextOf("yesButtonGO/yesBtnText"), "$44");
}

TEST_F(PriceStepperTest, TheOlderWidgetNeverGoesBelowZero) {
    // The object's name picks the direction: the same component lowers the price on "minus" and
    // raises it on "plus".
    Object* minusObj = World::CreateObject("minus");
    auto* older = minusObj->AddComponent<PriceManager>();
    EXPECT_EQ(older->price, 8);
    older->price = 1;
    older->OnClick();
    older->OnClick();
    EXPECT_EQ(older->price, 0);

    Object* plusObj = World::CreateObject("plus");
    auto* unbounded = plusObj->AddComponent<PriceManager>();
    unbounded->price = 50;
    unbounded->OnClick();
    // Used directly, this plus has no strain cap; the cap comes with PricePlus below.
    EXPECT_EQ(unbounded->price, 51);

    auto* minus = World::CreateObject("PriceMinus")->AddComponent<PriceMinus>();
    minus->priceManager = older;
    minus->OnClick();
    EXPECT_EQ(older->price, 0);

    // The door's plus reads the stored order; the phone's the label as shown.
    auto* plus = World::CreateObject("PricePlus")->AddComponent<PricePlus>();
    plus->priceManager = older;
    Prefs::SetString("weedTypeToBuy", "Lemon Skunk");
    older->price = 12;
    plus->OnClick();
    // The first press reaches 13, the cap for Lemon Skunk in district 1, and this one is refused.
    plus->OnClick();
    EXPECT_EQ(older->price, 13);
    Globals::curDistrictNum = 2;
    auto* phone = World::CreateObject("OlderPhone")->AddComponent<PhoneDialogs>();
    phone->needTextPhoneChatJar = engine::MakeLabel(phone->gameObject(), "jar", "GDP", {0, 0});
    plus->phoneDialogs = phone;
    // The same button now takes its strain from the phone's label, no longer from the stored
    // order.
    plus->btnType = BtnType::PhoneChatMenu;
    older->price = 0;
    for (int i = 0; i < 40; ++i) plus->Plus();
    EXPECT_EQ(older->price, 26);  // "GDP" unchanged matches nothing: strain 5's 24 + 2
    Globals::curDistrictNum = 1;
}

}  // namespace
