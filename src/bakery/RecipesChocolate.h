#pragma once
// The chocolate recipes: one RecipeChocolate per chocolate id, its ingredient codes and
// amounts place by place ("NONE" marks an unused place), and the ingredient code table that
// names the stock key each code spends (weed stash keys, "CocaoBeans", "Butter").
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect.h"

namespace bakery {
// The stock key of a chocolate ingredient code: the grow districts' stash keys by their
// shelf codes, "COCAO_BEENS" and "BUTTER"; the empty name for any other code (flour and gas
// included: chocolate spends neither).
std::string ChocolIngrKey(std::string_view code);
}  // namespace bakery

struct RecipeChocolate {
    std::vector<std::string> ingrName;
    std::vector<int> ingrVal;

    RecipeChocolate() = default;
    RecipeChocolate(std::vector<std::string> names, std::vector<int> values)
        : ingrName(std::move(names)), ingrVal(std::move(values)) {}

    static void ReflectMembers(engine::reflect::Type& t) {
        engine::reflect::AddMember(t, "ingrName", &RecipeChocolate::ingrName);
        engine::reflect::AddMember(t, "ingrVal", &RecipeChocolate::ingrVal);
    }
};

class RecipesChocolate : public engine::Behaviour {
    KV_CLASS(RecipesChocolate)
public:
    std::vector<RecipeChocolate> recipesArr;

    // The recipe of a chocolate id, or null outside the list.
    const RecipeChocolate* At(int id) const;

    static void Register();
};
