/*
 * Plays animation clips and animator states on world objects and checks the values, visibility and
 * events they produce. Each test registers its clips by name, starts them through an Animation or
 * Animator component, and advances the world in 0.1 s frames, so an expected value can be worked
 * out from the number of frames. Clip events reach components through method names bound once for
 * the process. The clip registry and the world are shared static state, which the fixture clears
 * before and after each test.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/media/media.h"

using namespace engine;

namespace {

// Collects the arguments of clip events that call "Hit", in the order they arrive.
class AnimProbe : public Behaviour {
    KV_CLASS(AnimProbe)
public:
    void Hit(std::string what) { hits.push_back(what); }
    std::vector<std::string> hits;
};

class MediaAnimation : public ::testing::Test {
protected:
    void SetUp() override {
        InstallMedia();
        World::Reset();
        Log::Clear();
        AnimationClips::Clear();
        // SetUp runs before each test but the binding is global, so the flag limits it to once per
        // process.
        static bool bound = false;
        if (!bound) Bindings::Method<&AnimProbe::Hit>("Hit");
        bound = true;
    }
    void TearDown() override {
        World::Reset();
        AnimationClips::Clear();
    }
    // Frames of exactly 0.1 s.
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Frame(0.1);
    }
};

}  // namespace

TEST_F(MediaAnimation, ClipMovesThenStopsAtItsLastKey) {
    AnimationClip c;
    c.name = "Slide";
    c.length = 1;
    // Values blend linearly between keys. After 0.3 s x is 10 * 0.3 = 3, and the y scale is 1 + 2
    // * (0.3 / 0.5) = 2.2.
    c.Key(AnimProperty::PositionX, 0, 0).Key(AnimProperty::PositionX, 1, 10);
    c.Key(AnimProperty::ScaleY, 0, 1).Key(AnimProperty::ScaleY, 0.5f, 3);
    AnimationClips::Register(c);
    Object* o = World::CreateObject("Box");
    auto* a = o->AddComponent<Animation>();
    ASSERT_TRUE(a->Play("Slide"));
    EXPECT_TRUE(a->IsPlaying("Slide"));
    Frames(3);
    EXPECT_NEAR(o->localPosition.x, 3, 1e-4);
    EXPECT_NEAR(o->localScale.y, 2.2f, 1e-4);
    Frames(3);
    EXPECT_NEAR(o->localScale.y, 3, 1e-4);  // held after its last key
    // 1.6 s in total, well past the clip's length: x stays at its last key and the clip no longer
    // counts as playing.
    Frames(10);
    EXPECT_NEAR(o->localPosition.x, 10, 1e-4);
    EXPECT_FALSE(a->IsPlaying());
}

TEST_F(MediaAnimation, LoopWrapsAndRelativeTracksAddToTheStartValue) {
    AnimationClip c;
    c.name = "Bob";
    c.length = 0.4f;
    c.loop = true;
    // The last argument makes the track relative: its values are added to the y the object had at
    // the start (100), so the peak at 0.2 s is 102.
    c.Key(AnimProperty::PositionY, 0, 0, "", true)
        .Key(AnimProperty::PositionY, 0.2f, 2, "", true)
        .Key(AnimProperty::PositionY, 0.4f, 0, "", true);
    AnimationClips::Register(c);
    Object* o = World::CreateObject("Hand");
    o->localPosition.y = 100;
    auto* a = o->AddComponent<Animation>();
    a->Play("Bob");
    Frames(2);
    EXPECT_NEAR(o->localPosition.y, 102, 1e-4);
    // 0.5 s wraps to 0.1 s, halfway up to 2, which gives 101. The second pass still adds to 100,
    // so the offset does not build up from loop to loop.
    Frames(3);  // 0.5 s: 0.1 into the second pass
    EXPECT_NEAR(o->localPosition.y, 101, 1e-4);
    EXPECT_TRUE(a->IsPlaying());
}

TEST_F(MediaAnimation, VisibilityTracksAndEventsOnce) {
    AnimationClip c;
    c.name = "Pop";
    c.length = 1;
    // The fourth argument names the child that the track acts on. Visibility switches at a key and
    // does not blend, so the badge stays hidden right up to 0.5 s.
    c.Key(AnimProperty::Active, 0, 0, "Badge").Key(AnimProperty::Active, 0.5f, 1, "Badge");
    c.Event(0, "Hit", {std::string("start")}).Event(0.5f, "Hit", {std::string("shown")});
    AnimationClips::Register(c);
    Object* o = World::CreateObject("Popup");
    Object* badge = World::CreateObject("Badge", o);
    auto* probe = o->AddComponent<AnimProbe>();
    auto* a = o->AddComponent<Animation>();
    a->Play("Pop");
    // Play applies the values at time zero at once, before any frame has run.
    EXPECT_FALSE(badge->activeSelf());
    Frames(4);
    EXPECT_FALSE(badge->activeSelf());
    EXPECT_EQ(probe->hits, (std::vector<std::string>{"start"}));
    // The fifth frame reaches 0.5 s, where the visibility key and the second event both fall.
    Frames(1);
    EXPECT_TRUE(badge->activeSelf());
    // Runs past the end of the clip, to show that neither event is sent twice.
    Frames(10);
    EXPECT_EQ(probe->hits, (std::vector<std::string>{"start", "shown"}));
}

TEST_F(MediaAnimation, UnknownClipIsLoggedAndNothingPlays) {
    Object* o = World::CreateObject("X");
    auto* a = o->AddComponent<Animation>();
    EXPECT_FALSE(a->Play("NoSuchClip"));
    EXPECT_FALSE(a->IsPlaying());
    EXPECT_TRUE(Log::Contains("no clip \"NoSuchClip\""));
    EXPECT_FALSE(a->Play());  // no default clip either
    // Names the game plays without registering them have built-in clips.
    EXPECT_TRUE(a->Play("Hand14"));
    EXPECT_TRUE(AnimationClips::Find("SliderPolice"));
}

TEST_F(MediaAnimation, ScaledClipsWaitAtTimeScaleZeroAndDisabledOnesDoNotRun) {
    AnimationClip c;
    c.name = "Grow";
    c.length = 1;
    c.Key(AnimProperty::ScaleX, 0, 1).Key(AnimProperty::ScaleX, 1, 2);
    AnimationClips::Register(c);
    Object* scaled = World::CreateObject("Scaled");
    Object* unscaled = World::CreateObject("Unscaled");
    Object* off = World::CreateObject("Off");
    scaled->AddComponent<Animation>()->Play("Grow");
    auto* u = unscaled->AddComponent<Animation>();
    u->unscaledTime = true;
    u->Play("Grow");
    auto* d = off->AddComponent<Animation>();
    d->Play("Grow");
    // Disabled after Play, so the clip has been started but must not advance.
    d->enabled = false;
    Time::SetTimeScale(0);
    // Half a second of unscaled time: the unscaled clip gets to 1 + 0.5 = 1.5, while the scaled
    // one stays at its first key.
    Frames(5);
    EXPECT_NEAR(scaled->localScale.x, 1, 1e-4);
    EXPECT_NEAR(unscaled->localScale.x, 1.5f, 1e-4);
    EXPECT_NEAR(off->localScale.x, 1, 1e-4);
    // Hiding the object stops its clip.
    unscaled->SetActive(false);
    unscaled->SetActive(true);
    EXPECT_FALSE(u->IsPlaying());
}

TEST_F(MediaAnimation, AnimatorFollowsBoolParametersAndClipEnds) {
    AnimationClip idle;
    idle.name = "Idle";
    idle.loop = true;
    idle.Key(AnimProperty::PositionX, 0, 0);
    AnimationClip wave;
    wave.name = "Wave";
    wave.length = 0.3f;
    wave.Key(AnimProperty::PositionX, 0, 5).Key(AnimProperty::PositionX, 0.3f, 7);
    AnimationClip rest;
    rest.name = "Rest";
    // Each clip puts x somewhere different (0, 5 to 7, -1), so the position checked later shows
    // that the state's own clip was applied.
    rest.Key(AnimProperty::PositionX, 0, -1);
    AnimationClips::Register(idle);
    AnimationClips::Register(wave);
    AnimationClips::Register(rest);

    Object* o = World::CreateObject("Person");
    auto* an = o->AddComponent<Animator>();
    an->AddState("Idle", "Idle").AddState("Wave", "Wave").AddState("Rest", "Rest");
    // Idle goes to Wave when greet is true. An empty parameter name means the transition is taken
    // when the state's clip ends.
    an->AddTransition("Idle", "Wave", "greet").AddTransition("Wave", "Rest", "");
    // An empty source state matches whichever state is current, and the final false makes the
    // transition wait for greet to be false.
    an->AddTransition("", "Idle", "greet", false);
    // Enabled before its states were added: it enters the default state when they exist.
    an->Play("Idle");
    EXPECT_TRUE(an->IsInState("Idle"));
    Frames(2);
    EXPECT_TRUE(an->IsInState("Idle"));
    an->SetBool("greet", true);
    EXPECT_TRUE(an->GetBool("greet"));
    Frames(1);
    EXPECT_TRUE(an->IsInState("Wave"));
    // The wave lasts 0.3 s, which is three frames. The extra frame below leaves room for the
    // transition to Rest.
    Frames(3);  // the wave ends, then its exit transition
    Frames(1);
    EXPECT_TRUE(an->IsInState("Rest"));
    EXPECT_NEAR(o->localPosition.x, -1, 1e-4);
    an->SetBool("greet", false);
    Frames(1);
    EXPECT_TRUE(an->IsInState("Idle"));
    // An unknown state is refused and the current one is kept. Likewise, a parameter that was
    // never set reads as false.
    EXPECT_FALSE(an->Play("Dance"));
    EXPECT_TRUE(an->IsInState("Idle"));
    EXPECT_FALSE(an->GetBool("never set"));
}

namespace {
// Runs a test's code from an animation event, to change the room in the middle of the phase.
class AnimHook : public Behaviour {
    KV_CLASS(AnimHook)
public:
    void Fire() {
        if (fn) fn();
    }
    // May be empty, and Fire then does nothing.
    std::function<void()> fn;
};
}  // namespace

// The phase walks the clips of active objects in the order they were created: one shown by
// an earlier clip's event advances in that frame, one hidden by it does not, and one created
// by it (or first shown, which creates it) waits for the next frame.
TEST_F(MediaAnimation, ClipsShownHiddenOrMadeByAnEventMidPhase) {
    static bool bound = [] {
        Bindings::Method<&AnimHook::Fire>("Fire");
        return true;
    }();
    (void)bound;
    AnimationClip grow;
    grow.name = "Grow";
    grow.length = 1;
    grow.Key(AnimProperty::ScaleX, 0, 1).Key(AnimProperty::ScaleX, 1, 2);
    AnimationClip cue;
    cue.name = "Cue";
    cue.length = 1;
    // At time zero, so it fires in the first frame after Play.
    cue.Event(0, "Fire");
    AnimationClips::Register(grow);
    AnimationClips::Register(cue);

    Object* first = World::CreateObject("First");
    auto* hook = first->AddComponent<AnimHook>();
    // Created before the other animations, so its event runs before the phase gets to them. The
    // expected values below depend on this order.
    auto* cueing = first->AddComponent<Animation>();
    // Used on hidden objects, so clips and playAutomatically are already set when the object is
    // first shown and the component starts to play.
    auto autoGrow = [](Object* o) {
        auto* a = o->AddComponent<Animation>();
        a->clips = {"Grow"};
        a->playAutomatically = true;
        return a;
    };
    // Created (and played) while shown, then hidden.
    Object* shown = World::CreateObject("Shown");
    shown->SetActive(false);
    autoGrow(shown);
    shown->SetActive(true);
    shown->SetActive(false);
    Object* hidden = World::CreateObject("Hidden");
    hidden->AddComponent<Animation>()->Play("Grow");
    // Unlike Shown, this object has not been active before the event shows it, so its animation is
    // created in the middle of the phase.
    Object* late = World::CreateObject("Late");
    late->SetActive(false);
    autoGrow(late);
    Object* made = nullptr;
    // Captures the test's locals by reference, so it must not run after the test returns.
    hook->fn = [&] {
        shown->SetActive(true);
        hidden->SetActive(false);
        late->SetActive(true);
        made = World::CreateObject("Made");
        made->AddComponent<Animation>()->Play("Grow");
    };
    cueing->Play("Cue");
    Frames(1);
    // Shows that the event fired, and guards the uses of made below.
    ASSERT_NE(made, nullptr);
    // One frame adds 0.1 to the x scale of a clip that advances. Only Shown did: Hidden was
    // switched off before its turn, and Late and Made came too late for this frame.
    EXPECT_NEAR(shown->localScale.x, 1.1f, 1e-4);
    EXPECT_NEAR(hidden->localScale.x, 1, 1e-4);
    EXPECT_NEAR(late->localScale.x, 1, 1e-4);
    EXPECT_NEAR(made->localScale.x, 1, 1e-4);
    hook->fn = nullptr;
    // Removes an animation that sits before Late and Made in the walk. Both must still advance
    // exactly once in the next frame.
    World::Destroy(shown);
    Frames(1);
    EXPECT_NEAR(late->localScale.x, 1.1f, 1e-4);
    EXPECT_NEAR(made->localScale.x, 1.1f, 1e-4);
    EXPECT_NEAR(hidden->localScale.x, 1, 1e-4);
    Frames(1);
    EXPECT_NEAR(made->localScale.x, 1.2f, 1e-4);
}

// An animator steps only while its object is active, and again once shown.
TEST_F(MediaAnimation, AnimatorOfAHiddenObjectWaitsUntilShown) {
    AnimationClip slide;
    slide.name = "Slide";
    slide.length = 1;
    slide.Key(AnimProperty::PositionX, 0, 0).Key(AnimProperty::PositionX, 1, 10);
    AnimationClips::Register(slide);
    Object* o = World::CreateObject("Walker");
    auto* an = o->AddComponent<Animator>();
    // The Stop state has no clip, and the animator can still enter it.
    an->AddState("Walk", "Slide").AddState("Stop", "").AddTransition("Walk", "Stop", "halt");
    an->Play("Walk");
    Frames(2);
    EXPECT_NEAR(o->localPosition.x, 2, 1e-4);
    o->SetActive(false);
    // Set while hidden: the transition must not be taken in the three frames below. It is cleared
    // again before the object is shown, or the animator would leave Walk.
    an->SetBool("halt", true);
    Frames(3);
    EXPECT_TRUE(an->IsInState("Walk"));
    an->SetBool("halt", false);
    o->SetActive(true);  // enters the default state again
    // Three frames from the start of the clip give x = 3. Had it carried on from where it was
    // hidden, x would be 5.
    Frames(3);
    EXPECT_NEAR(o->localPosition.x, 3, 1e-4);
    an->SetBool("halt", true);
    Frames(1);
    EXPECT_TRUE(an->IsInState("Stop"));
}
