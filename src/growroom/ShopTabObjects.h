#pragma once
// The grow room's shop tabs: the water, seed and boost pages of the shop window, their
// keys and the floating price message every buy ends with.
#include <string>
#include <string_view>

#include "shell/Globals.h"

struct RoomContext;
class ScreenMessageCtrl;
namespace engine {
class UILabel;
}

namespace growroom::shoptab {

inline constexpr std::string_view kCashKey = "Cash";
inline constexpr std::string_view kBottlesKey = "Bottles";
inline constexpr std::string_view kUnlimitedBottlesKey = "UnlimitedBottles";
inline constexpr std::string_view kCommonFertilizerKey = "Power1";

// Seeds of strain k (1..5) in the scene's district: "Seed" + k + district.
inline std::string SeedKey(int strain) {
    return Globals::DKey("Seed", strain);
}
// Strain fertiliser of strain k (1..5) in the scene's district: "Power" + (k + 3) + district.
inline std::string StrainFertilizerKey(int strain) {
    return Globals::DKey("Power", strain + 3);
}

// The price that floats up from a buy button: the price label's text, under the label's
// parent, white, just above the label.
void ShopBtnMessage(ScreenMessageCtrl* messages, const engine::UILabel* priceLabel);

}  // namespace growroom::shoptab

// Asks the shell to fill the shop window's water, seed and boost pages once it stands.
void AddShopTabObjects(RoomContext& ctx);
