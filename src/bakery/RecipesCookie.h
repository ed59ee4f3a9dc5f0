#pragma once
// The cookie recipes: one RecipeCookie per cookie id, its ingredient codes and amounts
// place by place ("NONE" marks an unused place), and the ingredient code table that names
// the stock key each code spends.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect.h"

namespace bakery {
inline constexpr std::string_view kNoIngr = "NONE";
inline constexpr std::string_view kGasCode = "GAS";
inline constexpr std::string_view kGasBankKey = "GasBank";
inline constexpr std::string_view kFlourKey = "Flour";
inline constexpr std::string_view kButterKey = "Butter";
inline constexpr std::string_view kCocaoBeansKey = "CocaoBeans";
// The stock key of a cookie ingredient code: the grow districts' stash keys by their shelf
// codes, "FLOUR", "BUTTER" and "GAS"; the empty name for any other code.
std::string CookieIngrKey(std::string_view code);
// The stash key of a weed shelf code ("SD" -> "Sour Diesel1", "BD" -> "Sour Diesel2"); the
// empty name for any other code.
std::string WeedIngrKey(std::string_view code);
// The stock of a code's key (0 when absent), and the spend of an amount floored at 0.
int IngrStock(const std::string& key);
void SpendIngr(const std::string& key, int amount);
}  // namespace bakery

struct RecipeCookie {
    std::vector<std::string> ingrName;
    std::vector<int> ingrVal;

    RecipeCookie() = default;
    RecipeCookie(std::vector<std::string> names, std::vector<int> values)
        : ingrName(std::move(names)), ingrVal(std::move(values)) {}
    // The amount of the first "GAS" place (0 without one).
    int GasAmount() const;

    static void ReflectMembers(engine::reflect::Type& t) {
        engine::reflect::AddMember(t, "ingrName", &RecipeCookie::ingrName);
        engine::reflect::AddMember(t, "ingrVal", &RecipeCookie::ingrVal);
    }
};

class RecipesCookie : public engine::Behaviour {
    KV_CLASS(RecipesCookie)
public:
    std::vector<RecipeCookie> recipesArr;

    // The recipe of a cookie id, or null outside the list.
    const RecipeCookie* At(int id) const;

    static void Register();
};
