// The sprite library's own part: the family hook, the generic pictures and the rasterizer.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/media/sprite_library.h"

using namespace engine;

namespace {

float Saturation(Color c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    return mx <= 0 ? 0 : (mx - mn) / mx;
}

std::vector<std::uint8_t> Image(const SpriteLook& look, int w = 48, int h = 48) {
    std::vector<std::uint8_t> px;
    RasterizeLook(look, w, h, px);
    return px;
}

}  // namespace

namespace {
// Claims "TestWidget<n>": a disc in a colour of its number.
bool TestFamily(const SpriteName& p, SpriteLook& look) {
    if (p.lower != "testwidget") return false;
    look.family = "testwidget";
    look.shape = SpriteShape::Circle;
    look.base = sprite::Hsv(40.0f * std::max(p.number, 0), 0.8f, 0.9f);
    look.parts.push_back(sprite::Circle(0.5f, 0.5f, 0.4f, look.base));
    return true;
}
}  // namespace

TEST(MediaSprite, AFamilyClaimsItsNamesAndTheRestGetTheGenericPictures) {
    RegisterSpriteFamily(TestFamily);
    RegisterSpriteFamily(TestFamily);  // once is enough
    EXPECT_EQ(Describe("TestWidget2").family, "testwidget");
    EXPECT_EQ(CachedLook("TestWidget2"), Describe("TestWidget2"));
    EXPECT_NE(Image(Describe("TestWidget2")), Image(Describe("TestWidget3")));
    // The grey suffix is applied to a family's picture too.
    SpriteLook grey = Describe("TestWidget2Grey");
    EXPECT_TRUE(grey.grey);
    EXPECT_LT(Saturation(grey.base), 0.2f);
    // Names no family claims: generic buttons, panels and tiles.
    EXPECT_EQ(Describe("UnlockThingButton").shape, SpriteShape::Button);
    EXPECT_EQ(Describe("SomePanel").shape, SpriteShape::Panel);
    EXPECT_EQ(Describe("SomethingNobodyNamed").family, "generic");
    EXPECT_EQ(Describe("SomethingNobodyNamed"), Describe("SomethingNobodyNamed"));
}

TEST(MediaSprite, ARegionIsRasterizedAsThosePixelsOfTheWholeImage) {
    SpriteLook look = Describe("SomethingNobodyNamed");
    std::vector<std::uint8_t> whole, part;
    RasterizeLook(look, 90, 70, whole);
    RasterizeLookRegion(look, 90, 70, 30, 20, 40, 35, part);
    ASSERT_EQ(part.size(), 40u * 35 * 4);
    for (int y = 0; y < 35; ++y)
        for (int x = 0; x < 40; ++x)
            for (int c = 0; c < 4; ++c)
                ASSERT_EQ(part[(static_cast<std::size_t>(y) * 40 + x) * 4 + c],
                          whole[(static_cast<std::size_t>(y + 20) * 90 + x + 30) * 4 + c])
                    << x << "," << y;
}

TEST(MediaSprite, RasterizedShapesCoverWhereTheyLie) {
    SpriteLook look;
    SpritePart disc;
    disc.kind = SpritePart::Kind::Ellipse;
    disc.box = {0, 0, 1, 1};
    disc.color = {1, 0, 0, 1};
    SpritePart bar;  // lower half, half transparent green over the disc
    bar.kind = SpritePart::Kind::RoundRect;
    bar.box = {0, 0, 1, 0.5f};
    bar.color = {0, 1, 0, 0.5f};
    look.parts = {disc, bar};
    std::vector<std::uint8_t> px;
    RasterizeLook(look, 64, 32, px);
    ASSERT_EQ(px.size(), 64u * 32 * 4);
    auto at = [&](int x, int y) { return &px[(static_cast<std::size_t>(y) * 64 + x) * 4]; };
    // Row 0 is the top: the upper middle is the disc alone.
    EXPECT_EQ(at(32, 4)[0], 255);
    EXPECT_EQ(at(32, 4)[1], 0);
    EXPECT_EQ(at(32, 4)[3], 255);
    // Outside the ellipse at the top corners: nothing.
    EXPECT_EQ(at(0, 0)[3], 0);
    // Bottom middle: half green over red, opaque.
    EXPECT_NEAR(at(32, 28)[0], 128, 2);
    EXPECT_NEAR(at(32, 28)[1], 128, 2);
    EXPECT_EQ(at(32, 28)[3], 255);
    // Bottom corner: only the half transparent bar, its colour kept straight.
    EXPECT_EQ(at(0, 31)[1], 255);
    EXPECT_NEAR(at(0, 31)[3], 128, 2);
    // Degenerate sizes still give an image.
    RasterizeLook(Describe("SomethingNobodyNamed"), 0, -5, px);
    EXPECT_EQ(px.size(), 4u);
}
