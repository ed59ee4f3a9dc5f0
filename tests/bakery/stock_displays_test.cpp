// The bakery's stock displays on a continued game's District3: the cookie shelf, the
// fridge and its door, the mirrors the customers read, and the ingredients shelf.
#include <gtest/gtest.h>

#include <string>

#include "bakery/CookieShelfCtrl.h"
#include "bakery/CustomersCtrl.h"
#include "bakery/FridgeController.h"
#include "bakery/IngridientsCtrl.h"
#include "bakery_fixture.h"
#include "platform/core/random.h"

namespace {

using engine::Prefs;

// Each test runs in one continued kitchen, and the four pointers are views of components that the
// scene holds, so a test that changed the scene would have to look them up again.
class StockDisplaysTest : public BakeryTest {
protected:
    // The kitchen must be entered before the look-ups, which search the running scene. A failed
    // ASSERT here makes gtest skip the test body, so the tests can use the pointers without
    // checking them.
    void SetUp() override {
        BakeryTest::SetUp();
        EnterKitchen(5, 1000);
        shelf = engine::World::FindObjectOfType<CookieShelfCtrl>();
        fridge = engine::World::FindObjectOfType<FridgeController>();
        ingr = engine::World::FindObjectOfType<IngridientsCtrl>();
        pers = engine::World::FindObjectOfType<CustomersPersCtrl>();
        ASSERT_TRUE(shelf && fridge && ingr && pers);
        engine::Random::ClearForced();
    }
    // Forced rolls live in a static queue, so any that a test left unused would otherwise reach
    // the next one.
    void TearDown() override {
        engine::Random::ClearForced();
        BakeryTest::TearDown();
    }
    static std::string Count(engine::Object* picture) {
        engine::Object* text = picture ? picture->FindPath("Count/Text") : nullptr;
        auto* label = text ? text->GetComponent<engine::WorldText>() : nullptr;
        return label ? label->text : "<none>";
    }
    // The id is the array index and is not checked here. Callers stay within 0 to 9, the size the
    // first test asserts.
    engine::Object* Cookie(int id) const {
        return shelf->productsOnShelfsArr[static_cast<std::size_t>(id)].Get();
    }
    engine::Object* Chocolate(int id) const {
        return fridge->productsInFridgeArr[static_cast<std::size_t>(id)].Get();
    }
    // The index is a position on the shelf, 0 to 13, not an ingredient: which entry stands there
    // depends on what is held when the shelf opens.
    engine::Object* Place(int i) const { return ingr->shelfItemsArr[static_cast<std::size_t>(i)].Get(); }
    // Unlike Count, this reads a TextWidget and takes the path, because a place carries two texts:
    // its name at "Text" and its amount at "Count/Text".
    static std::string PlaceText(engine::Object* place, const char* path) {
        engine::Object* o = place ? place->FindPath(path) : nullptr;
        auto* t = o ? o->GetComponent<engine::TextWidget>() : nullptr;
        return t ? t->text : "<none>";
    }
    CookieShelfCtrl* shelf = nullptr;
    FridgeController* fridge = nullptr;
    IngridientsCtrl* ingr = nullptr;
    CustomersPersCtrl* pers = nullptr;
};

TEST_F(StockDisplaysTest, ShelfShowsEachStockWithinHalfASecondAndHidesAnEmptyOne) {
    ASSERT_EQ(shelf->productsOnShelfsArr.size(), 10u);
    ASSERT_EQ(CookieShelfCtrl::productsAmountArr.size(), 10u);
    Prefs::SetInt("Cookie_3", 4);
    // At a fixed step of 0.02 s, 26 steps make 0.52 s, just past the half second in which the
    // shelf must have looked at the keys again.
    Steps(26);
    for (int id = 0; id < 10; ++id) EXPECT_EQ(On(Cookie(id)), id == 3) << id;
    EXPECT_EQ(Count(Cookie(3)), "4");
    EXPECT_EQ(CookieShelfCtrl::productsAmountArr[3], 4);

    Prefs::SetInt("Cookie_3", 0);
    Prefs::SetString("Cookie_5", "lots");  // a damaged stock reads as none
    Steps(26);
    EXPECT_FALSE(On(Cookie(3)));
    EXPECT_FALSE(On(Cookie(5)));
    EXPECT_EQ(CookieShelfCtrl::productsAmountArr[3], 0);
    EXPECT_EQ(CookieShelfCtrl::productsAmountArr[5], 0);
}

TEST_F(StockDisplaysTest, ShutFridgeMissesACollectionUntilItIsOpened) {
    ASSERT_EQ(FridgeController::productsAmountArr.size(), 6u);
    EXPECT_FALSE(fridge->IsOpen());
    Prefs::SetInt("Chocolate_2", 5);
    // More than twice the wait that is enough for the cookie shelf, so a count still at 0 means
    // the shut fridge does not poll at all.
    Steps(60);
    EXPECT_EQ(FridgeController::productsAmountArr[2], 0);
    // The first argument is the product type, 0 for cookies and 1 for chocolates; the second is
    // the id within that type.
    EXPECT_EQ(CustomersCtrl::MirrorOf(1, 2), 0);

    const int shut = shield->usedEnergy;
    fridge->OpenFridgeDoor();
    // One step is enough because an opening reads the stock on its first step and does not wait
    // out a refresh period.
    Steps(1);
    EXPECT_EQ(FridgeController::productsAmountArr[2], 5);
    EXPECT_TRUE(On(Chocolate(2)));
    EXPECT_FALSE(On(Chocolate(1)));
    EXPECT_EQ(Count(Chocolate(2)), "5");
    Steps(30);
    EXPECT_EQ(shield->usedEnergy, shut);  // the draw is the same, open or shut
    EXPECT_EQ(FridgeController::energyExp, 10);

    // Shut, opened and shut again at once: the next opening still reads at its first step.
    fridge->CloseFridgeDoor();
    // The stock drops from 5 to 1 behind the shut door. The mirror must keep the old 5 until the
    // door opens again.
    Prefs::SetInt("Chocolate_2", 1);
    Steps(30);
    EXPECT_EQ(FridgeController::productsAmountArr[2], 5);
    fridge->OpenFridgeDoor();
    Steps(1);
    EXPECT_EQ(FridgeController::productsAmountArr[2], 1);
    fridge->CloseFridgeDoor();
    fridge->OpenFridgeDoor();
    // The key is written after the opening call, so 7 can only come from a read in the step that
    // follows. A read inside OpenFridgeDoor would have left 1.
    Prefs::SetInt("Chocolate_2", 7);
    Steps(1);
    EXPECT_EQ(FridgeController::productsAmountArr[2], 7);
    EXPECT_EQ(Count(Chocolate(2)), "7");
}

TEST_F(StockDisplaysTest, OrdersReadTheMirrorsNotTheKeys) {
    for (int id = 0; id < 10; ++id) Prefs::DeleteKey(CustomersCtrl::StockKey(0, id));
    // With the cookie keys gone, this call brings the cookie mirror to zero at once, without
    // waiting for the shelf's own refresh.
    shelf->CheckForBakedCookie();
    Prefs::SetInt("Chocolate_3", 9);  // collected while the fridge is shut
    // The second roll picks the type and the third the position in the list of candidates. With
    // nothing seen in stock the list is all six chocolates, so 4 is id 4. Had the order read the
    // key, chocolate 3 would have been the sole candidate.
    engine::Random::Force({50, 1, 4});
    CustomersCtrl::Order o = pers->CreateRanOrder();
    EXPECT_EQ(o.prodType, 1);
    EXPECT_EQ(o.prodID, 4);  // drawn over every chocolate: nothing is seen in stock

    fridge->OpenFridgeDoor();
    Steps(1);
    // The mirror now holds only chocolate 3, so the list has one entry and position 0 gives id 3.
    engine::Random::Force({50, 0, 0});  // a cookie wish falls back to the chocolate in stock
    o = pers->CreateRanOrder();
    EXPECT_EQ(o.prodType, 1);
    EXPECT_EQ(o.prodID, 3);
}

TEST_F(StockDisplaysTest, SalesLowerTheMirrorAndTheRaidEmptiesBoth) {
    Prefs::SetInt("Cookie_1", 5);
    Prefs::SetInt("Chocolate_0", 3);
    shelf->CheckForBakedCookie();
    fridge->CheckForReadyProds();
    // Selling 12 out of 5 must stop the mirror at 0 and not take it to -7. The next sale takes 2
    // out of 3 and leaves 1.
    pers->SellProduct(0, 1, 12, 80);
    pers->SellProduct(1, 0, 2, 80);
    EXPECT_EQ(CustomersCtrl::MirrorOf(0, 1), 0);
    EXPECT_EQ(CustomersCtrl::MirrorOf(1, 0), 1);
    // Ids 9 and -1 lie on either side of the six chocolates, so neither may be used as an index;
    // MirrorOf answers 0 for such an id as well.
    pers->SellProduct(1, 9, 2, 80);  // no such chocolate: nothing to lower
    pers->SellProduct(1, -1, 2, 80);
    EXPECT_EQ(CustomersCtrl::MirrorOf(1, 9), 0);

    Prefs::SetInt("Cookie_4", 6);
    shelf->CheckForBakedCookie();
    // No step runs before the check, so the call itself has to clear the cookie mirror; the
    // shelf's periodic refresh gets no chance to do it.
    OvensController::DelAllProducts();
    EXPECT_EQ(CustomersCtrl::MirrorOf(0, 4), 0);
    CustomersCtrl::DelAllStock();
    EXPECT_EQ(CustomersCtrl::MirrorOf(1, 0), 0);
    // The key is removed, not just set to 0.
    EXPECT_FALSE(Prefs::HasKey("Chocolate_0"));
}

TEST_F(StockDisplaysTest, CustomersTakeTheDisplaysPictures) {
    EXPECT_EQ(pers->cookieShelfCtrl.Get(), shelf);
    EXPECT_EQ(pers->fridgeCtrl.Get(), fridge);
    EXPECT_EQ(pers->ProductSprite(0, 3), "Cookie3");
    EXPECT_EQ(pers->ProductSprite(1, 5), "Chocolate5");
    // Chocolates end at id 5 and there is no type 2. Both cases give an empty name.
    EXPECT_EQ(pers->ProductSprite(1, 6), "");
    EXPECT_EQ(pers->ProductSprite(2, 0), "");
}

TEST_F(StockDisplaysTest, IngredientsShelfListsWhatIsHeldInOrder) {
    ASSERT_EQ(ingr->shelfItemsArr.size(), 14u);
    Prefs::SetInt("Sour Diesel1", 12);
    Prefs::SetInt("Sour Diesel2", 3);
    Prefs::SetInt("Butter", 20);
    // Zero, negative and missing amounts all count as not held, and such an entry leaves no gap:
    // the three held ones take places 0, 1 and 2.
    Prefs::SetInt("Flour", 0);
    Prefs::SetInt("CocaoBeans", -2);
    Prefs::DeleteKey("UpgradeTool");
    ingr->ShelfOpen();
    EXPECT_TRUE(On(ingr->shelfGO.Get()));
    EXPECT_TRUE(Globals::PlaxOpened && Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 1);
    const char* texts[] = {"SD", "BD", "Butter"};
    const char* counts[] = {"12", "3", "20"};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(On(Place(i))) << i;
        EXPECT_EQ(PlaceText(Place(i), "Text"), texts[i]);
        EXPECT_EQ(PlaceText(Place(i), "Count/Text"), counts[i]);
    }
    // Any entry can land in any place, so filling a place has to set the picture and its size
    // along with the texts.
    auto* butter = Place(2)->GetComponent<engine::SpriteWidget>();
    EXPECT_EQ(butter->spriteName, "Butter");
    EXPECT_EQ(butter->width, 107);
    EXPECT_EQ(butter->height, 64);
    for (int i = 3; i < 14; ++i) EXPECT_FALSE(On(Place(i))) << i;

    // Closed and reopened: filled again from the first place, nothing stale left.
    ingr->ShelfClose();
    EXPECT_FALSE(Globals::PlaxOpened || Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 0);
    for (int i = 0; i < 14; ++i) EXPECT_FALSE(On(Place(i))) << i;
    Prefs::DeleteKey("Sour Diesel1");
    Prefs::DeleteKey("Sour Diesel2");
    Prefs::DeleteKey("Butter");
    Prefs::SetInt("UpgradeTool", 2);
    ingr->ShelfOpen();
    EXPECT_EQ(Place(0)->GetComponent<engine::SpriteWidget>()->spriteName, "upgradebox");
    // Place 0 showed "SD" and 12 before. The empty text proves that an entry without a name
    // overwrites the old one.
    EXPECT_EQ(PlaceText(Place(0), "Text"), "");
    EXPECT_EQ(PlaceText(Place(0), "Count/Text"), "2");
    EXPECT_FALSE(On(Place(1)));
}

TEST_F(StockDisplaysTest, EveryEntryAtOnceFillsAllFourteenPlaces) {
    // Amounts are handed out in the expected shelf order, so place i must show i + 1. Bubble Gum2,
    // for example, is written eighth and stands in place 7 with the text "OGK".
    int n = 1;
    for (const char* d : {"1", "2"})
        for (const char* s : {"Sour Diesel", "Lemon Skunk", "Bubble Gum", "Sensi Star", "Purple Haze"})
            Prefs::SetInt(std::string(s) + d, n++);
    for (const char* key : {"Flour", "Butter", "CocaoBeans", "UpgradeTool"}) Prefs::SetInt(key, n++);
    ingr->ShelfOpen();
    // The five names with suffix 1 come first, then the same five with suffix 2, which have labels
    // of their own. Of the four ingredients only butter has a text.
    const char* texts[] = {"SD",  "LS", "BG",  "SEN", "PH",     "BD", "GDP",
                           "OGK", "GC", "GSC", "",    "Butter", "",   ""};
    const char* sprites[] = {"FlourIcon", "Butter", "Chocolate", "upgradebox"};
    for (int i = 0; i < 14; ++i) {
        EXPECT_TRUE(On(Place(i))) << i;
        EXPECT_EQ(PlaceText(Place(i), "Text"), texts[i]) << i;
        EXPECT_EQ(PlaceText(Place(i), "Count/Text"), std::to_string(i + 1)) << i;
        const std::string sprite = Place(i)->GetComponent<engine::SpriteWidget>()->spriteName;
        EXPECT_EQ(sprite, i < 10 ? "stash(78_83)" : sprites[i - 10]) << i;
    }
    EXPECT_EQ(IngridientsCtrl::WeedName("Girl Scout Cookies"), "GSC");
    EXPECT_EQ(IngridientsCtrl::WeedName("Sensi Star"), "SEN");
    // The match is case-sensitive, and a name it does not know gives an empty label.
    EXPECT_EQ(IngridientsCtrl::WeedName("sour diesel"), "");
}

TEST_F(StockDisplaysTest, IngredientsShelfIsRefusedWhileAPanelIsOpen) {
    Prefs::SetInt("Butter", 20);
    // PlaxOpened is the flag that ShelfOpen itself sets. A refused opening must leave the other
    // two globals alone, since no ShelfClose would follow to reset them.
    Globals::PlaxOpened = true;
    ingr->ShelfOpen();
    EXPECT_FALSE(On(ingr->shelfGO.Get()));
    EXPECT_FALSE(On(Place(0)));
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 0);
}

}  // namespace
