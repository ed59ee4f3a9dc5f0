// The UI root of a tree as the listed roots and scalers give it.
#include "platform/input/camera.h"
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
