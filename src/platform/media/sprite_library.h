#pragma once
// Sprites by name. No artwork ships with the game, so every sprite name is drawn as a
// procedural picture: a few filled shapes in a unit square plus a short caption, chosen
// from the name. Names of one family ("Oven0".."Oven5", "PotPlastic1", "PotPlastic2")
// share a shape and differ in colour, level marks and caption; a "Grey" suffix gives
// the same picture desaturated. The look depends on the name only, so it is the same in
// every run and on every machine.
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
