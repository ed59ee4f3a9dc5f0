/*
 * Checks how the engine's frame loop drives timed calls, fixed steps, routines, events and random
 * numbers. Small Behaviour types record what reached them, in a counter or in the fixture's string
 * journal j, while the tests advance time frame by frame and compare the record with counts worked
 * out from the frame length. Nothing waits on a real clock, so the order of setup, frames and
 * checks decides each result. The event and the random generator are shared static state, so their
 * tests clear or seed them first.
 */
#include "core_fixture.h"
#include "platform/core/event.h"
#include "platform/core/random.h"

using namespace engine;

namespace {
class Drain : public Behaviour {
    KV_CLASS(Drain)
public:
    int fired = 0;
    std::vector<double> times;
    void StartDrain() {
        // The 0.03 s period is longer than a 60 fps frame and shorter than a 20 fps one (0.05 s),
        // so at the slower rate some frames must fire twice to keep up.
        CallRepeating("DrainWater", 0.03, 0.03, [this] {
            ++fired;
            times.push_back(Time::TimeD());
        });
    }
};
}  // namespace

TEST_F(CoreTest, RepeatingCallCatchesUpWhateverTheFrameRate) {
    for (double fps : {60.0, 20.0}) {
        World::Reset();
        Object* o = World::CreateObject("Pot");
        auto* d = o->AddComponent<Drain>();
        Frames(3, fps);
        d->StartDrain();
        // Fifteen seconds of frames: 900 at 60 fps, 300 at 20 fps. Both must give 15 / 0.03 = 500
        // calls.
        int frames = static_cast<int>(15 * fps);
        Frames(frames, fps);
        EXPECT_EQ(d->fired, 500) << "at " << fps << " frames a second";
        // is_sorted accepts equal neighbours, so two calls caught up in one frame may report the
        // same time, but never an earlier one.
        EXPECT_TRUE(std::is_sorted(d->times.begin(), d->times.end()));
    }
}

TEST_F(CoreTest, TimedCallsCancelThemselvesAndStopWithTheirObject) {
    Object* o = World::CreateObject("O");
    auto* d = o->AddComponent<Drain>();
    d->StartDrain();
    int once = 0;
    d->CallLater("Once", 0, [&] { ++once; });
    int selfCancel = 0;
    // The callback cancels its own entry while it is running. Without the cancel, a 0.02 s period
    // would give far more than three calls in the 60 frames below.
    d->CallRepeating("Self", 0, 0.02, [&] {
        if (++selfCancel == 3) d->CancelCalls("Self");
    });
    Frames(60);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(selfCancel, 3);
    EXPECT_FALSE(d->IsCalling("Self"));
    EXPECT_TRUE(d->IsCalling("DrainWater"));
    o->SetActive(false);  // calls go on while inactive
    int before = d->fired;
    // Six frames are 0.1 s, enough for at least three 0.03 s periods, so the count must rise.
    Frames(6);
    EXPECT_GT(d->fired, before);
    World::Destroy(o);
    Frames(1);
    Frames(10);  // nothing fires into the destroyed component (the sanitizer would tell)
}

TEST_F(CoreTest, FixedStepsFollowScaledTimeAndStopAtScaleZero) {
    Object* o = World::CreateObject("O");
    auto* r = o->AddComponent<Recorder>(&j, "r");
    // 50 steps in one second means a fixed step of 0.02 s, independent of the 60 frames drawn.
    Frames(60);  // one second
    EXPECT_EQ(r->fixedSteps, 50);
    Time::SetTimeScale(0);
    int fired = 0;
    // Even a zero delay waits for game time to move: it stays pending through 60 frames at scale 0
    // and fires in the first frame after the scale returns to 1.
    r->CallLater("Later", 0, [&] { ++fired; });
    Frames(60);
    EXPECT_EQ(r->fixedSteps, 50);
    EXPECT_EQ(fired, 0);
    EXPECT_EQ(Time::deltaTime(), 0.0f);
    EXPECT_GT(Time::unscaledDeltaTime(), 0.0f);
    Time::SetTimeScale(1);
    Frames(1);
    EXPECT_EQ(fired, 1);
    // A stall advances game time by at most a third of a second.
    double before = Time::TimeD();
    World::Frame(5.0);
    EXPECT_DOUBLE_EQ(Time::TimeD() - before, Time::kMaxDelta);
}

namespace {
class Waiter : public Behaviour {
    KV_CLASS(Waiter)
public:
    // The routines use this without a null check, so a test sets it before starting one.
    std::vector<std::string>* j = nullptr;
    bool flag = false;
    Routine Scaled() {
        co_await WaitSeconds(1);
        j->push_back("scaled");
    }
    Routine Unscaled() {
        co_await WaitUnscaled(1);
        j->push_back("unscaled");
    }
    // Goes through each kind of wait in turn and writes a word after each resume, so the journal
    // shows how far the routine got after a given number of frames.
    Routine Steps() {
        co_await WaitFixedStep();
        j->push_back("fixed");
        co_await WaitFrame();
        j->push_back("frame");
        co_await WaitEndOfFrame();
        j->push_back("end");
        co_await WaitUntil([this] { return flag; });
        j->push_back("until");
    }
    Routine Forever() {
        for (;;) {
            co_await WaitFrame();
            j->push_back("tick");
        }
    }
    Routine StopsItself() {
        j->push_back("before");
        // Called from inside a running routine: the body carries on to its next co_await, parks
        // there and is not resumed.
        StopAllRoutines();
        co_await WaitFrame();
        j->push_back("after");  // never
    }
};
}  // namespace

TEST_F(CoreTest, RoutinesResumeInTheirPhasesAndUnscaledWaitsIgnoreTimeScale) {
    Object* o = World::CreateObject("O");
    auto* w = o->AddComponent<Waiter>();
    w->j = &j;
    Frames(1);
    w->StartRoutine(w->Steps());
    EXPECT_TRUE(j.empty());
    Frames(1);
    // The fixed wait resumed after the step; the frame wait parked in the same frame resumes next frame.
    EXPECT_EQ(j, (std::vector<std::string>{"fixed"}));
    // flag is still false, so the routine passes the frame and end-of-frame waits and then parks
    // on the condition.
    Frames(2);
    w->flag = true;
    Frames(1);
    EXPECT_EQ(j, (std::vector<std::string>{"fixed", "frame", "end", "until"}));

    j.clear();
    Time::SetTimeScale(0);
    w->StartRoutine(w->Scaled());
    w->StartRoutine(w->Unscaled());
    // Two seconds of unscaled time, but none of game time, so just the unscaled wait can end.
    Frames(120);
    EXPECT_EQ(j, (std::vector<std::string>{"unscaled"}));
    Time::SetTimeScale(1);
    // One frame more than the 60 that make a second, so rounding in the summed steps cannot leave
    // the wait short.
    Frames(61);
    EXPECT_EQ(j, (std::vector<std::string>{"unscaled", "scaled"}));
}

TEST_F(CoreTest, RoutinesStopOnDeactivateAndDestroyAndNeverStartInactive) {
    Object* o = World::CreateObject("O");
    auto* w = o->AddComponent<Waiter>();
    w->j = &j;
    Frames(1);
    RoutineId id = w->StartRoutine(w->Forever());
    Frames(2);
    EXPECT_EQ(j.size(), 2u);
    EXPECT_TRUE(w->IsRunning(id));
    o->SetActive(false);
    // Deactivation takes effect at once, with no frame in between.
    EXPECT_FALSE(w->IsRunning(id));
    o->SetActive(true);
    Frames(2);
    EXPECT_EQ(j.size(), 2u);  // a stopped routine never resumes

    o->SetActive(false);
    EXPECT_FALSE(w->StartRoutine(w->Forever()));
    o->SetActive(true);
    w->StartRoutine(w->Forever());
    // "before" is written during StartRoutine, since a routine runs to its first wait straight
    // away. Its StopAllRoutines also ends the Forever started just above, so the one started below
    // is what Destroy finds running.
    w->StartRoutine(w->StopsItself());
    EXPECT_EQ(j.back(), "before");
    w->StartRoutine(w->Forever());
    World::Destroy(o);
    Frames(3);  // the routines die with the component; ASan catches any resume into it
    EXPECT_EQ(std::count(j.begin(), j.end(), "after"), 0);
}

namespace {
class Listener : public Behaviour {
    KV_CLASS(Listener)
public:
    std::vector<std::string>* j = nullptr;
    std::string label;
    Event* ev = nullptr;
    Listener* victim = nullptr;
    void Handle() {
        j->push_back(label);
        if (victim) ev->Remove(victim, &Listener::Handle);
    }
};
// Outlives a single test, so the test clears it before adding handlers.
Event gTestEvent;
}  // namespace

TEST_F(CoreTest, EventsRaiseOverASnapshotAndDropDestroyedHandlers) {
    gTestEvent.Clear();
    Object* o = World::CreateObject("O");
    auto* a = o->AddComponent<Listener>();
    auto* b = o->AddComponent<Listener>();
    a->j = b->j = &j;
    a->label = "a";
    b->label = "b";
    a->ev = &gTestEvent;
    gTestEvent.Add(a, &Listener::Handle);
    gTestEvent.Add(a, &Listener::Handle);  // one copy
    gTestEvent.Add(b, &Listener::Handle);
    a->victim = b;  // a removes b during the raise: b is skipped
    gTestEvent.Raise();
    EXPECT_EQ(j, (std::vector<std::string>{"a"}));
    a->victim = nullptr;
    gTestEvent.Add(b, &Listener::Handle);
    j.clear();
    gTestEvent.Raise();
    EXPECT_EQ(j, (std::vector<std::string>{"a", "b"}));
    // No Remove is called for a: taking the component away must be enough to end its subscription.
    o->RemoveComponent(a);
    j.clear();
    gTestEvent.Raise();
    EXPECT_EQ(j, (std::vector<std::string>{"b"}));
    World::Destroy(o);
    Frames(1);
    j.clear();
    gTestEvent.Raise();  // the destroyed handler is gone, not called
    EXPECT_TRUE(j.empty());
    EXPECT_EQ(gTestEvent.Count(), 0u);
}

TEST_F(CoreTest, RandomIsSeededAndRangesHoldTheirEnds) {
    Random::Seed(5);
    std::vector<int> first;
    for (int i = 0; i < 20; ++i) first.push_back(Random::RangeInclusive(5, 10));
    Random::Seed(5);
    for (int i = 0; i < 20; ++i) EXPECT_EQ(Random::RangeInclusive(5, 10), first[i]);
    bool sawLow = false, sawHigh = false, sawEleven = false;
    for (int i = 0; i < 2000; ++i) {
        // The upper end is left out, so 0 to 10 can come up. In 2000 draws the chance of missing
        // either end is negligible, and the seed above makes each run draw the same numbers.
        int v = Random::RangeExclusive(0, 11);
        sawLow |= v == 0;
        sawHigh |= v == 10;
        sawEleven |= v == 11;
        float f = Random::Range(1.0f, 2.0f);
        EXPECT_GE(f, 1.0f);
        EXPECT_LE(f, 2.0f);
    }
    EXPECT_TRUE(sawLow && sawHigh);
    EXPECT_FALSE(sawEleven);
    // An empty range gives its lower end.
    EXPECT_EQ(Random::RangeExclusive(3, 3), 3);
}
