// The conditioner's and the ventilation's menus: rows by the tapped image, start labels,
// unlocks, upgrades, tool shortages, repairs, the tutorial's refusal, the leaves, and the
// ventilation's room images and fans.
#include <array>
#include <string>

#include "equipment_fixture.h"
#include "growroom/CondMenuItemsElmnts.h"
#include "growroom/ConditionerManager.h"
#include "growroom/GlowRotation.h"
#include "growroom/MenuButtonsPlax.h"
#include "growroom/RepairManager.h"
#include "growroom/RoomItemsClicks.h"
#include "growroom/SmellManager.h"
#include "growroom/VentMenuItemsElmnts.h"
#include "platform/core/log.h"
#include "platform/ui/layout.h"
#include "platform/ui/tween.h"

using engine::Object;
using engine::Prefs;

namespace {

// Runs the same checks on the conditioner and the ventilation, with a Kind choosing the manager,
// its images, its labels and its stored level. A case enters a room, opens a menu through an
// equipment image, presses the buttons of a row and reads back level, cash and labels. A level is
// one number with six steps to a model: 0 is nothing installed, 1 to 6 the first model, 7 to 12
// the second, up to 30. Images are indexed by model, rows and leaf lists from 0, so level 13 is
// image 3 and row 2. Menus may take several steps to close, which is why many checks come after a
// run of steps.
enum class Kind { Cond, Vent };

class ClimateMenus : public EquipmentTest {
protected:
    // A room at player level 15 with both kinds at their stored levels.
    void Enter(int condLevel, int ventLevel, int cash = 100000, int lampLevel = 0) {
        // The levels are stored before the room is entered, so that it starts with this equipment
        // in place.
        Prefs::SetInt("ConditionerLvl1", condLevel);
        Prefs::SetInt("VentilationLvl1", ventLevel);
        EnterRoom(1, 2, lampLevel, 15);
        cond = hub->conditionerManager.Get();
        smell = hub->smellManager.Get();
        ASSERT_NE(cond, nullptr);
        ASSERT_NE(smell, nullptr);
        ASSERT_NE(cond->condMenuItemsElmnts.Get(), nullptr);
        ASSERT_NE(smell->ventMenuItemsElmnts.Get(), nullptr);
        // Cash is set last, so each case counts from exactly this sum whatever entering the room
        // did.
        SetCash(cash);
    }
    TieredEquipmentManager* M(Kind k) const {
        // The cast gives both branches a common type; two different manager pointers would not
        // convert to each other.
        return k == Kind::Cond ? static_cast<TieredEquipmentManager*>(cond) : smell;
    }
    EquipmentMenuView* V(Kind k) const { return M(k)->View(); }
    // Index 0 is the image for nothing installed, 1 to 5 are the models.
    Object* Image(Kind k, int model) const {
        const auto m = static_cast<std::size_t>(model);
        return k == Kind::Cond ? cond->conditionerGOArr[m].Get() : smell->ventilationGO[m].Get();
    }
    // The cooling and smell labels sit in each kind's own view, not in the shared one, hence the
    // choice here.
    EquipmentMenuView::Row& Figures(Kind k) const {
        return k == Kind::Cond ? cond->condMenuItemsElmnts->coolTextGOArr
                               : smell->ventMenuItemsElmnts->smellTextGOArr;
    }
    static std::string Name(Kind k) { return k == Kind::Cond ? "Cond" : "Vent"; }
    std::string LevelKey(Kind k) const { return k == Kind::Cond ? "ConditionerLvl1" : "VentilationLvl1"; }
    // The default of -1 tells a missing key from a stored level of 0.
    int LevelOf(Kind k) const { return Prefs::GetInt(LevelKey(k), -1); }
    static Object* At(const EquipmentMenuView::Row& row, int r) {
        return row[static_cast<std::size_t>(r)].Get();
    }
    void Open(Kind k, int image) { M(k)->InfoClick(Image(k, image)); }
    void Close(Kind k) {
        // The menu is still closing after the press; the steps let it finish before the next check
        // or opening.
        Press(M(k)->closeMenuBtn->gameObject());
        Steps(20);
    }
    // A missing leaf, or one without a tween, counts as not blinking.
    static bool Blinks(Object* leaf) {
        auto* t = leaf ? leaf->GetComponent<engine::TweenColor>() : nullptr;
        return t && t->enabled;
    }
    std::vector<engine::Ref<Object>>& Leaves(Kind k, int list) const {
        return V(k)->listOfProgrIconsLists[static_cast<std::size_t>(list)];
    }

    ConditionerManager* cond = nullptr;
    SmellManager* smell = nullptr;
};

TEST_F(ClimateMenus, TheTappedImageHidesTheRowsBelowItsModelAndSetsTheStartLabels) {
    Enter(0, 0);
    struct Start {
        Kind kind;
        std::array<const char*, 5> figures;
    };
    for (const Start& s :
         {Start{Kind::Cond,
                {"[00D2F0]5[-]", "[00D2F0]10[-]", "[00D2F0]25[-]", "[00D2F0]50[-]", "[00D2F0]90[-]"}},
          Start{Kind::Vent,
                {"[08F000]3[-]", "[08F000]8[-]", "[08F000]13[-]", "[08F000]23[-]", "[08F000]33[-]"}}}) {
        SCOPED_TRACE(Name(s.kind));
        const Kind k = s.kind;
        Open(k, 0);
        EXPECT_TRUE(On(M(k)->menuPlaxGO.Get()));
        EXPECT_TRUE(Globals::PlaxOpened && Globals::whaitForTalk);
        for (int r = 0; r < 5; ++r) {
            // With nothing installed no row lies below the model, so all five stay and each offers
            // its unlock.
            EXPECT_TRUE(On(At(V(k)->rowsGOArr, r))) << r;
            EXPECT_TRUE(On(At(V(k)->unlockBtnGOArr, r))) << r;
            EXPECT_EQ(Label(Figures(k), r), s.figures[static_cast<std::size_t>(r)]) << r;
        }
        EXPECT_EQ(Label(V(k)->energyTextGOArr, 4), "53");
        Close(k);

        // The fourth model's image: the three rows below it go, the installed row offers its
        // upgrade and the figure of its level.
        Prefs::SetInt(LevelKey(k), 21);
        // Level 21 is the third step of the fourth model (19 to 24), so the opening must hide rows
        // 0 to 2 and treat row 3 as installed.
        Open(k, 4);
        for (int r = 0; r < 3; ++r) EXPECT_FALSE(On(At(V(k)->rowsGOArr, r))) << r;
        EXPECT_TRUE(On(At(V(k)->openUpgrBlockBtnGOArr, 3)));
        // The conditioner's fourth model runs from 50 to 90 in steps of 8, so two steps give 50 +
        // 16 = 66; the ventilation's runs from 23 to 33 in steps of 2, giving 27.
        EXPECT_EQ(Label(Figures(k), 3), k == Kind::Cond ? "[00D2F0]66[-]" : "[08F000]27[-]");
        EXPECT_TRUE(M(k)->menuScrView->disableDragIfFits);
        Close(k);
    }
    // The name is still the one from the image tapped last, the fourth, although the ventilation's
    // menu was opened since.
    EXPECT_EQ(cond->pressedCondName, "Conditioner4");
    // From image 0 or 1 the conditioner keeps its drag setting; the ventilation lets the list drag.
    Open(Kind::Cond, 1);
    // The true value is left over from opening image 4 above, so this check depends on that order.
    EXPECT_TRUE(cond->menuScrView->disableDragIfFits);
    Close(Kind::Cond);
    Open(Kind::Vent, 1);
    EXPECT_FALSE(smell->menuScrView->disableDragIfFits);
}

TEST_F(ClimateMenus, AnUnlockBuysTheRowsModelAndOnlyTheVentilationClosesWithoutCash) {
    for (Kind k : {Kind::Cond, Kind::Vent}) {
        SCOPED_TRACE(Name(k));
        // The store is wiped before the room is entered again, or the level bought for the first
        // kind would still be there for the second.
        Prefs::DeleteAll();
        Enter(0, 0, 1299);
        Open(k, 0);
        // One short of the price of 1300, so the press may change neither level nor cash.
        Press(At(V(k)->unlockBtnGOArr, 2));
        EXPECT_EQ(LevelOf(k), 0);
        EXPECT_EQ(Cash(), 1299);
        Steps(40);
        EXPECT_EQ(On(M(k)->menuPlaxGO.Get()), k == Kind::Cond) << "after a press without the cash";
        EXPECT_EQ(Globals::PlaxOpened, k == Kind::Cond);
        // The refused press closed the ventilation's menu, so it has to be opened again; the
        // conditioner's is still up.
        if (k == Kind::Vent) Open(k, 0);

        SetCash(1300);
        Press(At(V(k)->unlockBtnGOArr, 2));
        // Row 2 is the third model, whose first level is 2 * 6 + 1 = 13.
        EXPECT_EQ(LevelOf(k), 13);
        EXPECT_EQ(Cash(), 0);
        EXPECT_TRUE(engine::Log::Contains("Unlock" + Name(k) + "Btn 2"));
        for (int m = 0; m <= 5; ++m) EXPECT_EQ(On(Image(k, m)), m == 3) << m;
        // A purchase also tells the repair manager that this kind is now installed.
        EXPECT_TRUE(k == Kind::Cond ? hub->repairManager.Get()->isCon : hub->repairManager.Get()->isVent);
        // The open menu is redrawn at once: row 1 now lies below the installed model, and row 2
        // changes from unlock to upgrade.
        EXPECT_FALSE(On(At(V(k)->rowsGOArr, 1)));
        EXPECT_TRUE(On(At(V(k)->openUpgrBlockBtnGOArr, 2)));
        Steps(40);
        EXPECT_FALSE(On(M(k)->menuPlaxGO.Get()));
        EXPECT_FALSE(Globals::PlaxOpened);
    }
}

TEST_F(ClimateMenus, UpgradeFiguresAndTheLastLeaf) {
    Enter(1, 12);
    Open(Kind::Cond, 1);
    Press(At(V(Kind::Cond)->openUpgrBlockBtnGOArr, 0));
    // The label shows the present cooling and the gain of the next step: 5 at level 1, 6 at level
    // 2.
    EXPECT_EQ(Label(Figures(Kind::Cond), 0), "[00D2F0]5[-][F1FF00]+1[-]");
    // The energy label is read two steps later than the cooling figure.
    Steps(2);
    EXPECT_EQ(Label(V(Kind::Cond)->energyTextGOArr, 0), "3+1");
    Press(At(V(Kind::Cond)->upgradeWithCashBtnsGOArr, 0));
    EXPECT_EQ(LevelOf(Kind::Cond), 2);
    EXPECT_EQ(Cash(), 100000 - 20);
    // After the purchase the same row already offers the next step, from 6 to 7.
    EXPECT_EQ(Label(Figures(Kind::Cond), 0), "[00D2F0]6[-][F1FF00]+1[-]");
    EXPECT_EQ(cond->CoolLvl(), 6);
    Close(Kind::Cond);

    // Level 12 is the second model's last leaf: no step for cash or tools.
    Prefs::SetInt("UpgradeTool", 50);
    Open(Kind::Vent, 2);
    // The fifty tools stored above rule out a shortage as the reason for the missing tool button.
    Object* cash = At(V(Kind::Vent)->upgradeWithCashBtnsGOArr, 1);
    EXPECT_TRUE(On(cash));
    EXPECT_FALSE(Enabled(cash));
    EXPECT_EQ(PriceText(cash), "Max level");
    EXPECT_FALSE(On(At(V(Kind::Vent)->upgradeWithUpgrToolBtnsGOArr, 1)));
    // With no step left the figure stands alone, without the part for the gain.
    EXPECT_EQ(Label(Figures(Kind::Vent), 1), "[08F000]13[-]");
    // Pressing the disabled button must leave the level as it is.
    Press(cash);
    EXPECT_EQ(LevelOf(Kind::Vent), 12);
    Close(Kind::Vent);
    // The ventilation's top level takes up 53.
    Prefs::SetInt("VentilationLvl1", 30);
    // The fifth model starts at 33 and gains 4 a step, so its last level gives 33 + 5 * 4 = 53.
    EXPECT_EQ(smell->GetMaxAvailableSmell(30), 53);
    Open(Kind::Vent, 5);
    EXPECT_EQ(Label(Figures(Kind::Vent), 4), "[08F000]53[-]");
    EXPECT_EQ(PriceText(At(V(Kind::Vent)->upgradeWithCashBtnsGOArr, 4)), "Max level");
}

TEST_F(ClimateMenus, AToolShortageBuysNothingAndTheConditionerHidesItsMenuAtOnce) {
    Enter(7, 7);
    Prefs::SetInt("UpgradeTool", 2);  // the second model costs 3
    for (Kind k : {Kind::Cond, Kind::Vent}) {
        SCOPED_TRACE(Name(k));
        Open(k, 2);
        Press(At(V(k)->openUpgrBlockBtnGOArr, 1));
        Press(At(V(k)->upgradeWithUpgrToolBtnsGOArr, 1));
        EXPECT_EQ(LevelOf(k), 7);
        EXPECT_EQ(Prefs::GetInt("UpgradeTool", 0), 2);
        // Read before any step runs: the conditioner's menu is already gone, the ventilation's is
        // still on screen and needs the steps below.
        EXPECT_EQ(On(M(k)->menuPlaxGO.Get()), k == Kind::Vent);
        Steps(2);
        EXPECT_FALSE(Globals::PlaxOpened);
        Steps(20);
        EXPECT_FALSE(On(M(k)->menuPlaxGO.Get()));
    }
    // The log text is matched letter for letter, so its spelling must stay the same on both sides.
    EXPECT_TRUE(engine::Log::Contains("UpgrdeCondUpgrToolBtn 1"));
    // Exactly the price is enough: three tools buy level 8 and leave none.
    Prefs::SetInt("UpgradeTool", 3);
    Open(Kind::Vent, 2);
    Press(At(V(Kind::Vent)->upgradeWithUpgrToolBtnsGOArr, 1));
    EXPECT_EQ(LevelOf(Kind::Vent), 8);
    EXPECT_EQ(Prefs::GetInt("UpgradeTool", 0), 0);
}

TEST_F(ClimateMenus, ARepairChargesHalfTheStepWritesTheWearTimerAndRestartsTheFans) {
    struct Case {
        Kind kind;
        const char* item;
        const char* timerKey;
    };
    for (const Case& c :
         {Case{Kind::Cond, "Conditioner", "con_work1"}, Case{Kind::Vent, "Ventilation", "vent_work1"}}) {
        SCOPED_TRACE(c.item);
        Prefs::DeleteAll();
        Enter(7, 7, 1000);
        const Kind k = c.kind;
        Object* image = Image(k, 2);
        ASSERT_TRUE(On(image));
        auto* fan = image->GetComponentInChildren<GlowRotation>();
        ASSERT_NE(fan, nullptr);
        // One call breaks the equipment in all the places checked next: the manager's state, the
        // marker on the image and the fan.
        image->GetComponent<RoomItemsClicks>()->NeedRepair(c.item);
        EXPECT_TRUE(M(k)->Broken());
        EXPECT_TRUE(On(image->GetComponent<RoomItemsClicks>()->brokenGO.Get()));
        EXPECT_FALSE(fan->allowRotate);
        // A timer far from zero makes it visible that the repair writes 0 and doesn't just leave
        // the value alone.
        Prefs::SetFloat(c.timerKey, 1000);
        Open(k, 2);
        // The repair button is looked for one step after the opening; it takes the place of the
        // upgrade button.
        Steps(1);
        Object* repair = At(V(k)->repairBtnGOArr, 1);
        EXPECT_TRUE(On(repair));
        EXPECT_FALSE(On(At(V(k)->openUpgrBlockBtnGOArr, 1)));
        EXPECT_EQ(TextOf(std::string(k == Kind::Cond ? "menuCondPlax_GO" : "menuVentPlax_GO") +
                         "/Panel/ScrollView/Grid/" +
                         (k == Kind::Cond ? "AirConditionerSnow" : "MediumAirCarbonFilter") +
                         "/RepairButton/Content/Label"),
                  "Repair $60");
        // Half of the 120 for the step from level 7 is 60, so 1000 goes down to 940.
        Press(repair);
        EXPECT_EQ(Cash(), 940);
        EXPECT_FALSE(M(k)->Broken());
        EXPECT_FLOAT_EQ(Prefs::GetFloat(c.timerKey, -1), 0.0f);
        EXPECT_FALSE(On(image->GetComponent<RoomItemsClicks>()->brokenGO.Get()));
        EXPECT_TRUE(fan->allowRotate);
        EXPECT_TRUE(On(At(V(k)->openUpgrBlockBtnGOArr, 1)));
    }
}

TEST_F(ClimateMenus, AnOverloadedRoomLocksBothMenusUntilTheirCloseButtons) {
    // Lamp levels count from 0, so 12 is the first level of the third model (12 / 6 = 2), not the
    // last of the second as it would be for the two climate kinds.
    Enter(1, 1, 100000, 12);  // two third-model lamps draw 76 of the shield's 50
    for (Kind k : {Kind::Cond, Kind::Vent}) {
        SCOPED_TRACE(Name(k));
        // Without a clean log the traces of an earlier opening could answer for this one.
        engine::Log::Clear();
        Open(k, 1);
        Steps(2);
        // Row 0 holds the installed model and row 1 one to buy, so both sorts of button are
        // covered; the pointers are kept to look at the same two after closing.
        Object* upgrade = At(V(k)->openUpgrBlockBtnGOArr, 0);
        Object* unlock = At(V(k)->unlockBtnGOArr, 1);
        EXPECT_FALSE(Enabled(upgrade));
        EXPECT_FALSE(Enabled(unlock));
        EXPECT_TRUE(On(M(k)->lowEnergyGO.Get()));
        // Only the ventilation's check traces what it looks at.
        EXPECT_EQ(engine::Log::Contains("TEST_TEST1: GetVentTypeMenuBtns(0) = 4"), k == Kind::Vent);
        EXPECT_EQ(engine::Log::Contains("TEST_TEST2: btn name: UnlockVentButton, VentType: 1"),
                  k == Kind::Vent);
        Close(k);
        EXPECT_TRUE(Enabled(upgrade));
        EXPECT_TRUE(Enabled(unlock));
        EXPECT_FALSE(On(M(k)->lowEnergyGO.Get()));
        // Entries left in this list would carry over into the next opening of the menu.
        EXPECT_TRUE(M(k)->tempActiveEnabledBtnsList.empty());
    }
}

TEST_F(ClimateMenus, TheConditionerIsNotOpenedNorClosedDuringTheTutorial) {
    Enter(1, 1);
    Globals::isTutorial = true;
    // The click goes through the image's own component, as a player's tap does, and not straight
    // to the manager.
    Image(Kind::Cond, 1)->GetComponent<RoomItemsClicks>()->SendItemInfoClick();
    EXPECT_FALSE(On(cond->menuPlaxGO.Get()));
    EXPECT_FALSE(Globals::PlaxOpened);
    // The ventilation opens and closes as ever.
    Image(Kind::Vent, 1)->GetComponent<RoomItemsClicks>()->SendItemInfoClick();
    EXPECT_TRUE(On(smell->menuPlaxGO.Get()));
    Close(Kind::Vent);
    EXPECT_FALSE(On(smell->menuPlaxGO.Get()));
    // A conditioner menu opened before the tour keeps open through its close button.
    Globals::isTutorial = false;
    Open(Kind::Cond, 1);
    Globals::isTutorial = true;
    Close(Kind::Cond);
    EXPECT_TRUE(On(cond->menuPlaxGO.Get()));
    EXPECT_TRUE(Globals::PlaxOpened);
}

TEST_F(ClimateMenus, LeavesOfAModelAndWhichBlinksAClosingStops) {
    Enter(0, 0);
    // The views gather their leaf lists when first switched on.
    for (Kind k : {Kind::Cond, Kind::Vent}) V(k)->gameObject()->SetActive(true);
    auto* view = cond->condMenuItemsElmnts.Get();
    ASSERT_EQ(view->listOfProgrIconsLists.size(), 5u);
    ASSERT_EQ(Leaves(Kind::Cond, 2).size(), 5u);
    // The second number is the model counted from 1, so 3 means list 2; there leaves 0 and 1 are
    // lit, and leaf 2 is lit and blinks as the step on offer.
    view->SetCondUpgrLvlWeedTweener(2, 3);
    for (int list = 0; list < 5; ++list)
        for (int i = 0; i < 5; ++i) {
            Object* leaf = Leaves(Kind::Cond, list)[static_cast<std::size_t>(i)].Get();
            const bool shown = list == 2 && i <= 2;
            EXPECT_EQ(leaf->activeSelf(), shown) << list << "/" << i;
            EXPECT_EQ(Blinks(leaf), list == 2 && i == 2) << list << "/" << i;
        }
    // A model of 0 or below changes nothing.
    view->SetCondLvlWeedProgress(4, 0);
    view->SetCondUpgrLvlWeedTweener(4, -1);
    // The blink and the lit leaves set by the earlier call must have outlived the two refused
    // ones.
    EXPECT_TRUE(Blinks(Leaves(Kind::Cond, 2)[2].Get()));
    EXPECT_FALSE(Leaves(Kind::Cond, 2)[3]->activeSelf());

    // The conditioner's close stops every list; the ventilation's only the installed model's.
    for (Kind k : {Kind::Cond, Kind::Vent}) {
        SCOPED_TRACE(Name(k));
        V(k)->SetUpgrLvlWeedTweener(1, 2);
        // This blink is started by hand in a list the call above did not touch, to show how far
        // the close reaches: list 1 stops for both kinds, list 4 only for the conditioner.
        auto* other = Leaves(k, 4)[0]->GetComponent<engine::TweenColor>();
        other->Play(true);
        V(k)->CloseMenu();
        EXPECT_FALSE(Blinks(Leaves(k, 1)[1].Get()));
        EXPECT_EQ(other->enabled, k == Kind::Vent);
    }
}

TEST_F(ClimateMenus, VentilationImagesAndFansByModel) {
    Enter(0, 7);
    struct Case {
        int level, image;  // -1: none shown
    };
    // Levels outside 0 to 30 hide all the images, even the one for nothing installed.
    for (Case c : {Case{0, 0}, {1, 1}, {7, 2}, {30, 5}, {31, -1}, {-1, -1}}) {
        smell->SetVentilationImage(c.level);
        for (int m = 0; m <= 5; ++m) EXPECT_EQ(On(Image(Kind::Vent, m)), m == c.image) << c.level << " " << m;
    }
    // The last case left no image on, so the start is run again to read the stored level 7 and
    // show image 2.
    smell->SetStartVentParams();
    EXPECT_EQ(smell->ventLvl, 7);
    EXPECT_TRUE(On(smell->GetCurVentGO()));
    EXPECT_EQ(smell->GetCurVentGO(), Image(Kind::Vent, 2));
    // Only the shown fans stop; a fan keeps turning while it works.
    auto* shown = Image(Kind::Vent, 2)->GetComponentInChildren<GlowRotation>();
    // The argument lets the search reach a fan whose image is switched off.
    auto* hidden = Image(Kind::Vent, 4)->GetComponentInChildren<GlowRotation>(true);
    const float before = shown->gameObject()->localEulerAngles.z;
    Steps(5);
    EXPECT_NE(shown->gameObject()->localEulerAngles.z, before);
    smell->StopVentilators();
    EXPECT_FALSE(shown->allowRotate);
    // The hidden fan keeps its flag, so a stop reaches only what is on show.
    EXPECT_TRUE(hidden->allowRotate);
    smell->StartVentilators();
    EXPECT_TRUE(shown->allowRotate);
    // Levels: one up at most 30; the setter writes what it is given.
    Prefs::SetInt("VentilationLvl1", 30);
    smell->AddVentilationLvl();
    EXPECT_EQ(LevelOf(Kind::Vent), 30);
    smell->SetNewVentLvl(40);
    EXPECT_EQ(LevelOf(Kind::Vent), 40);
    // Level 40 lies past the last model, so the type reads as 0, the same as nothing installed.
    EXPECT_EQ(smell->GetVentIntType(), 0);
}

TEST_F(ClimateMenus, AVentilationBrokenBeforeTheSceneStartsStopped) {
    // The timer is stored before the room is entered, so that the start itself finds the
    // ventilation worn out.
    Prefs::SetFloat("vent_work1", 1000);
    Enter(0, 7);
    Steps(2);
    EXPECT_TRUE(smell->needRepair);
    EXPECT_TRUE(smell->isInited);
    EXPECT_FALSE(Image(Kind::Vent, 2)->GetComponentInChildren<GlowRotation>()->allowRotate);
    EXPECT_TRUE(On(smell->GetCurBrokenVentImage()));
    // The capacity counts 0 from the next check on.
    smell->CheckSmellLvl();
    // The excess is the smell less the capacity; with a capacity of 0 the two are equal.
    EXPECT_EQ(smell->deltaSmell, smell->smellLvl);
}

}  // namespace
