#include "ui_fixture.h"

using namespace engine;
using J = std::vector<std::string>;

namespace {

// A room camera and a UI root, as the room scenes have them.
struct Room {
    Camera* cam;
    UIRoot* ui;
};

Room MakeRoom() {
    Object* camObj = World::CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->localPosition = {0, 0, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    return {cam, MakeUiRoot()};
}

Clicker* Listen(Object* o, J* j, const char* label) {
    auto* c = o->AddComponent<Clicker>(j, label);
    c->logPointer = true;
    return c;
}

// Step counter that notes whether the pointer was down in the fixed step.
class StepReader : public Behaviour {
public:
    bool sawDown = false;
    void OnFixedStep() override { sawDown = sawDown || Input::GetMouseButtonDown(0); }
};

}  // namespace

TEST_F(UiTest, UiCollidersComeBeforeTheWorldAndTheTopmostTakesTheTap) {
    Room room = MakeRoom();
    // A pot in the room at the view's centre, one unit square.
    SpriteRenderer* pot = MakeWorldSprite(nullptr, "Pot", "Pot1", {0, 0, 0}, {1, 1}, 0, true);
    Listen(pot->gameObject(), &j, "pot");
    Vec2 centre{960, 540};
    EXPECT_EQ(Input::HitTest(centre), pot->gameObject());

    // A UI button over it wins; a higher-depth sprite without a collider lets taps through.
    UIButton* btn = MakeButton(room.ui->gameObject(), "Btn", "B", {0, 0}, {200, 200}, nullptr, "");
    Listen(btn->gameObject(), &j, "btn");
    MakeSprite(room.ui->gameObject(), "Glow", "G", {0, 0}, {400, 400}, 50);
    TapAt(centre);
    EXPECT_EQ(j, (J{"btn:down", "btn:up", "btn:click"}));

    // A panel of higher depth with a collider blocks the button under it.
    j.clear();
    UISprite* dark = MakeSprite(room.ui->gameObject(), "DarkPanel", "Dark", {0, 0}, {1920, 1080}, 10);
    AddCollider(dark->gameObject());
    Listen(dark->gameObject(), &j, "dark");
    TapAt(centre);
    EXPECT_EQ(j, (J{"dark:down", "dark:up", "dark:click"}));

    // Hidden panel, disabled toolkit button: the tap falls through to the room.
    j.clear();
    dark->gameObject()->SetActive(false);
    btn->isEnabled = false;
    TapAt(centre);
    EXPECT_EQ(j, (J{"pot:down", "pot:up", "pot:click"}));

    // A disabled collider is not hit; then nothing is.
    pot->gameObject()->GetComponent<BoxCollider>()->enabled = false;
    EXPECT_EQ(Input::HitTest(centre), nullptr);
}

TEST_F(UiTest, HighestDepthThenLaterObjectWinsAmongUi) {
    Room room = MakeRoom();
    Object* ui = room.ui->gameObject();
    UIButton* low = MakeButton(ui, "Low", "L", {0, 0}, {100, 100}, nullptr, "", {}, 5);
    UIButton* high = MakeButton(ui, "High", "H", {0, 0}, {100, 100}, nullptr, "", {}, 7);
    UIButton* later = MakeButton(ui, "Later", "L2", {0, 0}, {100, 100}, nullptr, "", {}, 5);
    EXPECT_EQ(Input::HitTestUi({960, 540}), high->gameObject());
    high->gameObject()->SetActive(false);
    EXPECT_EQ(Input::HitTestUi({960, 540}), later->gameObject());
    // A panel's depth orders its widgets as one block.
    Object* popup = World::CreateObject("Popup", ui);
    popup->AddComponent<UIPanel>()->depth = 1;
    low->gameObject()->SetParent(popup);
    EXPECT_EQ(Input::HitTestUi({960, 540}), low->gameObject());
}

TEST_F(UiTest, TapNeedsReleaseOverThePressedObjectWithoutADrag) {
    Room room = MakeRoom();
    UIButton* a = MakeButton(room.ui->gameObject(), "A", "A", {-200, 0}, {100, 100}, nullptr, "");
    UIButton* b = MakeButton(room.ui->gameObject(), "B", "B", {200, 0}, {100, 100}, nullptr, "");
    Listen(a->gameObject(), &j, "a");
    Listen(b->gameObject(), &j, "b");
    // Pressed on A, released on B: A hears its release, nobody is tapped.
    Input::SetPointer(Centre(a->gameObject()), true);
    Frames(1);
    Input::SetPointer(Centre(b->gameObject()), false);
    Frames(1);
    EXPECT_EQ(j, (J{"a:down", "a:up"}));

    // Dragged away and back: no tap either.
    j.clear();
    Vec2 at = Centre(a->gameObject());
    Input::SetPointer(at, true);
    Frames(1);
    Input::SetPointer({at.x, at.y + 45}, true);
    Frames(1);
    EXPECT_EQ(Input::pointerDelta(), (Vec2{0, 45}));
    Input::SetPointer(at, false);
    Frames(1);
    EXPECT_EQ(j, (J{"a:down", "a:up"}));
}

TEST_F(UiTest, PointerStateReachesTheFixedStepsOfItsFrameOneChangeAFrame) {
    auto* reader = World::CreateObject("Reader")->AddComponent<StepReader>();
    Frames(2);
    // Press and release reported between two frames: a press in one, a release in the next.
    Input::SetPointer({10, 10}, true);
    Input::SetPointer({12, 10}, false);
    World::Frame(0.02);
    EXPECT_TRUE(Input::PointerDown());
    EXPECT_TRUE(reader->sawDown);
    EXPECT_TRUE(Input::GetMouseButton(0));
    World::Frame(0.02);
    EXPECT_TRUE(Input::PointerUp());
    EXPECT_FALSE(Input::PointerHeld());
    EXPECT_EQ(Input::pointerPosition(), (Vec2{12, 10}));
}

TEST_F(UiTest, ZeroZScaleAndRotatedParentsStillHit) {
    Room room = MakeRoom();
    Object* seeds = World::CreateObject("SeedsUIPanel", room.ui->gameObject());
    seeds->localScale = {1.875f, 1.875f, 0};
    UIButton* btn = MakeButton(seeds, "Seed1", "IconSeed1", {100, 0}, {40, 40}, nullptr, "");
    EXPECT_EQ(Input::HitTest({960 + 187.5f, 540}), btn->gameObject());
    Bounds b = btn->gameObject()->GetComponent<BoxCollider>()->bounds();
    EXPECT_FLOAT_EQ(b.size.x, 75);
    EXPECT_FLOAT_EQ(b.center.x, 187.5f);
}

TEST_F(UiTest, CameraConversionsPlaceUiOverTheRoom) {
    Room room = MakeRoom();
    room.cam->gameObject()->localPosition = {-20, 0, -10};
    float halfW = 5 * 16.0f / 9.0f;
    Vec3 left = room.cam->ViewportToWorldPoint({0, 0.5f, 10});
    EXPECT_NEAR(left.x, -20 - halfW, 1e-4);
    EXPECT_NEAR(left.z, 0, 1e-5);
    Vec3 vp = room.cam->WorldToViewportPoint({-20, 5, 0});
    EXPECT_NEAR(vp.x, 0.5, 1e-6);
    EXPECT_NEAR(vp.y, 1, 1e-6);
    EXPECT_NEAR(room.cam->ScreenToWorldPoint({1920, 1080, 0}).x, -20 + halfW, 1e-4);

    // A UI label over a room object one unit right of the view's centre: 108 pixels.
    Object* door = World::CreateObject("Door");
    door->localPosition = {-19, 0, 0};
    Object* parent = World::CreateObject("Bubbles", room.ui->gameObject());
    parent->localPosition = {100, 0, 0};
    UILabel* bubble = MakeLabel(parent, "Knock", "!", {0, 0});
    UITools::OverlayPosition(bubble->gameObject(), door->position(), room.cam);
    EXPECT_NEAR(bubble->gameObject()->localPosition.x, 108 - 100, 1e-3);
    EXPECT_NEAR(bubble->gameObject()->localPosition.y, 0, 1e-3);
    Camera* uiCam = room.ui->gameObject()->GetComponentInChildren<Camera>();
    ASSERT_NE(uiCam, nullptr);
    EXPECT_EQ(Camera::main(), room.cam);
    EXPECT_NEAR(uiCam->WorldToViewportPoint(bubble->gameObject()->position()).x, (960 + 108) / 1920.0, 1e-5);
}

TEST_F(UiTest, ScrollViewDragsOnlyWhenNeededAndResets) {
    Room room = MakeRoom();
    Object* view = World::CreateObject("Scroll View", room.ui->gameObject());
    auto* sv = view->AddComponent<UIScrollView>();
    sv->viewSize = {300, 300};
    Object* gridObj = World::CreateObject("UIGrid", view);
    gridObj->localPosition = {0, 100, 0};
    auto* grid = gridObj->AddComponent<UIGrid>();
    grid->cellHeight = 100;
    std::vector<UIButton*> rows;
    for (int i = 0; i < 5; ++i)
        rows.push_back(
            MakeButton(gridObj, "Row" + std::to_string(i), "Row", {0, 0}, {280, 100}, nullptr, ""));
    Frames(1);  // the grid lays out at its start
    EXPECT_EQ(rows[4]->gameObject()->localPosition.y, -400);

    // Five rows of 100 in a 300 view: dragging up shows the lower rows, no further than the last.
    ASSERT_TRUE(sv->shouldMove());
    Vec2 at = Centre(rows[1]->gameObject());
    Input::SetPointer(at, true);
    Frames(1);
    Input::SetPointer({at.x, at.y + 500}, true);
    Frames(1);
    Input::SetPointer({at.x, at.y + 500}, false);
    Frames(1);
    EXPECT_NEAR(view->localPosition.y, 200, 1e-3);
    sv->ResetPosition();
    EXPECT_EQ(view->localPosition.y, 0);

    // Three rows hidden and re-laid: the rest fits, and with disableDragIfFits it stays.
    for (int i = 2; i < 5; ++i) rows[i]->gameObject()->SetActive(false);
    grid->Reposition();
    sv->disableDragIfFits = true;
    EXPECT_FALSE(sv->shouldMove());
    sv->Drag({0, 0}, {0, 50});
    EXPECT_EQ(view->localPosition.y, 0);
}

TEST_F(UiTest, ScrollRectMovesItsContentAndFeedsAnAttachedBarOnly) {
    Room room = MakeRoom();
    Object* area = World::CreateObject("Scroll", room.ui->gameObject());
    auto* rect = area->AddComponent<ScrollRect>();
    rect->viewSize = {400, 200};
    Object* content = World::CreateObject("Content", area);
    Image* list = MakeImage(content, "List", "", {0, 0}, {400, 600});
    list->pivot = {0.5f, 0};
    content->localPosition = {0, 100 - 600, 0};  // a 600 high list, its top at the view's top
    rect->content = content;
    auto* bar = World::CreateObject("Bar", area)->AddComponent<Scrollbar>();
    rect->verticalScrollbar = bar;
    EXPECT_FLOAT_EQ(rect->verticalNormalizedPosition(), 1);

    rect->Drag({960, 540}, {960, 740});  // up by 200 of the 400 it can go
    EXPECT_NEAR(content->localPosition.y, -300, 1e-3);
    EXPECT_NEAR(bar->value(), 0.5, 1e-5);
    rect->verticalScrollbar = nullptr;  // detached: the bar keeps its value
    rect->Drag({960, 540}, {960, 1540});
    EXPECT_NEAR(content->localPosition.y, -100, 1e-3);
    EXPECT_NEAR(bar->value(), 0.5, 1e-5);
    EXPECT_FLOAT_EQ(rect->verticalNormalizedPosition(), 0);
    Vec3 topRight = ViewportToUi(area, {1, 1});
    EXPECT_FLOAT_EQ(topRight.x, 960);
}
