/*
 * Turns cookie ingredient codes into stock keys, then reads or lowers the stock saved under those
 * keys.
 */
#include "bakery/RecipesCookie.h"

#include "growroom/GrowroomRecords.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

namespace bakery {

// The first strain that matches wins; the district 1 stash also answers to its label, the district
// 2 stash to its code alone.
std::string WeedIngrKey(std::string_view code) {
    for (const growroom::Strain& s : growroom::kStrains) {
        if (code == s.codeD1 || code == s.labelD1) return growroom::StashKey(s.name, 1);
        if (code == s.codeD2) return growroom::StashKey(s.name, 2);
    }
    return {};
}

std::string CookieIngrKey(std::string_view code) {
    if (std::string weed = WeedIngrKey(code); !weed.empty()) return weed;
    if (code == "FLOUR") return std::string(kFlourKey);
    if (code == "BUTTER") return std::string(kButterKey);
    if (code == kGasCode) return std::string(kGasBankKey);
    return {};
}

// An empty key is not filtered here or in SpendIngr, so that test is left to the caller.
int IngrStock(const std::string& key) {
    return engine::Prefs::GetInt(key, 0);
}

// A shortage is not reported: spending 5 from a stock of 3 leaves 0.
void SpendIngr(const std::string& key, int amount) {
    const int left = IngrStock(key) - amount;
    engine::Prefs::SetInt(key, left < 0 ? 0 : left);
}

}  // namespace bakery

// The scan stops at the shorter list, so a name without an amount is never read.
int RecipeCookie::GasAmount() const {
    for (std::size_t q = 0; q < ingrName.size() && q < ingrVal.size(); ++q)
        if (ingrName[q] == bakery::kGasCode) return ingrVal[q];
    return 0;
}

const RecipeCookie* RecipesCookie::At(int id) const {
    return id >= 0 && id < static_cast<int>(recipesArr.size()) ? &recipesArr[static_cast<std::size_t>(id)]
                                                               : nullptr;
}

void RecipesCookie::Register() {
    engine::Bindings::Field<&RecipesCookie::recipesArr>("recipesArr");
}
