#include "shell/TopBarCounters.h"

#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"

using engine::Prefs;

namespace topbar {

std::string CashText(int cash) {
    if (cash < 10000) return std::to_string(cash);
    return std::to_string(cash / 1000) + "k";
}

void ShowLevelSafeCash(engine::UILabel* levelLbl, engine::Object* safeIcon, engine::UILabel* safeLbl,
                       engine::UILabel* cashLbl) {
    // Read every step by the top bars: kept keys skip the lookup.
    static const engine::PrefKey kLevel("Level"), kSafeLevel("SafeLevel"), kCash("Cash");
    if (levelLbl) levelLbl->text = std::to_string(Prefs::GetInt(kLevel, 0));
    const int safe = Prefs::GetInt(kSafeLevel, 0);
    if (safe > 0) {
        if (safeIcon) engine::UiShow(safeIcon);
        if (safeLbl) safeLbl->text = "Safe " + std::to_string(safe);
    }
    if (Prefs::GetInt(kCash, 0) < 0) Prefs::SetInt(kCash, 0);
    if (cashLbl) cashLbl->text = CashText(Prefs::GetInt(kCash, 0));
}

}  // namespace topbar
