// The layout check on small trees: what it reports and what it lets pass.
#include "platform/ui/layout_check.h"

#include <filesystem>
#include <string>
#include <vector>

#include "../platform/ui_fixture.h"
#include "platform/backend/sdl/sdl_probe.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"

using engine::CheckLayout;
using engine::Object;

namespace {

class LayoutCheck : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        root = engine::MakeUiRoot()->gameObject();
    }
    // Runs the check afresh on each call, so a test can change the tree and ask again. An empty
    // string means no fault at all.
    std::string Faults() {
        std::string all;
        for (const std::string& f : CheckLayout()) all += f + "\n";
        return all;
    }
    Object* root = nullptr;
};

TEST_F(LayoutCheck, QuietOnTextInsideItsPanel) {
    auto* panel = engine::MakeSprite(root, "Panel", "Frame", {0, 0}, {600, 300});
    // The title spans 50 to 110 in height and the body -50 to 10, so the boxes stay 40 apart and
    // well inside the panel's edges at 150 and -150.
    engine::MakeLabel(panel->gameObject(), "Title", "Data settings", {0, 80}, {500, 60}, 40);
    engine::MakeLabel(panel->gameObject(), "Body", "Your choices", {0, -20}, {500, 60}, 28);
    EXPECT_EQ(Faults(), "");
}

TEST_F(LayoutCheck, ReportsEachKindOfClash) {
    struct Case {
        const char* what;
        std::string text;
        engine::Vec2 textPos;
        engine::Vec2 iconPos;  // a 60x60 icon
        const char* expected;
    };
    // Each case is built around one clash. The icon at 0 lies across the middle of the text; at
    // 5000 it is out of the text's way. Sixty wide letters outgrow the 800 wide panel, and a text
    // centred at 940 runs past the canvas edge at 960.
    const Case cases[] = {
        {"icon over a word", "Level 10 required", {0, 0}, {0, 0}, "text crosses a sprite's edge"},
        {"word past its panel", std::string(60, 'W'), {0, 0}, {5000, 0}, "text crosses a sprite's edge"},
        {"word past the canvas", "Far right", {940, 0}, {5000, 0}, "off the canvas"},
    };
    for (const Case& c : cases) {
        // Empties the world so that the trees of earlier cases are not reported again. The old
        // root goes with it and has to be made anew.
        engine::World::Reset();
        root = engine::MakeUiRoot()->gameObject();
        auto* panel = engine::MakeSprite(root, "Panel", "Frame", {0, 0}, {800, 300});
        engine::MakeLabel(panel->gameObject(), "Label", c.text, c.textPos, {700, 60}, 28);
        engine::MakeSprite(panel->gameObject(), "Padlock", "Lock", c.iconPos, {60, 60});
        // Looks for the expected phrase only, as a case may bring other faults too: the far right
        // text also lies outside its panel, which ends at 400.
        EXPECT_NE(Faults().find(c.expected), std::string::npos) << c.what << "\n" << Faults();
    }
}

TEST_F(LayoutCheck, TwoTextsOnOneSpotClashAndStackedOnesDoNot) {
    auto* a = engine::MakeLabel(root, "Cash", "+100$", {0, 0}, {300, 60}, 40);
    auto* b = engine::MakeLabel(root, "Reput", "+2 reputation", {0, 10}, {300, 60}, 40);
    EXPECT_NE(Faults().find("texts overlap"), std::string::npos);
    // Moved from 10 to 60, the second box starts at 30, just where the first one ends.
    b->gameObject()->localPosition.y = 60;
    EXPECT_EQ(Faults(), "");
    // A hidden or transparent text is not seen.
    b->gameObject()->localPosition.y = 0;
    b->SetAlpha(0);
    EXPECT_EQ(Faults(), "");
    // Made visible again before the other text is hidden, so each check has a single reason for
    // its silence.
    b->SetAlpha(1);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Faults(), "");
}

TEST_F(LayoutCheck, WhatAnOpaquePopupCoversIsNotSeen) {
    engine::MakeLabel(root, "Under", "Cash 100", {0, 0}, {300, 60}, 28);
    engine::MakeSprite(root, "Icon", "Coin", {40, 0}, {60, 60});
    // Proves that there is a clash to hide: the icon spans 10 to 70 and cuts into the text centred
    // at 0. Without this the quiet result below would mean nothing.
    ASSERT_NE(Faults(), "");
    auto* popup = engine::MakeUiRoot("Popup")->gameObject();
    // The higher depth puts the popup above the first root, and only what lies on top can cover.
    popup->AddComponent<engine::UIPanel>()->depth = 10;
    auto* bg = engine::MakeImage(popup, "Back", "", {0, 0}, {1920, 1080});
    // At 0.8 the fill counts as covering although it is not fully opaque; at 0.3 it does not, so
    // the limit lies between them.
    bg->color = {0, 0, 0, 0.8f};
    engine::MakeLabel(popup, "Question", "Sure?", {0, 300}, {300, 60}, 28);
    EXPECT_EQ(Faults(), "");
    // A faint veil hides nothing.
    bg->color.a = 0.3f;
    EXPECT_NE(Faults(), "");
}

TEST_F(LayoutCheck, InkBoundsFollowAlignmentAndLines) {
    engine::DrawCommand c;
    c.kind = engine::DrawCommand::Kind::Text;
    // The box runs from 100 to 500 across and from 100 to 300 down, so its centre is at 300, 200.
    c.rect = {100, 100, 400, 200};
    c.fontSize = 20;
    c.runs = {{"ab\nabcd", {1, 1, 1, 1}, false}};
    const auto& m = engine::FontTableMetrics();
    // The longer of the two lines sets the width of the ink.
    const float wide = m.Width("abcd", false, 20);
    // The first entry names the pair type, which the other two then take on.
    for (auto [align, x] : {std::pair{engine::TextAlign::Left, 100.0f},
                            {engine::TextAlign::Center, 300 - wide / 2},
                            {engine::TextAlign::Right, 500 - wide}}) {
        c.align = align;
        const engine::Rect r = engine::TextInkBounds(c);
        EXPECT_FLOAT_EQ(r.x, x);
        EXPECT_FLOAT_EQ(r.w, wide);
        // The height comes from the two lines and not from the 200 high box, and the ink stays
        // centred on 200 whatever the alignment.
        EXPECT_FLOAT_EQ(r.h, 2 * m.LineSkip(20));
        EXPECT_FLOAT_EQ(r.y + r.h / 2, 200);
    }
}

// The table answers as the renderer's font does, a little wide rather than narrow, so
// the check never passes a text the window would draw across an edge.
TEST(LayoutFontTable, MatchesTheRenderersFont) {
    const char* path = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    const char* boldPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
    // Both files are needed, since the loop below measures the regular and the bold face. A
    // machine without them skips the test instead of failing.
    if (!std::filesystem::exists(path) || !std::filesystem::exists(boldPath)) GTEST_SKIP() << "no font";
    const char* samples[] = {"Level 10 required",
                             "Safe 5",
                             "ADVERTISING-ID 0123456789abcdef",
                             "Agree",
                             "Do you accept the data policy?",
                             "+1 250$",
                             "WWWWWWWW",
                             "iiiiii"};
    for (bool bold : {false, true}) {
        for (int px : {14, 28, 40, 72}) {
            engine::sdl::TtfProbe f(bold ? boldPath : path, px);
            ASSERT_TRUE(f.ok());
            // LineSkip takes no bold argument, so one value has to fit both faces exactly. Only
            // the widths below get a margin.
            EXPECT_FLOAT_EQ(engine::FontTableMetrics().LineSkip(px), f.LineSkip()) << px;
            for (const char* s : samples) {
                const int w = f.Width(s);
                const float table = engine::FontTableMetrics().Width(s, bold, px);
                // For a text 100 pixels wide the table may answer 99 to 108: at most one pixel
                // narrow, up to 6 percent and 2 pixels wide.
                EXPECT_GE(table, w - 1) << s << " at " << px;
                EXPECT_LE(table, w * 1.06f + 2) << s << " at " << px;
            }
        }
    }
}

}  // namespace
