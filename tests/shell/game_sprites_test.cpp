// The game's pictures: every name the game draws is a picture of its own, related names
// share a shape, levels and districts show in them.
#include <set>
#include <string>
#include <vector>

#include "flow_fixture.h"
#include "platform/media/sprite_library.h"

using namespace engine;

namespace {

// Computes saturation as in the HSV colour model: the gap between the strongest and weakest
// channel, divided by the strongest. Equal channels give 0, while (1, 0.5, 0.5) gives 0.5. Black
// would divide by zero, so it is answered with 0 beforehand.
float Saturation(Color c) {
    float mx = std::max({c.r, c.g, c.b}), mn = std::min({c.r, c.g, c.b});
    return mx <= 0 ? 0 : (mx - mn) / mx;
}

// Rasterizes a look into a fresh byte buffer, so pictures can be compared byte by byte or kept in
// a set. Two results are only comparable at the same size, which the default of 48 by 48 provides.
std::vector<std::uint8_t> Picture(const SpriteLook& look, int w = 48, int h = 48) {
    std::vector<std::uint8_t> px;
    RasterizeLook(look, w, h, px);
    return px;
}

}  // namespace

// The whole game is registered (its picture family with it).
class GameSpritesTest : public FlowTest {};

// Sends each name through Describe twice, through CachedLook and through the rasterizer, so
// neither the look nor its pixels may vary between calls. An unknown name and the empty name are
// held to the same rule.
TEST_F(GameSpritesTest, SameNameSameLookEveryTime) {
    for (const char* name :
         {"PotPlastic1", "Oven3", "person42", "SomethingNobodyNamed", "IconSeed2Grey", ""}) {
        SpriteLook a = Describe(name);
        EXPECT_EQ(a, Describe(name)) << name;
        EXPECT_EQ(a, CachedLook(name)) << name;
        EXPECT_EQ(Picture(a), Picture(Describe(name))) << name;
    }
}

TEST_F(GameSpritesTest, GameNamesAllDrawDifferentPictures) {
    // Each name may be listed only once: a repeated one would draw its own earlier picture again
    // and fail the insert below. With the loops that follow, the list reaches 148 names: 36 here,
    // 10 pots, 72 levelled names, 10 cookies and 20 persons.
    std::vector<std::string> names{"PotPlace",
                                   "seeds",
                                   "seedsGrey",
                                   "water",
                                   "waterGrey",
                                   "Power1",
                                   "Power1Grey",
                                   "Power2",
                                   "Power2Grey",
                                   "LicenseIcon",
                                   "fertilizer1",
                                   "WaterBottleSmall",
                                   "upgradebox",
                                   "FlourIcon",
                                   "Butter",
                                   "Sun",
                                   "CookieUI",
                                   "CookieUI_Grey",
                                   "ButtonYellow",
                                   "ButtonGrey",
                                   "Sound_on",
                                   "Sound_off",
                                   "GoToDoorBtn",
                                   "GoToDoorKnockingBtn",
                                   "peopleReputBtnActive",
                                   "peopleReputBtnInactive",
                                   "businessReputBtnActive",
                                   "businessReputBtnInactive",
                                   "Chocolate1_Grey",
                                   "LockSprite",
                                   "PositiveIcon",
                                   "NegativeIcon",
                                   "FillAreaPolice",
                                   "NewspaperSprite",
                                   "LampLightYellow",
                                   "LampLightRed"};
    for (const char* pot : {"PotPlastic", "PotCeramic", "PotSmart", "PotAir", "PotUltra"})
        for (int d = 1; d <= 2; ++d) names.push_back(pot + std::to_string(d));
    // Level 0 counts as a level of its own here, so it must look different from level 1.
    // Chocolate1 also has to differ from the Chocolate1_Grey listed above.
    for (const char* fam : {"Oven", "Pan", "Chocolate", "ExhaustHood", "Ventilator", "Conditioner",
                            "ElectricShield", "Lamp", "Gasbag", "PompeBotBlock", "IconSeed", "DoorMat"})
        for (int i = 0; i <= 5; ++i) names.push_back(fam + std::to_string(i));
    for (int i = 0; i <= 9; ++i) names.push_back("Cookie" + std::to_string(i));
    // Builds person01, person02, person11 and so on up to person92. The first digit is the person
    // and the last the district, and a change in either must alter the pixels.
    for (int p = 0; p <= 9; ++p)
        for (int d = 1; d <= 2; ++d) names.push_back("person" + std::to_string(p) + std::to_string(d));

    // Distinct in the picture itself, not only in the caption: a player sees them apart.
    std::set<std::vector<std::uint8_t>> pictures;
    for (const std::string& n : names) {
        SpriteLook look = Describe(n);
        EXPECT_FALSE(look.parts.empty()) << n;
        // The set holds whole pixel buffers, and insert reports false when equal bytes are already
        // in it. The message names the later of the two names, so the earlier one has to be
        // searched for.
        EXPECT_TRUE(pictures.insert(Picture(look)).second)
            << n << " draws the same picture as an earlier name";
    }
}

TEST_F(GameSpritesTest, RelatedNamesShareAShape) {
    struct Case {
        const char* a;
        const char* b;
        SpriteShape shape;
    };
    for (const Case& c :
         std::vector<Case>{{"PotPlastic1", "PotUltra2", SpriteShape::Pot},
                           {"Lamp1", "Lamp5", SpriteShape::Lamp},
                           {"Oven0", "Oven5", SpriteShape::Machine},
                           {"Cookie0", "Cookie9", SpriteShape::Product},
                           {"person01", "person92", SpriteShape::Person},
                           {"IconSeed1", "IconSeed5Grey", SpriteShape::Icon},
                           {"SD1", "Purple Haze4", SpriteShape::Plant},
                           {"ShopPanel", "DarkPanel", SpriteShape::Panel},
                           {"BuyWithCashSeed_Btn", "UnlockLampButton", SpriteShape::Button}}) {
        EXPECT_EQ(Describe(c.a).shape, c.shape) << c.a;
        EXPECT_EQ(Describe(c.b).shape, c.shape) << c.b;
        // The family is compared apart from the shape, so a different level, material or grey
        // suffix must not move a name out of its group.
        EXPECT_EQ(Describe(c.a).family, Describe(c.b).family) << c.a << " / " << c.b;
    }
    // Levels of one family carry their number, shown in the picture.
    EXPECT_EQ(Describe("Ventilator3").level, 3);
    EXPECT_NE(Picture(Describe("Ventilator3")), Picture(Describe("Ventilator4")));
    // The same pot sprite names a different pot in the second district.
    EXPECT_NE(Picture(Describe("PotPlastic1")), Picture(Describe("PotPlastic2")));
    // Names of no known family that differ in their number: one picture, told apart by
    // colour and level marks.
    SpriteLook card1 = Describe("DistrictCard1"), card2 = Describe("DistrictCard2");
    EXPECT_EQ(card1.shape, card2.shape);
    EXPECT_NE(Picture(card1), Picture(card2));
    // "person" + person number + district number.
    EXPECT_EQ(Describe("person71").level, 7);
}

TEST_F(GameSpritesTest, OnlyButtonsCarryAWord) {
    for (const char* name :
         {"cash", "LevelIcon", "SafeIcon", "Safe", "Phone", "LicenseIcon", "seeds", "Lamp3", "Ventilator3",
          "PotPlastic1", "ElectricShield1", "person72", "DistrictCard1", "SomethingNobodyNamed", "BadgeIcon"})
        EXPECT_EQ(Describe(name).caption, "") << name;
    // The state after the underscore stays out of the caption, so the word is the same whether the
    // sound is on or off.
    EXPECT_EQ(Describe("Sound_on").caption, "Sound");
    // The money, the level and the strongbox are pictures of their own, not the generic
    // tile or the generic icon.
    std::set<std::vector<std::uint8_t>> pictures{Picture(Describe("SomethingNobodyNamed")),
                                                 Picture(Describe("SomethingNobodyNamedIcon"))};
    // The set already holds the two generic pictures, so each successful insert proves that a name
    // differs from both of them and from the names tried before it.
    for (const char* name : {"cash", "LevelIcon", "SafeIcon", "Phone"})
        EXPECT_TRUE(pictures.insert(Picture(Describe(name))).second) << name;
    // Here equal pixels are wanted: the two names are aliases for one picture, so redrawing one of
    // them means redrawing the other.
    EXPECT_EQ(Picture(Describe("cash")), Picture(Describe("DollarIcon")));
    EXPECT_EQ(Picture(Describe("SafeIcon")), Picture(Describe("Safe")));
}

TEST_F(GameSpritesTest, GreySuffixGivesTheSamePictureDesaturated) {
    // The suffix occurs with and without an underscore, and both spellings must set the grey flag.
    for (auto [plain, grey] :
         std::vector<std::pair<const char*, const char*>>{{"seeds", "seedsGrey"},
                                                          {"Power1", "Power1Grey"},
                                                          {"IconSeed3", "IconSeed3Grey"},
                                                          {"Chocolate1", "Chocolate1_Grey"},
                                                          {"CookieUI", "CookieUI_Grey"}}) {
        SpriteLook a = Describe(plain), b = Describe(grey);
        EXPECT_FALSE(a.grey);
        EXPECT_TRUE(b.grey) << grey;
        EXPECT_EQ(a.shape, b.shape) << grey;
        ASSERT_EQ(a.parts.size(), b.parts.size()) << grey;
        EXPECT_LT(Saturation(b.base), 0.2f) << grey;
        // The comparison is strict, so the plain look needs a base with some colour in it; a
        // neutral base would fail here however grey its partner is.
        EXPECT_GT(Saturation(a.base), Saturation(b.base)) << grey;
    }
}

TEST_F(GameSpritesTest, TheRoomsBackWallIsOpaqueAndHasTheDistrictsColours) {
    std::set<std::vector<std::uint8_t>> pictures;
    for (int d = 1; d <= 5; ++d) {
        std::string name = "RoomBackground" + std::to_string(d);
        std::vector<std::uint8_t> px = Picture(Describe(name), 120, 40);
        // The buffer is read as four bytes per pixel with alpha last, so the walk starts at byte 3
        // and i / 4 gives the pixel: byte 7 belongs to pixel 1. The fatal assertion stops at the
        // first see-through pixel instead of reporting up to 4800 of them.
        for (std::size_t i = 3; i < px.size(); i += 4) ASSERT_EQ(px[i], 255) << name << " pixel " << i / 4;
        EXPECT_TRUE(pictures.insert(px).second) << name;
    }
}
