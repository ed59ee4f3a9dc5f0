#pragma once
// What both room top bars show alike: the player level, the strongbox level and the cash.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class UILabel;
}

namespace topbar {

// Up to 9999 the plain number; from 10000 on thousands (truncated) followed by "k".
std::string CashText(int cash);

// Shows "Level", the strongbox ("Safe " and "SafeLevel" when above 0) and "Cash"; a
// negative "Cash" is written back as 0 first.
void ShowLevelSafeCash(engine::UILabel* levelLbl, engine::Object* safeIcon, engine::UILabel* safeLbl,
                       engine::UILabel* cashLbl);

}  // namespace topbar
