#include "platform/script/script_registry.h"
#include "ui_fixture.h"

using namespace engine;
using J = std::vector<std::string>;

namespace {

bool RunCommand(const char* cmd, script::Args args, std::string& error) {
    const script::CommandFn* fn = script::FindCommand(cmd);
    if (!fn) {
        error = std::string("no command ") + cmd;
        return false;
    }
    return (*fn)(args, error);
}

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
    ASSERT_TRUE(RunCommand("tap", {"Shop/Buy10"}, error)) << error;
    EXPECT_EQ(j, (J{"buy"}));

    // A covering panel takes the tap; the command still ran.
    UISprite* dark = MakeSprite(root->gameObject(), "DarkPanel", "Dark", {0, 0}, {1920, 1080}, 30);
    AddCollider(dark->gameObject());
    EXPECT_TRUE(RunCommand("tap", {"Buy10"}, error));
    EXPECT_EQ(j, (J{"buy"}));
    EXPECT_TRUE(Log::Contains("DarkPanel lies over it"));

    dark->gameObject()->SetActive(false);
    shop->SetActive(false);
    EXPECT_FALSE(RunCommand("tap", {"Shop/Buy10"}, error));
    EXPECT_NE(error.find("not active"), std::string::npos) << error;
    EXPECT_FALSE(RunCommand("tap", {"Nowhere"}, error));
    EXPECT_FALSE(RunCommand("drag", {"1", "2", "x", "4"}, error));
    (void)buy;
}

TEST_F(UiTest, ScriptPressReleaseAndDragReachTheObjects) {
    UIRoot* root = MakeUiRoot();
    UIButton* pot = MakeButton(root->gameObject(), "Pot", "Pot", {0, 0}, {200, 200}, nullptr, "");
    auto* c = pot->gameObject()->AddComponent<Clicker>(&j, "pot");
    c->logPointer = true;
    std::string error;
    ASSERT_TRUE(RunCommand("press", {"Pot"}, error)) << error;
    EXPECT_TRUE(Input::PointerHeld());
    ASSERT_TRUE(RunCommand("release", {"Pot"}, error)) << error;
    EXPECT_EQ(j, (J{"pot:down", "pot:up", "pot:click"}));

    j.clear();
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
    bar->color = {1, 235 / 255.0f, 4 / 255.0f, 1};
    UIButton* sound = MakeButton(ui, "SoundBtn", "Sound_on", {0, -100}, {80, 80}, nullptr, "");
    Button* seed = MakeEngineButton(ui, "Seed1", "IconSeed1", {200, 0}, {80, 80}, nullptr, "");
    Object* tab = World::CreateObject("WaterTab", ui);
    MakeText(tab, "Count", "<color=yellow>9</color>", {0, 0});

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
