/*
 * Keeps a shelf's pictures and an in-memory copy of its stock in step with the stock keys in
 * Prefs. The free functions do the work for a given product type, and the cookie class calls them
 * with type 0 and its own lists. Count labels are collected once at start, then a timed check
 * reads the keys, fills the mirror and shows or hides the pictures. The mirror is static, so
 * Amount, Lower and Clear work without a shelf object; they change only the copy, and the next
 * check overwrites it from the keys.
 */
#include "bakery/CookieShelfCtrl.h"

#include <algorithm>
#include <string>

#include "bakery/CustomersCtrl.h"
#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"

namespace bakery {

std::vector<engine::Ref<engine::WorldText>> CountTexts(
    const std::vector<engine::Ref<engine::Object>>& pictures) {
    std::vector<engine::Ref<engine::WorldText>> texts;
    texts.reserve(pictures.size());
    for (const auto& ref : pictures) {
        engine::WorldText* text = nullptr;
        if (engine::Object* picture = ref.Get(); picture && !picture->children().empty()) {
            engine::Object* holder = picture->children().front();
            if (holder && !holder->children().empty() && holder->children().front())
                text = holder->children().front()->GetComponent<engine::WorldText>();
        }
        // An empty reference is added when no text was found, so index i in the texts still
        // belongs to picture i.
        texts.emplace_back(text);
    }
    return texts;
}

void RefreshStock(int prodType, const std::vector<engine::Ref<engine::Object>>& pictures,
                  const std::vector<engine::Ref<engine::WorldText>>& texts, std::vector<int>& mirror) {
    mirror.resize(pictures.size(), 0);
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        const std::string key = CustomersCtrl::StockKey(prodType, static_cast<int>(i));
        const int stock = engine::Prefs::HasKey(key) ? engine::Prefs::GetInt(key, 0) : 0;
        // The mirror is filled before the picture is checked, so a product without a picture
        // object still has its stock counted.
        mirror[i] = stock;
        engine::Object* picture = pictures[i].Get();
        if (!picture) continue;
        if (stock != 0) {
            engine::UiShow(picture);
            // The text list may be shorter than the pictures, for instance if a check runs before
            // OnStart has collected it.
            if (i < texts.size())
                if (engine::WorldText* text = texts[i].Get()) text->text = std::to_string(stock);
        } else {
            engine::UiHide(picture);
        }
    }
}

int MirrorAt(const std::vector<int>& mirror, int id) {
    return id >= 0 && static_cast<std::size_t>(id) < mirror.size() ? mirror[static_cast<std::size_t>(id)] : 0;
}

void LowerMirror(std::vector<int>& mirror, int id, int amount) {
    if (id < 0 || static_cast<std::size_t>(id) >= mirror.size()) return;
    int& entry = mirror[static_cast<std::size_t>(id)];
    // Taking 8 from a stock of 5 leaves 0, not -3.
    entry = std::max(entry - amount, 0);
}

}  // namespace bakery

void CookieShelfCtrl::OnCreate() {
    // Because the vector is static it can still hold an earlier shelf's counts; assigning resets
    // it to one zero per picture.
    productsAmountArr.assign(productsOnShelfsArr.size(), 0);
}

void CookieShelfCtrl::OnStart() {
    // The labels are collected before the first check, which writes the counts into them.
    prodNumTextLblArr = bakery::CountTexts(productsOnShelfsArr);
    CheckForBakedCookie();
}

void CookieShelfCtrl::OnFixedStep() {
    if (engine::Time::fixedTime() < nextCalcTime) return;
    CheckForBakedCookie();
    nextCalcTime = engine::Time::fixedTime() + delay;
}

void CookieShelfCtrl::CheckForBakedCookie() {
    bakery::RefreshStock(0, productsOnShelfsArr, prodNumTextLblArr, productsAmountArr);
}

int CookieShelfCtrl::Amount(int id) {
    return bakery::MirrorAt(productsAmountArr, id);
}

void CookieShelfCtrl::Lower(int id, int amount) {
    bakery::LowerMirror(productsAmountArr, id, amount);
}

void CookieShelfCtrl::Clear() {
    // The size is kept, so the ids stay valid and read 0.
    std::fill(productsAmountArr.begin(), productsAmountArr.end(), 0);
}

void CookieShelfCtrl::Register() {
    using C = CookieShelfCtrl;
    using engine::Bindings;
    Bindings::Field<&C::productsOnShelfsArr>("productsOnShelfsArr");
    Bindings::Field<&C::prodNumTextLblArr>("prodNumTextLblArr");
    // The mirror belongs to the class and not to an object, so it is bound as a static value.
    Bindings::StaticValue("CookieShelfCtrl.productsAmountArr", &C::productsAmountArr);
    Bindings::Field<&C::delay>("delay");
    Bindings::Field<&C::nextCalcTime>("nextCalcTime");
    Bindings::Method<&C::CheckForBakedCookie>("CheckForBakedCookie");
}
