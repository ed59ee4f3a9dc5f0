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
    if (levelLbl) levelLbl->text = std::to_string(Prefs::GetInt("Level", 0));
    const int safe = Prefs::GetInt("SafeLevel", 0);
    if (safe > 0) {
        if (safeIcon) engine::UiShow(safeIcon);
        if (safeLbl) safeLbl->text = "Safe " + std::to_string(safe);
    }
    if (Prefs::GetInt("Cash", 0) < 0) Prefs::SetInt("Cash", 0);
    if (cashLbl) cashLbl->text = CashText(Prefs::GetInt("Cash", 0));
}

}  // namespace topbar
