// The UI root of a tree as the listed roots and scalers give it, and the kept overlay
// placement: it answers as the placement worked out afresh after any change of what it reads.
#include <functional>

#include "platform/input/camera.h"
#include "platform/media/draw_list.h"
#include "platform/ui/tools.h"
#include "ui_fixture.h"

using namespace engine;

TEST_F(UiTest, TheRootOfATreeIsItsNearestLiveRootAndItsFirstLiveScaler) {
    UIRoot* outer = MakeUiRoot("Outer");
    Object* mid = World::CreateObject("Mid", outer->gameObject());
    Object* leaf = World::CreateObject("Leaf", mid);
    Object* loose = World::CreateObject("Loose");
    EXPECT_EQ(UiRootOf(leaf), outer->gameObject());
    EXPECT_EQ(UiRootOf(loose), nullptr);
    EXPECT_EQ(UiRootOf(nullptr), nullptr);

    auto* inner = mid->AddComponent<UIRoot>();
    EXPECT_EQ(UiRootOf(leaf), mid);
    EXPECT_EQ(UiRootComponentOf(leaf), inner);
    mid->RemoveComponent(inner);  // gone for look-ups at once, freed at the end of the frame
    EXPECT_EQ(UiRootOf(leaf), outer->gameObject());

    // The first live scaler of the root gives the scale; none gives 1.
    EXPECT_FLOAT_EQ(UiRootScale(mid), 1);
    auto* first = mid->AddComponent<CanvasScaler>();
    first->scaleFactor = 2;
    mid->AddComponent<CanvasScaler>()->scaleFactor = 3;
    EXPECT_FLOAT_EQ(UiRootScale(mid), 2);
    mid->RemoveComponent(first);
    EXPECT_FLOAT_EQ(UiRootScale(mid), 3);
    Frames(1);
    EXPECT_FLOAT_EQ(UiRootScale(mid), 3);
    EXPECT_EQ(UiRootOf(leaf), outer->gameObject());
}

TEST_F(UiTest, AKeptOverlayPlaceFollowsEverythingItReads) {
    Object* camObj = World::CreateObject("Main Camera");
    camObj->tag = "MainCamera";
    camObj->localPosition = {-20, 0, -10};
    auto* cam = camObj->AddComponent<Camera>();
    cam->orthographicSize = 5;
    UIRoot* ui = MakeUiRoot();
    Object* rootObj = ui->gameObject();
    auto* scaler = rootObj->AddComponent<CanvasScaler>();
    scaler->scaleFactor = 1.25f;
    Object* hud = World::CreateObject("Hud", rootObj);
    hud->localPosition = {100, 40, 0};
    Object* other = World::CreateObject("Other", rootObj);
    other->localPosition = {-300, 10, 0};
    Object* bubble = World::CreateObject("Bubble", hud);
    Object* door = World::CreateObject("Door");
    door->localPosition = {-19, 1, 0};
    UIRoot* nearer = nullptr;

    KeptWorldToLocal kept;
    const Camera* worldCam = cam;
    Vec3 last{1e9f, 1e9f, 0};
    // The kept place equals the fresh one, asked once or twice; `moves`: it is a new place.
    auto expectFresh = [&](const char* what, bool moves, const Camera* uiCam = nullptr) {
        SCOPED_TRACE(what);
        const Vec3 got = kept.Get(bubble, door->position(), worldCam, uiCam);
        const Vec3 fresh = UITools::WorldToLocal(bubble, door->position(), worldCam, uiCam);
        EXPECT_EQ(got.x, fresh.x);
        EXPECT_EQ(got.y, fresh.y);
        EXPECT_EQ(got.z, 0);
        EXPECT_EQ(kept.Get(bubble, door->position(), worldCam, uiCam), got);
        if (moves) {
            EXPECT_FALSE(got.x == last.x && got.y == last.y);
        }
        last = got;
    };
    struct Change {
        const char* what;
        std::function<void()> apply;
        bool moves;  // a root's own transform cancels out, the bubble's own is not read
    };
    const Change changes[] = {
        {"first use", [] {}, true},
        {"the world point moves", [&] { door->localPosition.x += 1; }, true},
        {"the camera moves", [&] { camObj->localPosition.x += 3; }, true},
        {"the camera zooms", [&] { cam->orthographicSize = 4; }, true},
        {"the window's aspect", [] { Camera::SetWindowAspect(4.0f / 3.0f); }, true},
        {"the parent moves", [&] { hud->localPosition.x += 50; }, true},
        {"the parent scales",
         [&] {
             hud->localScale = {2, 2, 1};
         },
         true},
        {"the parent turns", [&] { hud->localEulerAngles.z = 30; }, true},
        {"the root moves", [&] { rootObj->localPosition.y += 7; }, false},
        {"the scale factor", [&] { scaler->scaleFactor = 1.5f; }, true},
        {"the scaler removed", [&] { rootObj->RemoveComponent(scaler); }, true},
        {"a scaler added", [&] { rootObj->AddComponent<CanvasScaler>()->scaleFactor = 0.5f; }, true},
        {"a nearer root", [&] { nearer = hud->AddComponent<UIRoot>(); }, true},
        {"the nearer root removed", [&] { hud->RemoveComponent(nearer); }, true},
        {"the frame ends", [] { Frames(1); }, false},
        {"reparented", [&] { bubble->SetParent(other, false); }, true},
        {"the canvas turns", [] { SetCanvasPortrait(true); }, true},
        {"the canvas turns back", [] { SetCanvasPortrait(false); }, true},
        {"the bubble itself moves",
         [&] {
             bubble->localPosition = {5, 5, 0};
         },
         false},
    };
    for (const Change& c : changes) {
        c.apply();
        expectFresh(c.what, c.moves);
    }

    // Worked out afresh each time: through the main camera, through a UI camera, no object.
    worldCam = nullptr;
    expectFresh("the main camera", false);
    door->localPosition.x -= 2;
    expectFresh("the main camera, the point moved", true);
    worldCam = cam;
    expectFresh("through the UI camera", false, rootObj->GetComponentInChildren<Camera>());
    door->localPosition.x += 2;
    expectFresh("through the UI camera, the point moved", true, rootObj->GetComponentInChildren<Camera>());
    EXPECT_EQ(kept.Get(nullptr, door->position(), worldCam), door->position());
}
