/*
 * Turns a parsed sprite name into a list of coloured shapes. DecorFamily picks a drawing function
 * by the lower-case name; that function has Start set the colours and level, then appends its
 * parts in a unit square whose y grows upward. Later parts lie over earlier ones, so the order of
 * the push_back calls is part of the picture. The functions keep no state of their own: the name
 * and number alone decide the result.
 */
#include "extras/DecorSprites.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/media/sprite_library.h"

namespace {

using namespace engine;
using namespace engine::sprite;

// Has to run before the first part is added, because the drawing functions read look.base and
// look.accent back while building shapes. The parts list is not cleared here. The level keeps the
// number as it came, even a negative one; functions that calculate with the number limit it
// themselves.
void Start(SpriteLook& look, const SpriteName& p, const char* family, Color base, Color accent) {
    look.family = family;
    look.shape = SpriteShape::Tile;
    look.base = base;
    look.accent = accent;
    look.caption = "";
    look.level = p.number;
}

// Rectangles are x, y, width, height. The seat overlaps the backrest between y 0.45 and 0.55, and
// the arms then cover the ends of both. The feet reach up to 0.17, just past the arms' lower edge
// at 0.15, which leaves no gap.
void Sofa(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "sofa", Rgb(150, 60, 60), Rgb(110, 40, 40));
    look.parts.push_back(RoundRect({0.05f, 0.45f, 0.9f, 0.45f}, 0.2f, look.accent));
    look.parts.push_back(RoundRect({0.1f, 0.2f, 0.8f, 0.35f}, 0.15f, look.base));
    look.parts.push_back(RoundRect({0.0f, 0.15f, 0.16f, 0.55f}, 0.3f, Shade(look.base, 0.85f)));
    look.parts.push_back(RoundRect({0.84f, 0.15f, 0.16f, 0.55f}, 0.3f, Shade(look.base, 0.85f)));
    look.parts.push_back(RoundRect({0.1f, 0.0f, 0.06f, 0.17f}, 0.2f, Rgb(60, 40, 30)));
    look.parts.push_back(RoundRect({0.84f, 0.0f, 0.06f, 0.17f}, 0.2f, Rgb(60, 40, 30)));
}

void Chair(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "chair", Rgb(70, 170, 80), Rgb(40, 120, 50));
    look.parts.push_back(RoundRect({0.2f, 0.45f, 0.6f, 0.5f}, 0.25f, look.accent));
    look.parts.push_back(RoundRect({0.12f, 0.3f, 0.76f, 0.25f}, 0.25f, look.base));
    look.parts.push_back(Capsule({0.25f, 0.3f}, {0.2f, 0.02f}, 0.03f, Rgb(60, 60, 60)));
    look.parts.push_back(Capsule({0.75f, 0.3f}, {0.8f, 0.02f}, 0.03f, Rgb(60, 60, 60)));
}

// The frame has no points of its own for the hubs: its tubes end at the wheel centres (0.2, 0.28)
// and (0.8, 0.28), so moving a wheel means moving those tube ends too.
void Bike(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "bike", Rgb(90, 180, 70), Rgb(40, 40, 40));
    look.parts.push_back(Circle(0.2f, 0.28f, 0.18f, look.accent, 0.05f));
    look.parts.push_back(Circle(0.8f, 0.28f, 0.18f, look.accent, 0.05f));
    look.parts.push_back(Capsule({0.2f, 0.28f}, {0.45f, 0.6f}, 0.03f, look.base));
    look.parts.push_back(Capsule({0.45f, 0.6f}, {0.8f, 0.28f}, 0.03f, look.base));
    look.parts.push_back(Capsule({0.45f, 0.6f}, {0.5f, 0.28f}, 0.03f, look.base));
    look.parts.push_back(Capsule({0.72f, 0.78f}, {0.8f, 0.28f}, 0.03f, look.base));
    look.parts.push_back(Capsule({0.62f, 0.8f}, {0.82f, 0.8f}, 0.03f, look.accent));
    look.parts.push_back(RoundRect({0.34f, 0.62f, 0.22f, 0.08f}, 0.4f, look.accent));
}

void Speaker(SpriteLook& look, const SpriteName& p, bool centre) {
    Start(look, p, centre ? "musiccentre" : "boombox", centre ? Rgb(60, 60, 80) : Rgb(200, 60, 50),
          Rgb(30, 30, 35));
    if (!centre) look.parts.push_back(Capsule({0.25f, 0.85f}, {0.75f, 0.85f}, 0.04f, look.accent));
    look.parts.push_back(RoundRect({0.03f, 0.08f, 0.94f, 0.7f}, 0.12f, look.base));
    look.parts.push_back(Circle(0.24f, 0.42f, 0.15f, look.accent));
    look.parts.push_back(Circle(0.76f, 0.42f, 0.15f, look.accent));
    look.parts.push_back(Circle(0.24f, 0.42f, 0.06f, Rgb(150, 150, 160)));
    look.parts.push_back(Circle(0.76f, 0.42f, 0.06f, Rgb(150, 150, 160)));
    look.parts.push_back(RoundRect({0.42f, 0.5f, 0.16f, 0.14f}, 0.1f, Rgb(120, 220, 255)));
}

void Bong(SpriteLook& look, const SpriteName& p) {
    // Each number shifts the hue by 37 degrees: 0 gives 160, 3 gives 271. A negative number counts
    // as 0. From 6 on the value passes 360 (382) and goes to Hsv unwrapped.
    const float hue = 160.0f + 37.0f * static_cast<float>(std::max(p.number, 0));
    Start(look, p, "bong", Hsv(hue, 0.45f, 0.9f, 0.85f), Hsv(hue, 0.6f, 0.6f));
    look.parts.push_back(RoundRect({0.36f, 0.35f, 0.28f, 0.63f}, 0.3f, look.base));
    look.parts.push_back(Ellipse({0.18f, 0.0f, 0.64f, 0.42f}, look.base));
    look.parts.push_back(Capsule({0.6f, 0.22f}, {0.86f, 0.42f}, 0.04f, look.accent));
    look.parts.push_back(Ellipse({0.8f, 0.4f, 0.14f, 0.08f}, look.accent));
}

void Flag(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "flag", Rgb(40, 150, 60), Rgb(250, 220, 60));
    look.parts.push_back(RoundRect({0.02f, 0.1f, 0.96f, 0.8f}, 0.04f, look.base));
    look.parts.push_back(RoundRect({0.02f, 0.36f, 0.96f, 0.28f}, 0.0f, look.accent));
    look.parts.push_back(Circle(0.5f, 0.5f, 0.12f, Rgb(200, 40, 40)));
}

void RecordPlayer(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "recordplayer", Rgb(130, 85, 50), Rgb(25, 25, 25));
    look.parts.push_back(RoundRect({0.02f, 0.05f, 0.96f, 0.6f}, 0.08f, look.base));
    look.parts.push_back(Ellipse({0.12f, 0.45f, 0.58f, 0.4f}, look.accent));
    look.parts.push_back(Ellipse({0.34f, 0.6f, 0.14f, 0.1f}, Rgb(220, 60, 60)));
    look.parts.push_back(Capsule({0.86f, 0.75f}, {0.6f, 0.62f}, 0.02f, Rgb(200, 200, 200)));
}

void Record(SpriteLook& look, const SpriteName& p) {
    // Only the label's colour depends on the number. Steps of 90 degrees give 20, 110, 200 and 290
    // for 0 to 3; number 4 gives 380, a full turn past the first.
    const float hue = 20.0f + 90.0f * static_cast<float>(std::max(p.number, 0));
    Start(look, p, "record", Rgb(20, 20, 20), Hsv(hue, 0.7f, 0.9f));
    look.parts.push_back(Circle(0.5f, 0.5f, 0.48f, look.base));
    look.parts.push_back(Circle(0.5f, 0.5f, 0.36f, Rgb(50, 50, 50), 0.02f));
    look.parts.push_back(Circle(0.5f, 0.5f, 0.16f, look.accent));
}

void TvSet(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "tvset", Rgb(45, 45, 50), Rgb(20, 20, 25));
    look.parts.push_back(RoundRect({0.02f, 0.12f, 0.96f, 0.86f}, 0.06f, look.base));
    look.parts.push_back(RoundRect({0.08f, 0.2f, 0.84f, 0.7f}, 0.04f, look.accent));
    look.parts.push_back(RoundRect({0.3f, 0.0f, 0.4f, 0.12f}, 0.1f, Rgb(70, 70, 75)));
}

void TvPicture(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "tvpicture", Rgb(90, 170, 240), Rgb(120, 210, 110));
    look.parts.push_back(RoundRect({0.0f, 0.0f, 1.0f, 1.0f}, 0.03f, look.base));
    look.parts.push_back(Ellipse({-0.1f, -0.3f, 1.2f, 0.7f}, look.accent));
    look.parts.push_back(Circle(0.78f, 0.74f, 0.12f, Rgb(255, 230, 90)));
}

void MirrorBall(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "mirrorball", Rgb(200, 205, 215), Rgb(255, 255, 255));
    look.parts.push_back(Capsule({0.5f, 1.0f}, {0.5f, 0.85f}, 0.015f, Rgb(80, 80, 80)));
    look.parts.push_back(Circle(0.5f, 0.45f, 0.4f, look.base));
    // A checkerboard of eight tiles, those with an even i + j out of sixteen. The grid runs from
    // (0.24, 0.2) to (0.73, 0.69), so even its corner tiles stay inside the ball of radius 0.4.
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            if ((i + j) % 2 == 0)
                look.parts.push_back(
                    RoundRect({0.24f + 0.13f * i, 0.2f + 0.13f * j, 0.1f, 0.1f}, 0.1f, Rgb(150, 200, 255)));
}

void Poster(SpriteLook& look, const SpriteName& p) {
    // The number sets both the colours and the motif: 3 gives hue 141 with an accent at 301 and,
    // being odd, a triangle, while even numbers get a circle. Negative numbers become 0 and so
    // show the circle.
    const int n = std::max(p.number, 0);
    const float hue = 47.0f * static_cast<float>(n);
    Start(look, p, "poster", Hsv(hue, 0.55f, 0.95f), Hsv(hue + 160, 0.7f, 0.7f));
    look.parts.push_back(RoundRect({0.02f, 0.02f, 0.96f, 0.96f}, 0.03f, Rgb(245, 240, 225)));
    look.parts.push_back(RoundRect({0.1f, 0.3f, 0.8f, 0.6f}, 0.04f, look.base));
    if (n % 2 == 0)
        look.parts.push_back(Circle(0.5f, 0.6f, 0.2f, look.accent));
    else
        look.parts.push_back(Poly({{0.5f, 0.85f}, {0.78f, 0.38f}, {0.22f, 0.38f}}, look.accent));
    look.parts.push_back(Capsule({0.2f, 0.16f}, {0.8f, 0.16f}, 0.04f, look.accent));
}

void Chain(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "pullchain", Rgb(200, 190, 150), Rgb(120, 110, 80));
    // Links are 0.12 high but only 0.11 apart, so neighbours overlap slightly and the chain looks
    // unbroken. The lowest starts at y 0.2, exactly where the top of the ball drawn below it ends.
    for (int i = 0; i < 7; ++i)
        look.parts.push_back(Ellipse({0.3f, 0.2f + 0.11f * i, 0.4f, 0.12f}, look.base, 0.2f));
    look.parts.push_back(Circle(0.5f, 0.1f, 0.1f, look.accent));
}

void EqBar(SpriteLook& look, const SpriteName& p) {
    const int n = std::clamp(p.number, 0, 2);
    Start(look, p, "eqbar", Rgb(80, 230, 120), Rgb(250, 220, 70));
    // Levels 0, 1 and 2 give heights 0.3, 0.63 and 0.96. The red cap of level 2 runs from 0.8 to
    // 0.96, flush with the top of the bar, so changing this formula means moving the cap.
    const float h = 0.3f + 0.33f * static_cast<float>(n);
    look.parts.push_back(RoundRect({0.15f, 0.0f, 0.7f, h}, 0.15f, look.base));
    if (n == 2) look.parts.push_back(RoundRect({0.15f, 0.8f, 0.7f, 0.16f}, 0.15f, Rgb(250, 90, 70)));
}

void DecorTable(SpriteLook& look, const SpriteName& p) {
    Start(look, p, "decortable", Rgb(150, 100, 60), Rgb(100, 65, 40));
    look.parts.push_back(RoundRect({0.0f, 0.78f, 1.0f, 0.2f}, 0.1f, look.base));
    // The legs reach 0.8 while the top begins at 0.78, so they join without a gap.
    look.parts.push_back(RoundRect({0.08f, 0.0f, 0.08f, 0.8f}, 0.1f, look.accent));
    look.parts.push_back(RoundRect({0.84f, 0.0f, 0.08f, 0.8f}, 0.1f, look.accent));
}

// The whole name has to match; an unknown one returns false and leaves the look untouched. The
// comma runs the drawing function, which returns nothing, and then yields true. The family stored
// in the look can differ from the name matched here: "greenchair" is stored as "chair" and
// "weedbike" as "bike".
bool DecorFamily(const SpriteName& p, SpriteLook& look) {
    const std::string& l = p.lower;
    if (l == "sofa") return Sofa(look, p), true;
    if (l == "greenchair") return Chair(look, p), true;
    if (l == "weedbike") return Bike(look, p), true;
    if (l == "boombox") return Speaker(look, p, false), true;
    if (l == "musiccenter") return Speaker(look, p, true), true;
    if (l == "bong") return Bong(look, p), true;
    if (l == "decorflag") return Flag(look, p), true;
    if (l == "recordplayer") return RecordPlayer(look, p), true;
    if (l == "vinylrecord") return Record(look, p), true;
    if (l == "tvset") return TvSet(look, p), true;
    if (l == "tvpicture") return TvPicture(look, p), true;
    if (l == "mirrorball") return MirrorBall(look, p), true;
    if (l == "wallposter") return Poster(look, p), true;
    if (l == "pullchain") return Chain(look, p), true;
    if (l == "eqbar") return EqBar(look, p), true;
    if (l == "decortable") return DecorTable(look, p), true;
    return false;
}

}  // namespace

void RegisterDecorSprites() {
    engine::RegisterSpriteFamily(DecorFamily);
}
