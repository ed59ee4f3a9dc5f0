// Pans: the chocolate recipes and their ingredient keys, the best pan model, cooking with
// its timer and the presses it refuses, collection by level, the recipe menu's states, the
// saved records, and the upgrade menu's unlock, labels and low-energy notice.
#include <functional>

#include "bakery/ElectricShieldMngrDistr3.h"
#include "bakery/PansMenuItemsElmnts.h"
#include "bakery/RecipesChocolate.h"
#include "bakery_fixture.h"
#include "shell/ChoosePanel.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"

namespace {

// The helpers return live objects of the controller, so a test can put a station into a state by
// hand and then drive it through the button handlers. Two conventions matter throughout. A panLvl
// of 1000 means no pan, while real levels run six to a model, so level / 6 gives the model: 5 is
// model 0, 6 is model 1, 28 is model 4. Steps counts simulation steps at 50 a second.
class PanTest : public BakeryTest {
protected:
    // Returns a reference, so assigning through it changes the controller's own record. Labels,
    // sprites and button states follow only when the controller next refreshes them. The index is
    // not checked here.
    PanObj& Rec(int station) { return pans->PansArr[static_cast<std::size_t>(station)]; }
    PansMenuItemsElmnts* View() const { return pans->pansMenuItemsElmnts.Get(); }
    // Stock for every chocolate recipe.
    static void Stock(int amount) {
        // Sets each amount instead of adding to it, so a later call also undoes what a cook has
        // spent. The refusal cases below rely on that to start from 100 each time.
        for (const char* key : {"Sour Diesel1", "Lemon Skunk1", "Bubble Gum1", "Sensi Star1", "Purple Haze1",
                                "Purple Haze2", "CocaoBeans", "Butter"})
            engine::Prefs::SetInt(key, amount);
    }
    // Writes the purchase flag directly, with no shop visit and no cash spent.
    static void Buy(int n) { engine::Prefs::SetInt("RecipeChocol" + std::to_string(n) + "Unlocked", 1); }
    // Station 0 with a pan at a level, its main menu opened by a tap and then its recipes.
    void OpenRecipes(int level = 0) {
        // The level must be in place before the tap, because a tap on a station at level 1000
        // opens the upgrade menu instead of the main one.
        Rec(0).panLvl = level;
        pans->OnPanBtn(0);
        Steps(1);
        // A failed ASSERT in a helper returns from the helper alone, and the calling test carries
        // on with the menu closed. The first failure reported is therefore the one to read.
        ASSERT_TRUE(On(pans->menuPanGO.Get()));
        pans->OnPanRecipesBtn();
        ASSERT_TRUE(On(pans->menuPanProdsRecipesGO.Get()));
    }
    engine::Object* CookBtn(int n) { return pans->cookBtnsArr[static_cast<std::size_t>(n)].Get(); }
    engine::Object* Info(int station) {
        return pans->panCookInfObjArr[static_cast<std::size_t>(station)].Get();
    }
    std::string InfoText(int station) {
        auto* t = Info(station) ? Info(station)->GetComponent<engine::TextWidget>() : nullptr;
        return t ? t->text : "<none>";
    }
    // Finds the label of recipe n's ingredient at position q, counted from 0; which is "Num" for
    // the amount or "Name" for the code. A break in the path gives null, and the callers
    // dereference the result at once.
    engine::UILabel* IngrLabel(int n, int q, const char* which) {
        engine::Object* block = pans->ingrItemsNamesArr[static_cast<std::size_t>(n)].Get();
        engine::Object* place = block ? block->FindChild("Ingr" + std::to_string(q)) : nullptr;
        engine::Object* o = place ? place->FindChild(which) : nullptr;
        return o ? o->GetComponent<engine::UILabel>() : nullptr;
    }
    // Searches the object and its descendants depth first. The text must match in full and its
    // object must be active in the hierarchy, so a message that is set but hidden does not count.
    static bool Shows(engine::Object* o, const std::string& text) {
        if (!o) return false;
        if (auto* t = o->GetComponent<engine::TextWidget>(); t && t->text == text && o->activeInHierarchy())
            return true;
        for (engine::Object* c : o->children())
            if (Shows(c, text)) return true;
        return false;
    }
};

TEST(PanIngredients, ChocolateCodesNameTheirStockKeys) {
    // "Sen" and "SEN" are both listed because the two spellings have to reach the same stock key.
    const std::pair<const char*, const char*> cases[] = {
        {"SD", "Sour Diesel1"},
        {"BD", "Sour Diesel2"},
        {"LS", "Lemon Skunk1"},
        {"GDP", "Lemon Skunk2"},
        {"BG", "Bubble Gum1"},
        {"OGK", "Bubble Gum2"},
        {"Sen", "Sensi Star1"},
        {"SEN", "Sensi Star1"},
        {"GC", "Sensi Star2"},
        {"PH", "Purple Haze1"},
        {"GSC", "Purple Haze2"},
        {"COCAO_BEENS", "CocaoBeans"},
        {"BUTTER", "Butter"},
        {"FLOUR", ""},
        {"GAS", ""},
        {"NONE", ""},
    };
    // The code is streamed into the message so that a failure names its row.
    for (const auto& [code, key] : cases) EXPECT_EQ(bakery::ChocolIngrKey(code), key) << code;
    // Recipes share their time in pairs: 0 and 1 take 60 seconds, 2 and 3 take 120, 4 and 5 take
    // 180. Ids on either side of that range fall back to 60. The first entry spells out std::pair
    // so that the list's element type can be deduced.
    for (auto [id, seconds] : {std::pair{0, 60.0f},
                               {1, 60.0f},
                               {2, 120.0f},
                               {3, 120.0f},
                               {4, 180.0f},
                               {5, 180.0f},
                               {6, 60.0f},
                               {-1, 60.0f}})
        EXPECT_FLOAT_EQ(PansController::GetCookTimeByProdID(id), seconds) << id;
}

TEST_F(PanTest, SceneRecipesAndTheBestModelAmongStations) {
    EnterKitchen();
    RecipesChocolate* recipes = pans->recipesChocolate.Get();
    ASSERT_NE(recipes, nullptr);
    ASSERT_EQ(recipes->recipesArr.size(), 6u);
    // Names and amounts are parallel lists matched by position: 6 of PH, 13 of COCAO_BEENS and 7
    // of BUTTER. The cooking test below expects exactly these amounts to be spent.
    const RecipeChocolate& four = recipes->recipesArr[4];
    EXPECT_EQ(four.ingrName, (std::vector<std::string>{"PH", "COCAO_BEENS", "BUTTER"}));
    EXPECT_EQ(four.ingrVal, (std::vector<int>{6, 13, 7}));
    // The lookup checks both ends and answers null, so a caller has to test the result before
    // using it.
    EXPECT_EQ(recipes->At(6), nullptr);
    EXPECT_EQ(recipes->At(-1), nullptr);
    EXPECT_EQ(PansController::numOfChocolRecipes, 6);

    // No pan anywhere counts as model 0; the best of the three stations wins.
    EXPECT_EQ(pans->GetCurMaxPansType(), 0);
    // Level 19 is model 3 (19 / 6) and level 7 is model 1. The better pan stands at the last
    // station, so a search that stopped at the first pan would fail here.
    Rec(2).panLvl = 19;
    Rec(0).panLvl = 7;
    EXPECT_EQ(pans->GetCurMaxPansType(), 3);
    EXPECT_EQ(pans->prodNamesArr[0], "Milk Chocolate \"Paris\"");
}

TEST_F(PanTest, NewGameEmptyPlacesOverInstalledOvensAndTheRecordsAtPause) {
    EnterKitchen();
    EXPECT_TRUE(On(pans->GetCurPanGO(0)));
    // An empty place uses the sprite "Pan0", so a pan's sprite number is its model plus one.
    EXPECT_EQ(pans->GetCurPanGO(0)->GetComponent<engine::SpriteWidget>()->spriteName, "Pan0");
    // Station 1 shows an empty oven slot, but no pan place until its oven is installed.
    EXPECT_FALSE(On(pans->GetCurPanGO(1)));
    EXPECT_FALSE(On(pans->GetCurPanGO(2)));
    EXPECT_EQ(pans->CountEnergyExp(), 0);

    // A tap on the empty place opens the upgrade menu at once, first row for sale.
    pans->OnPanBtn(0);
    Steps(1);
    EXPECT_FALSE(On(pans->menuPanGO.Get()));
    ASSERT_TRUE(On(View()->gameObject()));
    EXPECT_TRUE(On(At(View()->unlockBtnGOArr, 0)));
    EXPECT_EQ(PriceText(At(View()->unlockBtnGOArr, 0)), "Buy $2600");
    EXPECT_EQ(UnlockRows(View()), 1);

    // The time 42.25 has an exact binary form, so the saved text can be compared character by
    // character.
    Rec(2).panLvl = 13;
    Rec(2).isProdInCurPan = true;
    Rec(2).preparedProdID = 3;
    Rec(2).preparTime = 42.25f;
    pans->OnAppPause(true);
    EXPECT_EQ(
        engine::Prefs::GetString("PansData"),
        "{\"Items\":[{\"panLvl\":1000,\"usedEnergy\":0,\"isProdInCurPan\":false,\"preparedProdID\":0,"
        "\"preparTime\":0},{\"panLvl\":1000,\"usedEnergy\":0,\"isProdInCurPan\":false,\"preparedProdID\":0,"
        "\"preparTime\":0},{\"panLvl\":13,\"usedEnergy\":0,\"isProdInCurPan\":true,\"preparedProdID\":3,"
        "\"preparTime\":42.25}]}");
    // Wipes the live record, so the values checked after resuming can have come only from the
    // saved text.
    Rec(2) = PanObj{};
    pans->OnAppPause(false);
    EXPECT_EQ(Rec(2).panLvl, 13);
    EXPECT_TRUE(Rec(2).isProdInCurPan);
    EXPECT_FLOAT_EQ(Rec(2).preparTime, 42.25f);

    // A damaged record keeps the new ones.
    engine::Prefs::SetString("PansData", "{\"Items\":[{\"panLvl\":");
    // The live record holds level 13 at this point. Reading 1000 afterwards shows that a failed
    // load puts new records in place and does not leave the current ones standing.
    pans->LoadPanInfo();
    EXPECT_EQ(Rec(2).panLvl, 1000);
}

TEST_F(PanTest, ASavedBatchShowsAtSceneStartAndIsCollectedOnceDone) {
    // Two records are stored on purpose, one fewer than the stations.
    engine::Prefs::SetString("PansData",
                             "{\"Items\":[{\"panLvl\":28,\"usedEnergy\":0,\"isProdInCurPan\":true,"
                             "\"preparedProdID\":2,\"preparTime\":0},{\"panLvl\":3,\"usedEnergy\":0,"
                             "\"isProdInCurPan\":true,\"preparedProdID\":1,\"preparTime\":30}]}");
    EnterKitchen();
    // Fewer than three records read as three new ones.
    EXPECT_EQ(Rec(0).panLvl, 1000);
    // The kitchen left saves its records; the next one starts from them.
    Rec(0) = PanObj{28, 0, true, 2, 0};
    // Loading the scene again creates a new controller, so the pointer has to be looked up afresh;
    // the old one must not be used after this.
    Scene("District3");
    pans = engine::World::FindObjectOfType<PansController>();
    ASSERT_NE(pans, nullptr);
    EXPECT_TRUE(On(Info(0)));
    EXPECT_EQ(Info(0)->FindChild("ProductImage")->GetComponent<engine::SpriteWidget>()->spriteName,
              "Chocolate2");
    // Level 28 is model 4, shown as "Pan5".
    EXPECT_EQ(pans->GetCurPanGO(0)->GetComponent<engine::SpriteWidget>()->spriteName, "Pan5");
    // The info text is brought up to date by a step, so it is read only after one has run.
    Steps(1);
    EXPECT_EQ(InfoText(0), "Done");
    pans->CollectProduct(0);
    EXPECT_EQ(Pref("Chocolate_2"), 11);
}

TEST_F(PanTest, ChocolateFourCooksThreeMinutesLongerWhileTheOvenIsBroken) {
    Stock(100);
    Buy(4);
    EnterKitchen();
    OpenRecipes(0);
    EXPECT_TRUE(Enabled(CookBtn(4)));
    Press(CookBtn(4));
    EXPECT_TRUE(Rec(0).isProdInCurPan);
    // Recipe 4 belongs to the 180-second pair.
    EXPECT_FLOAT_EQ(Rec(0).preparTime, 180);
    // Spent: 6 weed, 13 cocoa beans, 7 butter; the menu stays open with its buttons off.
    EXPECT_EQ(Pref("Purple Haze1"), 94);
    EXPECT_EQ(Pref("CocaoBeans"), 87);
    EXPECT_EQ(Pref("Butter"), 93);
    EXPECT_TRUE(On(pans->menuPanProdsRecipesGO.Get()));
    EXPECT_FALSE(Enabled(CookBtn(4)));
    EXPECT_TRUE(On(Info(0)));
    EXPECT_EQ(Info(0)->FindChild("ProductImage")->GetComponent<engine::SpriteWidget>()->spriteName,
              "Chocolate4");
    // Cooking: heat 5, smell 14, the idle draw of 3 the same.
    EXPECT_EQ(pans->TotalPansHeat(), 5);
    EXPECT_EQ(pans->GetSmellLvl(), 14);
    EXPECT_EQ(pans->CountEnergyExp(), 3);

    // 3000 steps make 60 seconds. The small tolerance covers rounding that builds up over that
    // many subtractions.
    Steps(50 * 60);
    EXPECT_NEAR(Rec(0).preparTime, 120, 0.01);
    const float left = Rec(0).preparTime;
    ovens->NeedRepair(0);
    // Thirty seconds pass with the oven broken, and the remaining time must not move, hence the
    // comparison with the value taken just before.
    Steps(50 * 30);
    EXPECT_FLOAT_EQ(Rec(0).preparTime, left);
    ovens->OvensArr[0].needRepair = false;
    // Of the remaining 120 seconds, 119 pass. The text already reads "0:00" with more than half a
    // second to go, so that text does not mean the batch is ready; collecting still has to be
    // refused.
    Steps(50 * 119);
    EXPECT_EQ(InfoText(0), "0:00");
    EXPECT_GT(Rec(0).preparTime, 0.5f);
    pans->CollectProduct(0);  // not done yet: nothing
    EXPECT_EQ(Pref("Chocolate_4", 0), 0);
    // The last second, plus two steps of slack for the rounding in the timer.
    Steps(50 + 2);
    EXPECT_EQ(InfoText(0), "Done");
    EXPECT_TRUE(Info(0)->FindChild("ProductImage")->GetComponent<engine::BoxCollider>()->enabled);
    // Done and waiting: still hot and smelling.
    EXPECT_EQ(pans->TotalPansHeat(), 5);
    EXPECT_EQ(pans->GetSmellLvl(), 14);

    pans->CollectProduct(0);
    EXPECT_EQ(Pref("Chocolate_4"), 5);
    EXPECT_FALSE(Rec(0).isProdInCurPan);
    EXPECT_FALSE(On(Info(0)));
    EXPECT_EQ(pans->TotalPansHeat(), 0);
    EXPECT_EQ(pans->GetSmellLvl(), 0);
    // The record was emptied by the first collection, so a repeated press must add nothing.
    pans->CollectProduct(0);
    EXPECT_EQ(Pref("Chocolate_4"), 5);
    // Stations outside 0 to 2 have to be ignored without touching a record.
    pans->CollectProduct(3);
    pans->CollectProduct(-1);

    // The amounts agree with five pieces times the pan's productivity, rounded down. Level 3 at
    // 115% gives 5.75 and so 5, level 4 at 120% gives 6, and level 9 at 140% gives 7. A station
    // without a pan gives the base amount of 5.
    for (auto [level, amount] : {std::pair{0, 5}, {3, 5}, {4, 6}, {9, 7}, {28, 11}, {29, 11}, {1000, 5}})
        EXPECT_EQ(pans->CollectAmount(level), amount) << level;
    // A level-29 pan's batch adds 11.
    Rec(0) = PanObj{29, 0, true, 1, 0};
    Steps(1);
    pans->CollectProduct(0);
    EXPECT_EQ(Pref("Chocolate_1"), 11);
}

TEST_F(PanTest, RecipeStatesByStockAndPurchase) {
    Stock(0);
    // Recipe 0 takes 2 Sour Diesel1, 5 cocoa beans and 3 butter. Two of the stocks match exactly,
    // which must count as enough, and cocoa alone falls short by 2.
    engine::Prefs::SetInt("Sour Diesel1", 2);
    engine::Prefs::SetInt("Butter", 3);
    engine::Prefs::SetInt("CocaoBeans", 3);
    Buy(0);
    EnterKitchen();
    // Entering the kitchen must not write a purchase key for a recipe that was not bought; the
    // fallback text shows that the key is absent.
    EXPECT_EQ(engine::Prefs::GetString("RecipeChocol1Unlocked", "absent"), "absent");
    OpenRecipes(0);
    auto* view = pans->menuPanProdsRecipesGO.Get();
    // The names under "Scroll View/UIGrid".
    auto* name =
        view->FindChild("Panel")->FindChild("Scroll View")->FindChild("UIGrid")->FindChild("Recipe5");
    EXPECT_EQ(name->FindChild("ItemName")->GetComponent<engine::UILabel>()->text, "Double Chocolate \"XXX\"");
    // Chocolate 0 needs 5 cocoa beans with 3 in stock: red, the others amber, button off.
    EXPECT_EQ(IngrLabel(0, 1, "Num")->text, "5");
    // The green channel tells the two colours apart: 0 is the red of a missing ingredient, 0.81
    // the amber of a covered one.
    EXPECT_FLOAT_EQ(IngrLabel(0, 1, "Num")->color.g, 0);
    EXPECT_FLOAT_EQ(IngrLabel(0, 0, "Num")->color.g, 0.81f);
    EXPECT_FLOAT_EQ(IngrLabel(0, 2, "Num")->color.g, 0.81f);
    EXPECT_EQ(IngrLabel(0, 0, "Name")->text, "SD");
    EXPECT_EQ(IngrLabel(0, 1, "Name")->text, "COCAO_BEENS");
    // Sprite and enabled state are separate signals. A bought recipe short of stock is yellow but
    // off, while an unbought one is grey but on, since its press has to lead to the shop.
    EXPECT_FALSE(Enabled(CookBtn(0)));
    EXPECT_EQ(CookBtn(0)->GetComponent<engine::UIButton>()->normalSprite(), "ButtonYellow");
    // Not bought: grey and left enabled; its press opens the recipe tab and spends nothing.
    EXPECT_EQ(CookBtn(1)->GetComponent<engine::UIButton>()->normalSprite(), "ButtonGrey");
    EXPECT_TRUE(Enabled(CookBtn(1)));
    Press(CookBtn(1));
    EXPECT_FALSE(Rec(0).isProdInCurPan);
    EXPECT_EQ(Pref("CocaoBeans"), 3);
    EXPECT_FALSE(On(pans->menuPanProdsRecipesGO.Get()));
    ASSERT_NE(pans->chooseShopPan.Get(), nullptr);
    EXPECT_TRUE(pans->chooseShopPan.Get()->IsWindowShown());

    // With 7 the cook leaves 2.
    pans->chooseShopPan.Get()->HideShopPanel();
    Steps(2);
    // Cleared by hand so that nothing left over from the shop window affects the next opening.
    Globals::PlaxOpened = false;
    engine::Prefs::SetInt("CocaoBeans", 7);
    pans->ClosePanRecipesMenu();
    // The menu is opened again so that its buttons are worked out from the new stock.
    OpenRecipes(0);
    EXPECT_TRUE(Enabled(CookBtn(0)));
    Press(CookBtn(0));
    EXPECT_EQ(Pref("CocaoBeans"), 2);
    EXPECT_EQ(Pref("Butter"), 0);
    EXPECT_EQ(Pref("Sour Diesel1"), 0);
}

TEST_F(PanTest, ACookPressNeverReplacesABatchOrSpendsWhatIsMissing) {
    Buy(0);
    Buy(1);
    EnterKitchen();
    OpenRecipes(0);
    struct Case {
        const char* what;
        std::function<void(PanTest&)> setUp;
        int id;
        bool cooks;
    };
    // The row without a pan captures this instead of using its parameter: Rec is protected, and a
    // derived test may not reach it through a plain PanTest reference.
    const Case cases[] = {
        {"stock short", [](PanTest&) { engine::Prefs::SetInt("Butter", 2); }, 0, false},
        {"recipe index outside the list", [](PanTest&) {}, 6, false},
        {"negative recipe index", [](PanTest&) {}, -1, false},
        {"no pan at the station", [this](PanTest&) { Rec(0).panLvl = 1000; }, 0, false},
        {"covered", [](PanTest&) {}, 0, true},
    };
    // Each row starts from full stock and an empty level-0 pan, and setUp then spoils one
    // condition. The "covered" row must stay last, because the checks after the loop need the
    // batch it leaves behind.
    for (const Case& c : cases) {
        Stock(100);
        Rec(0) = PanObj{};
        Rec(0).panLvl = 0;
        c.setUp(*this);
        // Read after setUp, so the comparison measures the press alone. Recipe 0 takes 5 beans,
        // and a refused press must take none.
        const int cocoa = Pref("CocaoBeans");
        pans->CookProduct(c.id);
        EXPECT_EQ(Rec(0).isProdInCurPan, c.cooks) << c.what;
        EXPECT_EQ(Pref("CocaoBeans"), c.cooks ? cocoa - 5 : cocoa) << c.what;
    }
    // Two presses in the open menu: the first batch stays, spent once.
    Rec(0).preparTime = 10;
    // Recipe 1 is bought and in stock, so the running batch is the one reason to refuse it. A
    // replaced batch would show id 1 and 60 seconds instead of 0 and 10.
    pans->CookProduct(1);
    EXPECT_EQ(Rec(0).preparedProdID, 0);
    EXPECT_FLOAT_EQ(Rec(0).preparTime, 10);
    EXPECT_EQ(Pref("CocaoBeans"), 95);
    EXPECT_FALSE(Enabled(CookBtn(1)));

    // A pan holding a batch greys the main menu's recipes button.
    pans->ClosePanRecipesMenu();
    pans->OnPanBtn(0);
    Steps(1);
    EXPECT_EQ(pans->recipesBtnUI2DSprite.Get()->GetComponent<engine::SpriteWidget>()->spriteName,
              "Chocolate1_Grey");
    EXPECT_FALSE(Enabled(pans->recipesBtnUI2DSprite.Get()));
    pans->CloseMainPanMenu();
    Steps(1);
    EXPECT_FALSE(Globals::PlaxOpened);
    // There is no station 7, so the tap must open nothing and leave the flag down.
    pans->OnPanBtn(7);
    Steps(1);
    EXPECT_FALSE(Globals::PlaxOpened);

    // Writes one id beyond the six recipes. The deletion covers 0 to 5, and key 6 has to survive
    // it.
    for (int id = 0; id < 7; ++id) engine::Prefs::SetInt("Chocolate_" + std::to_string(id), 3);
    PansController::DelAllProducts();
    EXPECT_FALSE(engine::Prefs::HasKey("Chocolate_0"));
    EXPECT_FALSE(engine::Prefs::HasKey("Chocolate_5"));
    EXPECT_TRUE(engine::Prefs::HasKey("Chocolate_6"));
}

TEST_F(PanTest, AHoodlessStationRefusesItsRecipesWithAMessage) {
    EnterKitchen();
    // Station 1 gets both an oven and a pan, which leaves the exhaust hood as the one thing it
    // lacks.
    ovens->OvensArr[1].ovenLvl = 0;
    Rec(1).panLvl = 0;
    pans->OnPanBtn(1);
    Steps(1);
    pans->OnPanRecipesBtn();
    EXPECT_TRUE(On(pans->menuPanGO.Get()));
    EXPECT_FALSE(On(pans->menuPanProdsRecipesGO.Get()));
    ASSERT_NE(pans->screenMsgCtrl.Get(), nullptr);
    EXPECT_TRUE(
        Shows(pans->screenMsgCtrl.Get()->messagePanel_GO.Get(), "You need to unlock an Exhaust hood first"));
}

TEST_F(PanTest, UnlockAtTheFirstModelsPriceAndTheRowsLabels) {
    // One dollar below the first model's price of 2600.
    EnterKitchen(5, 2599);
    pans->OnPanBtn(0);
    Steps(1);
    engine::Object* unlock = At(View()->unlockBtnGOArr, 0);
    EXPECT_FALSE(Enabled(unlock));
    Press(unlock);
    EXPECT_EQ(Rec(0).panLvl, 1000);
    EXPECT_EQ(Cash(), 2599);

    SetCash(2600);
    Press(unlock);
    EXPECT_EQ(Rec(0).panLvl, 0);
    EXPECT_EQ(Cash(), 0);
    EXPECT_EQ(pans->GetCurPanGO(0)->GetComponent<engine::SpriteWidget>()->spriteName, "Pan1");
    EXPECT_EQ(pans->GetHeatByPanGONum(0), 5);
    EXPECT_EQ(pans->GetEnergyExpByID(0), 3);
    EXPECT_EQ(Label(View()->temperatureTextGOArr, 0), "[F43877]5[-]");
    EXPECT_EQ(Label(View()->productivityTextGOArr, 0), "[00F006]100%[-]");
    // Heat and productivity labels are current right after the press, but the energy label is
    // filled a step later.
    Steps(1);
    EXPECT_EQ(Label(View()->energyTextGOArr, 0), "3");
    EXPECT_EQ(pans->CountEnergyExp(), 3);
    // After a purchase the menu closes by itself; 40 steps, or 0.8 seconds, are enough for that.
    Steps(40);
    EXPECT_FALSE(On(View()->gameObject()));
    EXPECT_FALSE(Globals::PlaxOpened);

    // Out-of-order remote prices: 2599 buys nothing even on a cheaper row.
    const int saved = RemoteValuesHolder::unlockPanPrice_1;
    // The second row now costs 100, which 2599 would cover, yet the purchase must still be refused
    // because the cash is below the first model's 2600. The value outlives the test, so it is put
    // back at the end.
    RemoteValuesHolder::unlockPanPrice_1 = 100;
    engine::Prefs::SetInt("Level", 25);
    SetCash(2599);
    Rec(1) = PanObj{};
    ovens->OvensArr[1].ovenLvl = 0;
    pans->OnPanBtn(1);
    Steps(1);
    ASSERT_TRUE(On(View()->gameObject()));
    Press(At(View()->unlockBtnGOArr, 1));
    EXPECT_EQ(Rec(1).panLvl, 1000);
    EXPECT_EQ(Cash(), 2599);
    RemoteValuesHolder::unlockPanPrice_1 = saved;
}

TEST_F(PanTest, UpgradeLabelsMaxLevelAndTheLowEnergyNotice) {
    EnterKitchen(25, 10000);
    engine::Prefs::SetInt("UpgradeTool", 10);
    Rec(0).panLvl = 0;
    pans->OnPanBtn(0);
    Steps(1);
    pans->OnPanUpgrBtn();
    Steps(1);
    ASSERT_TRUE(On(View()->gameObject()));
    EXPECT_EQ(PriceText(At(View()->upgradeWithCashBtnsGOArr, 0)), "$520");
    EXPECT_EQ(Label(View()->productivityTextGOArr, 1), "[00F006]125%[-]");
    // With the upgrade block open, the labels add the gain of the next level to the current value:
    // heat 5+1, productivity 100+5%, energy 3+1.
    pans->OpenUpgradeBlockBtn();
    EXPECT_EQ(Label(View()->temperatureTextGOArr, 0), "[F43877]5[-][F1FF00]+1[-]");
    EXPECT_EQ(Label(View()->productivityTextGOArr, 0), "[00F006]100[-][F1FF00]+5%[-]");
    Steps(1);
    EXPECT_EQ(Label(View()->energyTextGOArr, 0), "3+1");

    Press(At(View()->upgradeWithCashBtnsGOArr, 0));
    EXPECT_EQ(Rec(0).panLvl, 1);
    // 10000 less the price of 520.
    EXPECT_EQ(Cash(), 9480);
    EXPECT_EQ(Label(View()->productivityTextGOArr, 0), "[00F006]105%[-][F1FF00]+5%[-]");
    EXPECT_EQ(Label(View()->temperatureTextGOArr, 0), "[F43877]6[-][F1FF00]+1[-]");
    // This button pays with one upgrade tool in place of cash, taking the stock from 10 to 9.
    Press(At(View()->upgradeWithUpgrToolBtnsGOArr, 0));
    EXPECT_EQ(Rec(0).panLvl, 2);
    EXPECT_EQ(Pref("UpgradeTool"), 9);
    Steps(1);
    EXPECT_EQ(Label(View()->energyTextGOArr, 0), "5+1");
    EXPECT_FALSE(On(pans->lowEnergyGO.Get()));

    // At 5 leaves: "Max level", no tool button; unlocking model 2 sets level 6.
    View()->CloseMenu();
    Steps(30);
    Globals::PlaxOpened = false;
    // Level 5 is the last of model 0's six levels. Going further takes the next model, whose first
    // level is 6.
    Rec(0).panLvl = 5;
    pans->OnPanUpgrBtn();
    EXPECT_EQ(PriceText(At(View()->upgradeWithCashBtnsGOArr, 0)), "Max level");
    EXPECT_FALSE(Enabled(At(View()->upgradeWithCashBtnsGOArr, 0)));
    EXPECT_FALSE(On(At(View()->upgradeWithUpgrToolBtnsGOArr, 0)));
    Press(At(View()->unlockBtnGOArr, 1));
    EXPECT_EQ(Rec(0).panLvl, 6);
    EXPECT_EQ(pans->GetCurPanGO(0)->GetComponent<engine::SpriteWidget>()->spriteName, "Pan2");
    Steps(30);

    // Short power: the notice shows a step after the rows are set; nothing is disabled.
    shield->NeedRepair();
    // The shield's balance is counted again after the damage, and the shortage is asserted before
    // the menu is opened, so a missing notice cannot be blamed on the setup.
    shield->CountEnergy();
    ASSERT_TRUE(shield->IsLowEnergy());
    Globals::PlaxOpened = false;
    pans->OnPanUpgrBtn();
    EXPECT_FALSE(On(pans->lowEnergyGO.Get()));
    Steps(1);
    EXPECT_TRUE(On(pans->lowEnergyGO.Get()));
    EXPECT_TRUE(Enabled(At(View()->openUpgrBlockBtnGOArr, 1)));
}

}  // namespace
