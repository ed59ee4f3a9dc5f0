// Pans: the chocolate recipes and their ingredient keys, the best pan model, cooking with
// its timer and the presses it refuses, collection by level, the recipe menu's states, the
// saved records, and the upgrade menu's unlock.
#include "bakery/RecipesChocolate.h"
#include "bakery_fixture.h"

namespace {

class PanTest : public BakeryTest {
protected:
    PanObj& Rec(int station) { return pans->PansArr[static_cast<std::size_t>(station)]; }
};

TEST(PanIngredients, ChocolateCodesNameTheirStockKeys) {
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
    for (const auto& [code, key] : cases) EXPECT_EQ(bakery::ChocolIngrKey(code), key) << code;
}

TEST_F(PanTest, SceneRecipesAndTheBestModelAmongStations) {
    EnterKitchen();
    RecipesChocolate* recipes = pans->recipesChocolate.Get();
    ASSERT_NE(recipes, nullptr);
    ASSERT_EQ(recipes->recipesArr.size(), 6u);
    const RecipeChocolate& four = recipes->recipesArr[4];
    EXPECT_EQ(four.ingrName, (std::vector<std::string>{"PH", "COCAO_BEENS", "BUTTER"}));
    EXPECT_EQ(four.ingrVal, (std::vector<int>{6, 13, 7}));
    EXPECT_EQ(recipes->At(6), nullptr);
    EXPECT_EQ(recipes->At(-1), nullptr);

    // No pan anywhere counts as model 0; the best of the three stations wins.
    EXPECT_EQ(pans->GetCurMaxPansType(), 0);
    Rec(2).panLvl = 19;
    Rec(0).panLvl = 7;
    EXPECT_EQ(pans->GetCurMaxPansType(), 3);
    EXPECT_EQ(pans->prodNamesArr[0], "Milk Chocolate \"Paris\"");
}

}  // namespace
