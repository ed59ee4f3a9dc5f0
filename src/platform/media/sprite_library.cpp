#include "platform/media/sprite_library.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>

namespace engine {
namespace {

using Kind = SpritePart::Kind;

Color Hsv(float h, float s, float v, float a = 1) {
    h = std::fmod(h, 360.0f);
    if (h < 0) h += 360;
    float c = v * s, x = c * (1 - std::fabs(std::fmod(h / 60.0f, 2.0f) - 1)), m = v - c;
    float r = 0, g = 0, b = 0;
    if (h < 60)
        r = c, g = x;
    else if (h < 120)
        r = x, g = c;
    else if (h < 180)
        g = c, b = x;
    else if (h < 240)
        g = x, b = c;
    else if (h < 300)
        r = x, b = c;
    else
        r = c, b = x;
    return {r + m, g + m, b + m, a};
}

Color Rgb(int r, int g, int b, float a = 1) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
Color Shade(Color c, float k) {
    return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a};
}
Color Mix(Color x, Color y, float t) {
    return Color::Lerp(x, y, t);
}
Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}
Color Desaturate(Color c) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    Color g{l, l, l, c.a};
    return Shade(Mix(c, g, 0.88f), 0.8f);
}

// The parts of a name: "PotPlastic2" -> stem "PotPlastic", number 2; "IconSeed3Grey" ->
// stem "IconSeed", number 3, grey.
struct Parsed {
    std::string full;
    std::string stem;
    std::string lower;  // stem, lower case, without blanks and underscores
    int number = -1;
    int digits = 0;  // how many digits the number had
    bool grey = false;
};

bool EndsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
bool Has(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

Parsed Parse(std::string_view name) {
    Parsed p;
    p.full = std::string(name);
    std::string_view s = name;
    for (std::string_view g : {"_Grey", " Grey", "Grey", "_grey", "grey"})
        if (s.size() > g.size() && EndsWith(s, g)) {
            s.remove_suffix(g.size());
            p.grey = true;
            break;
        }
    std::size_t end = s.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(s[end - 1]))) --end;
    if (end < s.size() && s.size() - end <= 6) {
        p.digits = static_cast<int>(s.size() - end);
        p.number = std::stoi(std::string(s.substr(end)));
        s = s.substr(0, end);
    }
    while (!s.empty() && (s.back() == '_' || s.back() == ' ')) s.remove_suffix(1);
    p.stem = std::string(s);
    for (char c : s)
        if (c != ' ' && c != '_')
            p.lower.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    return p;
}

// ---- part helpers -----------------------------------------------------------

SpritePart RoundRect(Rect r, float radius, Color c, float outline = 0) {
    SpritePart p;
    p.kind = Kind::RoundRect;
    p.box = r;
    p.radius = radius;
    p.outline = outline;
    p.color = c;
    return p;
}
SpritePart Ellipse(Rect r, Color c, float outline = 0) {
    SpritePart p;
    p.kind = Kind::Ellipse;
    p.box = r;
    p.outline = outline;
    p.color = c;
    return p;
}
SpritePart Circle(float cx, float cy, float rad, Color c, float outline = 0) {
    return Ellipse({cx - rad, cy - rad, 2 * rad, 2 * rad}, c, outline);
}
SpritePart Poly(std::vector<Vec2> pts, Color c) {
    SpritePart p;
    p.kind = Kind::Polygon;
    p.points = std::move(pts);
    p.color = c;
    return p;
}
SpritePart Capsule(Vec2 a, Vec2 b, float halfWidth, Color c) {
    SpritePart p;
    p.kind = Kind::Capsule;
    p.points = {a, b};
    p.radius = halfWidth;
    p.color = c;
    return p;
}

// Small dots along the top that count a model or level, so that neighbouring levels
// differ at a glance.
void AddPips(SpriteLook& look, int count, Color c) {
    count = std::clamp(count, 0, 8);
    for (int i = 0; i < count; ++i) look.parts.push_back(Circle(0.1f + 0.1f * i, 0.93f, 0.035f, c));
}

std::string Spaced(std::string_view word, int number) {
    std::string s(word);
    if (number >= 0) s += " " + std::to_string(number);
    return s;
}

// A short caption from any name: camel-case words, at most `limit` characters.
std::string ShortCaption(std::string_view name, std::size_t limit = 12) {
    std::string out;
    for (std::size_t i = 0; i < name.size() && out.size() < limit; ++i) {
        char c = name[i];
        if (c == '_') c = ' ';
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
            std::islower(static_cast<unsigned char>(name[i - 1])) && out.size() + 1 < limit)
            out.push_back(' ');
        out.push_back(c);
    }
    if (out.size() < name.size() && name.size() > limit) out += ".";
    return out;
}

// The stem's caption with the name's number, which must stay readable.
std::string Caption(const Parsed& p) {
    if (p.number < 0) return ShortCaption(p.full);
    return ShortCaption(p.stem, 14) + " " + std::to_string(p.number);
}

// ---- the game's strains -----------------------------------------------------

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
    static constexpr std::array<float, 5> kHue{140, 18, 220, 190, 280};
    int district = p.number < 0 ? 1 : p.number;
    bool second = district % 2 == 0;
    look.family = "pot";
    look.shape = SpriteShape::Pot;
    look.base = Hsv(kHue[type] + (second ? 25.0f : 0.0f) + 8.0f * (district / 3), second ? 0.45f : 0.65f,
                    second ? 0.6f : 0.8f);
    look.accent = Shade(look.base, 0.65f);
    look.caption = std::string(second ? kD2[type] : kD1[type]);
    if (district > 2) look.caption += " " + std::to_string(district);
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
    int n = std::max(p.number, 0);
    look.family = "lamp";
    look.shape = SpriteShape::Lamp;
    look.base = Hsv(200 + 32.0f * n, 0.25f, 0.75f);
    look.accent = Hsv(50 + 45.0f * n, 0.7f, 1.0f);
    look.caption = Spaced("Lamp", p.number);
    look.parts.push_back(Capsule({0.5f, 1.0f}, {0.5f, 0.7f}, 0.025f, Rgb(40, 40, 40)));
    look.parts.push_back(Poly({{0.3f, 0.72f}, {0.7f, 0.72f}, {0.95f, 0.38f}, {0.05f, 0.38f}}, look.base));
    look.parts.push_back(Ellipse({0.2f, 0.22f, 0.6f, 0.26f}, look.accent));
    AddPips(look, n, Rgb(255, 255, 255));
    look.captionBox = {0.1f, 0.0f, 0.8f, 0.22f};
}

void Light(SpriteLook& look, std::string_view colourWord) {
    static const std::map<std::string_view, Color> kColours{{"yellow", Rgb(255, 230, 90)},
                                                            {"green", Rgb(110, 255, 120)},
                                                            {"blue", Rgb(110, 170, 255)},
                                                            {"white", Rgb(245, 245, 255)},
                                                            {"red", Rgb(255, 90, 110)}};
    auto it = kColours.find(colourWord);
    look.family = "light";
    look.shape = SpriteShape::Light;
    look.base = it != kColours.end() ? it->second : Rgb(255, 240, 180);
    look.accent = WithAlpha(look.base, 0.25f);
    look.caption = "";
    look.parts.push_back(Poly({{0.35f, 1.0f}, {0.65f, 1.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}}, look.accent));
    look.parts.push_back(
        Poly({{0.42f, 1.0f}, {0.58f, 1.0f}, {0.8f, 0.0f}, {0.2f, 0.0f}}, WithAlpha(look.base, 0.3f)));
}

void Plant(SpriteLook& look, const Strain& s, int stage, std::string_view stem) {
    stage = std::clamp(stage < 0 ? 4 : stage, 1, 4);
    look.family = "plant";
    look.shape = SpriteShape::Plant;
    look.base = Hsv(110, 0.7f, 0.55f + 0.08f * stage);
    look.accent = Hsv(s.hue, 0.75f, 0.95f);
    look.level = stage;
    look.caption = Spaced(stem, stage);
    float top = 0.3f + 0.17f * stage;
    look.parts.push_back(Capsule({0.5f, 0.05f}, {0.5f, top}, 0.03f, Shade(look.base, 0.7f)));
    for (int i = 0; i < stage * 2; ++i) {
        float y = 0.15f + (top - 0.15f) * (i / 2 + 1) / (stage + 1);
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
    look.base = Hsv(115 + 6.0f * std::max(p.number, 0), 0.75f, 0.75f);
    look.accent = Shade(look.base, 0.6f);
    look.caption = "";
    look.parts.push_back(Poly({{0.5f, 0.98f}, {0.85f, 0.5f}, {0.5f, 0.04f}, {0.15f, 0.5f}}, look.base));
    look.parts.push_back(Capsule({0.5f, 0.08f}, {0.5f, 0.9f}, 0.025f, look.accent));
}

void Button(SpriteLook& look, const Parsed& p, Color face, std::string caption) {
    look.family = "button";
    look.shape = SpriteShape::Button;
    look.base = face;
    look.accent = Shade(face, 0.6f);
    look.caption = std::move(caption);
    look.captionColor =
        (0.3f * face.r + 0.59f * face.g + 0.11f * face.b) > 0.62f ? Rgb(30, 30, 30) : Rgb(255, 255, 255);
    look.parts.push_back(RoundRect({0.0f, 0.0f, 1.0f, 0.92f}, 0.25f, look.accent));
    look.parts.push_back(RoundRect({0.0f, 0.08f, 1.0f, 0.92f}, 0.25f, face));
    look.parts.push_back(RoundRect({0.08f, 0.6f, 0.84f, 0.28f}, 0.14f, WithAlpha(Shade(face, 1.35f), 0.6f)));
    (void)p;
    look.captionBox = {0.06f, 0.18f, 0.88f, 0.64f};
}

void Bar(SpriteLook& look, const Parsed& p) {
    bool police = Has(p.lower, "police") || Has(p.lower, "cop");
    look.family = "bar";
    look.shape = SpriteShape::Bar;
    look.base = police ? Rgb(230, 60, 50) : Hsv(static_cast<float>(NameHash(p.stem) % 360), 0.65f, 0.85f);
    look.accent = Rgb(30, 30, 36);
    look.caption = "";
    look.parts.push_back(RoundRect({0.0f, 0.0f, 1.0f, 1.0f}, 0.5f, look.accent));
    look.parts.push_back(RoundRect({0.03f, 0.15f, 0.94f, 0.7f}, 0.5f, look.base));
    look.parts.push_back(
        RoundRect({0.06f, 0.55f, 0.88f, 0.2f}, 0.5f, WithAlpha(Shade(look.base, 1.4f), 0.6f)));
}

void Panel(SpriteLook& look, const Parsed& p) {
    bool dark = Has(p.lower, "dark") || Has(p.lower, "black");
    look.family = "panel";
    look.shape = SpriteShape::Panel;
    float hue = static_cast<float>(NameHash(p.stem) % 360);
    look.base = dark ? Rgb(0, 0, 0, 0.6f) : Hsv(hue, 0.25f, 0.3f, 0.95f);
    look.accent = dark ? Rgb(0, 0, 0, 0.6f) : Hsv(hue, 0.45f, 0.75f);
    look.caption = "";
    look.parts.push_back(RoundRect({0, 0, 1, 1}, 0.06f, look.base));
    if (!dark) look.parts.push_back(RoundRect({0, 0, 1, 1}, 0.06f, look.accent, 0.02f));
}

enum class Glyph { Seed, Water, Fertiliser, Licence, Box, Flour, Butter, Power, Star };

void Icon(SpriteLook& look, const Parsed& p, Glyph glyph, Color c, std::string caption) {
    look.family = "icon";
    look.shape = SpriteShape::Icon;
    look.base = c;
    look.accent = Shade(c, 0.55f);
    look.caption = std::move(caption);
    look.parts.push_back(Circle(0.5f, 0.5f, 0.49f, Hsv(0, 0, 0.95f, 0.9f)));
    look.parts.push_back(Circle(0.5f, 0.5f, 0.49f, look.accent, 0.05f));
    switch (glyph) {
        case Glyph::Seed:
            look.parts.push_back(RoundRect({0.28f, 0.2f, 0.44f, 0.55f}, 0.12f, c));
            look.parts.push_back(Ellipse({0.4f, 0.38f, 0.2f, 0.12f}, Rgb(120, 80, 40)));
            look.parts.push_back(Ellipse({0.4f, 0.52f, 0.2f, 0.12f}, Rgb(120, 80, 40)));
            break;
        case Glyph::Water:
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
            look.parts.push_back(
                Poly({{0.16f, 0.3f}, {0.7f, 0.3f}, {0.84f, 0.5f}, {0.3f, 0.5f}}, Shade(c, 1.15f)));
            look.parts.push_back(RoundRect({0.16f, 0.2f, 0.54f, 0.12f}, 0.0f, look.accent));
            break;
        case Glyph::Power:
            look.parts.push_back(Poly({{0.55f, 0.88f}, {0.3f, 0.45f}, {0.5f, 0.45f}}, c));
            look.parts.push_back(Poly({{0.5f, 0.55f}, {0.7f, 0.55f}, {0.45f, 0.12f}}, c));
            break;
        case Glyph::Star:
            look.parts.push_back(Poly({{0.5f, 0.86f}, {0.82f, 0.5f}, {0.5f, 0.14f}, {0.18f, 0.5f}}, c));
            break;
    }
    (void)p;
    look.captionBox = {0.1f, 0.0f, 0.8f, 0.22f};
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
    int blades = 3 + n % 3;
    for (int i = 0; i < blades; ++i) {
        float a = 6.2831853f * i / blades;
        look.parts.push_back(Capsule({0.5f, 0.52f}, {0.5f + 0.3f * std::cos(a), 0.52f + 0.3f * std::sin(a)},
                                     0.07f, look.base));
    }
    look.parts.push_back(Circle(0.5f, 0.52f, 0.07f, Rgb(200, 200, 200)));
    AddPips(look, n, Rgb(255, 255, 255));
    look.captionBox = {0.1f, 0.0f, 0.8f, 0.16f};
}

enum class MachineKind { Conditioner, Shield, Pump, Oven, Hood };

void Machine(SpriteLook& look, const Parsed& p, MachineKind kind, std::string_view word) {
    int n = std::max(p.number, 0);
    static constexpr std::array<float, 5> kHue{190, 50, 205, 10, 30};
    look.family = std::string(word);
    look.shape = SpriteShape::Machine;
    look.base = Hsv(kHue[static_cast<int>(kind)] + 14.0f * n, 0.2f + 0.1f * (n % 4), 0.85f - 0.05f * (n % 3));
    look.accent = Shade(look.base, 0.5f);
    look.caption = Spaced(word, p.number);
    switch (kind) {
        case MachineKind::Conditioner:
            look.parts.push_back(RoundRect({0.02f, 0.2f, 0.96f, 0.6f}, 0.12f, look.base));
            for (int i = 0; i < 4; ++i)
                look.parts.push_back(
                    Capsule({0.12f, 0.32f + 0.06f * i}, {0.88f, 0.32f + 0.06f * i}, 0.012f, look.accent));
            look.captionBox = {0.1f, 0.56f, 0.8f, 0.2f};
            break;
        case MachineKind::Shield:
            look.parts.push_back(RoundRect({0.1f, 0.04f, 0.8f, 0.92f}, 0.08f, look.base));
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
            look.parts.push_back(RoundRect({0.2f, 0.2f, 0.6f, 0.2f}, 0.05f, Rgb(255, 120, 40, 0.8f)));
            for (int i = 0; i < 3; ++i)
                look.parts.push_back(Circle(0.3f + 0.2f * i, 0.78f, 0.05f, look.accent));
            look.captionBox = {0.16f, 0.42f, 0.68f, 0.2f};
            break;
        case MachineKind::Hood:
            look.parts.push_back(RoundRect({0.4f, 0.6f, 0.2f, 0.4f}, 0.0f, look.accent));
            look.parts.push_back(
                Poly({{0.3f, 0.62f}, {0.7f, 0.62f}, {0.98f, 0.1f}, {0.02f, 0.1f}}, look.base));
            look.captionBox = {0.15f, 0.14f, 0.7f, 0.24f};
            break;
    }
    AddPips(look, n, Rgb(255, 255, 255));
}

void Pan(SpriteLook& look, const Parsed& p) {
    int n = std::max(p.number, 0);
    look.family = "pan";
    look.shape = SpriteShape::Pan;
    look.base = Hsv(20 + 30.0f * n, 0.15f + 0.1f * n, 0.55f);
    look.accent = Shade(look.base, 0.5f);
    look.caption = Spaced("Pan", p.number);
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
    float h = 0.5f + 0.08f * std::min(n, 5);
    look.parts.push_back(RoundRect({0.2f, 0.04f, 0.6f, h}, 0.3f, look.base));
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
        look.base = Hsv(20 + 9.0f * n, 0.7f, 0.3f + 0.07f * n);
        look.accent = Shade(look.base, 1.5f);
        look.parts.push_back(RoundRect({0.1f, 0.15f, 0.8f, 0.7f}, 0.06f, look.base));
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 2; ++j)
                look.parts.push_back(
                    RoundRect({0.16f + 0.23f * i, 0.22f + 0.3f * j, 0.2f, 0.26f}, 0.04f, look.accent));
    } else {
        look.base = Hsv(32 + 12.0f * n, 0.55f, 0.85f - 0.03f * n);
        look.accent = Hsv(10 + 36.0f * n, 0.8f, 0.35f + 0.05f * n);
        look.parts.push_back(Circle(0.5f, 0.5f, 0.45f, look.base));
        for (int i = 0; i < 3 + n % 4; ++i) {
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
    int district = p.number >= 0 && p.digits >= 2 ? p.number % 10 : 1;
    look.family = "person";
    look.shape = SpriteShape::Person;
    look.base = Hsv(36.0f * person + 11.0f * district, 0.6f, 0.75f);
    look.accent = Hsv(25, 0.4f, 0.45f + 0.05f * (person % 5));
    look.level = person;
    look.caption = "P" + std::to_string(person) + (district != 1 ? "/" + std::to_string(district) : "");
    look.parts.push_back(Ellipse({0.15f, -0.2f, 0.7f, 0.75f}, look.base));
    look.parts.push_back(Circle(0.5f, 0.68f, 0.2f, Rgb(240, 200, 160)));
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
    look.parts.push_back(RoundRect({0.25f, 0.05f, 0.5f, 0.5f}, 0.2f, look.accent, 0.03f));
}

void Lock(SpriteLook& look) {
    look.family = "lock";
    look.shape = SpriteShape::Lock;
    look.base = Rgb(230, 180, 40);
    look.accent = Rgb(120, 90, 20);
    look.caption = "";
    look.parts.push_back(Ellipse({0.28f, 0.4f, 0.44f, 0.52f}, Rgb(150, 150, 160), 0.08f));
    look.parts.push_back(RoundRect({0.16f, 0.06f, 0.68f, 0.52f}, 0.1f, look.base));
    look.parts.push_back(Circle(0.5f, 0.32f, 0.07f, look.accent));
}

void Arrow(SpriteLook& look, bool up) {
    look.family = "arrow";
    look.shape = SpriteShape::Arrow;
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
    look.captionColor = Rgb(30, 30, 30);
    look.parts.push_back(RoundRect({0.05f, 0.05f, 0.9f, 0.9f}, 0.03f, look.base));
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
    look.base = Hsv(33.0f * n + (surf ? 180.0f : 20.0f), surf ? 0.7f : 0.5f, surf ? 0.9f : 0.6f);
    look.accent = Hsv(33.0f * n + 60, 0.6f, 0.95f);
    look.caption = Spaced(surf ? "Surf" : "Mat", p.number);
    if (surf) {
        look.parts.push_back(Ellipse({0.3f, 0.02f, 0.4f, 0.96f}, look.base));
        look.parts.push_back(Capsule({0.5f, 0.1f}, {0.5f, 0.9f}, 0.03f, look.accent));
    } else {
        look.parts.push_back(RoundRect({0.02f, 0.15f, 0.96f, 0.7f}, 0.08f, look.base));
        look.parts.push_back(RoundRect({0.02f, 0.15f, 0.96f, 0.7f}, 0.08f, look.accent, 0.06f));
    }
    look.captionBox = {0.15f, 0.35f, 0.7f, 0.3f};
}

void Generic(SpriteLook& look, const Parsed& p) {
    // Names that differ only in their number ("DistrictCard1", "DistrictCard2") share a
    // picture and differ in colour, level marks and caption.
    std::uint32_t h = NameHash(p.stem);
    int n = std::max(p.number, 0);
    float hue = static_cast<float>(h % 360) + 47.0f * n;
    look.family = "generic";
    look.base = Hsv(hue, 0.55f, 0.8f);
    look.accent = Hsv(hue + 150, 0.6f, 0.95f);
    look.caption = Caption(p);
    look.captionBox = {0.05f, 0.05f, 0.9f, 0.3f};
    switch ((h >> 9) % 3) {
        case 0:
            look.shape = SpriteShape::Tile;
            look.parts.push_back(RoundRect({0, 0, 1, 1}, 0.18f, look.base));
            look.parts.push_back(
                Poly({{0.5f, 0.9f}, {0.75f, 0.6f}, {0.5f, 0.36f}, {0.25f, 0.6f}}, look.accent));
            break;
        case 1:
            look.shape = SpriteShape::Circle;
            look.parts.push_back(Circle(0.5f, 0.5f, 0.49f, look.base));
            look.parts.push_back(Circle(0.5f, 0.62f, 0.16f, look.accent));
            break;
        default:
            look.shape = SpriteShape::Tile;
            look.parts.push_back(RoundRect({0, 0, 1, 1}, 0.06f, look.base));
            look.parts.push_back(RoundRect({0.1f, 0.45f, 0.8f, 0.12f}, 0.06f, look.accent));
            look.parts.push_back(RoundRect({0.1f, 0.68f, 0.8f, 0.12f}, 0.06f, look.accent));
            break;
    }
    float corner = look.shape == SpriteShape::Circle ? 0.5f : ((h >> 9) % 3 == 0 ? 0.18f : 0.06f);
    look.parts.push_back(RoundRect({0, 0, 1, 1}, corner, Shade(look.base, 0.6f), 0.03f));
    AddPips(look, n, Rgb(255, 255, 255));
}

// Buttons the game names, by name, with the face colour that shows their state.
bool KnownButton(SpriteLook& look, const Parsed& p) {
    const std::string& n = p.stem;
    if (p.full == "ButtonGrey") return Button(look, p, Rgb(140, 140, 140), ""), true;
    if (n == "ButtonYellow") return Button(look, p, Rgb(250, 205, 40), ""), true;
    if (n == "Sound_on") return Button(look, p, Rgb(70, 190, 90), "Sound"), true;
    if (n == "Sound_off") return Button(look, p, Rgb(190, 70, 60), "Muted"), true;
    if (n == "GoToDoorBtn") return Button(look, p, Rgb(150, 100, 60), "Door"), true;
    if (n == "GoToDoorKnockingBtn") return Button(look, p, Rgb(255, 140, 30), "Knock!"), true;
    if (EndsWith(n, "BtnActive") || EndsWith(n, "BtnInactive")) {
        bool active = EndsWith(n, "BtnActive");
        bool people = StartsWith(n, "people");
        Color face = people ? Rgb(70, 150, 230) : Rgb(170, 90, 210);
        Button(look, p, active ? face : Shade(face, 0.45f), people ? "People" : "Business");
        return true;
    }
    if (n == "CookieUI") return Button(look, p, Rgb(220, 160, 80), "Recipes"), true;
    return false;
}

SpriteLook Build(std::string_view name) {
    Parsed p = Parse(name);
    SpriteLook look;
    look.level = p.number;
    const std::string& l = p.lower;
    const std::string& s = p.stem;

    if (KnownButton(look, p)) {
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
        int type = static_cast<int>(std::find(kTypes.begin(), kTypes.end(), l) - kTypes.begin());
        Pot(look, p, type);
    } else if (StartsWith(l, "lamplight")) {
        Light(look, l.substr(9));
    } else if (l == "lamp" || l == "itemlamp") {
        Lamp(look, p);
    } else if (l == "ventilator" || l == "ventilation") {
        Fan(look, p);
    } else if (l == "conditioner" || l == "airconditioner") {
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
        Plant(look, *strain, p.number, s);
    } else if (l == "iconseed" || l == "seeds" || l == "seed" || l == "seedbag") {
        float hue =
            p.number >= 1 && p.number <= 10 ? kStrains[p.number - 1].hue : 100.0f + 29.0f * (p.number + 1);
        Icon(look, p, Glyph::Seed, Hsv(hue, 0.7f, 0.85f), Spaced("Seeds", p.number));
    } else if (l == "water") {
        Icon(look, p, Glyph::Water, Rgb(60, 150, 240), "Water");
    } else if (l == "waterbottlesmall" || l == "waterbottle" || l == "bottles") {
        Icon(look, p, Glyph::Fertiliser, Rgb(60, 150, 240), "Water");
    } else if (StartsWith(l, "fertilizer") || l == "power" || l == "powerbag" || StartsWith(l, "boost")) {
        int n = std::max(p.number, 0);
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
    } else if (Has(l, "leaf") || Has(l, "weedicon") || Has(l, "progressicon")) {
        Leaf(look, p);
    } else if (Has(l, "btn") || Has(l, "button")) {
        Button(look, p,
               Hsv(static_cast<float>(NameHash(s) % 360) + 37.0f * std::max(p.number, 0), 0.55f, 0.8f),
               Caption(p));
    } else if (Has(l, "slider") || Has(l, "fill") || Has(l, "progress") || Has(l, "gauge") ||
               EndsWith(l, "bar")) {
        Bar(look, p);
    } else if (Has(l, "panel") || Has(l, "background") || EndsWith(l, "bg") || Has(l, "popup") ||
               Has(l, "window") || Has(l, "frame")) {
        Panel(look, p);
    } else if (Has(l, "icon")) {
        Icon(look, p, Glyph::Star,
             Hsv(static_cast<float>(NameHash(s) % 360) + 37.0f * std::max(p.number, 0), 0.65f, 0.85f),
             Caption(p));
    } else {
        Generic(look, p);
    }
    if (p.grey) {
        look.grey = true;
        look.base = Desaturate(look.base);
        look.accent = Desaturate(look.accent);
        for (auto& part : look.parts) part.color = Desaturate(part.color);
    }
    return look;
}

}  // namespace

std::uint32_t NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

SpriteLook Describe(std::string_view name) {
    return Build(name);
}

const SpriteLook& CachedLook(std::string_view name) {
    static std::map<std::string, std::unique_ptr<SpriteLook>, std::less<>> cache;
    auto it = cache.find(name);
    if (it == cache.end())
        it = cache.emplace(std::string(name), std::make_unique<SpriteLook>(Build(name))).first;
    return *it->second;
}

// ---- rasterizing ------------------------------------------------------------

namespace {

float Length(float x, float y) {
    return std::sqrt(x * x + y * y);
}

// Signed distance in pixels from (px, py) to the part's edge (negative inside).
float Distance(const SpritePart& part, float px, float py, float w, float h, float unit) {
    switch (part.kind) {
        case Kind::RoundRect: {
            float cx = (part.box.x + part.box.w / 2) * w, cy = (part.box.y + part.box.h / 2) * h;
            float hx = part.box.w * w / 2, hy = part.box.h * h / 2;
            float r = std::min({part.radius * unit, hx, hy});
            float qx = std::fabs(px - cx) - hx + r, qy = std::fabs(py - cy) - hy + r;
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case Kind::Ellipse: {
            float rx = std::max(part.box.w * w / 2, 0.01f), ry = std::max(part.box.h * h / 2, 0.01f);
            float dx = px - (part.box.x * w + rx), dy = py - (part.box.y * h + ry);
            float k0 = Length(dx / rx, dy / ry);
            float k1 = Length(dx / (rx * rx), dy / (ry * ry));
            if (k1 < 1e-6f) return -std::min(rx, ry);
            return k0 * (k0 - 1) / k1;
        }
        case Kind::Polygon: {
            std::size_t n = part.points.size();
            if (n < 3) return 1e9f;
            // Orientation, so that either winding works.
            float area = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const Vec2& a = part.points[i];
                const Vec2& b = part.points[(i + 1) % n];
                area += (a.x * w) * (b.y * h) - (b.x * w) * (a.y * h);
            }
            float sign = area >= 0 ? 1.0f : -1.0f;
            float d = -1e9f;
            for (std::size_t i = 0; i < n; ++i) {
                float ax = part.points[i].x * w, ay = part.points[i].y * h;
                float bx = part.points[(i + 1) % n].x * w, by = part.points[(i + 1) % n].y * h;
                float ex = bx - ax, ey = by - ay;
                float len = Length(ex, ey);
                if (len < 1e-6f) continue;
                // Outward normal of a counter-clockwise edge is (ey, -ex).
                float dist = sign * ((px - ax) * ey - (py - ay) * ex) / len;
                d = std::max(d, dist);
            }
            return d;
        }
        case Kind::Capsule: {
            if (part.points.size() < 2) return 1e9f;
            float ax = part.points[0].x * w, ay = part.points[0].y * h;
            float bx = part.points[1].x * w, by = part.points[1].y * h;
            float ex = bx - ax, ey = by - ay;
            float len2 = ex * ex + ey * ey;
            float t = len2 > 0 ? std::clamp(((px - ax) * ex + (py - ay) * ey) / len2, 0.0f, 1.0f) : 0.0f;
            return Length(px - ax - t * ex, py - ay - t * ey) - part.radius * unit;
        }
    }
    return 1e9f;
}

// Pixel bounds of a part (a margin of one pixel for the soft edge).
void Bounds(const SpritePart& part, float w, float h, float unit, int& x0, int& y0, int& x1, int& y1) {
    float minX, minY, maxX, maxY;
    if (part.kind == Kind::RoundRect || part.kind == Kind::Ellipse) {
        minX = part.box.x * w, maxX = (part.box.x + part.box.w) * w;
        minY = part.box.y * h, maxY = (part.box.y + part.box.h) * h;
    } else {
        minX = minY = 1e9f, maxX = maxY = -1e9f;
        for (const Vec2& v : part.points) {
            minX = std::min(minX, v.x * w), maxX = std::max(maxX, v.x * w);
            minY = std::min(minY, v.y * h), maxY = std::max(maxY, v.y * h);
        }
        if (part.kind == Kind::Capsule) {
            float r = part.radius * unit;
            minX -= r, minY -= r, maxX += r, maxY += r;
        }
    }
    x0 = std::max(0, static_cast<int>(std::floor(minX)) - 1);
    y0 = std::max(0, static_cast<int>(std::floor(minY)) - 1);
    x1 = std::min(static_cast<int>(w), static_cast<int>(std::ceil(maxX)) + 1);
    y1 = std::min(static_cast<int>(h), static_cast<int>(std::ceil(maxY)) + 1);
}

}  // namespace

void RasterizeLook(const SpriteLook& look, int w, int h, std::vector<std::uint8_t>& rgba) {
    RasterizeLookRegion(look, std::max(w, 1), std::max(h, 1), 0, 0, std::max(w, 1), std::max(h, 1), rgba);
}

void RasterizeLookRegion(const SpriteLook& look, int w, int h, int rx, int ry, int rw, int rh,
                         std::vector<std::uint8_t>& rgba) {
    w = std::max(w, 1);
    h = std::max(h, 1);
    rw = std::max(rw, 0);
    rh = std::max(rh, 0);
    // Colour and alpha are accumulated in float, premultiplied, then stored straight.
    std::vector<float> acc(static_cast<std::size_t>(rw) * rh * 4, 0.0f);
    float fw = static_cast<float>(w), fh = static_cast<float>(h);
    float unit = std::min(fw, fh);
    // The region in the parts' coordinates (y up): rows ry..ry+rh from the top.
    const int regionY0 = h - (ry + rh), regionY1 = h - ry;
    for (const SpritePart& part : look.parts) {
        int x0, y0, x1, y1;
        Bounds(part, fw, fh, unit, x0, y0, x1, y1);
        x0 = std::max(x0, rx), x1 = std::min(x1, rx + rw);
        y0 = std::max(y0, regionY0), y1 = std::min(y1, regionY1);
        float band = part.outline * unit;
        for (int y = y0; y < y1; ++y) {
            float py = y + 0.5f;
            for (int x = x0; x < x1; ++x) {
                float d = Distance(part, x + 0.5f, py, fw, fh, unit);
                if (band > 0) d = std::fabs(d + band / 2) - band / 2;
                float cover = Clamp01(0.5f - d);
                if (cover <= 0) continue;
                float a = part.color.a * cover;
                // Row 0 of the image is the top of the picture.
                float* px = &acc[(static_cast<std::size_t>(h - 1 - y - ry) * rw + (x - rx)) * 4];
                px[0] = part.color.r * a + px[0] * (1 - a);
                px[1] = part.color.g * a + px[1] * (1 - a);
                px[2] = part.color.b * a + px[2] * (1 - a);
                px[3] = a + px[3] * (1 - a);
            }
        }
    }
    rgba.resize(acc.size());
    for (std::size_t i = 0; i < acc.size(); i += 4) {
        float a = acc[i + 3];
        float inv = a > 1e-6f ? 1.0f / a : 0.0f;
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>(std::lround(Clamp01(acc[i + c] * inv) * 255.0f));
        rgba[i + 3] = static_cast<std::uint8_t>(std::lround(Clamp01(a) * 255.0f));
    }
}

}  // namespace engine
