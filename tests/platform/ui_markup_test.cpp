/*
 * Checks the two markup dialects that turn a string into coloured, bold runs: ParseMarkup reads
 * bracketed toolkit codes and ParseRichText reads angle-bracket tags. Table cases flatten the
 * parsed runs into Styled values and compare whole lists, so a stray empty run or a needless split
 * fails as well as a wrong colour. A last pair of tests follows markup through UILabel and Text
 * into the draw list, and checks the hex colour helpers the comparisons rely on.
 */
#include <gtest/gtest.h>

#include "platform/ui/markup.h"
#include "ui_fixture.h"

using namespace engine;

namespace {

// A run reduced to what the cases compare. Colours are held as hex text, so they match to 8 bits a
// channel, and the stream operator lets a failed comparison print readable runs.
struct Styled {
    std::string text;
    std::string color;  // RRGGBBAA
    bool bold;
    friend bool operator==(const Styled&, const Styled&) = default;
    friend std::ostream& operator<<(std::ostream& os, const Styled& r) {
        return os << "{\"" << r.text << "\" " << r.color << (r.bold ? " bold" : "") << "}";
    }
};

std::vector<Styled> Simplify(const std::vector<TextRun>& runs) {
    std::vector<Styled> out;
    for (auto& r : runs) out.push_back({r.text, ColorToHex(r.color), r.bold});
    return out;
}

const Color kWhite{1, 1, 1, 1};

}  // namespace

TEST(MarkupTest, ToolkitCodesColourBoldAndPop) {
    struct Case {
        const char* text;
        Color base;
        std::vector<Styled> want;
    };
    // Colours nest as a stack: in the a, b, c, d case the first pop goes back from green to red
    // and the second to the base. With a base alpha of 0.5, a six-digit code keeps that half,
    // written as 80. Codes with no text between them give no run at all.
    const Case cases[] = {
        {"plain", kWhite, {{"plain", "FFFFFFFF", false}}},
        {"[F1FF00]+5[-] left", kWhite, {{"+5", "F1FF00FF", false}, {" left", "FFFFFFFF", false}}},
        {"[b]Bold[/b] x", kWhite, {{"Bold", "FFFFFFFF", true}, {" x", "FFFFFFFF", false}}},
        {"[ff0000]a[00FF00]b[-]c[-]d",
         kWhite,
         {{"a", "FF0000FF", false},
          {"b", "00FF00FF", false},
          {"c", "FF0000FF", false},
          {"d", "FFFFFFFF", false}}},
        // Eight digits carry their own alpha, times the base's; six keep the current alpha.
        {"[FF000080]half", kWhite, {{"half", "FF000080", false}}},
        {"[00D2F0]5[-]", Color{1, 1, 1, 0.5f}, {{"5", "00D2F080", false}}},
        // A pop with nothing pushed is dropped; brackets that are no code stay as text.
        {"[-]x [xyz] [12345] [F1FF00", kWhite, {{"x [xyz] [12345] [F1FF00", "FFFFFFFF", false}}},
        {"", kWhite, {}},
        {"[F1FF00][-]", kWhite, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(Simplify(ParseMarkup(c.text, c.base)), c.want) << c.text;
}

TEST(MarkupTest, EngineStyleTagsAndWhatStaysText) {
    struct Case {
        const char* text;
        std::vector<Styled> want;
    };
    // Size and italic tags are taken out without changing the style or splitting the run, so "big"
    // and "it" come back as one piece.
    const Case cases[] = {
        {"So, <color=yellow>tap to buy</color>, we",
         {{"So, ", "FFFFFFFF", false}, {"tap to buy", "FFFF00FF", false}, {", we", "FFFFFFFF", false}}},
        {"<color=#00FF00>ok</color>", {{"ok", "00FF00FF", false}}},
        {"<color=#FF000080>x</color><b>y</b>", {{"x", "FF000080", false}, {"y", "FFFFFFFF", true}}},
        {"<size=40>big</size> <i>it</i>", {{"big it", "FFFFFFFF", false}}},
        // An unknown colour is text; toolkit codes mean nothing here.
        {"<color=bogus>x [FF0000]y", {{"<color=bogus>x [FF0000]y", "FFFFFFFF", false}}},
    };
    for (const Case& c : cases) EXPECT_EQ(Simplify(ParseRichText(c.text, kWhite)), c.want) << c.text;
}

TEST_F(UiTest, LabelsKeepTheirTextAndParseOnlyWhenDrawn) {
    UIRoot* root = MakeUiRoot();
    UILabel* label = MakeLabel(root->gameObject(), "Cool", "[00D2F0]25[-]", {0, 0});
    Text* text = MakeText(root->gameObject(), "Tip", "<color=red>hot</color> [b]x[/b]", {0, 100});
    EXPECT_EQ(label->text, "[00D2F0]25[-]");
    EXPECT_EQ(label->VisibleText(), "25");
    EXPECT_EQ(text->VisibleText(), "hot [b]x[/b]");

    DrawList list;
    BuildDrawList(list);
    ASSERT_EQ(list.commands.size(), 2u);
    // The closing pop must not leave an empty second run behind.
    EXPECT_EQ(list.commands[0].runs.size(), 1u);
    EXPECT_EQ(ColorToHex(list.commands[0].runs[0].color), "00D2F0FF");
    EXPECT_EQ(list.commands[1].runs[0].text, "hot");
}

TEST(MarkupTest, HexColoursRoundTrip) {
    Color c;
    ASSERT_TRUE(ColorFromHex("#F1FF00", c));
    EXPECT_EQ(ColorToHex(c), "F1FF00FF");
    ASSERT_TRUE(ColorFromHex("3DB32680", c));
    EXPECT_EQ(ColorToHex(c), "3DB32680");
    // Only six or eight hex digits pass: this one has five, the next has letters beyond F.
    EXPECT_FALSE(ColorFromHex("F1FF0", c));
    EXPECT_FALSE(ColorFromHex("GGGGGG", c));
}
