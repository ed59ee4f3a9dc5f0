/*
 * Checks how production steps fill the level bar, how a full bar becomes a level-up, and what the
 * bonus popup then gives. Progress::AddLvlProgr only raises the fill and saves it; the level
 * itself changes in the next frame, which also opens the popup and raises the flags that
 * CloseCongratulationsPopup lowers again. The bonus tests skip the bar and call
 * ShowCongratulationPopup directly with a chosen level. They compare the labels with the stock in
 * Prefs, and reseed the random generator in each round so that a draw can be repeated. The scene
 * has to be wired before the first frame, because the bar takes up its sprite and its saved fill
 * there.
 */
#include <set>
#include <string>

#include "growroom/InfoClickManager.h"
#include "shell/CongratulationText.h"
#include "shell/Progress.h"
#include "topbar_fixture.h"
#include "tutorial/TutorialController.h"

using engine::Prefs;

namespace {

// A room with a level bar, its popup with three bonus slots, and a hub with five pots.
class TopBarLevelTest : public TopBarTest {
protected:
    // The base SetUp has to run first: it resets the world, which would wipe anything built
    // earlier, and it creates the ui root that the popup and the bar hang from.
    void SetUp() override {
        TopBarTest::SetUp();
        hub = engine::World::CreateObject("InfoClickManager")->AddComponent<InfoClickManager>();
        // The pots start inactive and without a type, so a test owns no strain until it calls
        // GivePotType.
        for (int i = 0; i < 5; ++i) {
            Object* pot = engine::World::CreateObject("Pots" + std::to_string(i + 1));
            pot->SetActive(false);
            hub->potsGOArray[static_cast<std::size_t>(i)] = pot;
        }
        // Newspaper and phone start hidden, so finding them active later proves that closing the
        // popup switched them on.
        paper = engine::World::CreateObject("NewsPaper");
        paper->SetActive(false);
        phone = engine::World::CreateObject("Phone");
        phone->SetActive(false);
        tutor = engine::World::CreateObject("TutorialController")->AddComponent<TutorialController>();

        Object* holder = engine::World::CreateObject("CongratulationsPopup", ui);
        congrat = holder->AddComponent<CongratulationText>();
        popup = engine::World::CreateObject("congratPopupGO", holder);
        congrat->congratPopupGO = popup;
        congrat->popupTextLbl = engine::MakeLabel(popup, "popupTextLbl", "", {0, 0});
        congrat->gameLvlTextLbl = engine::MakeLabel(popup, "gameLvlTextLbl", "", {0, 0});
        congrat->congratulationsTextLbl = engine::MakeLabel(popup, "congratulationsTextLbl", "", {0, 0});
        // Each bonus slot gets two sets of widgets. The grow-room tests read bonusItemsSpriteArr
        // and bonusItemsLblArr, the bakery test reads bonusUISprArr.
        for (std::size_t i = 0; i < 3; ++i) {
            Object* item = engine::World::CreateObject("BonusItem" + std::to_string(i + 1), popup);
            congrat->bonusItemsSpriteArr[i] = item->AddComponent<engine::UI2DSprite>();
            congrat->bonusItemsLblArr[i] =
                engine::MakeLabel(popup, "BonusItemLbl" + std::to_string(i + 1), "", {0, 0});
            // These slots have no label array. The bakery test reaches the text through the
            // child's name, so "ItemText" must stay as it is.
            Object* d3 = engine::World::CreateObject("BonusUISpr" + std::to_string(i + 1), popup);
            congrat->bonusUISprArr[i] = d3->AddComponent<engine::UI2DSprite>();
            engine::MakeLabel(d3, "ItemText", "", {0, 0});
        }
        Object* alt = engine::World::CreateObject("bonusItem3UI2DSprite", popup);
        congrat->bonusItem3UI2DSprite = alt->AddComponent<engine::UI2DSprite>();
        congrat->infoClickManager = hub;
        congrat->paperGO = paper;
        congrat->phoneGO = phone;
        congrat->tutorialController = tutor;

        // The sprite's fill runs from 0 to 1 while Progress::Value runs from 0 to 100, so a value
        // of 62.5 shows as 0.625.
        auto* bar = engine::MakeSprite(ui, "foregroundSprite", "LevelFill", {0, 0}, {200, 30});
        bar->SetFillAmount(0);
        progress = engine::World::CreateObject("Progress")->AddComponent<Progress>();
        progress->foregroundSprite = bar;
        progress->CongratulationsPopup = holder;
        // The level is stored before the first frame, and the sprite is assigned before it too, so
        // the bar starts with its scene complete. Tests that need another level overwrite the key
        // afterwards.
        Prefs::SetInt("Level", 1);
        Steps(1);
    }
    // The bakery test switches to district 3, while the others count on district 1, for example
    // through the key Power61. The number is put back here so that the order of the tests does not
    // matter.
    void TearDown() override {
        Globals::curDistrictNum = 1;
        TopBarTest::TearDown();
    }
    // Slots count from 1 here, as in the key names, while the array counts from 0: slot 1
    // activates potsGOArray[0] and writes the key that starts with "Pots1Type". Slot 0 would index
    // outside the array.
    void GivePotType(int slot, int type) {
        Object* pot = hub->potsGOArray[static_cast<std::size_t>(slot - 1)].Get();
        pot->SetActive(true);
        Prefs::SetInt("Pots" + std::to_string(slot) + "Type" + Globals::D(), type);
    }
    // Steps the bar n times and lets the level-up happen.
    void Produce(int n) {
        for (int i = 0; i < n; ++i) Progress::AddLvlProgr();
        Steps(1);
    }
    // Unlike GivePotType this takes the slot counted from 0, so Label(0) is the first bonus item.
    std::string Label(int slot) const {
        return congrat->bonusItemsLblArr[static_cast<std::size_t>(slot)]->text;
    }

    // Plain pointers to objects in the world, good for one test only because TearDown resets the
    // world. A test that destroys one of them must not use its pointer afterwards.
    InfoClickManager* hub = nullptr;
    CongratulationText* congrat = nullptr;
    Progress* progress = nullptr;
    TutorialController* tutor = nullptr;
    Object *popup = nullptr, *paper = nullptr, *phone = nullptr;
};

// From level 2 on, the expected values fit 100 / (10 * (level - 1)): 10 steps at level 2, 20 at
// level 3, 30 at level 4 and 100 at level 11. Level 1 would divide by zero there and has its own
// step of 35.
TEST(TopBarLevelStep, ShrinksWithTheLevel) {
    EXPECT_FLOAT_EQ(Progress::StepForLevel(1), 35);
    EXPECT_FLOAT_EQ(Progress::StepForLevel(2), 10);
    EXPECT_FLOAT_EQ(Progress::StepForLevel(3), 5);
    EXPECT_FLOAT_EQ(Progress::StepForLevel(4), 100.0f / 30);
    EXPECT_FLOAT_EQ(Progress::StepForLevel(11), 1);
    // A damaged level never steps backwards or divides by zero.
    EXPECT_GT(Progress::StepForLevel(0), 0);
    // By the same formula level -5 would give 100 / -60, a step that empties the bar; the result
    // has to stay above zero.
    EXPECT_GT(Progress::StepForLevel(-5), 0);
}

// Traces a whole level: 35, 70, then 105 cut to 100. LevelAmount counts the steps, not the
// percentage, so it ends at 3.
TEST_F(TopBarLevelTest, LevelOneTakesThreeStepsAndLevelsUpAtTheNextFixedStep) {
    Progress::AddLvlProgr();
    EXPECT_FLOAT_EQ(Progress::Value, 35);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelFill"), 35);
    Progress::AddLvlProgr();
    Progress::AddLvlProgr();
    EXPECT_FLOAT_EQ(Progress::Value, 100);  // the bar is full at 100, not 105
    EXPECT_EQ(Pref("LevelAmount"), 3);
    // A full bar alone does not change the level. The check must come before Steps(1), since that
    // frame raises the level and empties both the live and the saved fill.
    EXPECT_EQ(Pref("Level"), 1);
    Steps(1);
    EXPECT_EQ(Pref("Level"), 2);
    EXPECT_FLOAT_EQ(Progress::Value, 0);
    EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelFill"), 0);
    EXPECT_TRUE(popup->activeInHierarchy());
    // These three flags belong to the open popup; the test for closing it checks that they go back
    // to false, false and 0.
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_TRUE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 1);
    EXPECT_EQ(congrat->popupTextLbl->text, "You got [F1FF00FF]LEVEL[-] 2\nYour level bonus :");
    EXPECT_EQ(congrat->gameLvlTextLbl->text, "2\n[F1FF00FF]LEVEL[-]");
    EXPECT_EQ(congrat->congratulationsTextLbl->text, "Congratulations!!!");
}

TEST_F(TopBarLevelTest, StepsToLevelUpAtLevelsTwoAndThree) {
    // At level 2 nine steps reach 90 and the tenth 100; at level 3 nineteen steps reach 95 and the
    // twentieth 100. Both values one step early lie below the level-up mark of 99.
    for (auto [level, steps] : {std::pair{2, 10}, std::pair{3, 20}}) {
        Prefs::SetInt("Level", level);
        // Value is static and outlives a single round, so each level starts from an explicit zero.
        Progress::Value = 0;
        for (int i = 0; i < steps - 1; ++i) Progress::AddLvlProgr();
        Steps(1);
        EXPECT_EQ(Pref("Level"), level) << "one step early at level " << level;
        Progress::AddLvlProgr();
        Steps(1);
        EXPECT_EQ(Pref("Level"), level + 1);
        // Closes the popup so that the next level starts with its flags lowered.
        congrat->CloseCongratulationsPopup();
    }
}

// The mark lies above 98.9 and no higher than 99. A bar filled by fractional steps, such as 100 /
// 30 at level 4, therefore still levels up if rounding leaves its sum just short of 100.
TEST_F(TopBarLevelTest, NinetyNineLevelsUpNinetyEightPointNineDoesNot) {
    Progress::Value = 98.9f;
    Steps(2);
    EXPECT_EQ(Pref("Level"), 1);
    Progress::Value = 99.0f;
    Steps(1);
    EXPECT_EQ(Pref("Level"), 2);
}

TEST_F(TopBarLevelTest, BarStartsFromTheSavedFill) {
    Prefs::SetFloat("LevelFill", 62.5f);
    // The old bar is destroyed and a frame is run before the new one is made, so that only the
    // second Progress can be the source of the value read below. The saved 62.5 has to survive
    // that.
    engine::World::Destroy(progress->gameObject());
    Steps(1);
    auto* bar = engine::MakeSprite(ui, "foregroundSprite2", "LevelFill", {0, 0}, {200, 30});
    auto* again = engine::World::CreateObject("Progress2")->AddComponent<Progress>();
    again->foregroundSprite = bar;
    Steps(1);
    EXPECT_FLOAT_EQ(Progress::Value, 62.5f);
    EXPECT_FLOAT_EQ(bar->fillAmount(), 0.625f);
}

// Without a registered bar a step still advances the saved progress.
TEST_F(TopBarLevelTest, StepWithoutABarStepsTheStoredFill) {
    // Level 2 makes each step 10, so the stored 40 becomes 50 after one step.
    Prefs::SetInt("Level", 2);
    Prefs::SetFloat("LevelFill", 40);
    // The scene ends: the bar's sprite goes and the registration with it.
    engine::World::Destroy(progress->foregroundSprite->gameObject());
    engine::World::Destroy(progress->gameObject());
    Steps(1);
    EXPECT_FALSE(Progress::foregroundImage);
    // The live value is 0 here, so the 50 expected below can only come from the stored 40 plus one
    // step, not from Value.
    EXPECT_FLOAT_EQ(Progress::Value, 0);
    Progress::AddLvlProgr();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelFill"), 50);
    EXPECT_EQ(Pref("LevelAmount"), 1);
    // Eight more steps would make 50 + 80 = 130, and the stored fill stops at 100.
    for (int i = 0; i < 8; ++i) Progress::AddLvlProgr();
    EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelFill"), 100);  // kept within the bar's range
    // A damaged saved fill counts as empty and is logged.
    Prefs::SetFloat("LevelFill", std::nanf(""));
    Progress::AddLvlProgr();
    // Empty plus one step of 10. It also shows that the level is still 2 although the fill reached
    // 100 before: level 3 would have added 5.
    EXPECT_FLOAT_EQ(Prefs::GetFloat("LevelFill"), 10);
    EXPECT_TRUE(engine::Log::Contains("LevelFill was damaged"));
}

TEST_F(TopBarLevelTest, WithoutPotTypesTheBonusIsLicencesFertiliserAndInstantGrow) {
    for (int seed = 0; seed < 20; ++seed) {
        // Clearing the store in each round makes every stock equal to this round's bonus alone,
        // which the label check relies on. It also removes the level, so that has to be set again
        // afterwards.
        Prefs::DeleteAll();
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        Prefs::SetInt("Level", 4);
        congrat->ShowCongratulationPopup();
        // Cuts after the first space only, so that "+2 Instant grow" leaves "Instant grow" whole
        // and the random count drops out.
        EXPECT_EQ(Label(0).substr(Label(0).find(' ') + 1), "Licenses");
        EXPECT_EQ(Label(1).substr(Label(1).find(' ') + 1), "Fertilizer");
        EXPECT_EQ(Label(2).substr(Label(2).find(' ') + 1), "Instant grow");
        // Level 4 lies in the lowest count band, 1 to 3.
        for (const char* key : {"License", "Power1", "Power3"}) {
            EXPECT_GE(Pref(key), 1) << key;
            EXPECT_LE(Pref(key), 3) << key;
        }
        EXPECT_EQ(Label(0), "+" + std::to_string(Pref("License")) + " Licenses");
        EXPECT_EQ(congrat->bonusItemsSpriteArr[0]->spriteName, "LicenseIcon");
        EXPECT_FLOAT_EQ(congrat->bonusItemsSpriteArr[0]->width, 120);
        EXPECT_FALSE(congrat->bonusItem3UI2DSprite->gameObject()->activeSelf());
    }
}

// One pot of type 1 adds exactly one strain fertiliser to the draw. The sets are compared for
// equality, so 200 seeds must show each of the five pictures and no sixth. Stocks pile up over the
// rounds, which does no harm because only the picture is recorded.
TEST_F(TopBarLevelTest, FirstItemOffersOnlyStrainFertilisersOfOwnedPotTypes) {
    GivePotType(1, 1);
    std::set<std::string> firstSprites;
    for (int seed = 0; seed < 200; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        congrat->ShowCongratulationPopup();
        firstSprites.insert(congrat->bonusItemsSpriteArr[0]->spriteName);
    }
    // Indices 0..4: licences, fertiliser, instant grow, water, the strain-1 fertiliser.
    EXPECT_EQ(firstSprites, (std::set<std::string>{"LicenseIcon", "fertilizer1", "fertilizer3",
                                                   "WaterBottleSmall", "fertilizer4"}));
}

TEST_F(TopBarLevelTest, WaterAtLevelTwelveComesInTens) {
    GivePotType(1, 5);
    Prefs::SetInt("Level", 12);
    int seen = 0;
    // The first item is drawn at random, so seeds are tried until water has come up three times or
    // 300 are used up. The count check after the loop keeps the test from passing without having
    // seen water.
    for (int seed = 0; seed < 300 && seen < 3; ++seed) {
        // Starting from zero makes the stock equal to the bonus. The drawn count of 3 or 4 is
        // multiplied by ten for water, hence 30 or 40.
        Prefs::SetInt("Bottles", 0);
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        congrat->ShowCongratulationPopup();
        if (congrat->bonusItemsSpriteArr[0]->spriteName != "WaterBottleSmall") continue;
        ++seen;
        const int bottles = Pref("Bottles");
        EXPECT_TRUE(bottles == 30 || bottles == 40) << bottles;
        EXPECT_EQ(Label(0), "+" + std::to_string(bottles) + " Water");
    }
    EXPECT_GT(seen, 0);
}

TEST_F(TopBarLevelTest, FromLevelTenAStrainFertiliserMayGoToTheOtherDistrict) {
    GivePotType(1, 5);
    Prefs::SetInt("Level", 15);
    bool sawOtherDistrict = false, sawOwnDistrict = false;
    for (int seed = 0; seed < 400; ++seed) {
        // Both keys are removed before each draw because the test tells the districts apart by
        // which key exists; one left from an earlier seed would give the wrong answer.
        Prefs::DeleteKey("Power62");
        Prefs::DeleteKey("Power61");
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        congrat->ShowCongratulationPopup();
        if (congrat->bonusItemsSpriteArr[0]->spriteName != "fertilizer6") continue;
        // The last digit of the key is the district: Power62 goes to district 2, Power61 to the
        // current district 1. The same item also has another strain name in each district.
        if (Prefs::HasKey("Power62")) {
            sawOtherDistrict = true;
            EXPECT_EQ(Label(0), "+" + std::to_string(Pref("Power62")) + " OG Kush Fertilizer");
            EXPECT_GE(Pref("Power62"), 3);
            EXPECT_LE(Pref("Power62"), 4);
        } else {
            sawOwnDistrict = true;
            EXPECT_EQ(Label(0), "+" + std::to_string(Pref("Power61")) + " Bubble Gum Fertilizer");
        }
    }
    EXPECT_TRUE(sawOtherDistrict);
    EXPECT_TRUE(sawOwnDistrict);
}

// The second argument is the district. It becomes the last digit of a strain key, as in Power52,
// while water keeps the plain key Bottles.
TEST(TopBarLevelBonus, NamesKeysAndCounts) {
    EXPECT_EQ(CongratulationText::BonusItemName(7, 1), "Sen Fertilizer");
    EXPECT_EQ(CongratulationText::BonusItemName(8, 2), "GSC Fertilizer");
    EXPECT_EQ(CongratulationText::BonusItemName(4, 2), "Blue Dream Fertilizer");
    EXPECT_EQ(CongratulationText::BonusItemKey(5, 2), "Power52");
    EXPECT_EQ(CongratulationText::BonusItemKey(3, 1), "Bottles");
    struct Band {
        int level, lo, hi;
    };
    // The levels sit at the edges of the bands: 9 still gives 1 to 3 and 10 already 3 to 4, with
    // the same kind of change between 29 and 30 and between 49 and 50. Level 400 shows that the
    // top band has no upper end.
    for (Band b : {Band{1, 1, 3}, Band{9, 1, 3}, Band{10, 3, 4}, Band{29, 5, 7}, Band{30, 7, 9},
                   Band{49, 9, 11}, Band{50, 15, 19}, Band{400, 15, 19}}) {
        std::set<int> seen;
        for (int i = 0; i < 200; ++i) seen.insert(CongratulationText::DrawBonusCount(b.level));
        // The set is sorted, so its first and last elements are the smallest and largest of the
        // 200 draws. Both ends of the band must really have been drawn.
        EXPECT_EQ(*seen.begin(), b.lo) << b.level;
        EXPECT_EQ(*seen.rbegin(), b.hi) << b.level;
    }
}

// The bakery's popup gives what it announces.
TEST_F(TopBarLevelTest, BakeryBonusIsAddedToTheIngredientStock) {
    Globals::curDistrictNum = 3;
    Prefs::SetInt("Level", 6);
    // A stock that is not zero tells adding from overwriting: if the bonus replaced the 5, the
    // difference would no longer match the label.
    Prefs::SetInt("Flour", 5);
    for (int seed = 0; seed < 10; ++seed) {
        engine::Random::Seed(static_cast<std::uint64_t>(seed));
        // The stocks keep growing over the ten rounds, so each round compares with what it held
        // just before its own popup.
        const int flour = Pref("Flour"), cocoa = Pref("CocaoBeans"), butter = Pref("Butter"),
                  gas = Pref("GasBank");
        congrat->ShowCongratulationPopup();
        auto text = [&](std::size_t i) {
            return congrat->bonusUISprArr[i]
                ->gameObject()
                ->FindChild("ItemText")
                ->GetComponent<engine::UILabel>()
                ->text;
        };
        EXPECT_EQ(text(0), "+" + std::to_string(Pref("Flour") - flour) + " flour");
        EXPECT_EQ(text(1), "+" + std::to_string(Pref("CocaoBeans") - cocoa) + " cocoa");
        EXPECT_GE(Pref("Flour") - flour, 6);
        EXPECT_LE(Pref("Flour") - flour, 16);
        EXPECT_EQ(congrat->bonusUISprArr[1]->spriteName, "Chocolate");
        // The third slot holds either gas or butter. Each branch also checks that the other stock
        // did not move, so a bonus cannot be credited to both.
        if (congrat->bonusUISprArr[2]->spriteName == "Gasbag4") {
            EXPECT_EQ(text(2), "+" + std::to_string(Pref("GasBank") - gas) + " gas");
            EXPECT_FLOAT_EQ(congrat->bonusUISprArr[2]->width, 91);
            EXPECT_EQ(Pref("Butter"), butter);
        } else {
            EXPECT_EQ(congrat->bonusUISprArr[2]->spriteName, "Butter");
            EXPECT_EQ(text(2), "+" + std::to_string(Pref("Butter") - butter) + " butter");
            EXPECT_FLOAT_EQ(congrat->bonusUISprArr[2]->width, 158);
            EXPECT_EQ(Pref("GasBank"), gas);
        }
        // The grow-room items stay untouched in the bakery.
        EXPECT_FALSE(Prefs::HasKey("License"));
    }
}

TEST_F(TopBarLevelTest, ClosingAtLevelThreeHandsOverToTheNewspaperTour) {
    // Level 4 comes first as the counter-example. Nothing here hides the newspaper again once the
    // tour has shown it, so in the reverse order the check for a hidden paper would fail.
    Prefs::SetInt("Level", 4);
    congrat->ShowCongratulationPopup();
    congrat->CloseCongratulationsPopup();
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_FALSE(paper->activeSelf());
    EXPECT_FALSE(Prefs::HasKey("TutorNewspaperComplete"));

    Prefs::SetInt("Level", 3);
    congrat->ShowCongratulationPopup();
    congrat->CloseCongratulationsPopup();
    EXPECT_TRUE(paper->activeSelf());
    EXPECT_TRUE(phone->activeSelf());
    EXPECT_TRUE(engine::Log::Contains("Call Tutor Newspaper"));
    // The tour's first step ran; this bare controller holds none of the tour's objects, so
    // it shows nothing and keeps the tour (the tour itself: tests/tutorial/newspaper_tour_test).
    EXPECT_TRUE(engine::Log::Contains("TutorStep1Newspap: no "));
    EXPECT_FALSE(Prefs::HasKey("TutorNewspaperComplete"));
    EXPECT_EQ(Globals::newsPaperTutorialStage, 0);
}

}  // namespace
