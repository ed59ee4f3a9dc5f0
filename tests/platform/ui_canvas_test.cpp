// The canvas the scenes lay out for turns with the screen: 1920x1080 in landscape,
// 1080x1920 in portrait, with the UI root, the world camera and the screenshots.
#include <gtest/gtest.h>

#include "platform/core/world.h"
#include "platform/input/camera.h"
#include "platform/media/draw_list.h"
#include "platform/services/services.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/ui.h"

namespace engine {
namespace {

class CanvasTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        InstallServices(true);
    }
    void TearDown() override {
        Turn(ScreenOrientation::LandscapeLeft);
        World::Reset();
        InstallServices(true);
    }
    static void Turn(ScreenOrientation o) {
        Services::Test().facts.orientation = o;
        Services::ApplyTestDevice();
        Services::Device().ApplyCanvas();
    }
};

TEST_F(CanvasTest, TheCanvasTheUiRootAndTheCameraFollowTheOrientation) {
    struct Case {
        ScreenOrientation orientation;
        int width, height;
    } cases[] = {
        {ScreenOrientation::Portrait, 1080, 1920},
        {ScreenOrientation::LandscapeRight, 1920, 1080},
        {ScreenOrientation::PortraitUpsideDown, 1080, 1920},
        {ScreenOrientation::LandscapeLeft, 1920, 1080},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.orientation));
        Turn(c.orientation);
        EXPECT_EQ(CanvasWidth(), c.width);
        EXPECT_EQ(CanvasHeight(), c.height);
        EXPECT_FLOAT_EQ(Camera::windowAspect(), static_cast<float>(c.width) / static_cast<float>(c.height));
        EXPECT_EQ(LayoutCheckOptions{}.canvas.w, static_cast<float>(c.width));

        // The UI root's centre is the canvas's centre, its camera spans the canvas.
        World::Reset();
        UIRoot* root = MakeUiRoot("UI Root");
        Object* o = World::CreateObject("Middle", root->gameObject());
        Vec2 at = UiToCanvas(o, o->position());
        EXPECT_FLOAT_EQ(at.x, c.width / 2.0f);
        EXPECT_FLOAT_EQ(at.y, c.height / 2.0f);
        Camera* cam = World::FindPath("UI Root/UICamera")->GetComponent<Camera>();
        EXPECT_FLOAT_EQ(cam->orthographicSize, c.height / 2.0f);
        EXPECT_FLOAT_EQ(cam->aspect(), static_cast<float>(c.width) / static_cast<float>(c.height));
    }
}

}  // namespace
}  // namespace engine
