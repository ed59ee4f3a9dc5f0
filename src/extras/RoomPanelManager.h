#pragma once
// The decor tab of a grow district's shop window: items the player buys with cash that then
// stand in the room. The base holds the one-time items as parallel arrays (name, button,
// button label, price) and the row logic both grow districts share: the refresh of labels
// and buttons, the one-time purchase and the choice of a selectable variant.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect.h"

class ScreenMessageCtrl;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class RoomPanelManager : public engine::Behaviour {
    KV_CLASS(RoomPanelManager)
public:
    static void Register();

    // One item group as rows: row i holds item i's name, button, label and price.
    struct ItemsList {
        std::vector<std::string> itemNameList;
        std::vector<engine::Ref<engine::UIButton>> btnsList;
        std::vector<engine::Ref<engine::UILabel>> btnLblsList;
        std::vector<int> btnPricesList;

        std::size_t size() const { return btnsList.size(); }
        static void ReflectMembers(engine::reflect::Type& t);
    };

    // The tab's page: its labels are refreshed only while it is shown.
    engine::Ref<engine::Object> roomShopPanel;
    // Not used by the grow districts' shops (they show no message).
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    std::vector<std::string> unselectItemNamesArr;
    std::vector<engine::Ref<engine::UIButton>> unselectBtnsArr;
    std::vector<engine::Ref<engine::UILabel>> unselectBtnLblsArr;
    std::vector<int> unselectBtnPricesArr;

    // "<name>Purchased": a one-time item bought (no district suffix).
    static std::string PurchasedKey(std::string_view name);

protected:
    // Rows 0 .. buttons - 1 of the parallel arrays; an entry missing from a shorter array
    // reads as empty (logged once).
    static ItemsList BuildList(const std::vector<std::string>& names,
                               const std::vector<engine::Ref<engine::UIButton>>& btns,
                               const std::vector<engine::Ref<engine::UILabel>>& lbls,
                               const std::vector<int>& prices, std::string_view what);
    // Bought: "Already Purchased", disabled; else "$" and the price, enabled on enough cash.
    static void RefreshUnselect(const ItemsList& items, int cash);
    // A variant counts as bought when a choice is stored and its flag (under flagKey of the
    // row's name) exists: "Active" for the chosen one, "Use" for the others.
    static void RefreshVariants(const ItemsList& items, int cash, bool hasChoice, int chosen,
                                const std::function<std::string(const std::string&)>& flagKey);
    // Buys one-time item i: false when cash is short, the item is owned or i is no row.
    static bool BuyUnselect(const ItemsList& items, int i);
    // Buys or chooses variant i under its flag and choice keys: false when cash is short.
    static bool BuyOrChooseVariant(const ItemsList& items, int i, const std::string& flag,
                                   std::string_view choiceKey);
    // Shows `go` with sprite i of `sprites`; a number outside the array hides it (logged).
    static void ShowVariant(const engine::Ref<engine::Object>& go, const std::vector<std::string>& sprites,
                            int i, std::string_view what);
    // Shows the stored choice at scene start, or hides the object when none is stored.
    static void RestoreVariant(const engine::Ref<engine::Object>& go, const std::vector<std::string>& sprites,
                               std::string_view choiceKey, std::string_view what);
    // Due for a refresh now: the page is shown and the fixed time is past nextCountTime.
    // Asked every fixed step, and the page is hidden nearly always: that test stays inline.
    static bool RefreshDue(const engine::Ref<engine::Object>& page, float& nextCountTime, float delayTime) {
        const engine::Object* o = page.Get();
        return o && o->activeInHierarchy() && RefreshTimeDue(nextCountTime, delayTime);
    }
    static bool RefreshTimeDue(float& nextCountTime, float delayTime);

    // Deletes the bought flag of every one-time item that has one.
    void DeleteUnselectItemKeys() const;

    static void SetLabel(const engine::Ref<engine::UILabel>& label, const std::string& text);
    static void SetEnabled(const engine::Ref<engine::UIButton>& button, bool on);
    static std::string Price(int price) { return "$" + std::to_string(price); }
    static int Cash();
};
