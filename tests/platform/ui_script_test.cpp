/*
 * Drives the UI the way a script does: commands, properties and expectations are looked up by name
 * in the script registry and called with string arguments. Commands such as tap, press and drag
 * act through the pointer, and the tests read their effect from the Clicker journal, the log or
 * the input state. Properties and expectations report values as text, while LookupField,
 * WriteTarget and ReadTarget reach a component's field in that order. Failures come back as false
 * with a message, which the tests check along with the successes.
 */
#include "platform/media/audio.h"
#include "platform/media/media.h"
#include "platform/script/script_names.h"
#include "platform/script/script_registry.h"
#include "ui_fixture.h"

using namespace engine;
using J = std::vector<std::string>;

namespace {

// False means either that no such command is registered or that the command itself refused; the
// error text tells the two apart.
bool RunCommand(const char* cmd, script::Args args, std::string& error) {
    const script::CommandFn* fn = script::FindCommand(cmd);
    if (!fn) {
        error = std::string("no command ") + cmd;
        return false;
    }
    return (*fn)(args, error);
}

// Folds a failure into the returned string, so a table can expect an error just as it expects a
// value. An unregistered property gives "error: " with nothing after it, since no function ran to
// fill in the message.
std::string Prop(Object* o, const char* prop) {
    const script::PropFn* fn = script::FindProp(prop);
    std::string value, error;
    if (!fn || !(*fn)(*o, value, error)) return "error: " + error;
    return value;
}

}  // namespace

TEST_F(UiTest, ScriptTapGoesThroughHitTestingAndNeedsAnActiveObject) {
    UIRoot* root = MakeUiRoot();
    Object* hub = World::CreateObject("Hub");
    auto* c = hub->AddComponent<Clicker>(&j, "buy");
    Object* shop = World::CreateObject("Shop", root->gameObject());
    UIButton* buy = MakeButton(shop, "Buy10", "Buy", {0, 0}, {100, 50}, c, "Hit");
    std::string error;
    // The command plays out the press and the release itself: the journal has its entry without
    // the test running a frame.
    ASSERT_TRUE(RunCommand("tap", {"Shop/Buy10"}, error)) << error;
    EXPECT_EQ(j, (J{"buy"}));

    // A covering panel takes the tap; the command still ran.
    UISprite* dark = MakeSprite(root->gameObject(), "DarkPanel", "Dark", {0, 0}, {1920, 1080}, 30);
    // The collider is what lets the panel catch the tap; its depth of 30 puts it over the button.
    AddCollider(dark->gameObject());
    EXPECT_TRUE(RunCommand("tap", {"Buy10"}, error));
    EXPECT_EQ(j, (J{"buy"}));
    EXPECT_TRUE(Log::Contains("DarkPanel lies over it"));

    // With the cover gone, the next refusal can only come from the inactive shop. The button's own
    // flag is still on, so the check has to look at its parents too.
    dark->gameObject()->SetActive(false);
    shop->SetActive(false);
    EXPECT_FALSE(RunCommand("tap", {"Shop/Buy10"}, error));
    EXPECT_NE(error.find("not active"), std::string::npos) << error;
    EXPECT_FALSE(RunCommand("tap", {"Nowhere"}, error));
    // The third coordinate is not a number, so the drag is refused.
    EXPECT_FALSE(RunCommand("drag", {"1", "2", "x", "4"}, error));
    (void)buy;
}

TEST_F(UiTest, ScriptPressReleaseAndDragReachTheObjects) {
    UIRoot* root = MakeUiRoot();
    UIButton* pot = MakeButton(root->gameObject(), "Pot", "Pot", {0, 0}, {200, 200}, nullptr, "");
    auto* c = pot->gameObject()->AddComponent<Clicker>(&j, "pot");
    // Clicker leaves pointer callbacks out of the journal unless this is set.
    c->logPointer = true;
    std::string error;
    // Press leaves the pointer down between commands, and release completes the click on the same
    // object.
    ASSERT_TRUE(RunCommand("press", {"Pot"}, error)) << error;
    EXPECT_TRUE(Input::PointerHeld());
    ASSERT_TRUE(RunCommand("release", {"Pot"}, error)) << error;
    EXPECT_EQ(j, (J{"pot:down", "pot:up", "pot:click"}));

    j.clear();
    // The pot is 200 wide around the canvas centre, so it spans 860 to 1060: the drag starts on it
    // and ends well outside at 1500. The pot still gets the release, because it took the press.
    ASSERT_TRUE(RunCommand("drag", {"960", "540", "1500", "540"}, error)) << error;
    EXPECT_EQ(j, (J{"pot:down", "pot:up"}));  // a drag is no tap
    EXPECT_EQ(Input::pointerPosition(), (Vec2{1500, 540}));
    EXPECT_FALSE(RunCommand("release", {"Pot"}, error));  // nothing pressed
}

TEST_F(UiTest, ScriptChecksReadTextsAndWidgetProperties) {
    UIRoot* root = MakeUiRoot();
    Object* ui = root->gameObject();
    UILabel* cool = MakeLabel(ui, "CoolLbl", "[00D2F0]25[-]", {0, 0}, {200, 40}, 30, 4);
    UISprite* bar = MakeSprite(ui, "CopsBar", "Bar", {0, 100}, {200, 20});
    bar->SetFillAmount(1.5f);  // clamped
    // In bytes these channels are 255, 235 and 4, which read back below as FFEB04 with full alpha
    // FF.
    bar->color = {1, 235 / 255.0f, 4 / 255.0f, 1};
    UIButton* sound = MakeButton(ui, "SoundBtn", "Sound_on", {0, -100}, {80, 80}, nullptr, "");
    Button* seed = MakeEngineButton(ui, "Seed1", "IconSeed1", {200, 0}, {80, 80}, nullptr, "");
    Object* tab = World::CreateObject("WaterTab", ui);
    MakeText(tab, "Count", "<color=yellow>9</color>", {0, 0});

    // The text expectation takes an object, an operator and a value, and compares the raw text
    // with its markup codes, not what the label shows.
    const script::ExpectFn* text = script::FindExpect("text");
    ASSERT_NE(text, nullptr);
    std::string found, error;
    EXPECT_TRUE((*text)({"CoolLbl", "==", "[00D2F0]25[-]"}, found, error));
    EXPECT_TRUE((*text)({"WaterTab", "==", "<color=yellow>9</color>"}, found, error));  // from a child
    EXPECT_FALSE((*text)({"CopsBar", "==", "x"}, found, error));
    EXPECT_FALSE(error.empty());

    struct Case {
        Object* obj;
        const char* prop;
        std::string want;
    };
    // Both changes are made before the table runs, so its rows read the current state and not what
    // the buttons were made with.
    seed->interactable = false;
    sound->SetNormalSprite("Sound_off");
    const Case cases[] = {
        {cool->gameObject(), "text", "[00D2F0]25[-]"},
        {cool->gameObject(), "fontsize", "30"},
        {cool->gameObject(), "depth", "4"},
        {bar->gameObject(), "fill", "1"},
        {bar->gameObject(), "color", "FFEB04FF"},
        {bar->gameObject(), "alpha", "1"},
        {sound->gameObject(), "sprite", "Sound_off"},
        {sound->gameObject(), "enabled", "true"},
        {sound->gameObject(), "collider", "true"},
        {seed->gameObject(), "interactable", "false"},
        {tab, "collider", "error: WaterTab has no collider"},
    };
    for (const Case& c : cases) EXPECT_EQ(Prop(c.obj, c.prop), c.want) << c.obj->name << " " << c.prop;
}

TEST_F(UiTest, ScriptTapOfAnObjectOffTheScreenFailsAsAPlayerCouldNotTapIt) {
    UIRoot* root = MakeUiRoot();
    Object* hub = World::CreateObject("Hub");
    auto* c = hub->AddComponent<Clicker>(&j, "far");
    // The canvas is 1920 wide: a button 1200 right of the centre lies beyond its edge.
    MakeButton(root->gameObject(), "FarBtn", "Btn", {1200, 0}, {100, 50}, c, "Hit");
    std::string error;
    // The point is the canvas centre plus the offset: 960 + 1200 = 2160, beyond the 1920 edge,
    // while 540 is the middle of the height.
    EXPECT_FALSE(RunCommand("tap", {"FarBtn"}, error));
    EXPECT_EQ(error, "FarBtn is off the screen at (2160, 540)");
    // A refused press must also leave the pointer up, or a later command would start with it held.
    EXPECT_FALSE(RunCommand("press", {"FarBtn"}, error));
    EXPECT_TRUE(j.empty());
    EXPECT_FALSE(Input::PointerHeld());
}

TEST_F(UiTest, ScriptShowHideAndTheSelectedObject) {
    UIRoot* root = MakeUiRoot();
    Object* panel = World::CreateObject("Panel", root->gameObject());
    Object* a = World::CreateObject("A", panel);
    Object* b = World::CreateObject("B", panel);
    // Both children are switched off themselves, which is the case the rule below needs; showing
    // the panel alone would leave them hidden.
    a->SetActive(false);
    b->SetActive(false);
    panel->SetActive(false);
    std::string error;
    // The toolkit's rule: a panel none of whose children is shown comes up with all of them.
    ASSERT_TRUE(RunCommand("show", {"Panel"}, error)) << error;
    EXPECT_TRUE(a->activeInHierarchy() && b->activeInHierarchy());
    ASSERT_TRUE(RunCommand("hide", {"Panel/B"}, error)) << error;
    // The panel stays shown, so B's own flag is what the hide command has to change.
    EXPECT_FALSE(b->activeSelf());
    EXPECT_FALSE(RunCommand("show", {"Nowhere"}, error));

    UIButton* pot = MakeButton(root->gameObject(), "Pot", "Pot", {0, 0}, {200, 200}, nullptr, "");
    const script::ExpectFn* selected = script::FindExpect("selected");
    ASSERT_NE(selected, nullptr);
    std::string found;
    // A failed expectation says what it found instead, here that there is no selection yet.
    EXPECT_FALSE((*selected)({"Pot"}, found, error));
    EXPECT_EQ(found, "nothing selected");
    // A tap selects the button even though it has no method bound.
    ASSERT_TRUE(RunCommand("tap", {"Pot"}, error)) << error;
    EXPECT_TRUE((*selected)({"Pot"}, found, error)) << found;
    EXPECT_FALSE((*selected)({"Panel"}, found, error));
    (void)pot;
}

TEST_F(UiTest, ScriptPropertiesOfPlacementTweensAnimationsAndSound) {
    // The fixture installs only the UI toolkit; the audio source and the sound expectation below
    // need the media side as well.
    InstallMedia();
    UIRoot* root = MakeUiRoot();
    Object* ui = root->gameObject();
    UISprite* bar = MakeSprite(ui, "Bar", "Bar", {10, -20}, {200, 20});
    Object* o = bar->gameObject();
    // Width and height below still answer 200 and 20: they give the widget's own size, without
    // this scale.
    o->localScale = {-2, 3, 1};
    o->localEulerAngles = {0, 180, 45};
    auto* tween = o->AddComponent<TweenAlpha>();
    tween->duration = 0.5f;
    auto* source = o->AddComponent<AudioSource>();
    source->clip = "Coins";
    Object* quiet = World::CreateObject("Quiet", ui);

    struct Case {
        Object* obj;
        const char* prop;
        std::string want;
    };
    // The object counts as playing here because of its tween alone, as the audio source has not
    // been started yet.
    const Case cases[] = {
        {o, "width", "200"},
        {o, "height", "20"},
        {o, "lx", "10"},
        {o, "ly", "-20"},
        {o, "sx", "-2"},
        {o, "sy", "3"},
        {o, "ry", "180"},
        {o, "rz", "45"},
        {o, "flipx", "true"},
        {quiet, "flipx", "false"},
        {o, "clip", "Coins"},
        {o, "playing", "true"},
        {quiet, "playing", "false"},
        {quiet, "clip", "error: Quiet has no audio source"},
        {quiet, "width", "error: Quiet has no widget"},
    };
    for (const Case& c : cases) EXPECT_EQ(Prop(c.obj, c.prop), c.want) << c.obj->name << " " << c.prop;
    // Forty frames at 60 a second make about 0.67 seconds, past the tween's 0.5.
    Frames(40);  // the tween has run its half second
    EXPECT_EQ(Prop(o, "playing"), "false");

    const script::ExpectFn* sound = script::FindExpect("sound");
    ASSERT_NE(sound, nullptr);
    std::string found, error;
    EXPECT_FALSE((*sound)({"Coins"}, found, error));
    EXPECT_EQ(found, "no sound since the run began");
    // The tween is over, so the next "playing" answer comes from the audio source: the property
    // covers both.
    source->Play();
    EXPECT_EQ(Prop(o, "playing"), "true");
    EXPECT_TRUE((*sound)({"Coins"}, found, error));  // seen at once, before any frame
    AudioSource::PlayClipAtPoint("Knock", {0, 0, 0});
    // These frames last two seconds in all.
    Frames(120);  // both have ended: still started since the run began
    EXPECT_TRUE((*sound)({"Knock"}, found, error));
    EXPECT_FALSE((*sound)({"Siren"}, found, error));
    // On a miss, the found text lists the clips started so far.
    EXPECT_EQ(found, "Coins, Knock");
    // The record of started sounds goes with the world, so even Coins is unknown afterwards.
    World::Reset();
    EXPECT_FALSE((*sound)({"Coins"}, found, error));
}

TEST_F(UiTest, WidgetFieldsAnswerScripts) {
    UIRoot* root = MakeUiRoot();
    Object* ui = root->gameObject();
    UILabel* label = MakeLabel(ui, "Lbl", "hello", {0, 0});
    UISprite* bar = MakeSprite(ui, "Bar", "Bar", {0, 100}, {200, 20});
    UIButton* buy = MakeButton(ui, "Buy", "BuyBtn", {0, -100}, {80, 80}, nullptr, "");
    auto* tween = bar->gameObject()->AddComponent<TweenAlpha>();

    // {object, Class.field, value to set, what reads back}
    struct Case {
        const char* obj;
        const char* field;
        const char* set;
        const char* want;
    };
    // The rows run in order on the same three objects, so a later row overwrites an earlier one.
    // The six-digit colour sets alpha back to FF after the 80 before it, and color.a then changes
    // alpha alone. A fill of 4 is clamped to 1 on writing, so the read gives 1.
    const Case cases[] = {
        {"Lbl", "UILabel.text", "bye", "bye"},
        {"Lbl", "UILabel.fontSize", "40", "40"},
        {"Lbl", "UILabel.alignment", "UpperLeft", "UpperLeft"},
        {"Lbl", "UILabel.color", "FF000080", "FF000080"},
        {"Lbl", "UILabel.color", "00FF00", "00FF00FF"},
        {"Lbl", "UILabel.color.a", "0.5", "0.5"},
        {"Bar", "UISprite.spriteName", "Bar_full", "Bar_full"},
        {"Bar", "UISprite.fillAmount", "0.25", "0.25"},
        {"Bar", "UISprite.fillAmount", "4", "1"},
        {"Bar", "UISprite.width", "150", "150"},
        {"Bar", "TweenAlpha.from", "0.2", "0.2"},
        {"Bar", "TweenAlpha.to", "0.8", "0.8"},
        {"Bar", "TweenAlpha.duration", "2", "2"},
        {"Bar", "TweenAlpha.style", "PingPong", "PingPong"},
        {"Buy", "UIButton.isEnabled", "false", "false"},
        {"Buy", "UIButton.normalSprite", "BuyBtn_off", "BuyBtn_off"},
    };
    for (const Case& c : cases) {
        script::Target t;
        std::string error, text;
        Object* o = World::Find(c.obj);
        // Each step asserts, because a target that was not resolved or written would make the
        // following steps meaningless.
        ASSERT_TRUE(script::LookupField(o, c.field, t, error)) << c.field << ": " << error;
        ASSERT_TRUE(script::WriteTarget(t, c.set, error)) << c.field << ": " << error;
        ASSERT_TRUE(script::ReadTarget(t, text, error)) << c.field << ": " << error;
        EXPECT_EQ(text, c.want) << c.field;
    }
    // Reading the members directly shows that the writes reached the widgets themselves, not just
    // the script target. The fill is 1 from the last of its two rows.
    EXPECT_EQ(label->text, "bye");
    EXPECT_EQ(bar->fillAmount(), 1.0f);
    EXPECT_EQ(tween->style, UITweener::Style::PingPong);
    EXPECT_FALSE(buy->isEnabled);
    // Writing the normal sprite also changes the sprite shown, even though the button was disabled
    // one row earlier.
    EXPECT_EQ(Prop(buy->gameObject(), "sprite"), "BuyBtn_off");

    script::Target t;
    std::string error;
    // The same field resolves on Bar above; it fails here because Lbl carries no UISprite.
    EXPECT_FALSE(script::LookupField(World::Find("Lbl"), "UISprite.spriteName", t, error));
    EXPECT_EQ(error, "Lbl has no UISprite component");
    ASSERT_TRUE(script::LookupField(World::Find("Lbl"), "UILabel.color", t, error));
    // A field takes colours as hex digits only as far as names go: "red" is refused here, though
    // rich text tags accept it.
    EXPECT_FALSE(script::WriteTarget(t, "red", error));
}
