/*
 * Builds small scenes and checks the draw commands that BuildDrawList makes of them: their order,
 * what is left out, and their rects, font sizes and colours. A list is filled in two ways: a
 * direct call fills the caller's own, and a world frame fills the shared one read through
 * CurrentDrawList, provided SetDrawWanted is on. Sorting layers, window aspect and the wanted flag
 * are not tied to an object in the world, so the tests put them back after use.
 */
#include "ui_fixture.h"

using namespace engine;

namespace {
// Names each command by its sprite, or a text by its first run, so a text command must hold at
// least one run. The result shows the drawing order as plain strings.
std::vector<std::string> Order(const DrawList& list) {
    std::vector<std::string> out;
    for (auto& c : list.commands)
        out.push_back(c.kind == DrawCommand::Kind::Text ? c.runs[0].text : c.sprite);
    return out;
}
}  // namespace

TEST_F(UiTest, DrawListGoesWorldThenUiBackToFront) {
    Object* camObj = World::CreateObject("Main Camera");
    camObj->localPosition = {-10, 0, -10};
    camObj->AddComponent<Camera>()->orthographicSize = 5;
    SetSortingLayers({"Background", "Default", "Items"});
    SpriteRenderer* lamp = MakeWorldSprite(nullptr, "Lamp", "Lamp1", {-10, 0, 0}, {2, 1}, 3);
    MakeWorldText(lamp->gameObject(), "TextLevel", "4", {0, 0, 0}, 28, 4);
    SpriteRenderer* wall = MakeWorldSprite(nullptr, "Wall", "Wall", {-10, 0, 0}, {20, 10}, 50);
    // Within one layer, order 50 would put the wall over the lamp's 3; the Background layer,
    // listed first, sends it behind.
    wall->sortingLayerName = "Background";
    MakeWorldSprite(nullptr, "Far", "Far", {40, 0, 0}, {1, 1});  // off the canvas: left out

    UIRoot* root = MakeUiRoot();
    Object* popup = World::CreateObject("Popup", root->gameObject());
    // Panel depth counts before widget depth: PopupBg has depth 0 against TopBar's 20, yet it is
    // drawn last because its panel stands at 1.
    popup->AddComponent<UIPanel>()->depth = 1;
    MakeSprite(popup, "PopupBg", "PopupBg", {0, 0}, {400, 300}, 0);
    MakeSprite(root->gameObject(), "TopBar", "TopBar", {0, 500}, {1920, 80}, 20);
    MakeSprite(root->gameObject(), "Icon", "Icon", {0, 500}, {60, 60}, 20);  // same depth, created later
    UISprite* off = MakeSprite(root->gameObject(), "Hidden", "Hidden", {0, 0}, {10, 10}, 99);
    off->enabled = false;
    MakeLabel(root->gameObject(), "Empty", "", {0, 0});  // nothing to draw

    DrawList list;
    BuildDrawList(list);
    EXPECT_EQ(Order(list), (std::vector<std::string>{"Wall", "Lamp1", "4", "TopBar", "Icon", "PopupBg"}));
    // The lamp, two units by one at the view's centre: 216 by 108 pixels there.
    const Rect& r = list.commands[1].rect;
    EXPECT_NEAR(r.x, 960 - 108, 1e-3);
    EXPECT_NEAR(r.w, 216, 1e-3);
    EXPECT_NEAR(r.h, 108, 1e-3);
    EXPECT_EQ(list.commands[2].fontSize, 30);  // 0.28 units at 108 pixels a unit
    // The fixture does not set the sorting layers, so the test puts back a single one.
    SetSortingLayers({"Default"});
}

TEST_F(UiTest, TheDrawPhaseFillsTheFrameListOnlyWhenARendererWantsIt) {
    UIRoot* root = MakeUiRoot();
    UIButton* buy = MakeButton(root->gameObject(), "Buy", "Buy", {0, 0}, {100, 50}, nullptr, "");
    Image* fill = MakeImage(root->gameObject(), "Bar", "", {0, 100}, {200, 20});
    fill->SetFillAmount(0.25f);
    Frames(1);
    EXPECT_TRUE(CurrentDrawList().commands.empty());
    SetDrawWanted(true);
    Frames(1);
    // The list filled during the frame stays readable after the flag goes off.
    SetDrawWanted(false);
    ASSERT_EQ(CurrentDrawList().commands.size(), 2u);
    EXPECT_EQ(CurrentDrawList().commands[0].color, (Color{1, 1, 1, 1}));
    // An image without a sprite is a plain box, drawn to its fill.
    EXPECT_EQ(CurrentDrawList().commands[1].kind, DrawCommand::Kind::Fill);
    // A quarter of the 200 wide box is 50.
    EXPECT_FLOAT_EQ(CurrentDrawList().commands[1].rect.w, 50);

    // A disabled button dims its sprite.
    buy->isEnabled = false;
    // A direct build needs neither the flag nor a frame, so it sees the button's new state at
    // once.
    DrawList list;
    BuildDrawList(list);
    EXPECT_EQ(list.commands[0].color, (Color{0.5f, 0.5f, 0.5f, 1}));
}

TEST_F(UiTest, DrawnRectsMatchTheWidgetsCanvasRects) {
    UIRoot* root = MakeUiRoot("Canvas");
    root->gameObject()->AddComponent<CanvasScaler>()->scaleFactor = 0.6f;
    Object* turned = World::CreateObject("Turned", root->gameObject());
    turned->localPosition = {300, -100, 0};
    turned->localEulerAngles = {0, 0, 90};
    turned->localScale = {2, 0.5f, 0};
    UISprite* s = MakeSprite(turned, "Icon", "Icon", {40, 10}, {100, 50});
    s->pivot = {0, 1};
    UILabel* l = MakeLabel(turned, "Count", "12", {0, 0}, {100, 40}, 20);
    Camera::SetWindowAspect(4.0f / 3.0f);
    Object* cam = World::CreateObject("Main Camera");
    cam->localPosition = {3, 1, -10};
    cam->AddComponent<Camera>()->orthographicSize = 4;
    SpriteRenderer* pot = MakeWorldSprite(nullptr, "Pot", "Pot", {2, 0.5f, 0}, {1.5f, 2});

    DrawList list;
    BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 3u);
    auto near = [](const Rect& a, const Rect& b) {
        return std::abs(a.x - b.x) < 1e-3f && std::abs(a.y - b.y) < 1e-3f && std::abs(a.w - b.w) < 1e-3f &&
               std::abs(a.h - b.h) < 1e-3f;
    };
    EXPECT_TRUE(near(list.commands[0].rect, pot->CanvasRect()));
    EXPECT_TRUE(near(list.commands[1].rect, s->CanvasRect()));
    EXPECT_TRUE(near(list.commands[2].rect, l->CanvasRect()));
    // The font size below was fixed when the list was built, so restoring the aspect first does
    // not alter it.
    Camera::SetWindowAspect(16.0f / 9.0f);
    EXPECT_EQ(list.commands[2].fontSize, 6);  // 20 units at half scale, 0.6 pixels a unit
}
