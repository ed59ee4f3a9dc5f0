#pragma once
// The bakery's cookie shelf: one picture per cookie id, shown with its count while the
// stock key "Cookie_<id>" holds a stock other than 0. Every 0.5 s of scene time it reads
// the keys again into the static stock mirror the customers choose and check orders by.
#include <vector>

#include "platform/core/object.h"

namespace engine {
class WorldText;
}

namespace bakery {
// The count text of each picture: the text on its first child's first child (empty when
// the picture has none).
std::vector<engine::Ref<engine::WorldText>> CountTexts(
    const std::vector<engine::Ref<engine::Object>>& pictures);
// Reads the stock key of each picture (type 0 cookies, 1 chocolate) into `mirror`, sized
// to the pictures; a stock other than 0 shows its picture with the count, 0 hides it.
void RefreshStock(int prodType, const std::vector<engine::Ref<engine::Object>>& pictures,
                  const std::vector<engine::Ref<engine::WorldText>>& texts, std::vector<int>& mirror);
// The checked read and the floored decrease of a mirror entry.
int MirrorAt(const std::vector<int>& mirror, int id);
void LowerMirror(std::vector<int>& mirror, int id, int amount);
}  // namespace bakery

class CookieShelfCtrl : public engine::Behaviour {
    KV_CLASS(CookieShelfCtrl)
public:
    // The cookie pictures by id; each picture's first child's first child holds its count.
    std::vector<engine::Ref<engine::Object>> productsOnShelfsArr;
    std::vector<engine::Ref<engine::WorldText>> prodNumTextLblArr;
    // The cookie stock by id as last read, one entry per picture.
    static inline std::vector<int> productsAmountArr;
    float delay = 0.5f;
    float nextCalcTime = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    // Reads every cookie stock key into the mirror and shows or hides each picture.
    void CheckForBakedCookie();

    // The mirrored stock of a cookie id; 0 for an id the mirror does not hold.
    static int Amount(int id);
    // Takes a sale's units off the mirrored stock, not below 0.
    static void Lower(int id, int amount);
    // Every mirrored stock to 0 (after the stock keys are deleted).
    static void Clear();

    static void Register();
};
