/*
 * Splits tagged text into runs of one colour and weight, and converts colours to and from hex.
 * ParseTags scans the characters and offers each bracketed piece to a callback; ParseMarkup and
 * ParseRichText supply the callbacks for the square and angle bracket forms. The callbacks change
 * the state of a RunBuilder, which closes the pending run before every change so that text keeps
 * the style it was read under.
 */
#include "platform/ui/markup.h"

#include <array>
#include <cmath>
#include <cstdio>
#include <utility>

namespace engine {
namespace {

// -1 marks a character that is no hex digit; both letter cases are accepted.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Each digit shifts the value by four bits, so "ff8000" gives 0xff8000. Callers check the length
// first: more than eight digits would push the leading ones out, and an empty string succeeds with
// 0. On failure out holds a partial value.
bool ParseHexBytes(std::string_view s, std::uint32_t& out) {
    out = 0;
    for (char c : s) {
        int d = HexDigit(c);
        if (d < 0) return false;
        out = out << 4 | static_cast<std::uint32_t>(d);
    }
    return true;
}

// Colours form a stack with the base at the bottom, while bold is a plain flag: one closing tag
// ends it however many opened it.
class RunBuilder {
public:
    explicit RunBuilder(Color base) { colors_.push_back(base); }
    void Put(char c) { cur_ += c; }
    void Put(std::string_view s) { cur_ += s; }
    void PushColor(Color c) {
        // Text collected so far belongs to the old colour and must be stored before the stack
        // changes.
        Flush();
        colors_.push_back(c);
    }
    void PopColor() {
        Flush();
        // The base colour is never popped, so surplus closing tags do nothing and back() always
        // has an element.
        if (colors_.size() > 1) colors_.pop_back();
    }
    void SetBold(bool on) {
        Flush();
        bold_ = on;
    }
    Color top() const { return colors_.back(); }
    Color base() const { return colors_.front(); }
    std::vector<TextRun> Finish() {
        Flush();
        // Hands the runs over, which ends the builder's use.
        return std::move(runs_);
    }

private:
    void Flush() {
        // Tags with no text between them create no run.
        if (cur_.empty()) return;
        Color c = colors_.back();
        // Neighbours with the same style are joined: "a[b][/b]c" comes out as the single run "ac".
        if (!runs_.empty() && runs_.back().color == c && runs_.back().bold == bold_) {
            runs_.back().text += cur_;
        } else {
            runs_.push_back(TextRun{cur_, c, bold_});
        }
        cur_.clear();
    }
    std::vector<Color> colors_;
    std::vector<TextRun> runs_;
    std::string cur_;
    bool bold_ = false;
};

// A colour given by code: its own alpha times the base alpha.
Color FromCode(std::uint32_t rgba, float baseAlpha) {
    // The low byte is the alpha. A code alpha of 0x80 over a base alpha of 0.5 gives about 0.25,
    // so text whose base is faded stays faded inside its colour tags.
    Color c = Color::FromRgba8(rgba);
    c.a *= baseAlpha;
    return c;
}

struct NamedColor {
    std::string_view name;
    std::uint32_t rgb;
};
// Names are compared exactly, so "Red" is not found.
constexpr std::array<NamedColor, 23> kNamed{{
    {"aqua", 0x00ffff},    {"black", 0x000000},    {"blue", 0x0000ff},      {"brown", 0xa52a2a},
    {"cyan", 0x00ffff},    {"darkblue", 0x0000a0}, {"fuchsia", 0xff00ff},   {"green", 0x008000},
    {"grey", 0x808080},    {"gray", 0x808080},     {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},
    {"magenta", 0xff00ff}, {"maroon", 0x800000},   {"navy", 0x000080},      {"olive", 0x808000},
    {"orange", 0xffa500},  {"purple", 0x800080},   {"red", 0xff0000},       {"silver", 0xc0c0c0},
    {"teal", 0x008080},    {"white", 0xffffff},    {"yellow", 0xffff00},
}};

bool ParseColorValue(std::string_view v, float baseAlpha, Color& out) {
    // Strips one matching pair of quotes. The size test keeps a lone quote from being taken as
    // both ends of a pair.
    if (v.size() >= 2 && (v.front() == '"' || v.front() == '\'') && v.back() == v.front())
        v = v.substr(1, v.size() - 2);
    if (!v.empty() && v[0] == '#') {
        Color c;
        // out is written only on success, here and for the names below.
        if (!ColorFromHex(v, c)) return false;
        c.a *= baseAlpha;
        out = c;
        return true;
    }
    for (auto& n : kNamed)
        if (n.name == v) {
            // Moves the rgb up a byte and adds full alpha: orange, 0xffa500, becomes 0xffa500ff.
            out = FromCode(n.rgb << 8 | 0xff, baseAlpha);
            return true;
        }
    return false;
}

}  // namespace

namespace {
// Walks text, handing every open..close tag to `tag`; a tag it takes (returns true) is
// dropped from the text, any other is kept as plain characters.
template <class TagFn>
std::vector<TextRun> ParseTags(std::string_view text, Color base, char open, char close, TagFn tag) {
    RunBuilder b(base);
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == open) {
            // Finds the nearest closing character. If there is none, or the tag is refused, only
            // the opening character is copied and the scan goes on right after it. In "[[b]x" the
            // piece "[b" is refused, a "[" is kept, and the "[b]" that follows still works.
            std::size_t end = text.find(close, i + 1);
            if (end != std::string_view::npos && tag(b, text.substr(i + 1, end - i - 1))) {
                // Lands on the closing character; the loop's own increment then steps past it.
                i = end;
                continue;
            }
        }
        b.Put(text[i]);
    }
    return b.Finish();
}
}  // namespace

std::vector<TextRun> ParseMarkup(std::string_view text, Color base) {
    return ParseTags(text, base, '[', ']', [](RunBuilder& b, std::string_view tag) {
        std::uint32_t v = 0;
        if (tag == "-") {
            b.PopColor();
        } else if (tag == "b") {
            b.SetBold(true);
        } else if (tag == "/b") {
            b.SetBold(false);
        } else if (tag.size() == 6 && ParseHexBytes(tag, v)) {
            Color c = Color::FromRgba8(v << 8 | 0xff);
            // Six digits carry no alpha, so the current colour's alpha is kept. Eight digits use
            // their own times the base's: with a base alpha of 0.5, "[ff000080]" gives about 0.25,
            // and a "[00ff00]" nested in it stays at 0.25.
            c.a = b.top().a;
            b.PushColor(c);
        } else if (tag.size() == 8 && ParseHexBytes(tag, v)) {
            b.PushColor(FromCode(v, b.base().a));
        } else {
            return false;
        }
        return true;
    });
}

std::vector<TextRun> ParseRichText(std::string_view text, Color base) {
    return ParseTags(text, base, '<', '>', [base](RunBuilder& b, std::string_view tag) {
        Color c;
        // A colour value that cannot be read falls through to the last branch, so the tag stays
        // visible as text. The alpha is always scaled by the base's, not by that of an enclosing
        // colour.
        if (tag.substr(0, 6) == "color=" && ParseColorValue(tag.substr(6), base.a, c)) {
            b.PushColor(c);
        } else if (tag == "/color") {
            b.PopColor();
        } else if (tag == "b") {
            b.SetBold(true);
        } else if (tag == "/b") {
            // An empty branch still reaches the return of true, which is what removes the tag.
            b.SetBold(false);
        } else if (tag == "i" || tag == "/i" || tag == "/size" || tag.substr(0, 5) == "size=") {
            // no italics or sizes in a run: the text stays, the tag goes
        } else {
            return false;
        }
        return true;
    });
}

std::string PlainText(const std::vector<TextRun>& runs) {
    std::string s;
    for (auto& r : runs) s += r.text;
    return s;
}

std::string ColorToHex(Color c) {
    // Clamping first keeps every channel within two digits, so eight digits and the terminator
    // fill buf exactly. 0.5 becomes 127.5, rounds to 128 and prints as 80.
    auto byte = [](float v) { return static_cast<unsigned>(std::lround(Clamp01(v) * 255.0f)); };
    char buf[9];
    std::snprintf(buf, sizeof buf, "%02X%02X%02X%02X", byte(c.r), byte(c.g), byte(c.b), byte(c.a));
    return buf;
}

bool ColorFromHex(std::string_view hex, Color& out) {
    // The leading # is optional. Six digits mean an opaque colour, eight include the alpha, and
    // for other lengths or a bad digit out is left untouched.
    if (!hex.empty() && hex[0] == '#') hex.remove_prefix(1);
    std::uint32_t v = 0;
    if (hex.size() == 6 && ParseHexBytes(hex, v)) {
        out = Color::FromRgba8(v << 8 | 0xff);
        return true;
    }
    if (hex.size() == 8 && ParseHexBytes(hex, v)) {
        out = Color::FromRgba8(v);
        return true;
    }
    return false;
}

}  // namespace engine
