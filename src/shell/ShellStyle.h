#pragma once
// The colours the scene builders share, so that every screen reads alike.
#include <array>

#include "platform/core/math.h"

namespace shell {

// The translucent layer behind a panel or popup.
inline constexpr engine::Color kDark{0.02f, 0.02f, 0.05f, 0.78f};
// Captions on the light yellow buttons.
inline constexpr engine::Color kInk{0.08f, 0.08f, 0.1f, 1};
// Captions on the grey (plain) buttons.
inline constexpr engine::Color kPaper{0.95f, 0.95f, 0.97f, 1};

// The districts' names, as the map's cards and the rooms show them.
inline constexpr std::array<const char*, 5> kDistrictNames{"Old Town", "Riverside", "Bakers' Row", "Harbour",
                                                           "Green Hills"};

// Each district's tint of its windows and panels, in the hue of its room.
inline constexpr std::array<engine::Color, 5> kDistrictTint{{{0.78f, 1.0f, 0.72f, 1},
                                                             {1.0f, 0.84f, 0.66f, 1},
                                                             {0.7f, 0.86f, 1.0f, 1},
                                                             {1.0f, 0.74f, 0.9f, 1},
                                                             {1.0f, 0.95f, 0.62f, 1}}};
// The tint of district d; untinted outside 1 to 5.
inline engine::Color DistrictTint(int d) {
    return d >= 1 && d <= 5 ? kDistrictTint[static_cast<std::size_t>(d - 1)] : engine::Color{1, 1, 1, 1};
}

}  // namespace shell
