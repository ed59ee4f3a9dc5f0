#include "ui_fixture.h"

using namespace engine;
using J = std::vector<std::string>;

TEST_F(UiTest, ClickListOrderAndOneCopyOfEachEntry) {
    Object* o = World::CreateObject("Menu");
    auto* a = o->AddComponent<Clicker>(&j, "a");
    auto* b = o->AddComponent<Clicker>(&j, "b");
    ClickList list;
    list.Add(b, "Hit");
    list.Add(a, "HitWith", {1});
    list.Add(a, "HitWith", {2});  // another argument: another entry
    list.Add(b, "Hit");           // already there
    list.Add(b, "Clicker.Hit");   // the same entry, class named
    list.Bind(a, "Hit");          // the scene's binding comes first whenever it is made
    EXPECT_EQ(list.size(), 4u);
    list.Dispatch();
    EXPECT_EQ(j, (J{"a", "b", "a1", "a2"}));

    j.clear();
    list.Remove(a, "HitWith", {1});
    list.Remove(a, "HitWith", {3});  // not there: nothing
    list.Dispatch();
    EXPECT_EQ(j, (J{"a", "b", "a2"}));

    j.clear();
    list.Clear();  // the scene's binding too
    list.Dispatch();
    EXPECT_TRUE(j.empty());
    EXPECT_TRUE(list.empty());
}

TEST_F(UiTest, DispatchRunsOverTheListAsItStoodWhenItBegan) {
    Object* o = World::CreateObject("Menu");
    auto* c = o->AddComponent<Clicker>(&j, "c");
    ClickList list;
    list.Add(c, "first", [&] {
        j.push_back("first");
        list.Remove(c, "second");                             // not run yet: skipped
        list.Add(c, "added", [&] { j.push_back("added"); });  // from the next dispatch
    });
    list.Add(c, "second", [&] { j.push_back("second"); });
    list.Add(c, "third", [&] {
        j.push_back("third");
        list.Remove(c, "first");  // already ran
    });
    list.Dispatch();
    EXPECT_EQ(j, (J{"first", "third"}));
    j.clear();
    list.Dispatch();
    EXPECT_EQ(j, (J{"third", "added"}));

    // Clearing in a handler skips the rest of that dispatch.
    j.clear();
    ClickList other;
    other.Add(c, "clear", [&] {
        j.push_back("clear");
        other.Clear();
    });
    other.Add(c, "late", [&] { j.push_back("late"); });
    other.Dispatch();
    EXPECT_EQ(j, (J{"clear"}));
}

TEST_F(UiTest, EntriesOfDestroyedComponentsDropOut) {
    Object* keep = World::CreateObject("Keep");
    Object* doomed = World::CreateObject("Doomed");
    auto* k = keep->AddComponent<Clicker>(&j, "k");
    auto* d = doomed->AddComponent<Clicker>(&j, "d");
    ClickList list;
    list.Add(d, "Hit");
    list.Add(d, "lambda", [&] { j.push_back("d-lambda"); });
    list.Add(k, "Hit");
    World::Destroy(doomed);
    Frames(1);
    EXPECT_EQ(list.size(), 1u);
    list.Dispatch();
    EXPECT_EQ(j, (J{"k"}));

    // A removed component is out at once, before the end of the frame.
    j.clear();
    list.Add(k, "HitWith", {7});
    keep->RemoveComponent(k);
    list.Dispatch();
    EXPECT_TRUE(j.empty());
}

TEST_F(UiTest, UnknownMethodsAndClassBoundEntriesAreResolvedWhenTheyRun) {
    Object* o = World::CreateObject("Hub");
    auto* c = o->AddComponent<Clicker>(&j, "hub");
    ClickList list;
    list.Add(c, "NoSuchMethod");
    list.Add("Clicker.HitWith", {5});  // the first active Clicker when it runs
    list.Add("Missing.Hit");
    list.Dispatch();
    EXPECT_EQ(j, (J{"hub5"}));
    EXPECT_TRUE(Log::Contains("Clicker.NoSuchMethod is not a bound method"));
    EXPECT_TRUE(Log::Contains("no active Missing"));
}

TEST_F(UiTest, ATapOnAButtonCallsItsBoundMethodAsTheCurrentButton) {
    UIRoot* root = MakeUiRoot();
    Object* hub = World::CreateObject("Hub");
    auto* c = hub->AddComponent<Clicker>(&j, "hub");
    Object* row = World::CreateObject("ElectricShield3", root->gameObject());
    UIButton* buy = MakeButton(row, "UnlockButton", "BuyBtn", {100, 0}, {120, 60}, c, "Clicker.Hit");
    std::string seen;
    buy->onClick.Add(c, "who", [&] {
        seen = CurrentButtonName() + " of " + CurrentButtonParentName();
        EXPECT_EQ(UIButton::current(), buy);
    });
    EXPECT_EQ(UIButton::current(), nullptr);

    TapAt(Centre(buy->gameObject()));
    EXPECT_EQ(j, (J{"hub"}));
    EXPECT_EQ(seen, "UnlockButton of ElectricShield3");
    EXPECT_EQ(UIButton::current(), nullptr);  // none outside a dispatch
    EXPECT_EQ(CurrentButtonName(), "");
    EXPECT_EQ(UICamera::selectedObject(), buy->gameObject());

    // Disabled, it ignores taps; the normal sprite shows on its sprite.
    buy->isEnabled = false;
    TapAt(Centre(buy->gameObject()));
    EXPECT_EQ(j, (J{"hub"}));
    buy->SetNormalSprite("Sound_off");
    EXPECT_EQ(buy->gameObject()->GetComponent<UISprite>()->spriteName, "Sound_off");

    // Engine-style buttons: not interactable, no call; interactable, the listener runs.
    Button* eb =
        MakeEngineButton(root->gameObject(), "Seeds", "IconSeed1", {-300, 0}, {80, 80}, c, "HitWith", {3});
    eb->interactable = false;
    TapAt(Centre(eb->gameObject()));
    eb->interactable = true;
    TapAt(Centre(eb->gameObject()));
    EXPECT_EQ(j, (J{"hub", "hub3"}));
}
