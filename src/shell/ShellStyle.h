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

}  // namespace shell
