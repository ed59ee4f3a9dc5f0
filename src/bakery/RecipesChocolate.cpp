/*
 * Maps chocolate ingredient codes to stock keys and looks recipes up by id. The code table is
 * shared with the cookies: whatever is not cocoa or butter falls through to WeedIngrKey.
 */
#include "bakery/RecipesChocolate.h"

#include "bakery/RecipesCookie.h"
#include "platform/core/bindings.h"

namespace bakery {

std::string ChocolIngrKey(std::string_view code) {
    if (code == "COCAO_BEENS") return std::string(kCocaoBeansKey);
    if (code == "BUTTER") return std::string(kButterKey);
    return WeedIngrKey(code);
}

}  // namespace bakery

// The pointer aims into recipesArr, so resizing the list can invalidate it.
const RecipeChocolate* RecipesChocolate::At(int id) const {
    return id >= 0 && id < static_cast<int>(recipesArr.size()) ? &recipesArr[static_cast<std::size_t>(id)]
                                                               : nullptr;
}

void RecipesChocolate::Register() {
    engine::Bindings::Field<&RecipesChocolate::recipesArr>("recipesArr");
}
