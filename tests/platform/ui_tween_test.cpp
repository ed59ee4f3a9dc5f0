#include <functional>

#include "ui_fixture.h"

using namespace engine;
using J = std::vector<std::string>;

namespace {
TweenPosition* MakeMover(const char* name, bool scaled) {
    Object* o = World::CreateObject(name);
    auto* t = o->AddComponent<TweenPosition>();
    t->from = {0, 0, 0};
    t->to = {100, 0, 0};
    t->duration = 0.5f;
    t->ignoreTimeScale = !scaled;
    return t;
}
}  // namespace

TEST_F(UiTest, TweensRunOnUnscaledTimeUnlessMarkedScaled) {
    TweenPosition* ui = MakeMover("Menu", false);
    TweenPosition* scaled = MakeMover("Game", true);
    Time::SetTimeScale(0);
    Frames(15);  // a quarter of a second
    EXPECT_NEAR(ui->gameObject()->localPosition.x, 50, 0.01);
    EXPECT_EQ(scaled->tweenFactor(), 0);
    Frames(15);
    EXPECT_FALSE(ui->enabled);  // done: enabled means playing
    EXPECT_EQ(ui->gameObject()->localPosition.x, 100);
    EXPECT_TRUE(scaled->enabled);
    Time::SetTimeScale(1);
    Frames(30);
    EXPECT_EQ(scaled->gameObject()->localPosition.x, 100);
}

TEST_F(UiTest, CompletionListRunsAtTheEndOfEachPlay) {
    TweenPosition* t = MakeMover("Panel", false);
    auto* c = t->gameObject()->AddComponent<Clicker>(&j, "done");
    t->onFinished.Add(c, "Hit");
    Frames(29);
    EXPECT_TRUE(j.empty());
    Frames(1);  // 0.5 s
    EXPECT_EQ(j, (J{"done"}));
    EXPECT_EQ(t->tweenFactor(), 1);

    // Backward to the start, the same list again.
    t->PlayBackward();
    EXPECT_TRUE(t->enabled);
    Frames(30);
    EXPECT_EQ(j, (J{"done", "done"}));
    EXPECT_EQ(t->gameObject()->localPosition.x, 0);

    // Cleared, nothing runs; from and to set at run time take effect.
    t->onFinished.Clear();
    t->from = {0, 10, 0};
    t->to = {0, 20, 0};
    t->PlayForward();
    t->ResetToBeginning();
    EXPECT_EQ(t->gameObject()->localPosition.y, 10);
    Frames(30);
    EXPECT_EQ(t->gameObject()->localPosition.y, 20);
    EXPECT_EQ(j.size(), 2u);
}

TEST_F(UiTest, LoopAndPingPongKeepPlaying) {
    Object* o = World::CreateObject("Gauge");
    auto* blink = o->AddComponent<TweenAlpha>();
    auto* sprite = o->AddComponent<UISprite>();
    blink->from = 1;
    blink->to = 0;
    blink->duration = 1;
    blink->style = UITweener::Style::PingPong;
    auto* spin = World::CreateObject("Fan")->AddComponent<TweenRotation>();
    spin->to = {0, 0, 360};
    spin->duration = 1;
    spin->style = UITweener::Style::Loop;
    Frames(90);  // 1.5 s
    EXPECT_NEAR(blink->tweenFactor(), 0.5, 1e-3);
    EXPECT_FALSE(blink->IsForward());
    EXPECT_NEAR(sprite->alpha(), 0.5, 1e-3);
    EXPECT_NEAR(spin->tweenFactor(), 0.5, 1e-3);
    EXPECT_TRUE(blink->enabled && spin->enabled);

    // Stopped, it stays where it is; an inactive object's tween does not advance either.
    blink->Stop();
    spin->gameObject()->SetActive(false);
    Frames(30);
    EXPECT_NEAR(blink->tweenFactor(), 0.5, 1e-3);
    EXPECT_NEAR(spin->tweenFactor(), 0.5, 1e-3);
}

TEST_F(UiTest, TweenPlayerPlaysItsGroupAndHidesAfterReverse) {
    Object* popup = World::CreateObject("Popup", nullptr, Layer::UI);
    Object* panel = World::CreateObject("Panel", popup);
    auto* scale = panel->AddComponent<TweenScale>();
    scale->from = {0, 0, 0};
    scale->duration = 0.2f;
    scale->enabled = false;
    auto* fade = panel->AddComponent<TweenAlpha>();
    fade->from = 0;
    fade->duration = 0.4f;
    fade->enabled = false;
    auto* other = panel->AddComponent<TweenPosition>();
    other->tweenGroup = 1;
    other->enabled = false;
    popup->SetActive(false);

    Object* ctl = World::CreateObject("Controller");
    auto* player = ctl->AddComponent<UIPlayTween>();
    auto* c = ctl->AddComponent<Clicker>(&j, "finished");
    player->tweenTarget = popup;
    player->includeChildren = true;
    player->resetOnPlay = true;
    player->disableWhenFinished = UIPlayTween::DisableCondition::DisableAfterReverse;
    player->onFinished.Add(c, "Hit");

    player->PlayForward();
    EXPECT_TRUE(popup->activeSelf());  // shown to play
    EXPECT_TRUE(scale->enabled && fade->enabled);
    EXPECT_FALSE(other->enabled);  // another group
    Frames(12);
    EXPECT_TRUE(j.empty());  // the fade still runs
    Frames(12);
    EXPECT_EQ(j, (J{"finished"}));
    EXPECT_TRUE(popup->activeSelf());

    player->PlayReverse();
    Frames(25);
    EXPECT_EQ(j, (J{"finished", "finished"}));
    EXPECT_FALSE(popup->activeSelf());
    EXPECT_EQ(panel->localScale, (Vec3{0, 0, 0}));
}

TEST_F(UiTest, PanelAlphaFadesTheWidgetsUnderIt) {
    UIRoot* root = MakeUiRoot();
    Object* menu = World::CreateObject("Menu", root->gameObject());
    auto* panel = menu->AddComponent<UIPanel>();
    UISprite* s = MakeSprite(menu, "Bg", "Panel", {0, 0}, {100, 100});
    s->SetAlpha(0.5f);
    auto* fade = menu->AddComponent<TweenAlpha>();
    fade->from = 1;
    fade->to = 0.5f;
    fade->duration = 0.1f;
    Frames(10);
    EXPECT_FLOAT_EQ(panel->alpha, 0.5f);
    EXPECT_FLOAT_EQ(s->FinalAlpha(), 0.25f);
    EXPECT_FLOAT_EQ(s->alpha(), 0.5f);
}

namespace {
// A tween that calls back from its updates, to change the room in the middle of a walk.
class CallbackTween : public UITweener {
    KV_CLASS(CallbackTween)
public:
    std::function<void(bool)> onUpdate;

protected:
    void OnUpdate(float, bool finished) override {
        if (onUpdate) onUpdate(finished);
    }
};
}  // namespace

// Only tweens of active objects advance; a tween shown by an earlier tween's update in the
// same frame advances in that frame, one hidden by it does not, and one shown later runs
// from where it stood.
TEST_F(UiTest, TweensOfObjectsShownOrHiddenMidFrame) {
    auto* first = World::CreateObject("First")->AddComponent<CallbackTween>();
    Object* shown = World::CreateObject("Shown");
    Object* hidden = World::CreateObject("Hidden");
    Object* later = World::CreateObject("Later");
    shown->SetActive(false);
    later->SetActive(false);
    auto* onShown = shown->AddComponent<TweenPosition>();
    auto* onHidden = hidden->AddComponent<TweenPosition>();
    auto* onLater = later->AddComponent<TweenPosition>();
    for (TweenPosition* t : {onShown, onHidden, onLater}) t->to = {100, 0, 0};
    first->onUpdate = [&](bool) {
        shown->SetActive(true);
        hidden->SetActive(false);
    };
    Frames(1);
    EXPECT_GT(onShown->tweenFactor(), 0);
    EXPECT_EQ(onHidden->tweenFactor(), 0);
    EXPECT_EQ(onLater->tweenFactor(), 0);
    first->onUpdate = nullptr;
    later->SetActive(true);
    World::Destroy(onShown->gameObject());
    Frames(30);
    EXPECT_NEAR(onLater->tweenFactor(), 0.5f, 0.02f);
    EXPECT_EQ(onHidden->tweenFactor(), 0);
}

TEST_F(UiTest, AlphaTweenFollowsItsObjectsComponentsAsTheyChange) {
    UIRoot* root = MakeUiRoot();
    UISprite* s = MakeSprite(root->gameObject(), "Bg", "Panel", {0, 0}, {100, 100});
    Object* o = s->gameObject();
    auto* fade = o->AddComponent<TweenAlpha>();
    fade->SetValue(0.4f);
    EXPECT_FLOAT_EQ(s->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(fade->value(), 0.4f);
    // A panel added later takes the value from then on.
    auto* panel = o->AddComponent<UIPanel>();
    fade->SetValue(0.3f);
    EXPECT_FLOAT_EQ(panel->alpha, 0.3f);
    EXPECT_FLOAT_EQ(s->alpha(), 0.4f);
    EXPECT_FLOAT_EQ(fade->value(), 0.3f);
    // Once removed, the widget gets it again, before and after the panel is freed.
    o->RemoveComponent(panel);
    fade->SetValue(0.2f);
    EXPECT_FLOAT_EQ(s->alpha(), 0.2f);
    Frames(1);
    fade->SetValue(0.1f);
    EXPECT_FLOAT_EQ(s->alpha(), 0.1f);
    // A removed widget is left alone; a widget added later is found.
    o->RemoveComponent(s);
    Frames(1);
    EXPECT_FLOAT_EQ(fade->value(), 1);
    auto* label = o->AddComponent<UILabel>();
    fade->SetValue(0.6f);
    EXPECT_FLOAT_EQ(label->alpha(), 0.6f);
}

// A tween enabled by an earlier tween's update runs in that frame; one standing before the
// enabling tween waits for the next frame, where the walk reaches it.
TEST_F(UiTest, TweensEnabledMidFrameRunWhenTheWalkReachesThem) {
    auto* before = World::CreateObject("Before")->AddComponent<TweenPosition>();
    auto* first = World::CreateObject("First")->AddComponent<CallbackTween>();
    auto* after = World::CreateObject("After")->AddComponent<TweenPosition>();
    auto* scaled = World::CreateObject("Scaled")->AddComponent<TweenPosition>();
    scaled->ignoreTimeScale = false;
    for (TweenPosition* t : {before, after, scaled}) {
        t->to = {100, 0, 0};
        t->enabled = false;
    }
    first->onUpdate = [&](bool) {
        before->enabled = true;
        after->enabled = true;
        scaled->enabled = true;
    };
    Time::SetTimeScale(0.5f);
    Frames(1);
    EXPECT_EQ(before->tweenFactor(), 0);
    EXPECT_NEAR(after->tweenFactor(), 1.0f / 60, 1e-5);
    EXPECT_NEAR(scaled->tweenFactor(), 0.5f / 60, 1e-5);
    Frames(1);
    EXPECT_NEAR(before->tweenFactor(), 1.0f / 60, 1e-5);
    Time::SetTimeScale(1);
}

TEST_F(UiTest, ColorTweenFollowsItsObjectsWidgetAsItChanges) {
    UIRoot* root = MakeUiRoot();
    UISprite* s = MakeSprite(root->gameObject(), "Bg", "Panel", {0, 0}, {100, 100});
    Object* o = s->gameObject();
    auto* tint = o->AddComponent<TweenColor>();
    const Color red{1, 0, 0, 1}, green{0, 1, 0, 1}, blue{0, 0, 1, 1};
    tint->SetValue(red);
    EXPECT_EQ(s->color, red);
    // A second widget added later leaves the first one in use.
    auto* label = o->AddComponent<UILabel>();
    const Color labelColor = label->color;
    tint->SetValue(green);
    EXPECT_EQ(s->color, green);
    EXPECT_EQ(label->color, labelColor);
    EXPECT_EQ(tint->value(), green);
    // Once the first is removed the other takes the colour, before and after it is freed.
    o->RemoveComponent(s);
    tint->SetValue(blue);
    EXPECT_EQ(label->color, blue);
    Frames(1);
    tint->SetValue(red);
    EXPECT_EQ(label->color, red);
    // With no widget left nothing is set and the value reads as none.
    o->RemoveComponent(label);
    Frames(1);
    EXPECT_EQ(tint->value(), Color{});
    auto* later = o->AddComponent<UILabel>();
    tint->SetValue(green);
    EXPECT_EQ(later->color, green);
}

// Once the frames are steady (only the running tweens are walked), a stopped tween still
// starts the frame after its flag is set, from code or through the script binding, and a
// tween started by the completion of the last running one runs in that same frame.
TEST_F(UiTest, StoppedTweensStartByTheirFlagOnceTheFramesAreSteady) {
    auto* shortOne = MakeMover("Short", false);
    shortOne->duration = 0.05f;
    auto* blink = MakeMover("Blink", false);
    blink->style = UITweener::Style::PingPong;
    auto* byCode = MakeMover("ByCode", false);
    auto* byScript = MakeMover("ByScript", false);
    auto* byFinish = MakeMover("ByFinish", false);
    for (TweenPosition* t : {byCode, byScript, byFinish}) t->enabled = false;
    const float kOneFrame = (1.0f / 60) / byCode->duration;
    Frames(20);
    ASSERT_FALSE(shortOne->enabled);
    ASSERT_TRUE(blink->enabled);

    byCode->enabled = true;
    Frames(1);
    EXPECT_NEAR(byCode->tweenFactor(), kOneFrame, 1e-5);

    const Bindings::ValueField* field = Bindings::FindField("TweenPosition.enabled");
    ASSERT_NE(field, nullptr);
    Frames(2);
    *static_cast<bool*>(field->address(*byScript)) = true;  // as a script command writes it
    World::WakeResting();                                   // which each command does first
    Frames(1);
    EXPECT_NEAR(byScript->tweenFactor(), kOneFrame, 1e-5);

    // The blink and the two started ones finish or stop; the short one, replayed, is then
    // the last running tween, and its completion starts one made after it.
    blink->enabled = false;
    Frames(40);
    ASSERT_FALSE(byCode->enabled);
    ASSERT_FALSE(byScript->enabled);
    shortOne->onFinished.Add(shortOne, "start", [&] { byFinish->enabled = true; });
    shortOne->ResetToBeginning();
    shortOne->Play(true);
    int frames = 0;
    while (shortOne->enabled && frames < 10) {
        Frames(1);
        ++frames;
    }
    ASSERT_FALSE(shortOne->enabled);
    EXPECT_NEAR(byFinish->tweenFactor(), kOneFrame, 1e-5) << "runs in the frame it was started";
}
