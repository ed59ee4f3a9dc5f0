// Breakdowns (wear timers, the roll, the limit of two, saved broken states and the
// go-to-broken-item button), the room taps, and the ovens' and pans' saved records.
#include "bakery/OnClick.h"
#include "bakery/RoomItemsClicksDistr3.h"
#include "bakery_fixture.h"
#include "platform/core/random.h"
#include "shell/MoveCamToTarget.h"

namespace {

class BreakdownsTest : public BakeryTest {};

TEST_F(BreakdownsTest, ARollOf95BreaksAndBelowRestartsTheTimer) {
    EnterKitchen();
    // The scheduler's step alone, so that no other draw of the room takes the forced value.
    engine::Prefs::SetFloat("ElShWorkTime", 350);
    // The roll comes when the timer reaches 350. 94 is the highest draw that spares the item and
    // 95 the lowest that breaks it.
    engine::Random::Force({94});
    repairs->OnFixedStep();
    EXPECT_EQ(Pref("ElShNeedRepair", 0), 0);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ElShWorkTime", -1), 0);
    // The spared item's timer went back to 0, so it has to be made due again for the second roll.
    engine::Prefs::SetFloat("ElShWorkTime", 350);
    engine::Random::Force({95});
    repairs->OnFixedStep();
    EXPECT_EQ(Pref("ElShNeedRepair"), 1);
    EXPECT_TRUE(On(shield->brokenGO.Get()));
    ASSERT_EQ(repairs->brokenItemsArr.size(), 1u);
    EXPECT_EQ(repairs->brokenItemsArr[0].Get(), shield->elShieldGO.Get());
    // A broken item's timer stands still.
    Steps(10);
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ElShWorkTime", -1), 350);
    // An empty list means that the forced values fitted the ranges the rolls asked for.
    EXPECT_TRUE(engine::Random::TakeForcedFaults().empty());
}

TEST_F(BreakdownsTest, AHotKitchenRaisesTheRollsLowerEnd) {
    EnterKitchen();
    // 5 is the lowest difference that counts as hot; 4, set further down, does not. Leaving out
    // the low draws makes a result of 95 or more likelier.
    cond->deltaTemp = 5;
    ovens->OvensArr[0].ovenWorkTime = 350;
    // 25 is the lowest draw a hot kitchen's roll can ask for.
    engine::Random::Force({25});
    repairs->OnFixedStep();
    EXPECT_TRUE(engine::Random::TakeForcedFaults().empty());
    // 25 is still below 95, so the oven is spared and its timer starts again.
    EXPECT_FLOAT_EQ(ovens->OvensArr[0].ovenWorkTime, 0);
    EXPECT_FALSE(ovens->OvensArr[0].needRepair);
    cond->deltaTemp = 4;
    ovens->OvensArr[0].ovenWorkTime = 350;
    // 24 lies below the hot kitchen's range, so its being accepted shows that the full range is
    // back at a difference of 4.
    engine::Random::Force({24});
    repairs->OnFixedStep();
    EXPECT_TRUE(engine::Random::TakeForcedFaults().empty());
}

TEST_F(BreakdownsTest, TwoBrokenItemsHoldTheNextAt340) {
    engine::Prefs::SetInt("ElShNeedRepair", 1);
    // The conditioner needs a level above 0 to count as installed; without it there would be only
    // one broken item.
    engine::Prefs::SetInt("ConditionerLvl3", 1);
    engine::Prefs::SetInt("CondNeedRepair", 1);
    EnterKitchen();
    ASSERT_EQ(repairs->brokenItemsArr.size(), 2u);
    // Set after the room is entered, when both saved breakdowns are already in the list and the
    // limit is reached.
    engine::Prefs::SetFloat("ExHood0WorkTime", 350);
    Steps(1);
    // The hood is put back by 10 rather than to 0, so it soon comes due again and can break once a
    // place is free.
    EXPECT_FLOAT_EQ(engine::Prefs::GetFloat("ExHood0WorkTime", -1), 340);
    EXPECT_FALSE(hoods->needRepairArr[0]);
}

TEST_F(BreakdownsTest, OnlyInstalledWorkingItemsWear) {
    engine::Prefs::SetInt("ElShNeedRepair", 1);
    EnterKitchen();
    Steps(50);
    // A missing key is a stricter check than a value of 0: the timer was never written at all.
    EXPECT_FALSE(engine::Prefs::HasKey("CondWorkTime"));  // no conditioner
    EXPECT_FALSE(engine::Prefs::HasKey("ExHood1WorkTime"));
    EXPECT_FLOAT_EQ(ovens->OvensArr[1].ovenWorkTime, 0);
    // The oven's timer lives in its record, while the hood's, the conditioner's and the shield's
    // are kept under keys of their own. Fifty steps add up to about 1, and 0.9 leaves room for
    // rounding.
    EXPECT_GT(ovens->OvensArr[0].ovenWorkTime, 0.9f);
    EXPECT_GT(engine::Prefs::GetFloat("ExHood0WorkTime", 0), 0.9f);
    EXPECT_FALSE(engine::Prefs::HasKey("ElShWorkTime"));
}

TEST_F(BreakdownsTest, SavedBrokenStatesAreRebuiltAndTheButtonVisitsThemInTurn) {
    // The shield's state is a key of its own and the oven's is part of the stations' JSON, so both
    // ways of restoring a breakdown are covered. Level 1000 marks a station without an oven.
    engine::Prefs::SetInt("ElShNeedRepair", 1);
    engine::Prefs::SetString(
        "OvensData",
        "{\"Items\":[{\"ovenLvl\":0,\"ovenWorkTime\":350.0,\"needRepair\":true,"
        "\"isProdInCurOven\":false,\"bakingProdID\":0,\"bakingTime\":0.0},"
        "{\"ovenLvl\":1000,\"ovenWorkTime\":0.0,\"needRepair\":false,\"isProdInCurOven\":false,"
        "\"bakingProdID\":0,\"bakingTime\":0.0},{\"ovenLvl\":1000,\"ovenWorkTime\":0.0,"
        "\"needRepair\":false,\"isProdInCurOven\":false,\"bakingProdID\":0,\"bakingTime\":0.0}]}");
    EnterKitchen();
    ASSERT_EQ(repairs->brokenItemsArr.size(), 2u);
    // The rebuilt list has the oven before the shield, and the button follows this order.
    EXPECT_EQ(repairs->brokenItemsArr[0].Get(), ovens->ovensGOArr[0].Get());
    EXPECT_EQ(repairs->brokenItemsArr[1].Get(), shield->elShieldGO.Get());
    EXPECT_TRUE(On(ovens->allBrokenIcons[0].Get()));
    Seconds(0.25);
    EXPECT_TRUE(On(repairs->goToBrokenItemBtn.Get()));
    const float first = ovens->ovensGOArr[0].Get()->position().x;
    const float second = shield->elShieldGO.Get()->position().x;
    // With two broken items the third press wraps round to the first.
    for (float x : {first, second, first}) {
        Press(repairs->goToBrokenItemBtn.Get());
        EXPECT_FLOAT_EQ(MoveCamToTarget::xToPos, x);
    }
}

TEST_F(BreakdownsTest, RoomTaps) {
    EnterKitchen();
    engine::Object* o = engine::World::CreateObject("TapTarget");
    o->localPosition = {-20, 1, 0};
    auto* tap = o->AddComponent<RoomItemsClicksDistr3>();
    auto* relay = o->AddComponent<OnClick>();
    // A tap that passes goes from tap to relay's Clicked, which runs relay's click list, where the
    // counter below sits.
    tap->OnClick.Bind(relay, "Clicked");
    using T = RoomItemsClicksDistr3::ItemTYPE;
    // runs: the tap is passed on to the bound click. glides: the camera is also sent to the tapped
    // object's x.
    struct Case {
        T type;
        bool runs, glides;
    };
    const Case cases[] = {{T::OVEN, true, true},
                          {T::EX_HOOD, false, false},
                          {T::PAN, true, true},
                          {T::GASBAG, true, true},
                          {T::COND, true, false},
                          {T::EL_SHIELD, true, false},
                          {T::OVEN_BAKE_INF, true, false},
                          {T::FRIDGE, true, false},
                          {T::NEWSPAPER, true, true},
                          {T::CALL_LIST, true, true},
                          {static_cast<T>(11), false, false}};
    int runs = 0;
    relay->onClick.Add(relay, "count", [&runs] { ++runs; });
    for (const Case& c : cases) {
        tap->itemType = c.type;
        // The camera's target is static and outlives a case, so it is reset to keep the last glide
        // from passing for this one.
        MoveCamToTarget::xToPos = 0;
        MoveCamToTarget::allowMove = false;
        const int before = runs;
        tap->Clicked();
        EXPECT_EQ(runs - before, c.runs ? 1 : 0) << static_cast<int>(c.type);
        EXPECT_EQ(MoveCamToTarget::allowMove, c.glides) << static_cast<int>(c.type);
        if (c.glides) {
            EXPECT_FLOAT_EQ(MoveCamToTarget::xToPos, -20);
        }
        // The same tap again with a panel open must be ignored: the count since before stays at 1,
        // not 2, for a type that runs. The flag is cleared afterwards, or the next case would be
        // blocked too.
        Globals::PlaxOpened = true;
        tap->Clicked();
        EXPECT_EQ(runs - before, c.runs ? 1 : 0) << "with a panel open";
        Globals::PlaxOpened = false;
    }
}

TEST_F(BreakdownsTest, TheRoomsTapsOpenTheirMenus) {
    EnterKitchen(5, 0);
    Seconds(3);  // past the room's loading screen
    Tap("Kitchen/conditionerGO");
    EXPECT_TRUE(cond->menuPlaxGO.Get()->activeSelf());
    EXPECT_FALSE(MoveCamToTarget::allowMove);
    // Each menu is closed and given half a second before the next tap, because an open panel
    // blocks the room's taps.
    Press(cond->closeMenuBtn.Get()->gameObject());
    Seconds(0.5);
    Tap("Kitchen/elShieldGO");
    EXPECT_TRUE(shield->menuPlaxGO.Get()->activeSelf());
    Press(shield->closeMenuBtn.Get()->gameObject());
    Seconds(0.5);
    Tap("Kitchen/Station0/ExhaustHood0");
    EXPECT_TRUE(hoods->menuPlaxGO.Get()->activeSelf());
    // The tapped hood hangs at station 0, and the menu has to know which hood it was opened for.
    EXPECT_EQ(hoods->pressedExHoodNum, 0);
}

TEST_F(BreakdownsTest, DamagedStationRecordsKeepTheNewOnes) {
    // One text has too few records, one cannot be parsed and one has an empty list. They are
    // written before the room is entered, because the records are read as it loads.
    for (const char* text : {"{\"Items\":[{\"ovenLvl\":5}]}", "not json", "{\"Items\":[]}"}) {
        engine::Prefs::SetString("OvensData", text);
        engine::Prefs::SetString("PansData", text);
        EnterKitchen();
        EXPECT_EQ(ovens->OvensArr.size(), 3u);
        // The first text's level 5 does not survive: a damaged list is dropped whole, not merged
        // into the new records. These have an oven at station 0 only, and no pan there.
        EXPECT_EQ(ovens->GetCurOvenLvl(0), 0) << text;
        EXPECT_EQ(ovens->GetCurOvenLvl(1), 1000) << text;
        EXPECT_EQ(pans->GetPanLvlByID(0), 1000) << text;
        EXPECT_TRUE(engine::Log::Contains("the new records are kept")) << text;
        Clean();
    }
}

TEST_F(BreakdownsTest, StationRecordsAreSavedAtPauseAndReadBack) {
    EnterKitchen();
    ovens->OvensArr[1].ovenLvl = 7;
    pans->PansArr[2].panLvl = 12;
    // The levels changed above exist only in memory until the pause writes both records out.
    engine::World::SendAppPause(true);
    EXPECT_NE(engine::Prefs::GetString("OvensData").find("\"ovenLvl\":7"), std::string::npos);
    EXPECT_NE(engine::Prefs::GetString("PansData").find("\"panLvl\":12"), std::string::npos);
    // Loaded directly rather than through EnterKitchen, so the saved keys stay as the pause left
    // them. The old pointers belong to the scene that is gone; only the three found again below
    // may be used from here on.
    engine::World::LoadSceneNow("District3");
    engine::World::RunToFixedStep();
    ovens = engine::World::FindObjectOfType<OvensController>();
    pans = engine::World::FindObjectOfType<PansController>();
    hoods = engine::World::FindObjectOfType<ExhaustHoodController>();
    // The type is the level's row of six: oven level 7 gives 7 / 6 = 1, and pan level 12 gives 12
    // / 6 = 2.
    EXPECT_EQ(ovens->GetOvenIntType(1), 1);
    EXPECT_TRUE(On(ovens->ovensGOArr[1].Get()));
    EXPECT_TRUE(On(ovens->ovensGOArr[2].Get()));  // the slot after an installed oven
    EXPECT_EQ(pans->GetPanIntType(2), 2);
    // Station 1 now holds an oven: its empty hood slot shows.
    EXPECT_TRUE(On(hoods->exHoodsGOArr[1].Get()));
    // A station number past the three records reads as not installed.
    EXPECT_EQ(ovens->GetCurOvenLvl(7), 1000);
}

}  // namespace
