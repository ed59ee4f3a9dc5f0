// Ovens: the stations of a new game and their saved records, baking and collecting
// cookies, the recipe menu's states, the presses a bake refuses, and the upgrade menu's
// unlock with what it shows at the station.
#include <functional>

#include "bakery/GasbagController.h"
#include "bakery/OvensMenuItemsElmnts.h"
#include "bakery_fixture.h"
#include "shell/ChoosePanel.h"
#include "shell/ScreenMessageCtrl.h"

namespace {

// Follows an oven from an empty station through baking, collecting, saving and upgrading.
// OpenRecipes taps a station, steps until its menu shows and moves on to the recipes; the station
// tapped last is the one a bake goes to. Tests edit the live records through Rec and the stocks
// through Prefs, which lets them jump to a moment such as the last second of a bake. Levels run
// six to a model as for the hoods, with 1000 for a station without an oven. The text helpers read
// what the player sees at a station or in a recipe row.
class OvenTest : public BakeryTest {
protected:
    // Returns a reference, so a test changes the controller's own record and not a copy.
    Oven& Rec(int station) { return ovens->OvensArr[static_cast<std::size_t>(station)]; }
    // Stock for every cookie recipe, with the recipes bought.
    static void Stock(int amount) {
        // Fills the ten weed stocks, flour, butter and gas with one amount. It marks no recipe as
        // bought; Buy does that.
        for (const char* key :
             {"Sour Diesel1", "Lemon Skunk1", "Bubble Gum1", "Sensi Star1", "Purple Haze1", "Sour Diesel2",
              "Lemon Skunk2", "Bubble Gum2", "Sensi Star2", "Purple Haze2", "Flour", "Butter", "GasBank"})
            engine::Prefs::SetInt(key, amount);
    }
    static void Buy(int n) { engine::Prefs::SetInt("RecipeCookie" + std::to_string(n) + "Unlocked", 1); }
    // Taps station's oven and opens its recipe menu.
    void OpenRecipes(int station) {
        ovens->OnOvenBtn(station);
        // The tap does not show the menu by itself; a step has to run before the recipe button is
        // used.
        Steps(1);
        ASSERT_TRUE(On(ovens->menuOvenGO.Get()));
        ovens->OnOvenRecipesBtn();
    }
    engine::Object* BakeBtn(int n) { return ovens->bakeBtnsArr[static_cast<std::size_t>(n)].Get(); }
    std::string Info(int station) {
        auto* t = ovens->ovenBakeInfObjArr[static_cast<std::size_t>(station)]
                      .Get()
                      ->GetComponent<engine::TextWidget>();
        return t ? t->text : "<none>";
    }
    static engine::UILabel* LabelIn(engine::Object* o, const std::string& path) {
        for (std::size_t start = 0; o && start <= path.size();) {
            const std::size_t slash = path.find('/', start);
            // For the last part slash is npos, and substr cuts the oversized length at the end of
            // the string. "Ingr0/Num" looks up "Ingr0" and then "Num"; a missing child ends the
            // walk with null.
            o = o->FindChild(path.substr(start, slash - start));
            if (slash == std::string::npos) break;
            start = slash + 1;
        }
        return o ? o->GetComponent<engine::UILabel>() : nullptr;
    }
    // n is the cookie and q the ingredient's place in its row: 0 is the weed, 1 the flour, 2 the
    // butter.
    engine::UILabel* Num(int n, int q) {
        return LabelIn(ovens->ingrItemsNamesArr[static_cast<std::size_t>(n)].Get(),
                       "Ingr" + std::to_string(q) + "/Num");
    }
    // Whether a shown text anywhere under o reads text.
    static bool Shows(engine::Object* o, const std::string& text) {
        if (!o) return false;
        // Text under a hidden parent does not count, so a message that was filled in but not shown
        // is not found.
        if (auto* t = o->GetComponent<engine::TextWidget>(); t && t->text == text && o->activeInHierarchy())
            return true;
        for (engine::Object* c : o->children())
            if (Shows(c, text)) return true;
        return false;
    }
};

TEST_F(OvenTest, NewGameStationsAndTheRecordsWrittenAtPause) {
    EnterKitchen();
    EXPECT_EQ(Rec(0).ovenLvl, 0);
    EXPECT_EQ(Rec(1).ovenLvl, 1000);
    EXPECT_TRUE(On(ovens->GetCurOvenGO(1)));
    // Station 1 is the next one to unlock and shows the placeholder sprite "Oven0"; station 2
    // comes after it and stays hidden.
    EXPECT_EQ(ovens->GetCurOvenGO(1)->GetComponent<engine::SpriteWidget>()->spriteName, "Oven0");
    EXPECT_FALSE(On(ovens->GetCurOvenGO(2)));
    // The pans of installed ovens show empty; station 0's gas bag the first model.
    EXPECT_TRUE(On(pans->pansGOArr[0].Get()));
    EXPECT_TRUE(On(ovens->gasbagCtrl.Get()->GetCurGasbagGO(0)));
    EXPECT_FALSE(On(ovens->gasbagCtrl.Get()->GetCurGasbagGO(1)));
    EXPECT_EQ(Pref("Gasbag4Type"), 0);

    Rec(1).isProdInCurOven = true;
    Rec(1).bakingTime = 12.5f;
    ovens->OnAppPause(true);
    const std::string saved = engine::Prefs::GetString("OvensData");
    // rfind with position 0 looks at the very start, so this asks whether the text begins with
    // these fields in this order.
    EXPECT_EQ(saved.rfind("{\"Items\":[{\"ovenLvl\":0,\"ovenWorkTime\":", 0), 0u) << saved;
    EXPECT_EQ(saved.find(' '), std::string::npos) << saved;
    // The record is wiped between pause and resume, so the values below can come from nowhere but
    // the saved text.
    Rec(1) = Oven{};
    ovens->OnAppPause(false);
    EXPECT_TRUE(Rec(1).isProdInCurOven);
    EXPECT_FLOAT_EQ(Rec(1).bakingTime, 12.5f);
}

TEST_F(OvenTest, CookieNineBakesFourMinutesAndCollectsByTheLevel) {
    Stock(300);
    // Cookie 9 takes 280 gas, so station 0 needs the 300 L bag. Station 1 keeps the smallest,
    // which would refuse the bake if the wrong station were asked.
    engine::Prefs::SetInt("Gasbag0Type", 4);
    engine::Prefs::SetInt("Gasbag1Type", 0);
    Buy(0);
    Buy(9);
    EnterKitchen();
    OpenRecipes(0);
    ASSERT_TRUE(On(ovens->menuOvenProdsRecipesGO.Get()));
    EXPECT_TRUE(Enabled(BakeBtn(9)));
    Press(BakeBtn(9));
    EXPECT_FLOAT_EQ(Rec(0).bakingTime, 240);
    // Spent: 11 weed, 14 flour, 12 butter, 280 gas.
    EXPECT_EQ(Pref("Purple Haze2"), 289);
    EXPECT_EQ(Pref("Flour"), 286);
    EXPECT_EQ(Pref("Butter"), 288);
    EXPECT_EQ(Pref("GasBank"), 20);
    // The menu stays open; the station's buttons are off while it holds the product.
    EXPECT_TRUE(On(ovens->menuOvenProdsRecipesGO.Get()));
    // The 20 gas left would still pay for cookie 0, whose recipe is bought, so it is the product
    // in the oven that turns the button off.
    EXPECT_FALSE(Enabled(BakeBtn(0)));
    Steps(1);
    // One step leaves 239.98 seconds, and the fraction is cut off, not rounded.
    EXPECT_EQ(Info(0), "3:59");
    Steps(50);
    EXPECT_EQ(Info(0), "3:58");
    Rec(0).bakingTime = 5.5f;
    Steps(1);
    EXPECT_EQ(Info(0), "0:05");
    // Less than one step is left, so the next step uses up the time but still shows "0:00"; "Done"
    // comes one step later. The collect in between has to give nothing.
    Rec(0).bakingTime = 0.01f;
    Steps(1);
    EXPECT_EQ(Info(0), "0:00");
    ovens->CollectProduct(0);  // not done yet: nothing
    EXPECT_EQ(Pref("Cookie_9", 0), 0);
    Steps(1);
    EXPECT_EQ(Info(0), "Done");
    EXPECT_TRUE(ovens->ovenBakeInfObjArr[0]
                    .Get()
                    ->FindChild("ProductImage")
                    ->GetComponent<engine::BoxCollider>()
                    ->enabled);

    // Upgraded while it waits: the collection counts the level at the tap.
    Rec(0).ovenLvl = 28;
    ovens->CollectProduct(0);
    EXPECT_EQ(Pref("Cookie_9"), 11);
    EXPECT_FALSE(Rec(0).isProdInCurOven);
    EXPECT_FALSE(On(ovens->ovenBakeInfObjArr[0].Get()));
    // The first collect emptied the record, so a second tap adds nothing.
    ovens->CollectProduct(0);
    EXPECT_EQ(Pref("Cookie_9"), 11);

    // The yield goes from 5 at level 3 to 6 at level 4 and is 11 at both 28 and 29. Level 1000, no
    // oven, gives the same 5 as level 0.
    for (auto [level, cookies] : {std::pair{0, 5}, {3, 5}, {4, 6}, {9, 7}, {28, 11}, {29, 11}, {1000, 5}})
        EXPECT_EQ(ovens->CollectAmount(level), cookies) << level;
    for (auto [t, text] : {std::pair{239.98f, "3:59"}, {65.0f, "1:05"}, {59.9f, "0:59"}, {0.0f, "0:00"}})
        EXPECT_EQ(OvensController::TimerText(t), text);
}

TEST_F(OvenTest, ABrokenOvenKeepsItsTimeAndSmellButGivesNoHeat) {
    EnterKitchen();
    Rec(0).isProdInCurOven = true;
    Rec(0).bakingProdID = 4;
    Rec(0).bakingTime = 30;
    ovens->NeedRepair(0);
    Steps(50);
    EXPECT_FLOAT_EQ(Rec(0).bakingTime, 30);
    EXPECT_EQ(ovens->TotalOvensHeat(), 0);
    // The product still lies in the broken oven, so its smell of 9 counts in full.
    EXPECT_EQ(ovens->GetSmellLvl(), 9);
    // Clears the flag by hand, which skips the price and the menu of a repair; time and heat then
    // go on from where they stood.
    Rec(0).needRepair = false;
    Steps(50);
    // Fifty steps make one second, and the tolerance absorbs the rounding of fifty float
    // subtractions.
    EXPECT_NEAR(Rec(0).bakingTime, 29, 0.01);
    EXPECT_EQ(ovens->TotalOvensHeat(), 5);
}

TEST_F(OvenTest, RecipeStatesByStockBagAndPurchase) {
    Stock(0);
    engine::Prefs::SetInt("Sour Diesel1", 2);
    engine::Prefs::SetInt("Flour", 5);
    // More gas than any recipe asked about here needs, so the refusals below come from the bag's
    // size.
    engine::Prefs::SetInt("GasBank", 500);
    Buy(0);
    Buy(4);
    Buy(9);
    EnterKitchen();
    OpenRecipes(0);
    // Cookie 0 (free): weed and flour met (amber), butter short (red), button off.
    EXPECT_FLOAT_EQ(Num(0, 0)->color.g, 0.81f);
    EXPECT_FLOAT_EQ(Num(0, 2)->color.g, 0);
    EXPECT_FLOAT_EQ(Num(0, 2)->color.r, 1);
    // The number is what the recipe needs, not what is in stock, which is 0.
    EXPECT_EQ(Num(0, 2)->text, "3");
    EXPECT_EQ(LabelIn(ovens->ingrItemsNamesArr[0].Get(), "Ingr0/Name")->text, "SD");
    EXPECT_FALSE(Enabled(BakeBtn(0)));
    EXPECT_EQ(BakeBtn(0)->GetComponent<engine::UIButton>()->normalSprite(), "ButtonYellow");
    // 100 and 280 gas against the 60 L bag, whatever the gas stock.
    EXPECT_FALSE(Enabled(BakeBtn(4)));
    // The note names the smallest bag that holds the amount: 100 gas needs 120 L, and 280 needs
    // 300 L.
    EXPECT_EQ(LabelIn(BakeBtn(4), "GBTypeReq")->text, "Gasbag 120L is required");
    EXPECT_TRUE(On(BakeBtn(4)->FindChild("GBTypeReq")));
    EXPECT_EQ(LabelIn(BakeBtn(9), "GBTypeReq")->text, "Gasbag 300L is required");
    // Not bought: grey, left enabled so that a press leads to the recipe tab.
    EXPECT_EQ(BakeBtn(1)->GetComponent<engine::UIButton>()->normalSprite(), "ButtonGrey");
    EXPECT_TRUE(Enabled(BakeBtn(1)));
    // A recipe not yet bought shows no bag note.
    EXPECT_FALSE(On(BakeBtn(1)->FindChild("GBTypeReq")));

    Press(BakeBtn(1));
    EXPECT_FALSE(Rec(0).isProdInCurOven);
    EXPECT_EQ(Pref("Flour"), 5);
    EXPECT_FALSE(On(ovens->menuOvenProdsRecipesGO.Get()));
    ASSERT_NE(ovens->chooseShopPan.Get(), nullptr);
    EXPECT_TRUE(ovens->chooseShopPan.Get()->IsWindowShown());
}

TEST_F(OvenTest, ABakePressNeverReplacesAProductOrSpendsWhatIsMissing) {
    Stock(100);
    Buy(0);
    EnterKitchen();
    OpenRecipes(0);
    struct Case {
        const char* what;
        // Runs after the reset in the loop, so a case can spoil a single condition of a bake that
        // would otherwise go through.
        std::function<void(OvenTest&)> setUp;
        int id;
        bool bakes;
    };
    const Case cases[] = {
        {"stock short", [](OvenTest&) { engine::Prefs::SetInt("Butter", 2); }, 0, false},
        {"bag too small", [](OvenTest&) { Buy(4); }, 4, false},
        {"recipe index outside the list", [](OvenTest&) {}, 10, false},
        {"negative recipe index", [](OvenTest&) {}, -1, false},
        {"no oven at the station", [this](OvenTest&) { Rec(0).ovenLvl = 1000; }, 0, false},
        {"covered", [](OvenTest&) {}, 0, true},
    };
    for (const Case& c : cases) {
        // Refilled for each case, because one case cuts the butter and the last one spends.
        Stock(100);
        Rec(0) = Oven{};
        // A bake needs an installed oven, so the level is set to the first one; the "no oven" case
        // puts 1000 over it.
        Rec(0).ovenLvl = 0;
        c.setUp(*this);
        const int gas = Pref("GasBank");
        ovens->BakeProduct(c.id);
        EXPECT_EQ(Rec(0).isProdInCurOven, c.bakes) << c.what;
        // Cookie 0 burns 20 gas, taken just in the case that bakes.
        EXPECT_EQ(Pref("GasBank"), c.bakes ? gas - 20 : gas) << c.what;
    }
    // Two presses: the first batch stays, spent once.
    Rec(0).bakingTime = 10;
    // Recipe 1 is not bought at this press and bought at the next; both find cookie 0 in the oven
    // and must leave it there.
    ovens->BakeProduct(1);
    Buy(1);
    ovens->BakeProduct(1);
    EXPECT_EQ(Rec(0).bakingProdID, 0);
    EXPECT_FLOAT_EQ(Rec(0).bakingTime, 10);
    EXPECT_EQ(Pref("GasBank"), 80);
}

TEST_F(OvenTest, AHoodlessStationRefusesItsRecipesWithAMessage) {
    EnterKitchen();
    // A new game has a hood over station 0 alone, so an oven written in here stands without one.
    Rec(1).ovenLvl = 0;
    ovens->OnOvenBtn(1);
    Steps(1);
    ovens->OnOvenRecipesBtn();
    EXPECT_TRUE(On(ovens->menuOvenGO.Get()));
    EXPECT_FALSE(On(ovens->menuOvenProdsRecipesGO.Get()));
    ASSERT_NE(ovens->screenMsgCtrl.Get(), nullptr);
    EXPECT_TRUE(
        Shows(ovens->screenMsgCtrl.Get()->messagePanel_GO.Get(), "You need to unlock an Exhaust hood first"));
    // A product in the oven greys the main menu's recipe button.
    ovens->CloseMainOvenMenu();
    Steps(1);
    Rec(0).isProdInCurOven = true;
    Rec(0).bakingTime = 5;
    ovens->OnOvenBtn(0);
    Steps(1);
    EXPECT_EQ(ovens->recipesBtnGO.Get()->GetComponent<engine::SpriteWidget>()->spriteName, "CookieUI_Grey");
    EXPECT_FALSE(Enabled(ovens->recipesBtnGO.Get()));
}

TEST_F(OvenTest, UnlockingAStationShowsTheNextSlotItsBagAndItsEmptyPan) {
    EnterKitchen(5, 3000);
    ovens->OnOvenBtn(1);
    Steps(1);
    auto* view = ovens->ovensMenuItemsElmnts.Get();
    // A station with no oven opens straight on the model list.
    ASSERT_TRUE(On(view->gameObject()));
    EXPECT_EQ(PriceText(At(view->unlockBtnGOArr, 0)), "Buy $2600");
    Press(At(view->unlockBtnGOArr, 0));
    EXPECT_EQ(Rec(1).ovenLvl, 0);
    // 3000 - 2600 leaves 400.
    EXPECT_EQ(Cash(), 400);
    EXPECT_EQ(ovens->GetCurOvenGO(1)->GetComponent<engine::SpriteWidget>()->spriteName, "Oven1");
    // With station 1 filled, station 2 becomes the next slot on show.
    EXPECT_TRUE(On(ovens->GetCurOvenGO(2)));
    EXPECT_TRUE(On(ovens->gasbagCtrl.Get()->GetCurGasbagGO(1)));
    EXPECT_TRUE(On(pans->pansGOArr[1].Get()));
    EXPECT_EQ(Label(view->temperatureTextGOArr, 0), "[F43877]5[-]");
    EXPECT_EQ(Label(view->productivityTextGOArr, 0), "[00F006]100%[-]");

    // Model 2 for an installed oven at level 3 starts at level 12.
    Steps(50);
    // Lowered by hand so that the next tap is not turned away by a panel still counted as open.
    Globals::PlaxOpened = false;
    Rec(0).ovenLvl = 3;
    engine::Prefs::SetInt("Level", 25);
    SetCash(7000);
    ovens->OnOvenBtn(0);
    Steps(1);
    Press(At(view->unlockBtnGOArr, 2));
    // A new model starts at its first level, 2 * 6 = 12; the three steps made on the old model are
    // not carried over.
    EXPECT_EQ(Rec(0).ovenLvl, 12);
    EXPECT_EQ(ovens->CollectAmount(Rec(0).ovenLvl), 7);
    EXPECT_EQ(ovens->GetHeatByOvenGONum(0), 15);
}

TEST_F(OvenTest, DelAllProductsAndTheGasBagFigures) {
    EnterKitchen();
    for (int i = 0; i < 10; ++i) engine::Prefs::SetInt("Cookie_" + std::to_string(i), 3);
    // One past the ten cookies, to show that the deletion stops at Cookie_9.
    engine::Prefs::SetInt("Cookie_10", 3);
    OvensController::DelAllProducts();
    EXPECT_FALSE(engine::Prefs::HasKey("Cookie_0"));
    EXPECT_FALSE(engine::Prefs::HasKey("Cookie_9"));
    EXPECT_TRUE(engine::Prefs::HasKey("Cookie_10"));

    // Types count from 1 here, 60 gas to each: 60 fits type 1, 61 needs type 2 and 241 type 5. No
    // gas at all still gives type 1.
    for (auto [gas, type] : {std::pair{60, 1}, {61, 2}, {240, 4}, {241, 5}, {0, 1}})
        EXPECT_EQ(GasbagController::GetGbMinTypeByVal(gas), type) << gas;
    // Models count from 0, and the capacity is 60 * (model + 1), so 3 gives 240. Numbers outside 0
    // to 4 fall back to 60.
    for (auto [model, cap] : {std::pair{0, 60}, {1, 120}, {3, 240}, {4, 300}, {5, 60}, {-1, 60}})
        EXPECT_EQ(GasbagController::GetCapacValByType(model), cap) << model;
    GasbagController::SetGasBagVal(40);
    // Setting a negative amount is ignored and the 40 stays.
    GasbagController::SetGasBagVal(-1);
    EXPECT_EQ(Pref("GasBank"), 40);
    // Adding has no floor: 40 - 50 is stored as -10.
    GasbagController::AddGasBagVal(-50);
    EXPECT_EQ(Pref("GasBank"), -10);
    // The room label follows every half second.
    GasbagController::SetGasBagVal(77);
    // 26 steps are 0.52 s, just past the half second between label updates.
    Steps(26);
    EXPECT_EQ(ovens->gasbagCtrl.Get()->gasBankUILbl.Get()->text, "77");
}

}  // namespace
