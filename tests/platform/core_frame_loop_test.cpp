// The frame loop's lists: only the components whose class overrides a step callback are
// visited, in creation order; what is added or shown during a phase follows the written
// order; look-ups by type find bases and exact classes alike.
#include "core_fixture.h"

using namespace engine;
using J = std::vector<std::string>;

namespace {
// Steps only: no create, start or frame of its own.
class Stepper : public Behaviour {
    KV_CLASS(Stepper)
public:
    Stepper(J* j, std::string label) : j(j), label(std::move(label)) {}
    void OnFixedStep() override { j->push_back(label + ":fixed"); }
    J* j;
    std::string label;
};

// Late frames only, and it adds a recorder to another object in its first one.
class LateAdder : public Behaviour {
    KV_CLASS(LateAdder)
public:
    LateAdder(J* j, Object* target) : j(j), target(target) {}
    void OnLateFrame() override {
        j->push_back("adder:late");
        if (!added) {
            added = true;
            target->AddComponent<Recorder>(j, "late")->logSteps = true;
        }
    }
    J* j;
    Object* target;
    bool added = false;
};

class Base : public Behaviour {
    KV_CLASS(Base)
};
class Derived : public Base {
    KV_SUBCLASS(Derived, Base)
public:
    int value = 3;
};
}  // namespace

TEST_F(CoreTest, StepListsKeepCreationOrderWhateverCallbacksAClassOverrides) {
    Object* a = World::CreateObject("A");
    Object* b = World::CreateObject("B");
    b->AddComponent<Stepper>(&j, "b");
    a->AddComponent<Recorder>(&j, "a")->logSteps = true;  // older object, added later
    a->AddComponent<Stepper>(&j, "a2");
    Frames(1, 50);
    // Starts in the order queued; steps in creation order (A's components first).
    EXPECT_EQ(j, (J{"a:create", "a:enable", "a:start", "a:fixed", "a2:fixed", "b:fixed", "a:frame"}));
}

TEST_F(CoreTest, AComponentAddedDuringAPhaseStartsAtTheNextFlushAndStepsFromThen) {
    Object* early = World::CreateObject("Early");
    Object* host = World::CreateObject("Host");
    host->AddComponent<LateAdder>(&j, early);
    Frames(1, 50);
    EXPECT_EQ(j, (J{"adder:late", "late:create", "late:enable"}));
    j.clear();
    Frames(1, 50);
    // Started before the next fixed step, then stepped ahead of the adder's late frame.
    EXPECT_EQ(j, (J{"late:start", "late:fixed", "late:frame", "adder:late"}));
}

TEST_F(CoreTest, AStartOfAHiddenObjectWaitsUntilItIsShownAndRunsOnce) {
    Object* o = World::CreateObject("Popup");
    auto* r = o->AddComponent<Recorder>(&j, "p");
    o->SetActive(false);  // hidden before its first start
    for (int i = 0; i < 5; ++i) Frames(1);
    EXPECT_FALSE(r->Started());
    EXPECT_EQ(j, (J{"p:create", "p:enable", "p:disable"}));
    j.clear();
    o->SetActive(true);
    o->SetActive(false);
    o->SetActive(true);
    Frames(2);
    EXPECT_EQ(j, (J{"p:enable", "p:disable", "p:enable", "p:start"}));
    EXPECT_TRUE(r->Started());
    World::Destroy(o);
    Frames(1);  // the parked entry was dropped with no dangling use (the sanitizer would tell)
}

TEST_F(CoreTest, LookupsByTypeFindTheClassAndItsBasesOnly) {
    Object* o = World::CreateObject("O");
    o->AddComponent<Recorder>(&j, "r");
    auto* d = o->AddComponent<Derived>();
    Object* other = World::CreateObject("Other");
    other->AddComponent<Base>();
    for (int round = 0; round < 2; ++round) {  // the second round answers from the remembered casts
        EXPECT_EQ(o->GetComponent<Derived>(), d);
        EXPECT_EQ(o->GetComponent<Base>(), d);
        EXPECT_EQ(o->GetComponent<Derived>()->value, 3);
        EXPECT_EQ(other->GetComponent<Derived>(), nullptr);
        EXPECT_NE(other->GetComponent<Base>(), nullptr);
        EXPECT_EQ(o->GetComponents<Behaviour>().size(), 2u);
    }
    o->RemoveComponent(d);
    EXPECT_EQ(o->GetComponent<Base>(), nullptr);
}

TEST_F(CoreTest, AppPauseAndQuitReachTheirComponentsAndSkipTheDestroyed) {
    class Pauser : public Behaviour {
    public:
        explicit Pauser(J* j) : j(j) {}
        void OnAppPause(bool paused) override { j->push_back(paused ? "pause" : "resume"); }
        void OnAppQuit() override { j->push_back("quit"); }
        J* j;
    };
    Object* a = World::CreateObject("A");
    a->AddComponent<Pauser>(&j);
    World::SendAppPause(true);  // not started yet: pause waits for the start, quit does not
    World::SendAppQuit();
    Frames(1);
    World::SendAppPause(false);
    Object* b = World::CreateObject("B");
    b->AddComponent<Pauser>(&j);
    World::Destroy(a);
    Frames(1);
    World::SendAppQuit();
    EXPECT_EQ(j, (J{"quit", "resume", "quit"}));
}
