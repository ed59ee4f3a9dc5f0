/*
 * Turns a sprite name into a list of coloured shapes, and that list into pixels. The name is split
 * into stem, number and grey mark; registered families are asked for a picture first, and keyword
 * rules with a hash of the stem supply one when no family answers. Grey names are recoloured last,
 * once the shapes exist. Finished looks are cached by full name, and registering a new family
 * empties that cache. Rasterizing measures pixel distances to a part's edge and blends the parts
 * in list order, so the order in which they are appended decides what covers what.
 */
#include "platform/media/sprite_library.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cmath>
#include <map>
#include <memory>

namespace engine {

using Kind = SpritePart::Kind;

namespace sprite {

Color Hsv(float h, float s, float v, float a) {
    h = std::fmod(h, 360.0f);
    // fmod keeps the sign of its input, so a hue of -30 arrives here as -30 and becomes 330.
    if (h < 0) h += 360;
    // c is the spread between the strongest and weakest channel, x the channel in between, and m
    // lifts all three to the wanted brightness. Hue 90 with s = v = 1 gives c = 1, x = 0.5, m = 0,
    // and so (0.5, 1, 0).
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

Color Rgb(int r, int g, int b, float a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a};
}
// A factor below 1 darkens and one above 1 brightens until a channel reaches 1; alpha is left
// alone, so translucent parts stay translucent.
Color Shade(Color c, float k) {
    return {Clamp01(c.r * k), Clamp01(c.g * k), Clamp01(c.b * k), c.a};
}
Color Mix(Color x, Color y, float t) {
    return Color::Lerp(x, y, t);
}
Color WithAlpha(Color c, float a) {
    return {c.r, c.g, c.b, a};
}

bool EndsWith(std::string_view s, std::string_view suffix) {
    // The size test has to come first: for a shorter s the subtraction would wrap round and substr
    // would throw.
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
bool Has(std::string_view s, std::string_view part) {
    return s.find(part) != std::string_view::npos;
}

// ---- part helpers -----------------------------------------------------------

SpritePart RoundRect(Rect r, float radius, Color c, float outline) {
    SpritePart p;
    p.kind = Kind::RoundRect;
    p.box = r;
    p.radius = radius;
    p.outline = outline;
    p.color = c;
    return p;
}
SpritePart Ellipse(Rect r, Color c, float outline) {
    SpritePart p;
    p.kind = Kind::Ellipse;
    p.box = r;
    p.outline = outline;
    p.color = c;
    return p;
}
SpritePart Circle(float cx, float cy, float rad, Color c, float outline) {
    // The radius is a fraction of both sides, so in an image that is not square this becomes an
    // ellipse. Corner radii and capsule widths scale with the shorter side instead.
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
    // Eight dots at most, centred from x = 0.1 to 0.8; a larger count still shows eight, and zero
    // or less shows none.
    count = std::clamp(count, 0, 8);
    for (int i = 0; i < count; ++i) look.parts.push_back(Circle(0.1f + 0.1f * i, 0.93f, 0.035f, c));
}

std::string Spaced(std::string_view word, int number) {
    std::string s(word);
    if (number >= 0) s += " " + std::to_string(number);
    return s;
}

namespace {
// A short caption from any name: camel-case words, at most `limit` characters.
std::string ShortCaption(std::string_view name, std::size_t limit = 12) {
    std::string out;
    for (std::size_t i = 0; i < name.size() && out.size() < limit; ++i) {
        char c = name[i];
        if (c == '_') c = ' ';
        // A blank goes in where a capital follows a small letter, and only if the capital still
        // fits after it: "PotPlastic" becomes "Pot Plastic", 11 characters.
        if (i > 0 && std::isupper(static_cast<unsigned char>(c)) &&
            std::islower(static_cast<unsigned char>(name[i - 1])) && out.size() + 1 < limit)
            out.push_back(' ');
        out.push_back(c);
    }
    // The full stop marks a shortened name and is added after the limit, so a caption can be one
    // character longer than `limit`.
    if (out.size() < name.size() && name.size() > limit) out += ".";
    return out;
}

}  // namespace

std::string Caption(const SpriteName& p) {
    if (p.number < 0) return ShortCaption(p.full);
    // Only the stem is shortened. The number is appended afterwards, so numbered siblings keep
    // distinct captions even when their stems are cut.
    return ShortCaption(p.stem, 14) + " " + std::to_string(p.number);
}

// ---- the generic pictures -----------------------------------------------------

void Button(SpriteLook& look, Color face, std::string caption) {
    look.family = "button";
    look.shape = SpriteShape::Button;
    look.base = face;
    look.accent = Shade(face, 0.6f);
    look.caption = std::move(caption);
    // The caption turns dark on bright faces, judged by weighted brightness: pure yellow gives 0.3
    // + 0.59 = 0.89 and dark text, pure red gives 0.3 and white text.
    look.captionColor =
        (0.3f * face.r + 0.59f * face.g + 0.11f * face.b) > 0.62f ? Rgb(30, 30, 30) : Rgb(255, 255, 255);
    // The darker plate starts at the bottom and the face sits 0.08 higher, so a strip of the plate
    // stays visible as the lower edge. Swapping the two would put the plate over the face.
    look.parts.push_back(RoundRect({0.0f, 0.0f, 1.0f, 0.92f}, 0.25f, look.accent));
    look.parts.push_back(RoundRect({0.0f, 0.08f, 1.0f, 0.92f}, 0.25f, face));
    look.parts.push_back(RoundRect({0.08f, 0.6f, 0.84f, 0.28f}, 0.14f, WithAlpha(Shade(face, 1.35f), 0.6f)));
    look.captionBox = {0.06f, 0.18f, 0.88f, 0.64f};
}

void Bar(SpriteLook& look, const SpriteName& p) {
    bool police = Has(p.lower, "police") || Has(p.lower, "cop");
    look.family = "bar";
    look.shape = SpriteShape::Bar;
    // The hue comes from the stem without its number, so bars that differ only in number look the
    // same.
    look.base = police ? Rgb(230, 60, 50) : Hsv(static_cast<float>(NameHash(p.stem) % 360), 0.65f, 0.85f);
    look.accent = Rgb(30, 30, 36);
    look.caption = "";
    look.parts.push_back(RoundRect({0.0f, 0.0f, 1.0f, 1.0f}, 0.5f, look.accent));
    look.parts.push_back(RoundRect({0.03f, 0.15f, 0.94f, 0.7f}, 0.5f, look.base));
    look.parts.push_back(
        RoundRect({0.06f, 0.55f, 0.88f, 0.2f}, 0.5f, WithAlpha(Shade(look.base, 1.4f), 0.6f)));
}

void Panel(SpriteLook& look, const SpriteName& p) {
    bool dark = Has(p.lower, "dark") || Has(p.lower, "black");
    look.family = "panel";
    look.shape = SpriteShape::Panel;
    float hue = static_cast<float>(NameHash(p.stem) % 360);
    look.base = dark ? Rgb(0, 0, 0, 0.6f) : Hsv(hue, 0.25f, 0.3f, 0.95f);
    look.accent = dark ? Rgb(0, 0, 0, 0.6f) : Hsv(hue, 0.45f, 0.75f);
    look.caption = "";
    look.parts.push_back(RoundRect({0, 0, 1, 1}, 0.06f, look.base));
    // The outline value makes this second rectangle a hollow border in the accent colour; dark
    // panels go without it.
    if (!dark) look.parts.push_back(RoundRect({0, 0, 1, 1}, 0.06f, look.accent, 0.02f));
}

void IconFrame(SpriteLook& look, Color c, std::string caption) {
    look.family = "icon";
    look.shape = SpriteShape::Icon;
    look.base = c;
    look.accent = Shade(c, 0.55f);
    look.caption = std::move(caption);
    // The pale disc has to precede the ring, which would otherwise be covered by it. Colour c is
    // only stored as the base here; the caller draws its glyph with it on top.
    look.parts.push_back(Circle(0.5f, 0.5f, 0.49f, Hsv(0, 0, 0.95f, 0.9f)));
    look.parts.push_back(Circle(0.5f, 0.5f, 0.49f, look.accent, 0.05f));
    look.captionBox = {0.1f, 0.0f, 0.8f, 0.22f};
}

}  // namespace sprite

SpriteName ParseSpriteName(std::string_view name) {
    SpriteName p;
    p.full = std::string(name);
    std::string_view s = name;
    // The forms with a separator are tried before the bare word. If "Grey" were cut from
    // "Lamp3_Grey" first, "Lamp3_" would remain and the digits would no longer be at the end. A
    // name that consists of the suffix alone keeps it, so the stem does not end up empty.
    for (std::string_view g : {"_Grey", " Grey", "Grey", "_grey", "grey"})
        if (s.size() > g.size() && sprite::EndsWith(s, g)) {
            s.remove_suffix(g.size());
            p.grey = true;
            break;
        }
    std::size_t end = s.size();
    while (end > 0 && std::isdigit(static_cast<unsigned char>(s[end - 1]))) --end;
    // At most six digits count as a number, which keeps stoi within int. A longer run stays in the
    // stem and the number stays -1. "Lamp007" gives stem "Lamp", number 7 and digits 3.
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

namespace {

using namespace sprite;

// Moves a colour 88% of the way to its own brightness and darkens the result, so a trace of the
// hue survives. Pure red has brightness 0.3 and ends near (0.31, 0.21, 0.21).
Color Desaturate(Color c) {
    float l = 0.3f * c.r + 0.59f * c.g + 0.11f * c.b;
    Color g{l, l, l, c.a};
    return Shade(Mix(c, g, 0.88f), 0.8f);
}

// The list is built on first use, so a family can be registered even while other static objects
// are still being initialised.
std::vector<SpriteFamily>& Families() {
    static std::vector<SpriteFamily> families;
    return families;
}

void Generic(SpriteLook& look, const SpriteName& p) {
    // Names that differ only in their number ("DistrictCard1", "DistrictCard2") share a
    // picture and differ in colour, level marks and caption.
    std::uint32_t h = NameHash(p.stem);
    // A name without a number has -1 here, which would shift the hue backwards; it is treated as 0
    // and gets no dots.
    int n = std::max(p.number, 0);
    // Each number moves the hue on by 47 degrees, so number 3 lies 141 degrees from the unnumbered
    // picture. Hsv wraps sums above 360.
    float hue = static_cast<float>(h % 360) + 47.0f * n;
    look.family = "generic";
    look.base = Hsv(hue, 0.55f, 0.8f);
    look.accent = Hsv(hue + 150, 0.6f, 0.95f);
    look.caption = Caption(p);
    look.captionBox = {0.05f, 0.05f, 0.9f, 0.3f};
    // The layout depends on the stem's hash alone, so siblings that differ in number fall into the
    // same case.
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
    // The border has to follow the silhouette drawn above, so these radii repeat the 0.18 and 0.06
    // of the two tile layouts. Change them together.
    float corner = look.shape == SpriteShape::Circle ? 0.5f : ((h >> 9) % 3 == 0 ? 0.18f : 0.06f);
    look.parts.push_back(RoundRect({0, 0, 1, 1}, corner, Shade(look.base, 0.6f), 0.03f));
    AddPips(look, n, Rgb(255, 255, 255));
}

// Makes a complete look from scratch: parse, ask the families, fall back to keywords, then apply
// grey and drop captions. It neither reads nor fills the cache, so Describe gets a fresh copy and
// CachedLook can store the result.
SpriteLook Build(std::string_view name) {
    SpriteName p = ParseSpriteName(name);
    SpriteLook look;
    look.level = p.number;
    const std::string& l = p.lower;
    const std::string& s = p.stem;

    bool claimed = false;
    // The first family to return true ends the search. All of them receive the same look object,
    // so anything a declining family writes into it is carried on to the next one and to the
    // generic pictures.
    for (SpriteFamily family : Families())
        if ((claimed = family(p, look))) break;
    // The keyword tests run against the lower-case stem and their order matters: "IconFrame"
    // contains both "icon" and "frame" and becomes a panel, because the panel test comes earlier.
    // "bar" and "bg" count only at the end of the stem, so "Barn" is not taken for a bar.
    if (claimed) {
    } else if (Has(l, "btn") || Has(l, "button")) {
        Button(look, Hsv(static_cast<float>(NameHash(s) % 360) + 37.0f * std::max(p.number, 0), 0.55f, 0.8f),
               Caption(p));
    } else if (Has(l, "slider") || Has(l, "fill") || Has(l, "progress") || Has(l, "gauge") ||
               EndsWith(l, "bar")) {
        Bar(look, p);
    } else if (Has(l, "panel") || Has(l, "background") || EndsWith(l, "bg") || Has(l, "popup") ||
               Has(l, "window") || Has(l, "frame")) {
        Panel(look, p);
    } else if (Has(l, "icon")) {
        Color c = Hsv(static_cast<float>(NameHash(s) % 360) + 37.0f * std::max(p.number, 0), 0.65f, 0.85f);
        IconFrame(look, c, Caption(p));
        look.parts.push_back(Poly({{0.5f, 0.86f}, {0.82f, 0.5f}, {0.5f, 0.14f}, {0.18f, 0.5f}}, c));
    } else {
        Generic(look, p);
    }
    if (p.grey) {
        look.grey = true;
        look.base = Desaturate(look.base);
        look.accent = Desaturate(look.accent);
        // Parts hold their own copies of the colours, so changing base and accent alone would
        // leave the picture itself in full colour.
        for (auto& part : look.parts) part.color = Desaturate(part.color);
    }
    // Only a button's face carries a word; every other picture shows its thing by itself.
    if (look.shape != SpriteShape::Button) look.caption.clear();
    return look;
}

}  // namespace

std::uint32_t NameHash(std::string_view name) {
    std::uint32_t h = 2166136261u;
    // The unsigned type matters: a signed char above 127 would be sign-extended and change the
    // hash on some platforms. The product wraps at 32 bits by design. Hues and layouts hang on
    // this value, so a different hash would recolour the generic pictures.
    for (unsigned char c : name) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

SpriteLook Describe(std::string_view name) {
    return Build(name);
}

namespace {
// The transparent comparator lets a string_view be looked up without building a string, which
// matters for a call made every frame.
std::map<std::string, std::unique_ptr<SpriteLook>, std::less<>>& LookCache() {
    static std::map<std::string, std::unique_ptr<SpriteLook>, std::less<>> cache;
    return cache;
}
}  // namespace

void RegisterSpriteFamily(SpriteFamily family) {
    auto& families = Families();
    // A null hook would crash when Build calls it, and a repeated one must not be asked twice;
    // both are ignored and leave the cache as it is.
    if (!family || std::find(families.begin(), families.end(), family) != families.end()) return;
    families.push_back(family);
    LookCache().clear();  // looks built before now may belong to the new family
}

// The returned reference stays valid while further names are added, but not across a
// RegisterSpriteFamily call that adds a family, since that destroys the cached looks. The key is
// the full name, so "Lamp1" and "Lamp1Grey" have separate entries.
const SpriteLook& CachedLook(std::string_view name) {
    auto& cache = LookCache();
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
            // The radius is capped at half of each side, so an oversized value such as 0.5 on a
            // flat bar gives round ends instead of a broken shape.
            float r = std::min({part.radius * unit, hx, hy});
            float qx = std::fabs(px - cx) - hx + r, qy = std::fabs(py - cy) - hy + r;
            // The first term measures outside a corner or side, the second inside. For a 100 x 100
            // box with r = 18, the centre has qx = qy = -32 and yields 0 - 32 - 18 = -50, which is
            // 50 pixels inside.
            return Length(std::max(qx, 0.0f), std::max(qy, 0.0f)) + std::min(std::max(qx, qy), 0.0f) - r;
        }
        case Kind::Ellipse: {
            float rx = std::max(part.box.w * w / 2, 0.01f), ry = std::max(part.box.h * h / 2, 0.01f);
            float dx = px - (part.box.x * w + rx), dy = py - (part.box.y * h + ry);
            float k0 = Length(dx / rx, dy / ry);
            float k1 = Length(dx / (rx * rx), dy / (ry * ry));
            // At the centre both lengths go to zero and the quotient below would be 0 / 0, so the
            // depth is given directly.
            if (k1 < 1e-6f) return -std::min(rx, ry);
            // Exact for a circle and an estimate for other ellipses, best close to the edge, where
            // coverage is decided. With both radii 10 and a point 12 away, 1.2 * 0.2 / 0.12 = 2
            // pixels outside.
            return k0 * (k0 - 1) / k1;
        }
        case Kind::Polygon: {
            std::size_t n = part.points.size();
            // Too few points enclose nothing; the huge distance gives zero coverage, so the part
            // is not drawn.
            if (n < 3) return 1e9f;
            // Orientation, so that either winding works.
            float area = 0;
            for (std::size_t i = 0; i < n; ++i) {
                const Vec2& a = part.points[i];
                const Vec2& b = part.points[(i + 1) % n];
                area += (a.x * w) * (b.y * h) - (b.x * w) * (a.y * h);
            }
            // With y pointing up, a positive area means counter-clockwise. The sign turns the edge
            // normals outward for clockwise points too.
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
                // The largest of the edge distances decides: a point is inside only if it is
                // behind every edge. This is why the polygon has to be convex.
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
            // t is the nearest place on the segment, held between its two ends, which rounds the
            // caps. Two equal ends give len2 = 0, and t = 0 then leaves a plain dot.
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
        // The limits start inverted so that the first point sets them. Without points they stay
        // inverted and the caller's pixel loops do not run.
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
    // The result is clipped to the picture, so whatever a part has outside the unit square is cut
    // off.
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
    // Colour and alpha are accumulated in float, premultiplied, then stored straight (in a
    // buffer kept per thread: pictures are made one after another).
    thread_local std::vector<float> acc;
    // The buffer still holds the previous picture of this thread, so it has to be zeroed as well
    // as resized.
    acc.assign(static_cast<std::size_t>(rw) * rh * 4, 0.0f);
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
                // Distances are taken at pixel centres in coordinates of the whole picture, not of
                // the region. This makes neighbouring tiles meet without a seam.
                float d = Distance(part, x + 0.5f, py, fw, fh, unit);
                // Turns the filled shape into a band just inside its edge. With band = 4, d = -2
                // stays -2, while d = -10, deep inside, becomes 6 and is left empty.
                if (band > 0) d = std::fabs(d + band / 2) - band / 2;
                // Coverage falls from 1 to 0 across one pixel centred on the edge; a pixel centre
                // exactly on the edge gets one half.
                float cover = Clamp01(0.5f - d);
                if (cover <= 0) continue;
                float a = part.color.a * cover;
                // Row 0 of the image is the top of the picture.
                float* px = &acc[(static_cast<std::size_t>(h - 1 - y - ry) * rw + (x - rx)) * 4];
                // The new part goes over what is already there. Half-transparent red on opaque
                // blue gives (0.5, 0, 0.5) with alpha 1.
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
        // Divides the alpha back out of the colour. Untouched pixels have alpha 0 and become
        // transparent black instead of dividing by zero.
        float inv = a > 1e-6f ? 1.0f / a : 0.0f;
        for (int c = 0; c < 3; ++c)
            rgba[i + c] = static_cast<std::uint8_t>(std::lround(Clamp01(acc[i + c] * inv) * 255.0f));
        rgba[i + 3] = static_cast<std::uint8_t>(std::lround(Clamp01(a) * 255.0f));
    }
}

}  // namespace engine
