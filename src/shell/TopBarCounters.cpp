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

namespace {
// The text of one counter, kept with the number it was made from, so a step whose number
// has not changed builds no text: the label gets that text when it holds another.
struct ShownNumber {
    int value = 0;
    bool made = false;
    std::string text;
};

template <class MakeText>
void ShowNumber(engine::UILabel* label, ShownNumber& shown, int value, MakeText make) {
    if (!label) return;
    if (!shown.made || shown.value != value) {
        shown.text = make(value);
        shown.value = value;
        shown.made = true;
    }
    if (label->text != shown.text) label->text = shown.text;
}
}  // namespace

void ShowLevelSafeCash(engine::UILabel* levelLbl, engine::Object* safeIcon, engine::UILabel* safeLbl,
                       engine::UILabel* cashLbl) {
    // Read every step by the top bars: each is read again only after the store changed.
    static StoredInt level("Level"), safeLevel("SafeLevel"), cash("Cash");
    static ShownNumber levelShown, safeShown, cashShown;
    ShowNumber(levelLbl, levelShown, level.Get(), [](int n) { return std::to_string(n); });
    const int safe = safeLevel.Get();
    if (safe > 0) {
        if (safeIcon) engine::UiShow(safeIcon);
        ShowNumber(safeLbl, safeShown, safe, [](int n) { return "Safe " + std::to_string(n); });
    }
    if (cash.Get() < 0) Prefs::SetInt(cash.key(), 0);
    ShowNumber(cashLbl, cashShown, cash.Get(), CashText);
}

}  // namespace topbar
