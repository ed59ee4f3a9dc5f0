#pragma once
// Inline text styles, parsed only when a text is drawn (the widgets keep their text as
// given).
//  - Toolkit labels: "[RRGGBB]" and "[RRGGBBAA]" push a colour, "[-]" pops it, "[b]" and
//    "[/b]" switch bold. Any other bracket stays as text.
//  - Engine-style texts: "<color=NAME>", "<color=#RRGGBB>", "<color=#RRGGBBAA>" ...
//    "</color>", "<b>" ... "</b>"; "<i>", "<size=N>" and their ends are dropped. Other
//    tags stay as text.
// The alpha of every run is multiplied by the base alpha, so a fading text fades whole.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/math.h"
#include "platform/media/draw_list.h"

namespace engine {

std::vector<TextRun> ParseMarkup(std::string_view text, Color base);
std::vector<TextRun> ParseRichText(std::string_view text, Color base);

// The text without its styles (what a player reads).
std::string PlainText(const std::vector<TextRun>& runs);

// "RRGGBBAA", upper case; and back ("RRGGBB" or "RRGGBBAA", an optional leading '#').
std::string ColorToHex(Color c);
bool ColorFromHex(std::string_view hex, Color& out);

}  // namespace engine
