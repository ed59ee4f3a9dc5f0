// Resting components: out of the step walks while nothing changes, back in their place as
// soon as anything they may read could have changed.
#include <algorithm>
#include <functional>

#include "core_fixture.h"
#include "platform/core/watched.h"
#include "platform/save/prefs.h"

using namespace engine;
using J = std::vector<std::string>;

namespace {
// Every step callback is journalled; while `idle` it rests after its fixed step.
class Sleeper : public Behaviour {
    KV_CLASS(Sleeper)
public:
    Sleeper(J* j, std::string label) : j(j), label(std::move(label)) {}
    void OnFixedStep() override {
        j->push_back(label + ":fixed");
        if (idle) Rest();
    }
    void OnFrame() override { j->push_back(label + ":frame"); }
    void OnLateFrame() override { j->push_back(label + ":late"); }
    void Poke() { j->push_back(label + ":poke"); }
    static void Register() { Bindings::Method<&Sleeper::Poke>("Poke"); }
    J* j;
    std::string label;
    bool idle = true;
};

// Runs an action in its fixed step, once.
class Actor : public Behaviour {
    KV_CLASS(Actor)
public:
    void OnFixedStep() override {
        if (act) std::exchange(act, nullptr)();
    }
    std::function<void()> act;
};

// Wakes the resting at every fixed step while `on`.
class Churn : public Behaviour {
    KV_CLASS(Churn)
public:
    void OnFixedStep() override {
        if (on) World::WakeResting();
    }
    bool on = true;
};

engine::Watched<int> watched = 1;
engine::WatchedText watchedText = "a";

// One fixed step a frame.
void Step(int n = 1) {
    for (int i = 0; i < n; ++i) World::Frame(Time::kFixedDelta);
}
}  // namespace

TEST_F(CoreTest, ARestingComponentIsLeftOutOfEveryWalkUntilSomethingChanges) {
    Sleeper* s = World::CreateObject("S")->AddComponent<Sleeper>(&j, "s");
    Step();
    EXPECT_EQ(j, (J{"s:fixed"}));  // rested in its fixed step: no frame or late frame after it
    EXPECT_TRUE(s->Resting());
    j.clear();
    Step(5);
    EXPECT_TRUE(j.empty());
    s->idle = false;  // a plain C++ write is not seen...
    Step();
    EXPECT_TRUE(j.empty());
    s->Wake();  // ...until the writer wakes it
    Step();
    EXPECT_EQ(j, (J{"s:fixed", "s:frame", "s:late"}));
    EXPECT_FALSE(s->Resting());
}

TEST_F(CoreTest, EveryKindOfChangeWakesTheRestingAndTheyRestAgainAfter) {
    Sleeper::Register();
    Object* other = World::CreateObject("Other");
    Object* hidden = World::CreateObject("Hidden");
    Object* child = World::CreateObject("Child", hidden);
    hidden->SetActive(false);
    Sleeper* s = World::CreateObject("S")->AddComponent<Sleeper>(&j, "s");
    struct Case {
        const char* what;
        std::function<void()> change;
        J expected;
    };
    const Case cases[] = {
        {"a store write", [] { Prefs::SetInt("RestKey", 1); }, {"s:fixed"}},
        {"a store delete", [] { Prefs::DeleteKey("RestKey"); }, {"s:fixed"}},
        {"an object hidden", [other] { other->SetActive(false); }, {"s:fixed"}},
        {"an object's own flag under a hidden parent", [child] { child->SetActive(false); }, {"s:fixed"}},
        {"an object made", [] { World::CreateObject("New"); }, {"s:fixed"}},
        {"an object destroyed", [] { World::Destroy(World::Find("New")); }, {"s:fixed"}},
        {"a method called by name", [s] { Bindings::Invoke(*s, "Poke"); }, {"s:poke", "s:fixed"}},
        {"a general wake", [] { World::WakeResting(); }, {"s:fixed"}},
        {"a watched value changed", [] { watched = 2; }, {"s:fixed"}},
        {"a watched text written", [] { watchedText = "b"; }, {"s:fixed"}},
        {"a watched text appended to", [] { watchedText += "c"; }, {"s:fixed"}},
        {"a watched text cleared", [] { watchedText.clear(); }, {"s:fixed"}},
        {"its own timed call",
         [s] { s->CallLater("Note", 0, [s] { s->j->push_back("s:call"); }); },
         {"s:call", "s:late", "s:fixed"}},  // the calls run after the frame walk
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Step(2);
        ASSERT_TRUE(s->Resting());
        j.clear();
        c.change();
        Step(3);  // runs once, then rests again
        EXPECT_EQ(j, c.expected);
        EXPECT_TRUE(s->Resting());
    }
    // Writing what a watched value or text already holds changes nothing.
    j.clear();
    watched = 2;
    watchedText = "";
    watchedText += "";
    Step(2);
    EXPECT_TRUE(j.empty());
    Prefs::DeleteAll();
}

// Resting and waking at every step saves nothing: such a component stays in the walks for a
// while, stepping as it would have anyway, and rests again once the changes stop.
TEST_F(CoreTest, AComponentWhoseRestsEndAtOnceStaysInTheWalksUntilTheChangesStop) {
    auto* churn = World::CreateObject("Churn")->AddComponent<Churn>();
    Sleeper* s = World::CreateObject("S")->AddComponent<Sleeper>(&j, "s");
    Step(3);  // three rests, each ended at the next step
    j.clear();
    Step(5);
    EXPECT_EQ(std::count(j.begin(), j.end(), "s:fixed"), 5) << "it steps at every step, as before";
    EXPECT_EQ(std::count(j.begin(), j.end(), "s:frame"), 5) << "it is no longer taken out of the walks";
    EXPECT_FALSE(s->Resting());
    churn->on = false;
    Step(9);  // past the first spell of 8 steps
    EXPECT_TRUE(s->Resting());
    j.clear();
    Step(3);
    EXPECT_TRUE(j.empty());
    World::WakeResting();  // a change still reaches it
    Step(1);
    EXPECT_EQ(j, (J{"s:fixed"}));
}

TEST_F(CoreTest, AWokenComponentStepsInItsPlaceAndAChangeEarlierInAWalkReachesItThere) {
    Object* o = World::CreateObject("O");
    auto* actor = o->AddComponent<Actor>();
    Sleeper* a = World::CreateObject("A")->AddComponent<Sleeper>(&j, "a");
    Sleeper* b = World::CreateObject("B")->AddComponent<Sleeper>(&j, "b");
    Object* flag = World::CreateObject("Flag");
    Step(2);
    ASSERT_TRUE(a->Resting() && b->Resting());
    j.clear();
    // The actor comes first: both sleepers run in the very walk in which it hid the flag.
    actor->act = [&] {
        j.push_back("actor");
        a->idle = b->idle = false;
        flag->SetActive(false);
    };
    Step();
    EXPECT_EQ(j, (J{"actor", "a:fixed", "b:fixed", "a:frame", "b:frame", "a:late", "b:late"}));
}

TEST_F(CoreTest, ARestingComponentCanBeDestroyedOrHiddenAndShownAgain) {
    Object* host = World::CreateObject("Host");
    Sleeper* s = host->AddComponent<Sleeper>(&j, "s");
    Sleeper* t = World::CreateObject("T")->AddComponent<Sleeper>(&j, "t");
    Step(2);
    ASSERT_TRUE(s->Resting() && t->Resting());
    host->SetActive(false);
    Step(2);
    j.clear();
    host->SetActive(true);
    s->idle = false;
    Step();
    EXPECT_EQ(j, (J{"s:fixed", "t:fixed", "s:frame", "s:late"}));
    Step(2);
    j.clear();
    World::Destroy(t->gameObject());
    Step(2);
    EXPECT_EQ(j, (J{"s:fixed", "s:frame", "s:late", "s:fixed", "s:frame", "s:late"}));
}

TEST_F(CoreTest, ARestUntilAMomentEndsAtTheFirstFixedStepPastIt) {
    struct Waiter : Behaviour {
        void OnFixedStep() override {
            times.push_back(Time::fixedTime());
            if (Time::fixedTime() > until) until += 1;
            RestUntil(until);
        }
        float until = 0.1f;
        std::vector<float> times;
    };
    Waiter* w = World::CreateObject("W")->AddComponent<Waiter>();
    Waiter* later = World::CreateObject("Later")->AddComponent<Waiter>();
    later->until = 0.5f;
    Step(10);
    EXPECT_EQ(later->times.size(), 1u);  // not woken by the other's moment
    // Rested at the first step (0.02); ran again at the first step above 0.1 and rested until
    // 1.1, past the tenth step.
    ASSERT_EQ(w->times.size(), 2u);
    EXPECT_FLOAT_EQ(w->times[0], 0.02f);
    EXPECT_FLOAT_EQ(w->times[1], 0.12f);
    w->until = 1e30f;  // a moment beyond any run: only a change wakes it
    World::WakeResting();
    Step(3);
    EXPECT_EQ(w->times.size(), 3u);
}
