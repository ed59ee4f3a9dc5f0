/*
 * Replays a frame's drawing without a renderer and looks for texts that are cut off or collide.
 * LayOutVisible collects the widgets in draw order, has each draw into a scratch list, turns the
 * commands into boxes and marks the covered ones. CheckLayout then tests each visible text against
 * the canvas and the other boxes. Text sizes go through TextInkBounds to the current TextMetrics,
 * which is either the installed one or the built-in FontTable.
 */
#include "platform/ui/layout_check.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "platform/core/object.h"
#include "platform/ui/widget.h"

namespace engine {
namespace {

// Advances of the printable ASCII glyphs (32..126) of the game's font, in thousandths of
// the pixel size, as the font's own metrics give them.
constexpr short kRegular[95] = {
    318, 401, 460, 838, 636, 950, 780, 275, 390, 390, 500, 838, 318, 361,  318, 337, 636, 636, 636,
    636, 636, 636, 636, 636, 636, 636, 337, 337, 838, 838, 838, 531, 1000, 684, 686, 698, 770, 632,
    575, 775, 752, 295, 295, 656, 557, 863, 748, 787, 603, 787, 695, 635,  611, 732, 684, 989, 685,
    611, 685, 390, 337, 390, 838, 500, 500, 613, 635, 550, 635, 615, 352,  635, 634, 278, 278, 579,
    278, 974, 634, 612, 635, 635, 411, 521, 392, 634, 592, 818, 592, 592,  525, 636, 337, 636, 838};
constexpr short kBold[95] = {
    348, 456,  521, 838, 696, 1002, 872, 306, 457, 457, 523, 838, 380, 415,  380, 365, 696, 696,  696,
    696, 696,  696, 696, 696, 696,  696, 400, 400, 838, 838, 838, 580, 1000, 774, 762, 734, 830,  683,
    683, 821,  837, 372, 372, 775,  637, 995, 837, 850, 733, 850, 770, 720,  682, 812, 774, 1103, 771,
    724, 725,  457, 365, 457, 838,  500, 500, 675, 716, 593, 716, 678, 435,  716, 712, 343, 343,  665,
    343, 1042, 712, 687, 716, 716,  493, 595, 478, 712, 652, 924, 645, 652,  582, 712, 365, 712,  838};
// Glyphs outside the table take the width of a digit, about the font's average.
constexpr short kOtherRegular = 636, kOtherBold = 696;
// Line distance as a multiple of the pixel size. LineSkip rounds it up to whole pixels: 20 px
// gives 23.3, so 24.
constexpr float kLineSkip = 1.165f;

class FontTable : public TextMetrics {
public:
    // Sums advances in thousandths, then scales. One character outside the table at 20 px gives
    // 636 * 20 / 1000 = 12.72, and about 13.97 with the allowance. The final 1 is added even for
    // an empty string.
    float Width(std::string_view s, bool bold, float px) const override {
        const short* table = bold ? kBold : kRegular;
        long sum = 0;
        for (std::size_t i = 0; i < s.size(); ++i) {
            const auto c = static_cast<unsigned char>(s[i]);
            // In UTF-8 the bytes after the first of a character have the form 10xxxxxx. Skipping
            // them counts a two-byte character once, through its lead byte.
            if ((c & 0xC0) == 0x80) continue;  // continuation byte of a code point
            // The tables start at the space, hence c - 32. Control characters and 127 add no
            // width.
            if (c >= 32 && c < 127)
                sum += table[c - 32];
            else if (c >= 0x80)
                sum += bold ? kOtherBold : kOtherRegular;
        }
        // The renderer rounds each glyph to whole pixels at small sizes: allow for it.
        return sum * px / 1000.0f * 1.02f + 1;
    }
    float LineSkip(float px) const override { return std::ceil(kLineSkip * px); }
};

// Not owned: an installed object must stay alive until it is replaced. Null selects the built-in
// table.
const TextMetrics* gMetrics = nullptr;

bool Overlap(const Rect& a, const Rect& b, float tol) {
    // Width and height of the common area, negative when the rects are apart. Both must exceed
    // tol: a shared strip 1 pixel wide does not count at a tolerance of 2.
    const float w = std::min(a.x + a.w, b.x + b.w) - std::max(a.x, b.x);
    const float h = std::min(a.y + a.h, b.y + b.h) - std::max(a.y, b.y);
    return w > tol && h > tol;
}

// inner may stick out of outer by up to tol on each side and still count as held.
bool Holds(const Rect& outer, const Rect& inner, float tol) {
    return inner.x >= outer.x - tol && inner.y >= outer.y - tol &&
           inner.x + inner.w <= outer.x + outer.w + tol && inner.y + inner.h <= outer.y + outer.h + tol;
}

bool OffCanvas(const Rect& r, const Rect& canvas) {
    return r.x > canvas.x + canvas.w || r.y > canvas.y + canvas.h || r.x + r.w < canvas.x ||
           r.y + r.h < canvas.y;
}

bool IsAncestorOrSelf(const Object* maybe, const Object* of) {
    for (; of; of = of->parent())
        if (of == maybe) return true;
    return false;
}

std::string RectText(const Rect& r) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "[%.0f,%.0f %.0fx%.0f]", r.x, r.y, r.w, r.h);
    return buf;
}

std::string Describe(const LaidOutWidget& w) {
    return w.label + " " + RectText(w.rect);
}

}  // namespace

const TextMetrics& FontTableMetrics() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const FontTable table;
    return table;
}
void SetTextMetrics(const TextMetrics* metrics) {
    gMetrics = metrics;
}
const TextMetrics& CurrentTextMetrics() {
    return gMetrics ? *gMetrics : FontTableMetrics();
}

Rect TextInkBounds(const DrawCommand& c, const TextMetrics& m) {
    const auto px = static_cast<float>(c.fontSize);
    // lineW carries on from run to run, because a change of colour or weight does not start a new
    // line; only a newline does. The runs "ab" and "c\nd" make two lines, the first as wide as
    // "ab" plus "c".
    float maxW = 0, lineW = 0;
    // Starts at 1 for the line no newline ends, so a text ending in a newline also counts an empty
    // last line.
    int lines = 1;
    for (const TextRun& run : c.runs) {
        std::string_view t = run.text;
        while (true) {
            const std::size_t nl = t.find('\n');
            const std::string_view part = t.substr(0, nl);
            // Empty parts are skipped since Width may return more than 0 for them, as FontTable
            // does.
            if (!part.empty()) lineW += m.Width(part, run.bold, px);
            if (nl == std::string_view::npos) break;
            maxW = std::max(maxW, lineW);
            lineW = 0;
            ++lines;
            t = t.substr(nl + 1);
        }
    }
    // The last line has no newline after it, so it is compared here.
    maxW = std::max(maxW, lineW);
    const float h = m.LineSkip(px) * lines;
    Rect r;
    r.w = maxW, r.h = h;
    // A block taller than its rect spills out equally above and below: 48 pixels of lines in a
    // rect 20 high start 14 below its bottom edge.
    r.y = c.rect.y + (c.rect.h - h) / 2;
    switch (c.align) {
        case TextAlign::Left:
            r.x = c.rect.x;
            break;
        case TextAlign::Center:
            r.x = c.rect.x + (c.rect.w - maxW) / 2;
            break;
        case TextAlign::Right:
            r.x = c.rect.x + c.rect.w - maxW;
            break;
    }
    return r;
}

std::string ObjectPath(const Object* o) {
    std::string path;
    // Climbs towards the root and puts each name in front. A null object gives an empty path.
    for (; o; o = o->parent()) path = path.empty() ? o->name : o->name + "/" + path;
    return path;
}

std::vector<LaidOutWidget> LayOutVisible(const LayoutCheckOptions& options) {
    struct Entry {
        // The same key as in BuildDrawList. The two have to agree, or the check would judge what
        // covers what in an order that is not drawn.
        std::tuple<int, int, int, std::uint64_t> key;
        const UIWidget* widget;
        float alpha;
    };
    std::vector<Entry> entries;
    for (const UIWidget* w : AllWidgets()) {
        if (!w || !w->enabled || w->IsDead()) continue;
        const Object* o = w->gameObject();
        if (!o || o->IsDestroying() || !o->activeInHierarchy()) continue;
        const bool ui = o->layer == Layer::UI;
        // FinalAlpha is used for UI widgets only; room widgets go by their own colour, as they do
        // when drawn.
        const float alpha = ui ? w->FinalAlpha() : Clamp01(w->color.a);
        if (alpha <= 0) continue;
        const PanelInfo panel = ui ? PanelOf(o) : PanelInfo{};
        if (ui)
            entries.push_back({{1, panel.depth, w->depth, o->Seq()}, w, alpha});
        else
            entries.push_back({{0, w->SortLayer(), w->SortOrder(), o->Seq()}, w, alpha});
    }
    // The renderer's order: stable, so widgets of one object keep the order they were added.
    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });

    std::vector<LaidOutWidget> out;
    // Reused for every widget and cleared before each one, so the commands found after Draw belong
    // to that widget alone.
    DrawList scratch;
    for (const Entry& e : entries) {
        const Rect rect = e.widget->CanvasRect();
        if (OffCanvas(rect, options.canvas)) continue;
        scratch.Clear();
        Color c = e.widget->color;
        // Only the alpha is adjusted. Button tints are left out because the check never looks at
        // colours.
        c.a = e.alpha;
        e.widget->Draw(scratch, rect, c);
        // One widget can issue several commands, and each becomes its own item with the same
        // widget and alpha.
        for (const DrawCommand& cmd : scratch.commands) {
            LaidOutWidget item;
            item.widget = e.widget;
            item.ui = e.widget->gameObject()->layer == Layer::UI;
            item.alpha = e.alpha;
            // Equals the item's index in out. Items dropped below leave no gap, since the next one
            // takes the same number.
            item.order = static_cast<int>(out.size());
            item.label = ObjectPath(e.widget->gameObject());
            switch (cmd.kind) {
                case DrawCommand::Kind::Text: {
                    item.isText = true;
                    item.rect = TextInkBounds(cmd);
                    std::string plain;
                    for (const TextRun& r : cmd.runs) plain += r.text;
                    item.label += " \"" + plain + "\"";
                    // Inside the switch this continues the loop over commands, so a text without
                    // width is dropped.
                    if (item.rect.w <= 0) continue;
                    break;
                }
                case DrawCommand::Kind::Sprite:
                    item.rect = cmd.rect;
                    // A partly filled sprite counts only for its filled share, measured from the
                    // left: fill 0.5 halves the width.
                    item.rect.w *= Clamp01(cmd.fill);
                    item.label += " (" + cmd.sprite + ")";
                    break;
                case DrawCommand::Kind::Fill:
                    item.rect = cmd.rect;
                    break;
            }
            if (item.rect.w <= 0 || item.rect.h <= 0) continue;
            out.push_back(std::move(item));
        }
    }
    // Hidden: covered whole by an opaque enough widget drawn later in another part of the tree.
    for (std::size_t i = 0; i < out.size(); ++i) {
        const Object* oi = out[i].widget->gameObject();
        // Only later items can cover this one, and the search stops at the first that does.
        for (std::size_t j = i + 1; j < out.size() && !out[i].hidden; ++j) {
            const LaidOutWidget& top = out[j];
            // Texts hide nothing, since the background shows between their letters, and room and
            // UI items are not weighed against each other.
            if (top.isText || top.ui != out[i].ui || top.alpha < 0.5f) continue;
            // Widgets on the same object or on an ancestor are not treated as covers, even when
            // they are drawn later.
            if (IsAncestorOrSelf(top.widget->gameObject(), oi)) continue;
            // Tolerance 0: an item that sticks out at all stays visible and is checked.
            if (Holds(top.rect, out[i].rect, 0)) out[i].hidden = true;
        }
    }
    return out;
}

std::vector<std::string> CheckLayout(const LayoutCheckOptions& options) {
    const float tol = options.tolerance;
    std::vector<std::string> faults;
    const std::vector<LaidOutWidget> items = LayOutVisible(options);
    for (std::size_t i = 0; i < items.size(); ++i) {
        const LaidOutWidget& t = items[i];
        // Faults are always reported from a text's side, so two sprites that overlap are never
        // compared.
        if (!t.isText || t.hidden) continue;
        if (!Holds(options.canvas, t.rect, tol)) faults.push_back("off the canvas: " + Describe(t));
        // The text's backdrop: the last opaque enough sprite under it that holds it whole.
        // What lies below the backdrop is covered where the text is.
        int backdrop = -1;
        // Items run in draw order, so each match overwrites an earlier one and the topmost
        // remains.
        for (std::size_t j = 0; j < i; ++j) {
            const LaidOutWidget& b = items[j];
            if (!b.isText && !b.hidden && b.ui == t.ui && b.alpha >= 0.5f && Holds(b.rect, t.rect, tol))
                backdrop = b.order;
        }
        for (std::size_t j = 0; j < items.size(); ++j) {
            const LaidOutWidget& o = items[j];
            // The backdrop itself passes this test but holds the text, so it raises no fault. With
            // a panel at 0, an icon at 1, a button at 3 and its text at 4, the icon is skipped
            // because 1 < 3.
            if (j == i || o.hidden || o.ui != t.ui || o.order < backdrop) continue;
            if (o.isText) {
                // Each pair once, seen from the later text, whose backdrop may cover the other.
                if (j > i) continue;
                if (Overlap(t.rect, o.rect, tol))
                    faults.push_back("texts overlap: " + Describe(t) + " and " + Describe(o));
                continue;
            }
            // Sprites drawn after the text are compared too, so an icon lying over part of a word
            // is reported. A sprite that holds the whole text within the tolerance is accepted.
            if (Overlap(t.rect, o.rect, tol) && !Holds(o.rect, t.rect, tol))
                faults.push_back("text crosses a sprite's edge: " + Describe(t) + " and " + Describe(o));
        }
    }
    return faults;
}

}  // namespace engine
