/*
 * Draws the game's pictures from simple shapes, chosen by sprite name. RegisterGameSprites hands
 * GameFamilies to the sprite library; GameFamilies compares the parsed name with the known ones
 * and calls the function of the matching family, which fills a SpriteLook with colours, a caption,
 * a caption box and a list of parts. Parts are placed in a unit square with y growing upward, and
 * later parts lie over earlier ones, so the order of the push_back calls matters. A negative
 * number stands for a name without one, and most families draw it like number 0 while varying hue
 * with the number.
 */
#include "shell/GameSprites.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <string>
#include <string_view>

#include "platform/media/sprite_library.h"

namespace {

using namespace engine;
using namespace engine::sprite;
using Parsed = SpriteName;

// A strain can be named by its short code or its full name, both in lower case; the hue, in
// degrees, colours its buds and its seed icon.
struct Strain {
    std::string_view code, name;
    float hue;
};
// District 1 strains, then district 2's.
constexpr std::array<Strain, 10> kStrains{{{"sd", "sourdiesel", 95},
                                           {"ls", "lemonskunk", 58},
                                           {"bg", "bubblegum", 320},
                                           {"sen", "sensistar", 175},
                                           {"ph", "purplehaze", 275},
                                           {"bd", "bluedream", 215},
                                           {"gdp", "granddaddypurple", 290},
                                           {"ogk", "ogkush", 130},
                                           {"gc", "greencrack", 110},
                                           {"gsc", "girlscoutcookies", 30}}};

// Compares for exact equality, so the caller must pass a lower-case name. The result points into
// the constant table and stays valid; null means the name is no strain.
const Strain* FindStrain(std::string_view lower) {
    for (const auto& s : kStrains)
        if (lower == s.code || lower == s.name) return &s;
    return nullptr;
}

// ---- families ---------------------------------------------------------------

void Pot(SpriteLook& look, const Parsed& p, int type) {
    // Districts 1 and 2 sell different pots under the same room sprite names.
    static constexpr std::array<std::string_view, 5> kD1{"Plastic", "Ceramic", "Smart", "Air", "Ultra"};
    static constexpr std::array<std::string_view, 5> kD2{"Carbon", "Clay", "UltraPlast", "Wooden", "Metal"};
    // Indexed by pot type, in the same order as the two name lists above.
    static constexpr std::array<float, 5> kHue{140, 18, 220, 190, 280};
    int district = p.number < 0 ? 1 : p.number;
    // Even districts take the second set of names and the duller colours, odd ones the first, so
    // district 4 looks like district 2 and district 5 like district 1 apart from the shift in hue.
    bool second = district % 2 == 0;
    look.family = "pot";
    look.shape = SpriteShape::Pot;
    // The integer division moves the hue by 8 once per three districts: 0 for districts 1 and 2, 8
    // for 3 to 5. Type 0 in district 4 gets 140 + 25 + 8 = 173.
    look.base = Hsv(kHue[type] + (second ? 25.0f : 0.0f) + 8.0f * (district / 3), second ? 0.45f : 0.65f,
                    second ? 0.6f : 0.8f);
    look.accent = Shade(look.base, 0.65f);
    look.caption = std::string(second ? kD2[type] : kD1[type]);
    // Later districts reuse the names, so the number tells them apart: type 1 in district 4 reads
    // "Clay 4".
    if (district > 2) look.caption += " " + std::to_string(district);
    // The tapered body comes first, then the rim over its top edge, then the soil over the rim.
    look.parts.push_back(Poly({{0.17f, 0.74f}, {0.83f, 0.74f}, {0.71f, 0.06f}, {0.29f, 0.06f}}, look.base));
    look.parts.push_back(RoundRect({0.1f, 0.7f, 0.8f, 0.2f}, 0.08f, look.accent));
    look.parts.push_back(Ellipse({0.16f, 0.84f, 0.68f, 0.09f}, Rgb(70, 45, 25)));
    // Each type has its own band pattern.
    for (int i = 0; i <= type % 3; ++i)
        look.parts.push_back(RoundRect({0.25f + 0.02f * i, 0.5f - 0.12f * i, 0.5f - 0.04f * i, 0.05f}, 0.02f,
                                       Shade(look.base, 1.3f)));
    look.captionBox = {0.22f, 0.12f, 0.56f, 0.22f};
}

void Lamp(SpriteLook& look, const Parsed& p) {
    // The colours and pips use the number raised to at least 0, while the caption gets the raw
    // number, so a missing number stays distinguishable there. The other numbered families do the
    // same.
    int n = std::max(p.number, 0);
    look.family = "lamp";
    look.shape = SpriteShape::Lamp;
    // Shade and bulb turn through the hues at different rates: lamp 2 has a shade at 264 and a
    // bulb at 140.
    look.base = Hsv(200 + 32.0f * n, 0.25f, 0.75f);
    look.accent = Hsv(50 + 45.0f * n, 0.7f, 1.0f);
    look.caption = Spaced("Lamp", p.number);
    // The cord hangs from the top edge and ends at 0.7, just under the shade's top at 0.72, so the
    // shade drawn next hides the joint.
    look.parts.push_back(Capsule({0.5f, 1.0f}, {0.5f, 0.7f}, 0.025f, Rgb(40, 40, 40)));
    look.parts.push_back(Poly({{0.3f, 0.72f}, {0.7f, 0.72f}, {0.95f, 0.38f}, {0.05f, 0.38f}}, look.base));
    look.parts.push_back(Ellipse({0.2f, 0.22f, 0.6f, 0.26f}, look.accent));
    AddPips(look, n, Rgb(255, 255, 255));
    look.captionBox = {0.1f, 0.0f, 0.8f, 0.22f};
}

void Light(SpriteLook& look, std::string_view colourWord) {
    // Built once, on the first call. The keys view string literals, so they outlive the map.
    static const std::map<std::string_view, Color> kColours{{"yellow", Rgb(255, 230, 90)},
                                                            {"green", Rgb(110, 255, 120)},
                                                            {"blue", Rgb(110, 170, 255)},
                                                            {"white", Rgb(245, 245, 255)},
                                                            {"red", Rgb(255, 90, 110)}};
    auto it = kColours.find(colourWord);
    look.family = "light";
    look.shape = SpriteShape::Light;
    // An unknown or empty colour word falls back to a pale warm light.
    look.base = it != kColours.end() ? it->second : Rgb(255, 240, 180);
    look.accent = WithAlpha(look.base, 0.25f);
    look.caption = "";
    // Two translucent beams overlap, the wide one here and a narrower one over it, so the light is
    // stronger along the middle.
    look.parts.push_back(Poly({{0.35f, 1.0f}, {0.65f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}, look.accent));
    look.parts.push_back(
        Poly({{0.42f, 1.0f}, {0.58f, 1.0f}, {0.8f, 0.0f}, {0.2f, 0.0f}}, WithAlpha(look.base, 0.3f)));
}

void Plant(SpriteLook& look, const Strain& s, int stage, std::string_view stem) {
    // A name without a number shows the full-grown plant, stage 4. Other values are held to 1 to
    // 4, so 0 draws stage 1 and 7 draws stage 4; the leaf and bud loops below rely on that range.
    stage = std::clamp(stage < 0 ? 4 : stage, 1, 4);
    look.family = "plant";
    look.shape = SpriteShape::Plant;
    look.base = Hsv(110, 0.7f, 0.55f + 0.08f * stage);
    look.accent = Hsv(s.hue, 0.75f, 0.95f);
    look.level = stage;
    look.caption = Spaced(stem, stage);
    // The stem's tip rises from 0.47 at stage 1 to 0.98 at stage 4, and the leaves and buds are
    // placed relative to it.
    float top = 0.3f + 0.17f * stage;
    look.parts.push_back(Capsule({0.5f, 0.05f}, {0.5f, top}, 0.03f, Shade(look.base, 0.7f)));
    for (int i = 0; i < stage * 2; ++i) {
        // The integer i / 2 gives both leaves of a pair the same height, and dividing by stage + 1
        // keeps the top pair below the tip. At stage 2 the tip is at 0.64 and the pairs start at
        // about 0.31 and 0.48.
        float y = 0.15f + (top - 0.15f) * (i / 2 + 1) / (stage + 1);
        // Even leaves go left and odd ones right, which makes the pairs symmetrical about the
        // stem.
        float side = i % 2 ? 1.0f : -1.0f;
        float len = 0.12f + 0.05f * stage;
        look.parts.push_back(Capsule({0.5f, y}, {0.5f + side * len, y + 0.1f}, 0.06f, look.base));
    }
    // Ripe and near-ripe plants carry buds in the strain's colour.
    for (int i = 0; i < stage - 2; ++i)
        look.parts.push_back(Circle(0.5f, top - 0.08f * i, 0.07f, look.accent));
    look.captionBox = {0.05f, 0.0f, 0.9f, 0.18f};
}

void Leaf(SpriteLook& look, const Parsed& p) {
    look.family = "leaf";
    look.shape = SpriteShape::Leaf;
    // Leaves differ only slightly by number, 6 degrees of hue each, because they carry no caption
    // or pips.
    look.base = Hsv(115 + 6.0f * std::max(p.number, 0), 0.75f, 0.75f);
    look.accent = Shade(look.base, 0.6f);
    look.caption = "";
    look.parts.push_back(Poly({{0.5f, 0.98f}, {0.85f, 0.5f}, {0.5f, 0.04f}, {0.15f, 0.5f}}, look.base));
    look.parts.push_back(Capsule({0.5f, 0.08f}, {0.5f, 0.9f}, 0.025f, look.accent));
}

// The picture drawn inside an icon's frame. Different items can share one with another colour and
// caption: water bottles use Fertiliser and cocoa uses Flour.
enum class Glyph { Seed, Water, Fertiliser, Licence, Box, Flour, Butter, Power };

void Icon(SpriteLook& look, const Parsed& p, Glyph glyph, Color c, std::string caption) {
    // This has to run before the switch: several glyphs below read look.accent, which Icon itself
    // does not set.
    IconFrame(look, c, std::move(caption));
    switch (glyph) {
        case Glyph::Seed:
            look.parts.push_back(RoundRect({0.28f, 0.2f, 0.44f, 0.55f}, 0.12f, c));
            look.parts.push_back(Ellipse({0.4f, 0.38f, 0.2f, 0.12f}, Rgb(120, 80, 40)));
            look.parts.push_back(Ellipse({0.4f, 0.52f, 0.2f, 0.12f}, Rgb(120, 80, 40)));
            break;
        case Glyph::Water:
            // A triangle standing on a circle of the same colour reads as one drop; the circle's
            // top at 0.62 overlaps the triangle's base at 0.42.
            look.parts.push_back(Poly({{0.5f, 0.88f}, {0.74f, 0.42f}, {0.26f, 0.42f}}, c));
            look.parts.push_back(Circle(0.5f, 0.38f, 0.24f, c));
            break;
        case Glyph::Fertiliser:
            look.parts.push_back(RoundRect({0.3f, 0.14f, 0.4f, 0.52f}, 0.1f, c));
            look.parts.push_back(RoundRect({0.42f, 0.64f, 0.16f, 0.2f}, 0.05f, look.accent));
            break;
        case Glyph::Licence:
            look.parts.push_back(RoundRect({0.16f, 0.28f, 0.68f, 0.46f}, 0.06f, c));
            look.parts.push_back(Capsule({0.26f, 0.6f}, {0.66f, 0.6f}, 0.025f, look.accent));
            look.parts.push_back(Capsule({0.26f, 0.46f}, {0.56f, 0.46f}, 0.025f, look.accent));
            break;
        case Glyph::Box:
            look.parts.push_back(RoundRect({0.2f, 0.2f, 0.6f, 0.56f}, 0.04f, c));
            look.parts.push_back(RoundRect({0.45f, 0.2f, 0.1f, 0.56f}, 0.0f, look.accent));
            break;
        case Glyph::Flour:
            look.parts.push_back(Ellipse({0.24f, 0.14f, 0.52f, 0.62f}, c));
            look.parts.push_back(Capsule({0.38f, 0.78f}, {0.62f, 0.78f}, 0.05f, look.accent));
            break;
        case Glyph::Butter:
            // The lighter slanted face is the top of the block and the accent strip under it the
            // front, which gives the butter some depth.
            look.parts.push_back(
                Poly({{0.16f, 0.3f}, {0.7f, 0.3f}, {0.84f, 0.5f}, {0.3f, 0.5f}}, Shade(c, 1.15f)));
            look.parts.push_back(RoundRect({0.16f, 0.2f, 0.54f, 0.12f}, 0.0f, look.accent));
            break;
        case Glyph::Power:
            // Two triangles pointing opposite ways overlap between 0.45 and 0.55 in height to form
            // a lightning bolt.
            look.parts.push_back(Poly({{0.55f, 0.88f}, {0.3f, 0.45f}, {0.5f, 0.45f}}, c));
            look.parts.push_back(Poly({{0.5f, 0.55f}, {0.7f, 0.55f}, {0.45f, 0.12f}}, c));
            break;
    }
    (void)p;
}

void Fan(SpriteLook& look, const Parsed& p) {
    int n = std::max(p.number, 0);
    look.family = "fan";
    look.shape = SpriteShape::Fan;
    look.base = Hsv(195 + 25.0f * n, 0.3f + 0.08f * n, 0.7f);
    look.accent = Shade(look.base, 0.55f);
    look.caption = Spaced("Vent", p.number);
    look.parts.push_back(RoundRect({0.04f, 0.04f, 0.92f, 0.92f}, 0.15f, look.accent));
    look.parts.push_back(Circle(0.5f, 0.52f, 0.38f, Rgb(35, 35, 40)));
    // Three to five blades, repeating: fans 0, 1 and 2 have 3, 4 and 5, and fan 3 has 3 again. Hue
    // and pips then tell such fans apart.
    int blades = 3 + n % 3;
    for (int i = 0; i < blades; ++i) {
        // Spreads the blades evenly over a full turn in radians, the first pointing right.
        float a = 6.2831853f * i / blades;
        look.parts.push_back(Capsule({0.5f, 0.52f}, {0.5f + 0.3f * std::cos(a), 0.52f + 0.3f * std::sin(a)},
                                     0.07f, look.base));
    }
    // The hub goes over the blades to cover the point where they meet.
    look.parts.push_back(Circle(0.5f, 0.52f, 0.07f, Rgb(200, 200, 200)));
    AddPips(look, n, Rgb(255, 255, 255));
    look.captionBox = {0.1f, 0.0f, 0.8f, 0.16f};
}

// The turning part of a fan alone, to lie over a ventilator or conditioner picture.
void FanBlades(SpriteLook& look, const Parsed& p) {
    int n = std::max(p.number, 0);
    look.family = "fanblades";
    look.shape = SpriteShape::Fan;
    // Hue, saturation and the blade count below follow the same formulas as Fan, so the blades of
    // a number match the fan of that number. A change to one needs the same change in the other.
    look.base = Hsv(195 + 25.0f * n, 0.3f + 0.08f * n, 0.8f);
    look.accent = Rgb(200, 200, 200);
    look.caption = "";
    int blades = 3 + n % 3;
    for (int i = 0; i < blades; ++i) {
        float a = 6.2831853f * i / blades;
        // The blades turn about the exact centre of the square, not 0.52 as in Fan, so rotating
        // the sprite about its middle keeps the hub in place. They also reach further, 0.42
        // instead of 0.3, as there is no housing around them.
        look.parts.push_back(Capsule({0.5f, 0.5f}, {0.5f + 0.42f * std::cos(a), 0.5f + 0.42f * std::sin(a)},
                                     0.09f, look.base));
    }
    look.parts.push_back(Circle(0.5f, 0.5f, 0.1f, look.accent));
}

// The order matters: the value indexes the hue table in Machine, so a new kind needs a hue at the
// same position as well as a case in the switch.
enum class MachineKind { Conditioner, Shield, Pump, Oven, Hood };

void Machine(SpriteLook& look, const Parsed& p, MachineKind kind, std::string_view word) {
    int n = std::max(p.number, 0);
    static constexpr std::array<float, 5> kHue{190, 50, 205, 10, 30};
    look.family = std::string(word);
    look.shape = SpriteShape::Machine;
    // Saturation repeats after four numbers and brightness after three, while the hue keeps moving
    // by 14. Conditioner 5 gets hue 190 + 70 = 260, saturation 0.3 and brightness 0.75.
    look.base = Hsv(kHue[static_cast<int>(kind)] + 14.0f * n, 0.2f + 0.1f * (n % 4), 0.85f - 0.05f * (n % 3));
    look.accent = Shade(look.base, 0.5f);
    look.caption = Spaced(word, p.number);
    switch (kind) {
        case MachineKind::Conditioner:
            look.parts.push_back(RoundRect({0.02f, 0.2f, 0.96f, 0.6f}, 0.12f, look.base));
            for (int i = 0; i < 4; ++i)
                look.parts.push_back(
                    Capsule({0.12f, 0.32f + 0.06f * i}, {0.88f, 0.32f + 0.06f * i}, 0.012f, look.accent));
            // The caption box is set per kind, because the free area of the body lies in a
            // different place on each machine.
            look.captionBox = {0.1f, 0.56f, 0.8f, 0.2f};
            break;
        case MachineKind::Shield:
            look.parts.push_back(RoundRect({0.1f, 0.04f, 0.8f, 0.92f}, 0.08f, look.base));
            // A yellow bolt from two opposed triangles, built like the Power glyph but in a fixed
            // colour, so it stands out whatever the number does to the body.
            look.parts.push_back(Poly({{0.58f, 0.86f}, {0.32f, 0.48f}, {0.5f, 0.48f}}, Rgb(255, 210, 30)));
            look.parts.push_back(Poly({{0.48f, 0.56f}, {0.68f, 0.56f}, {0.42f, 0.2f}}, Rgb(255, 210, 30)));
            look.captionBox = {0.12f, 0.04f, 0.76f, 0.16f};
            break;
        case MachineKind::Pump:
            look.parts.push_back(RoundRect({0.15f, 0.05f, 0.5f, 0.7f}, 0.2f, look.base));
            look.parts.push_back(Capsule({0.6f, 0.55f}, {0.92f, 0.55f}, 0.06f, look.accent));
            look.parts.push_back(Circle(0.4f, 0.82f, 0.12f, Rgb(80, 160, 230)));
            look.captionBox = {0.12f, 0.12f, 0.56f, 0.2f};
            break;
        case MachineKind::Oven:
            look.parts.push_back(RoundRect({0.04f, 0.02f, 0.92f, 0.92f}, 0.06f, look.base));
            look.parts.push_back(RoundRect({0.14f, 0.14f, 0.72f, 0.5f}, 0.05f, Rgb(40, 30, 25)));
            // A translucent glow over the dark oven window; it must follow the window or it would
            // be hidden.
            look.parts.push_back(RoundRect({0.2f, 0.2f, 0.6f, 0.2f}, 0.05f, Rgb(255, 120, 40, 0.8f)));
            for (int i = 0; i < 3; ++i)
                look.parts.push_back(Circle(0.3f + 0.2f * i, 0.78f, 0.05f, look.accent));
            look.captionBox = {0.16f, 0.42f, 0.68f, 0.2f};
            break;
        case MachineKind::Hood:
            // The duct is drawn before the hood, whose top edge at 0.62 covers the duct's lower
            // end at 0.6.
            look.parts.push_back(RoundRect({0.4f, 0.6f, 0.2f, 0.4f}, 0.0f, look.accent));
            look.parts.push_back(
                Poly({{0.3f, 0.62f}, {0.7f, 0.62f}, {0.98f, 0.1f}, {0.02f, 0.1f}}, look.base));
            look.captionBox = {0.15f, 0.14f, 0.7f, 0.24f};
            break;
    }
    // Added after the switch so the pips lie on top of the finished machine.
    AddPips(look, n, Rgb(255, 255, 255));
}

void Pan(SpriteLook& look, const Parsed& p) {
    int n = std::max(p.number, 0);
    look.family = "pan";
    look.shape = SpriteShape::Pan;
    look.base = Hsv(20 + 30.0f * n, 0.15f + 0.1f * n, 0.55f);
    look.accent = Shade(look.base, 0.5f);
    look.caption = Spaced("Pan", p.number);
    // The handle starts at 0.62, inside the rim that extends to 0.68, and comes first so the rim
    // covers its inner end.
    look.parts.push_back(Capsule({0.62f, 0.45f}, {0.98f, 0.58f}, 0.05f, Rgb(50, 35, 25)));
    look.parts.push_back(Ellipse({0.02f, 0.2f, 0.66f, 0.5f}, look.accent));
    look.parts.push_back(Ellipse({0.08f, 0.3f, 0.54f, 0.36f}, look.base));
    AddPips(look, n, Rgb(255, 255, 255));
    look.captionBox = {0.05f, 0.0f, 0.6f, 0.2f};
}

void Bag(SpriteLook& look, const Parsed& p) {
    int n = std::max(p.number, 0);
    look.family = "gasbag";
    look.shape = SpriteShape::Bag;
    look.base = Hsv(0 + 40.0f * n, 0.6f, 0.8f);
    look.accent = Shade(look.base, 0.6f);
    look.caption = Spaced("Gas", p.number);
    // The body grows with the number up to 5, from 0.5 to 0.9 high; larger numbers keep that
    // height and differ by hue and pips.
    float h = 0.5f + 0.08f * std::min(n, 5);
    look.parts.push_back(RoundRect({0.2f, 0.04f, 0.6f, h}, 0.3f, look.base));
    // The neck starts 0.02 below the body's top, so the two overlap without a gap at any height.
    look.parts.push_back(RoundRect({0.42f, 0.04f + h - 0.02f, 0.16f, 0.12f}, 0.04f, look.accent));
    AddPips(look, n, Rgb(255, 255, 255));
    look.captionBox = {0.22f, 0.12f, 0.56f, 0.22f};
}

void Product(SpriteLook& look, const Parsed& p, bool chocolate) {
    int n = std::max(p.number, 0);
    look.family = chocolate ? "chocolate" : "cookie";
    look.shape = SpriteShape::Product;
    look.caption = Spaced(chocolate ? "Choco" : "Cookie", p.number);
    if (chocolate) {
        // Higher numbers make lighter chocolate: brightness goes from 0.3 for number 0 to 0.58 for
        // number 4. The accent is derived from the base, so the squares lighten along with the
        // bar.
        look.base = Hsv(20 + 9.0f * n, 0.7f, 0.3f + 0.07f * n);
        look.accent = Shade(look.base, 1.5f);
        look.parts.push_back(RoundRect({0.1f, 0.15f, 0.8f, 0.7f}, 0.06f, look.base));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                look.parts.push_back(
                    RoundRect({0.16f + 0.23f * i, 0.22f + 0.3f * j, 0.2f, 0.26f}, 0.04f, look.accent));
    } else {
        // Cookies darken slightly as the number rises, while the chips' hue moves by 36 a number,
        // three times as fast as the dough's.
        look.base = Hsv(32 + 12.0f * n, 0.55f, 0.85f - 0.03f * n);
        look.accent = Hsv(10 + 36.0f * n, 0.8f, 0.35f + 0.05f * n);
        look.parts.push_back(Circle(0.5f, 0.5f, 0.45f, look.base));
        // Three to six chips, depending on the remainder of the number by 4.
        for (int i = 0; i < 3 + n % 4; ++i) {
            // A step of 1.7 radians, a little over a quarter turn, scatters the chips, and the
            // number shifts the starting angle. Cookie 5 has 4 chips starting at 1.5 radians.
            float a = 1.7f * i + 0.3f * n;
            look.parts.push_back(
                Circle(0.5f + 0.25f * std::cos(a), 0.52f + 0.25f * std::sin(a), 0.06f, look.accent));
        }
    }
    look.captionBox = {0.1f, 0.0f, 0.8f, 0.2f};
}

void Person(SpriteLook& look, const Parsed& p) {
    // "person" + person number + district number: the last digit is the district.
    int person = p.number >= 0 && p.digits >= 2 ? p.number / 10 : std::max(p.number, 0);
    // The split needs at least two written digits: 12 is person 1 of district 2 and 103 is person
    // 10 of district 3. A single digit such as 7 is person 7 of district 1, and a missing number
    // is person 0 of district 1.
    int district = p.number >= 0 && p.digits >= 2 ? p.number % 10 : 1;
    look.family = "person";
    look.shape = SpriteShape::Person;
    look.base = Hsv(36.0f * person + 11.0f * district, 0.6f, 0.75f);
    look.accent = Hsv(25, 0.4f, 0.45f + 0.05f * (person % 5));
    look.level = person;
    // District 1 is left out of the caption, so 12 reads "P1/2" but 11 reads just "P1".
    look.caption = "P" + std::to_string(person) + (district != 1 ? "/" + std::to_string(district) : "");
    // The body starts below the square at -0.2, so its lower part falls outside and only the
    // shoulders and chest remain, as in a bust.
    look.parts.push_back(Ellipse({0.15f, -0.2f, 0.7f, 0.75f}, look.base));
    look.parts.push_back(Circle(0.5f, 0.68f, 0.2f, Rgb(240, 200, 160)));
    // The hair follows the head so that it covers the crown; its brightness comes from the person
    // number and repeats after five.
    look.parts.push_back(Ellipse({0.3f, 0.78f, 0.4f, 0.16f}, look.accent));
    look.captionBox = {0.2f, 0.04f, 0.6f, 0.26f};
}

void Hand(SpriteLook& look, const Parsed& p) {
    look.family = "hand";
    look.shape = SpriteShape::Hand;
    look.base = Rgb(250, 215, 175);
    look.accent = Rgb(190, 140, 100);
    look.caption = "";
    (void)p;
    look.parts.push_back(RoundRect({0.25f, 0.05f, 0.5f, 0.5f}, 0.2f, look.base));
    look.parts.push_back(Capsule({0.38f, 0.45f}, {0.38f, 0.92f}, 0.08f, look.base));
    // The same rectangle as the palm again, but as an outline: the extra last number is the line
    // width. It crosses over the base of the finger.
    look.parts.push_back(RoundRect({0.25f, 0.05f, 0.5f, 0.5f}, 0.2f, look.accent, 0.03f));
}

void Lock(SpriteLook& look) {
    look.family = "lock";
    look.shape = SpriteShape::Lock;
    look.base = Rgb(230, 180, 40);
    look.accent = Rgb(120, 90, 20);
    look.caption = "";
    // The shackle is a full ring, drawn first so that the lock's body, whose top is at 0.58, hides
    // its lower part and leaves an arch.
    look.parts.push_back(Ellipse({0.28f, 0.4f, 0.44f, 0.52f}, Rgb(150, 150, 160), 0.08f));
    look.parts.push_back(RoundRect({0.16f, 0.06f, 0.68f, 0.52f}, 0.1f, look.base));
    look.parts.push_back(Circle(0.5f, 0.32f, 0.07f, look.accent));
}

void Arrow(SpriteLook& look, bool up) {
    look.family = "arrow";
    look.shape = SpriteShape::Arrow;
    // Direction and colour go together: up is green, down is red. The down arrow mirrors the up
    // arrow's shapes about the middle height.
    look.base = up ? Rgb(60, 200, 80) : Rgb(230, 70, 50);
    look.accent = Shade(look.base, 0.6f);
    look.caption = "";
    if (up) {
        look.parts.push_back(Poly({{0.5f, 0.95f}, {0.9f, 0.5f}, {0.1f, 0.5f}}, look.base));
        look.parts.push_back(RoundRect({0.35f, 0.05f, 0.3f, 0.5f}, 0.05f, look.base));
    } else {
        look.parts.push_back(Poly({{0.5f, 0.05f}, {0.9f, 0.5f}, {0.1f, 0.5f}}, look.base));
        look.parts.push_back(RoundRect({0.35f, 0.45f, 0.3f, 0.5f}, 0.05f, look.base));
    }
}

void Paper(SpriteLook& look) {
    look.family = "paper";
    look.shape = SpriteShape::Paper;
    look.base = Rgb(235, 230, 215);
    look.accent = Rgb(90, 90, 90);
    look.caption = "NEWS";
    // The paper is light, so the headline is set in a dark colour of its own.
    look.captionColor = Rgb(30, 30, 30);
    look.parts.push_back(RoundRect({0.05f, 0.05f, 0.9f, 0.9f}, 0.03f, look.base));
    // Odd lines end 0.1 sooner for a ragged edge. The top line sits at 0.56, clear of the headline
    // box that starts at 0.7.
    for (int i = 0; i < 4; ++i)
        look.parts.push_back(Capsule({0.15f, 0.2f + 0.12f * i}, {0.85f - 0.1f * (i % 2), 0.2f + 0.12f * i},
                                     0.02f, look.accent));
    look.captionBox = {0.1f, 0.7f, 0.8f, 0.22f};
}

void Sun(SpriteLook& look) {
    look.family = "sun";
    look.shape = SpriteShape::Sun;
    look.base = Rgb(255, 210, 40);
    look.accent = Rgb(255, 150, 20);
    look.caption = "";
    for (int i = 0; i < 8; ++i) {
        // An eighth of a full turn per ray. The rays start at 0.3 from the centre, just beyond the
        // disc's radius of 0.26.
        float a = 0.785398f * i;
        look.parts.push_back(Capsule({0.5f + 0.3f * std::cos(a), 0.5f + 0.3f * std::sin(a)},
                                     {0.5f + 0.46f * std::cos(a), 0.5f + 0.46f * std::sin(a)}, 0.03f,
                                     look.accent));
    }
    look.parts.push_back(Circle(0.5f, 0.5f, 0.26f, look.base));
}

void Board(SpriteLook& look, const Parsed& p, bool surf) {
    int n = std::max(p.number, 0);
    look.family = surf ? "surfboard" : "doormat";
    look.shape = SpriteShape::Board;
    // The two kinds start at opposite parts of the colour circle: surfboard 3 gets hue 279 and
    // doormat 3 gets 119.
    look.base = Hsv(33.0f * n + (surf ? 180.0f : 20.0f), surf ? 0.7f : 0.5f, surf ? 0.9f : 0.6f);
    look.accent = Hsv(33.0f * n + 60, 0.6f, 0.95f);
    look.caption = Spaced(surf ? "Surf" : "Mat", p.number);
    if (surf) {
        look.parts.push_back(Ellipse({0.3f, 0.02f, 0.4f, 0.96f}, look.base));
        look.parts.push_back(Capsule({0.5f, 0.1f}, {0.5f, 0.9f}, 0.03f, look.accent));
    } else {
        look.parts.push_back(RoundRect({0.02f, 0.15f, 0.96f, 0.7f}, 0.08f, look.base));
        // Repeats the mat's rectangle as an outline, which gives it a border.
        look.parts.push_back(RoundRect({0.02f, 0.15f, 0.96f, 0.7f}, 0.08f, look.accent, 0.06f));
    }
    look.captionBox = {0.15f, 0.35f, 0.7f, 0.3f};
}

// The back wall and floor of a district's room, one picture across the whole pan of the
// camera: wallpaper stripes, windows and floor boards in the district's colours. Opaque
// everywhere, so the room is drawn by copying it.
void RoomBackground(SpriteLook& look, const Parsed& p) {
    // Holding the district to 1 to 5 keeps the table lookup below in range: a missing number or 0
    // gives district 1, and 9 gives district 5.
    int district = std::clamp(p.number < 0 ? 1 : p.number, 1, 5);
    static constexpr std::array<float, 5> kHue{95, 30, 200, 330, 45};
    float hue = kHue[static_cast<std::size_t>(district - 1)];
    look.family = "room";
    look.shape = SpriteShape::Panel;
    look.base = Hsv(hue, 0.28f, 0.42f);
    look.accent = Hsv(hue + 20, 0.35f, 0.3f);
    look.caption = "";
    const float floorTop = 0.26f;
    // This full-size square without rounded corners is what keeps the picture opaque; the
    // translucent stripes and board lines only blend over it.
    look.parts.push_back(RoundRect({0, 0, 1, 1}, 0, look.base));
    for (int i = 0; i < 36; ++i)
        look.parts.push_back(RoundRect({(i + 0.35f) / 36.0f, floorTop, 0.006f, 1 - floorTop}, 0,
                                       WithAlpha(Shade(look.base, 1.25f), 0.35f)));
    // The same window at three places along the wall: glass, then a frame outline, then a centre
    // bar. The bar is 0.004 wide and starts at x + 0.048, so its middle falls on the window's
    // middle at x + 0.05.
    for (float x : {0.12f, 0.45f, 0.78f}) {
        look.parts.push_back(RoundRect({x, 0.5f, 0.1f, 0.32f}, 0, Hsv(205, 0.35f, 0.85f)));
        look.parts.push_back(RoundRect({x, 0.5f, 0.1f, 0.32f}, 0, Rgb(240, 235, 220), 0.012f));
        look.parts.push_back(RoundRect({x + 0.048f, 0.5f, 0.004f, 0.32f}, 0, Rgb(240, 235, 220)));
    }
    look.parts.push_back(RoundRect({0, 0, 1, floorTop}, 0, Hsv(hue + 25, 0.4f, 0.36f)));
    // Board lines at a quarter, half and three quarters of the floor's height, at 0.065, 0.13 and
    // 0.195.
    for (int i = 1; i < 4; ++i)
        look.parts.push_back(RoundRect({0, floorTop * i / 4.0f, 1, 0.006f}, 0, WithAlpha(look.accent, 0.8f)));
    // The skirting spans 0.24 to 0.275 and comes last to cover the seam between floor and wall at
    // 0.26.
    look.parts.push_back(RoundRect({0, floorTop - 0.02f, 1, 0.035f}, 0, Shade(look.accent, 0.7f)));
}

// Banknotes: green paper with a frame, a seal in the middle and corner marks, one on
// another.
void Money(SpriteLook& look) {
    look.family = "money";
    look.shape = SpriteShape::Icon;
    look.base = Rgb(95, 175, 95);
    look.accent = Rgb(35, 105, 50);
    // The note behind is darker and shifted up and to the right; drawn first, it shows only along
    // the edges of the front note.
    look.parts.push_back(RoundRect({0.1f, 0.3f, 0.88f, 0.5f}, 0.05f, Shade(look.base, 0.7f)));
    look.parts.push_back(RoundRect({0.02f, 0.2f, 0.88f, 0.5f}, 0.05f, look.base));
    look.parts.push_back(RoundRect({0.02f, 0.2f, 0.88f, 0.5f}, 0.05f, look.accent, 0.03f));
    look.parts.push_back(Circle(0.46f, 0.45f, 0.15f, Rgb(205, 235, 195)));
    look.parts.push_back(Circle(0.46f, 0.45f, 0.15f, look.accent, 0.03f));
    look.parts.push_back(Circle(0.14f, 0.45f, 0.045f, look.accent));
    look.parts.push_back(Circle(0.78f, 0.45f, 0.045f, look.accent));
}

// The player's level: a dark star on a gold round badge (the level's number reads
// over it in white).
void LevelStar(SpriteLook& look) {
    look.family = "level";
    look.shape = SpriteShape::Icon;
    look.base = Rgb(40, 50, 110);
    look.accent = Rgb(250, 200, 40);
    look.parts.push_back(Circle(0.5f, 0.5f, 0.49f, look.accent));
    // A darker rim on the same circle, with 0.04 as its line width.
    look.parts.push_back(Circle(0.5f, 0.5f, 0.49f, Shade(look.accent, 0.6f), 0.04f));
    // Point i of the star's outline: even ones outside, odd ones inside.
    auto at = [](int i) {
        // Starts at a quarter turn, so point 0 is straight up, and goes on counterclockwise by a
        // tenth of a turn.
        const float a = 1.5707963f + 6.2831853f * static_cast<float>(i) / 10.0f;
        const float r = i % 2 == 0 ? 0.4f : 0.17f;
        return Vec2{0.5f + r * std::cos(a), 0.48f + r * std::sin(a)};
    };
    std::vector<Vec2> middle;
    // The star is built from five triangular points and a pentagon in the middle, so that each
    // polygon is convex although the outline is not. The loop collects the inner corners for the
    // pentagon as it goes.
    for (int i = 0; i < 5; ++i) {
        middle.push_back(at(2 * i + 1));
        // A point joins its tip to the inner corners on both sides. Adding 9 modulo 10 steps back
        // by one without going negative: tip 0 uses points 9, 0 and 1, and tip 6 uses 5, 6 and 7.
        look.parts.push_back(Poly({at((2 * i + 9) % 10), at(2 * i), at(2 * i + 1)}, look.base));
    }
    look.parts.push_back(Poly(middle, look.base));
}

// The strongbox: a steel box with its door, a round dial, a handle and two feet.
void Strongbox(SpriteLook& look) {
    look.family = "safe";
    look.shape = SpriteShape::Icon;
    look.base = Rgb(125, 130, 140);
    look.accent = Rgb(60, 62, 72);
    // The feet reach up to 0.1 and the box starts at 0.08, so the box drawn after them covers
    // their tops.
    look.parts.push_back(RoundRect({0.14f, 0.02f, 0.14f, 0.08f}, 0.02f, look.accent));
    look.parts.push_back(RoundRect({0.72f, 0.02f, 0.14f, 0.08f}, 0.02f, look.accent));
    look.parts.push_back(RoundRect({0.06f, 0.08f, 0.88f, 0.84f}, 0.08f, look.base));
    look.parts.push_back(RoundRect({0.06f, 0.08f, 0.88f, 0.84f}, 0.08f, look.accent, 0.03f));
    look.parts.push_back(RoundRect({0.15f, 0.17f, 0.7f, 0.66f}, 0.05f, Shade(look.base, 1.2f)));
    look.parts.push_back(Circle(0.45f, 0.5f, 0.17f, look.accent));
    look.parts.push_back(Circle(0.45f, 0.5f, 0.1f, Rgb(210, 210, 215)));
    // The dial's pointer runs from the centre to 0.62, just past the light disc's edge at 0.6, so
    // it ends on the dark ring.
    look.parts.push_back(Capsule({0.45f, 0.5f}, {0.45f, 0.62f}, 0.025f, look.accent));
    look.parts.push_back(RoundRect({0.72f, 0.38f, 0.06f, 0.24f}, 0.03f, look.accent));
}

// A mobile phone: a dark body, a lit screen, the speaker slot and the home button.
void Handset(SpriteLook& look) {
    look.family = "phone";
    look.shape = SpriteShape::Icon;
    look.base = Rgb(40, 42, 52);
    look.accent = Rgb(120, 190, 240);
    look.parts.push_back(RoundRect({0.26f, 0.02f, 0.48f, 0.96f}, 0.1f, look.base));
    look.parts.push_back(RoundRect({0.31f, 0.17f, 0.38f, 0.68f}, 0.03f, look.accent));
    // The speaker slot is near the top, at 0.91, and the round button near the bottom, on either
    // side of the screen that spans 0.17 to 0.85.
    look.parts.push_back(Capsule({0.44f, 0.91f}, {0.56f, 0.91f}, 0.012f, Rgb(150, 150, 160)));
    look.parts.push_back(Circle(0.5f, 0.09f, 0.04f, Rgb(150, 150, 160)));
}

// Buttons the game names, by name, with the face colour that shows their state.
bool KnownButton(SpriteLook& look, const Parsed& p) {
    const std::string& n = p.stem;
    // The comma runs Button first and then returns true. This name is compared in full, the ones
    // below by their stem, and both comparisons are case-sensitive.
    if (p.full == "ButtonGrey") return Button(look, Rgb(140, 140, 140), ""), true;
    if (n == "ButtonYellow") return Button(look, Rgb(250, 205, 40), ""), true;
    if (n == "Sound_on") return Button(look, Rgb(70, 190, 90), "Sound"), true;
    if (n == "Sound_off") return Button(look, Rgb(190, 70, 60), "Muted"), true;
    if (n == "GoToDoorBtn") return Button(look, Rgb(150, 100, 60), "Door"), true;
    if (n == "GoToDoorKnockingBtn") return Button(look, Rgb(255, 140, 30), "Knock!"), true;
    if (EndsWith(n, "BtnActive") || EndsWith(n, "BtnInactive")) {
        // The two endings cannot be confused: "BtnInactive" has a lower-case "active" and so does
        // not end with "BtnActive".
        bool active = EndsWith(n, "BtnActive");
        bool people = StartsWith(n, "people");
        Color face = people ? Rgb(70, 150, 230) : Rgb(170, 90, 210);
        // The inactive state keeps the hue and dims it to 0.45. A stem that does not start with
        // "people" becomes the Business button.
        Button(look, active ? face : Shade(face, 0.45f), people ? "People" : "Business");
        return true;
    }
    if (n == "CookieUI") return Button(look, Rgb(220, 160, 80), "Recipes"), true;
    return false;
}

// The game's names, in the order they are told apart; false for a name of none.
bool GameFamilies(const SpriteName& p, SpriteLook& look) {
    const std::string& l = p.lower;
    const std::string& s = p.stem;
    // The branch is empty because KnownButton has already filled the look when it returns true; on
    // false it leaves the look untouched for the tests below.
    if (KnownButton(look, p)) {
    } else if (l == "roombackground") {
        RoomBackground(look, p);
    } else if (s == "PotPlace" || l == "potplace") {
        look.family = "potplace";
        look.shape = SpriteShape::PotPlace;
        look.base = Rgb(200, 200, 200, 0.8f);
        look.accent = Rgb(200, 200, 200, 0.5f);
        look.caption = "";
        look.parts.push_back(RoundRect({0.05f, 0.05f, 0.9f, 0.9f}, 0.15f, Rgb(0, 0, 0, 0.25f)));
        look.parts.push_back(RoundRect({0.05f, 0.05f, 0.9f, 0.9f}, 0.15f, look.base, 0.04f));
        look.parts.push_back(Capsule({0.5f, 0.3f}, {0.5f, 0.7f}, 0.05f, look.base));
        look.parts.push_back(Capsule({0.3f, 0.5f}, {0.7f, 0.5f}, 0.05f, look.base));
    } else if (StartsWith(l, "pot") && (l == "potplastic" || l == "potceramic" || l == "potsmart" ||
                                        l == "potair" || l == "potultra")) {
        static constexpr std::array<std::string_view, 5> kTypes{"potplastic", "potceramic", "potsmart",
                                                                "potair", "potultra"};
        // The condition above admits only names from this list, so the search always hits and type
        // is 0 to 4, as Pot's tables require. A new pot name has to be added in both places.
        int type = static_cast<int>(std::find(kTypes.begin(), kTypes.end(), l) - kTypes.begin());
        Pot(look, p, type);
    } else if (StartsWith(l, "lamplight")) {
        // Drops the nine letters of "lamplight", so "lamplightblue" passes "blue". The temporary
        // string lives until the call returns, long enough for the view Light takes.
        Light(look, l.substr(9));
    } else if (l == "lamp" || l == "itemlamp") {
        Lamp(look, p);
    } else if (l == "ventilator" || l == "ventilation") {
        Fan(look, p);
    } else if (l == "fanblades") {
        FanBlades(look, p);
    } else if (l == "conditioner" || l == "airconditioner" || l == "cond") {
        Machine(look, p, MachineKind::Conditioner, "Cond");
    } else if (l == "electricshield" || l == "electshield" || l == "switchboard") {
        Machine(look, p, MachineKind::Shield, "Shield");
    } else if (StartsWith(l, "pompe") || l == "pomp" || StartsWith(l, "waterpomp")) {
        Machine(look, p, MachineKind::Pump, "Pump");
    } else if (l == "oven") {
        Machine(look, p, MachineKind::Oven, "Oven");
    } else if (l == "exhausthood" || l == "exhood") {
        Machine(look, p, MachineKind::Hood, "Hood");
    } else if (l == "pan") {
        Pan(look, p);
    } else if (l == "gasbag") {
        Bag(look, p);
    } else if (l == "cookie") {
        Product(look, p, false);
    } else if (l == "chocolate") {
        Product(look, p, true);
    } else if (l == "person") {
        Person(look, p);
    } else if (StartsWith(l, "hand")) {
        // Matches any name that begins with "hand", so a new name with that start needs its own
        // test earlier in the chain.
        Hand(look, p);
    } else if (l == "locksprite" || l == "lock") {
        Lock(look);
    } else if (l == "positiveicon" || l == "negativeicon") {
        Arrow(look, l == "positiveicon");
    } else if (StartsWith(l, "newspap")) {
        Paper(look);
    } else if (l == "sun") {
        Sun(look);
    } else if (l == "surfboard" || l == "doormat") {
        Board(look, p, l == "surfboard");
    } else if (const Strain* strain = FindStrain(l)) {
        // The number becomes the growth stage, and the stem is passed in its original case for the
        // caption.
        Plant(look, *strain, p.number, s);
    } else if (l == "iconseed" || l == "seeds" || l == "seed" || l == "seedbag") {
        // Seeds 1 to 10 take the hue of the strain at that place in the table, so seeds 1 match
        // sourdiesel at 95 and seeds 10 girlscoutcookies at 30. The range test also guards the
        // array index; other numbers get a computed hue, 129 for 0.
        float hue =
            p.number >= 1 && p.number <= 10 ? kStrains[p.number - 1].hue : 100.0f + 29.0f * (p.number + 1);
        Icon(look, p, Glyph::Seed, Hsv(hue, 0.7f, 0.85f), Spaced("Seeds", p.number));
    } else if (l == "water") {
        Icon(look, p, Glyph::Water, Rgb(60, 150, 240), "Water");
    } else if (l == "waterbottlesmall" || l == "waterbottle" || l == "bottles") {
        Icon(look, p, Glyph::Fertiliser, Rgb(60, 150, 240), "Water");
    } else if (StartsWith(l, "fertilizer") || l == "power" || l == "powerbag" || StartsWith(l, "boost")) {
        int n = std::max(p.number, 0);
        // Names equal to "power" or starting with "boost" get the bolt, while "powerbag" and the
        // fertilizers get the bottle. Their hue moves by 37 a number from 90.
        Icon(look, p, l == "power" || StartsWith(l, "boost") ? Glyph::Power : Glyph::Fertiliser,
             Hsv(90 + 37.0f * n, 0.75f, 0.85f), Spaced(l == "power" ? "Power" : "Fert", p.number));
    } else if (l == "licenseicon" || l == "license" || l == "licenses") {
        Icon(look, p, Glyph::Licence, Rgb(240, 200, 80), "License");
    } else if (l == "upgradebox" || l == "upgradetool") {
        Icon(look, p, Glyph::Box, Rgb(170, 120, 60), "Upgrade");
    } else if (l == "flouricon" || l == "flour") {
        Icon(look, p, Glyph::Flour, Rgb(245, 240, 225), "Flour");
    } else if (l == "butter") {
        Icon(look, p, Glyph::Butter, Rgb(250, 225, 110), "Butter");
    } else if (l == "cocaobeans" || l == "cocoa") {
        Icon(look, p, Glyph::Flour, Rgb(120, 70, 40), "Cocoa");
    } else if (l == "cash" || l == "cashicon" || l == "dollaricon" || l == "money") {
        Money(look);
    } else if (l == "levelicon" || l == "level") {
        LevelStar(look);
    } else if (l == "safeicon" || l == "safe") {
        Strongbox(look);
    } else if (l == "phone") {
        Handset(look);
    } else if (Has(l, "leaf") || Has(l, "weedicon") || Has(l, "progressicon")) {
        // These tests look anywhere inside the name and therefore come last, so a more exact match
        // above takes precedence.
        Leaf(look, p);
    } else {
        // The look has not been changed at this point, so the caller gets it back as it was passed
        // in.
        return false;
    }
    return true;
}

}  // namespace

// Only the function is handed over here; no sprite is drawn until the library calls it with a
// parsed name.
void RegisterGameSprites() {
    engine::RegisterSpriteFamily(GameFamilies);
}
