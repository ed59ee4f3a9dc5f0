#pragma once
// Sprites by name. No artwork ships with the game, so every sprite name is drawn as a
// procedural picture: a few filled shapes in a unit square plus a short caption, chosen
// from the name. The game registers its own families of pictures (a family hook, asked
// first); names no family claims get the generic pictures: buttons, bars, panels, icons
// and the generic tile. Names of one family share a shape and differ in colour, level
// marks and caption; a "Grey" suffix gives the same picture desaturated. The look
// depends on the name only, so it is the same in every run and on every machine.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"

namespace engine {

enum class SpriteShape {
    Tile,      // plain rounded tile (names of no known family)
    Circle,    // round badge
    Pot,       // plant pot
    PotPlace,  // empty place for a pot
    Lamp,      // grow lamp
    Light,     // cone of lamp light
    Plant,     // plant at a growth stage
    Leaf,      // progress leaf
    Button,    // bevelled button
    Bar,       // slider, gauge or fill bar
    Panel,     // window or background panel
    Icon,      // item icon (seeds, water, fertiliser, licences)
    Fan,       // ventilation
    Machine,   // conditioner, shield, pump, oven, hood
    Pan,       // cooking pan
    Bag,       // gas bag
    Product,   // cookie or chocolate
    Person,    // a person's picture
    Hand,      // pointing hand
    Lock,      // padlock
    Arrow,     // up or down marker
    Paper,     // newspaper
    Sun,       // sun
    Board,     // decor: surfboard, doormat
};

// One filled shape in the unit square (0..1 both ways, origin lower-left, y up).
struct SpritePart {
    enum class Kind { RoundRect, Ellipse, Polygon, Capsule };
    Kind kind = Kind::RoundRect;
    Rect box;                  // RoundRect, Ellipse
    std::vector<Vec2> points;  // Polygon (convex, any winding), Capsule (two ends)
    float radius = 0;          // corner radius (RoundRect) or half width (Capsule), in units of min(w, h)
    float outline = 0;         // > 0: only a band this wide (units of min(w, h)) is drawn
    Color color;
    bool operator==(const SpritePart& o) const {
        return kind == o.kind && SameRect(box, o.box) && points == o.points && radius == o.radius &&
               outline == o.outline && color == o.color;
    }
    static bool SameRect(const Rect& a, const Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    }
};

struct SpriteLook {
    std::string family;  // "pot", "lamp", ... or "generic"
    SpriteShape shape = SpriteShape::Tile;
    Color base;           // main colour
    Color accent;         // second colour
    std::string caption;  // short text drawn over the picture
    Color captionColor{1, 1, 1, 1};
    Rect captionBox{0.05f, 0.05f, 0.9f, 0.3f};  // where the caption goes, unit square
    int level = -1;                             // the number in the name, -1 when none
    bool grey = false;
    std::vector<SpritePart> parts;  // back to front
    bool operator==(const SpriteLook& o) const {
        return family == o.family && shape == o.shape && base == o.base && accent == o.accent &&
               caption == o.caption && captionColor == o.captionColor &&
               SpritePart::SameRect(captionBox, o.captionBox) && level == o.level && grey == o.grey &&
               parts == o.parts;
    }
};

// The parts of a name: "PotPlastic2" -> stem "PotPlastic", number 2; "IconSeed3Grey" ->
// stem "IconSeed", number 3, grey.
struct SpriteName {
    std::string full;
    std::string stem;
    std::string lower;  // stem, lower case, without blanks and underscores
    int number = -1;
    int digits = 0;  // how many digits the number had
    bool grey = false;
};
SpriteName ParseSpriteName(std::string_view name);

// A family of pictures: fills `look` for the names it knows and returns true. Families
// are asked in the order registered (one registered twice counts once), before the
// generic pictures; the "Grey" suffix is applied after them.
using SpriteFamily = bool (*)(const SpriteName& name, SpriteLook& look);
void RegisterSpriteFamily(SpriteFamily family);

// Building blocks for families: colours, parts in the unit square, captions and the
// generic pictures a family may dress.
namespace sprite {
Color Hsv(float h, float s, float v, float a = 1);
Color Rgb(int r, int g, int b, float a = 1);
Color Shade(Color c, float k);
Color Mix(Color x, Color y, float t);
Color WithAlpha(Color c, float a);
SpritePart RoundRect(Rect r, float radius, Color c, float outline = 0);
SpritePart Ellipse(Rect r, Color c, float outline = 0);
SpritePart Circle(float cx, float cy, float rad, Color c, float outline = 0);
SpritePart Poly(std::vector<Vec2> pts, Color c);
SpritePart Capsule(Vec2 a, Vec2 b, float halfWidth, Color c);
// Small dots along the top that count a model or level.
void AddPips(SpriteLook& look, int count, Color c);
// "Lamp 3"; the word alone for no number.
std::string Spaced(std::string_view word, int number);
// The stem's caption with the name's number, which must stay readable.
std::string Caption(const SpriteName& p);
bool StartsWith(std::string_view s, std::string_view prefix);
bool EndsWith(std::string_view s, std::string_view suffix);
bool Has(std::string_view s, std::string_view part);
// The generic pictures.
void Button(SpriteLook& look, Color face, std::string caption);
void Bar(SpriteLook& look, const SpriteName& p);
void Panel(SpriteLook& look, const SpriteName& p);
// A round icon frame in colour c; the family adds its glyph's parts.
void IconFrame(SpriteLook& look, Color c, std::string caption);
}  // namespace sprite

// The picture for a sprite name (deterministic).
SpriteLook Describe(std::string_view name);
// The same, built once per name and kept (renderers call this every frame).
const SpriteLook& CachedLook(std::string_view name);

// Draws a look into a w x h image of straight-alpha RGBA bytes (R first), row 0 at the
// top. Edges are anti-aliased. The caption is not part of the image.
void RasterizeLook(const SpriteLook& look, int w, int h, std::vector<std::uint8_t>& rgba);
// The part of that w x h image from column rx and row ry (from the top), rw x rh pixels,
// exactly as those pixels of the whole image: large pictures are drawn in tiles.
void RasterizeLookRegion(const SpriteLook& look, int w, int h, int rx, int ry, int rw, int rh,
                         std::vector<std::uint8_t>& rgba);

// FNV-1a, the seed of everything procedural in the media module.
std::uint32_t NameHash(std::string_view name);

}  // namespace engine
