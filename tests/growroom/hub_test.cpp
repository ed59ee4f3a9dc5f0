// The room hub: InfoClick's refusals, flags and prices, the pot-menu closing, the upgrade
// by item name, and the stash shelf.
#include "growroom/MenuForPotsController.h"
#include "growroom/PotsMenuItemsElmnts.h"
#include "growroom/StashManager.h"
#include "growroom_fixture.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"

using engine::Prefs;

namespace {

// Drives the room hub by item name, as clicks do, and reads back the global flags, the prices, the
// saved levels and the menus on screen. A click opens a pot menu only when the flags allow it, and
// opening raises some of those same flags, so the tests lower them after entering the room and
// between rounds. The price found at the click is what the later buy call spends. The second
// fixture treats the shelf in the same way: it fills its slots from the saved counts on opening
// and hides them on closing.
class Hub : public GrowroomTest {
protected:
    void Open(int district) {
        EnterRoom(district, 5);
        Steps(1);
        ClearFlags();
    }
    static void ClearFlags() {
        Globals::PlaxOpened = Globals::whaitForTalk = false;
        Globals::FreezeCam = Globals::PowerUIOn = Globals::SeedsUIOn = 0;
    }
    engine::Object* Menu(int n) const { return hub->menuForPotsController->MenuOfSlot(n); }
    bool MenuShown(int n) const {
        auto* view = Menu(n)->GetComponent<PotsMenuItemsElmnts>();
        // Shown and not playing its closing tween.
        engine::UIPlayTween* pt = view->curMenu_PT.Get();
        if (!pt || !pt->gameObject()->activeInHierarchy()) return false;
        // A menu on its way out is still active while its tweens run backwards, so one reversed
        // tween is enough to count it as closed. A menu without tweens counts as shown.
        for (engine::UITweener* t : pt->Tweens())
            if (!t->IsForward()) return false;
        return true;
    }
};

TEST_F(Hub, InfoClickOverTheShopOpensOnlyAtTutorialStage1Or7) {
    Open(1);
    engine::Object* shop = engine::World::CreateObject("ShopRoot");
    hub->Shop = shop;
    for (int stage : {100, 7, 1}) {
        ClearFlags();
        Globals::TutorialStage = stage;
        // With the name blanked in each round, a refused click shows by leaving it empty.
        hub->itemName = "";
        hub->InfoClick("Pots1");
        const bool opens = stage != 100;
        EXPECT_EQ(Globals::PlaxOpened, opens) << stage;
        EXPECT_EQ(Globals::whaitForTalk, opens) << stage;
        EXPECT_EQ(Globals::FreezeCam, opens ? 1 : 0) << stage;
        EXPECT_EQ(hub->itemName, opens ? "Pots1" : "") << stage;
        EXPECT_EQ(MenuShown(1), opens) << stage;
        hub->CloseInfoPanel();
    }
}

TEST_F(Hub, DestroyTextsAreClearedEvenWhenRefused) {
    Open(1);
    engine::Object* floating = engine::World::CreateObject("Floating");
    floating->tag = "destroytext";
    auto* label = floating->AddComponent<engine::UILabel>();
    label->text = "+8";
    // With a panel already open the click is refused, yet the label is still blanked, so the
    // clearing must not come to depend on the click being accepted.
    Globals::PlaxOpened = true;
    hub->InfoClick("Pots2");
    EXPECT_EQ(label->text, "");
    EXPECT_FALSE(MenuShown(2));
}

TEST_F(Hub, PricesByDistrictAndLevel) {
    for (int district : {1, 2}) {
        Open(district);
        Prefs::SetInt(growroom::PotLevelKey("Pots3"), 6);
        hub->InfoClick("Pots3");
        // The upgrade from level 6 costs 20 * (6 + 1) = 140, with 300 more in district 2, and the
        // repair costs half of the upgrade: 70 and 220.
        EXPECT_EQ(hub->upgradePrice, district == 1 ? 140 : 440);
        EXPECT_EQ(hub->repairPrice, district == 1 ? 70 : 220);
        EXPECT_TRUE(MenuShown(3));
        EXPECT_EQ(hub->curPotMenuGO.Get(), Menu(3));
        hub->CloseInfoPanel();
        EXPECT_FALSE(MenuShown(3));
        EXPECT_FALSE(Globals::PlaxOpened);
    }
}

TEST_F(Hub, OtherNamesChangeNoFlagAndOpenNoMenu) {
    Open(1);
    Globals::PowerUIOn = 1;
    for (const char* name : {"PompePots2", "Lamp0", "Pots", "Pots6", ""}) {
        // The name is stored even when it fits no pot slot, but the flags stay as they were.
        hub->InfoClick(name);
        EXPECT_FALSE(Globals::PlaxOpened) << name;
        EXPECT_FALSE(Globals::whaitForTalk) << name;
        EXPECT_EQ(Globals::FreezeCam, 0) << name;
        EXPECT_EQ(Globals::PowerUIOn, 1) << name;
        EXPECT_EQ(hub->itemName, name);
    }
    for (int n = 1; n <= 5; ++n) EXPECT_FALSE(MenuShown(n));
    EXPECT_EQ(InfoClickManager::GetPotNumByName(""), 0);
    // The index counts from 0, so Pots4 gives 3. A name that fits no slot gives 0 and not an error
    // value.
    EXPECT_EQ(InfoClickManager::GetPotNumByName("Pots4"), 3);
    EXPECT_EQ(InfoClickManager::GetPotNumByName("Pots45"), 0);
}

TEST_F(Hub, CloseInfoPanelWithNoMenuOnlyFreesTheDialogAndCamera) {
    Open(1);
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    Globals::PowerUIOn = 1;
    hub->CloseInfoPanel();
    EXPECT_FALSE(Globals::whaitForTalk);
    EXPECT_EQ(Globals::FreezeCam, 0);
    EXPECT_EQ(Globals::PowerUIOn, 1);
}

TEST_F(Hub, ClosePotMenuWaitsItsDelay) {
    Open(1);
    hub->InfoClick("Pots2");
    hub->ClosePotMenu(0.15f);
    // A step is 0.02 s, so 5 steps make 0.1 s of the 0.15 s delay and 10 steps make 0.2 s.
    Steps(5);
    EXPECT_TRUE(MenuShown(2));
    Steps(5);
    EXPECT_FALSE(MenuShown(2));
    EXPECT_FALSE(Globals::PlaxOpened);
}

TEST_F(Hub, BuyUpdateSpendsOnlyWhatCashOrToolsCover) {
    Open(1);
    Prefs::SetInt(growroom::PotLevelKey("Pots2"), 4);
    hub->InfoClick("Pots2");
    ASSERT_EQ(hub->upgradePrice, 100);
    Prefs::SetInt("Cash", 99);
    // The argument 0 pays with cash and 1 with tools. The price is 20 * (4 + 1) = 100, so 99
    // changes nothing and 150 leaves 50.
    hub->BuyUpdate(0);
    EXPECT_EQ(PrefI("Cash"), 99);
    EXPECT_EQ(PrefI(growroom::PotLevelKey("Pots2")), 4);
    Prefs::SetInt("Cash", 150);
    hub->BuyUpdate(0);
    EXPECT_EQ(PrefI("Cash"), 50);
    EXPECT_EQ(PrefI(growroom::PotLevelKey("Pots2")), 5);

    Prefs::SetInt("UpgradeTool", 0);
    hub->BuyUpdate(1);
    EXPECT_EQ(PrefI(growroom::PotLevelKey("Pots2")), 5);
    EXPECT_FALSE(Globals::whaitForTalk) << "short of tools the menu closes";

    // A pump upgrade restarts its pot's drain at the new interval.
    ClearFlags();
    Plant(2, 1, 1, 0.5f);
    Steps(1);
    // Name and price are set by hand in place of a click. The price of 10 plays no part when tools
    // pay: a single tool covers the step.
    hub->itemName = "PompePots2";
    hub->upgradePrice = 10;
    Prefs::SetInt("UpgradeTool", 1);
    hub->BuyUpdate(1);
    EXPECT_EQ(PrefI("UpgradeTool"), 0);
    EXPECT_EQ(PrefI(growroom::PumpLevelKey("Pots2")), 1);
    // Read before any further step, because the hub only raises the flag and the pot's water acts
    // on it in a later step.
    EXPECT_TRUE(Water(2)->cancelDrain);
}

class Shelf : public GrowroomTest {
protected:
    void SetUp() override {
        GrowroomTest::SetUp();
        EnterRoom(1, 1);
        Steps(1);
        stash = engine::World::FindObjectOfType<StashManager>();
        ASSERT_NE(stash, nullptr);
        ASSERT_EQ(stash->StashType.size(), 25u);
    }
    // The part "sprite" reads the slot's own picture, while any other part is a path to a text
    // below the slot. Index and path must exist.
    std::string Slot(int i, const char* part) const {
        engine::Object* slot = stash->StashType[static_cast<std::size_t>(i)].Get();
        if (std::string(part) == "sprite") return slot->GetComponent<engine::SpriteWidget>()->spriteName;
        return slot->FindPath(part)->GetComponent<engine::TextWidget>()->text;
    }
    int ShownSlots() const {
        int n = 0;
        for (auto& s : stash->StashType) n += s->activeSelf() ? 1 : 0;
        return n;
    }
    StashManager* stash = nullptr;
};

// Slots 0 to 4 hold the strains of district 1 and 5 to 9 those of district 2, slot 10 the common
// fertiliser, 11 to 16 and 17 to 22 the boosts by district, then instant grow and tools: 10 + 1 +
// 12 + 1 + 1 = 25.
TEST_F(Shelf, ListsBothDistrictsInOrderAndFillsAll25Slots) {
    // Every item at once: 10 strains, the common fertiliser, 12 boosts, instant grow, tools.
    for (const auto& s : growroom::kStrains)
        for (int d : {1, 2}) Prefs::SetInt(growroom::StashKey(s.name, d), 3);
    Prefs::SetInt("Power1", 1);
    Prefs::SetInt("Power3", 2);
    // Each boost's count equals its own number, so the 8 in slot 22 also proves which boost landed
    // there.
    for (int d : {1, 2})
        for (int i : {2, 4, 5, 6, 7, 8}) Prefs::SetInt(growroom::BoostKey(i, d), i);
    Prefs::SetInt("UpgradeTool", 9);
    stash->ShelfOpen();
    EXPECT_TRUE(Globals::PlaxOpened);
    EXPECT_TRUE(Globals::whaitForTalk);
    EXPECT_EQ(ShownSlots(), 25);
    EXPECT_EQ(Slot(0, "Text"), "SD");
    EXPECT_EQ(Slot(3, "Text"), "SEN");
    EXPECT_EQ(Slot(5, "Text"), "BD");
    EXPECT_EQ(Slot(9, "Text"), "GSC");
    EXPECT_EQ(Slot(10, "Text"), "Fertilizer");
    EXPECT_EQ(Slot(11, "Text"), "");  // the older boost has no name
    EXPECT_EQ(Slot(12, "Text"), "Sour Diesel Fertilizer");
    EXPECT_EQ(Slot(22, "Text"), "Girl Scout Cookies Fertilizer");
    EXPECT_EQ(Slot(22, "sprite"), "fertilizer8");
    EXPECT_EQ(Slot(22, "Count/Text"), "8");
    EXPECT_EQ(Slot(23, "Text"), "Instant Grow");
    EXPECT_EQ(Slot(24, "Text"), "Upgrade Box");
    EXPECT_EQ(Slot(24, "Count/Text"), "9");

    stash->ShelfClose();
    EXPECT_EQ(ShownSlots(), 0);
    EXPECT_FALSE(Globals::PlaxOpened);
    EXPECT_TRUE(engine::Log::Contains("ShelfClose"));
}

TEST_F(Shelf, SkipsEmptyItemsAndRefusesOverAPanel) {
    Prefs::SetInt("Bubble Gum2", 4);
    Prefs::SetInt("UpgradeTool", 0);
    Globals::PlaxOpened = true;
    stash->ShelfOpen();
    EXPECT_EQ(ShownSlots(), 0);
    EXPECT_FALSE(stash->StashPanel->activeSelf());
    Globals::PlaxOpened = false;
    stash->ShelfOpen();
    EXPECT_EQ(ShownSlots(), 1);
    // Items fill the slots from 0 without gaps, and the label OGK is not derived from the key
    // Bubble Gum2.
    EXPECT_EQ(Slot(0, "Text"), "OGK");
    EXPECT_EQ(Slot(0, "Count/Text"), "4");
}

TEST_F(Shelf, AMissingSlotIsSkippedAndLogged) {
    // Two items now compete for one slot: the first is listed, and the second is passed over with
    // a single log line.
    stash->StashType.resize(1);
    Prefs::SetInt("Sour Diesel1", 1);
    Prefs::SetInt("Purple Haze1", 1);
    engine::Log::Clear();
    stash->ShelfOpen();
    EXPECT_EQ(Slot(0, "Text"), "SD");
    EXPECT_EQ(engine::Log::Count("no shelf slot 1"), 1u);
}

}  // namespace
