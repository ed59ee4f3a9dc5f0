#pragma once
// The bakery's companies: fifteen company records (saved as "CustomCompData"), the
// newspaper of eight company orders, the call list of 3, 6 or 9 places (saved as
// "OrdersCallListData") and the phone chat in which the player names a price; the company
// buys, gives one second chance a scene, or refuses. Every deal changes the company's
// business reputation through ReputationCtrlD3.
#include <string>
#include <string_view>
#include <vector>

#include "bakery/BakeryRecords.h"
#include "bakery/CustomersCtrl.h"

class OvensController;
class PansController;
class CustomersPersCtrl;

class CustomersCompCtrl : public CustomersCtrl {
    KV_SUBCLASS(CustomersCompCtrl, CustomersCtrl)
public:
    // The product name tables of the chat (cookies from the ovens, chocolates from the pans).
    engine::Ref<OvensController> ovensCtrl;
    engine::Ref<PansController> pansCtrl;
    std::vector<CustomerComp> customerArr;
    // The company name table.
    std::vector<std::string> compNamesArr;
    static inline int newsPapOrdersNum = 8;
    std::vector<Order> ordersNewspArr;
    std::vector<Order> ordersCallListArr;
    // The newspaper: "NewspaperSprite" (scale tween), "DarkPanel" and "BottomPhoneIcon"
    // (alpha tweens).
    engine::Ref<engine::Object> newsPapPanelT;
    // The ad rows: "HeaderText", "ProdImg", "CountText", "GetButton".
    std::vector<engine::Ref<engine::Object>> newsPapOrdersTArr;
    engine::Ref<CustomersPersCtrl> custPersCtrl;
    // The call list's count and places ("2/6").
    engine::Ref<engine::UILabel> newspBotNumOfOrdLbl;
    // The call list's root (with "DarkPanel"), the list (scale tween) and the phone picture.
    engine::Ref<engine::Object> callListPanelT;
    engine::Ref<engine::Object> orderListPanelT;
    engine::Ref<engine::Object> phoneBigBotImgGO;
    // The phone chat; its animator's flag "TalkStep2" brings up the fourth line.
    engine::Ref<engine::Object> callChatPanelT;
    // The walk-in door popup while the call list hides it.
    engine::Ref<engine::Object> inDoorPopupGO_Temp;
    // The call-list rows: "Amount", "ProdImg", "CallBtn", "CompName".
    std::vector<engine::Ref<engine::Object>> callListOrderTArr;
    // The chat's product picture with its labels "CompName" and "Amount".
    engine::Ref<engine::Object> prodImgChatPanT;
    engine::Ref<engine::UILabel> phoneCallPopup1Text, phoneCallPopup2Text, phoneCallPopup3Text,
        phoneCallPopup4Text;
    // 1 once a company has had its second chance or has left over a price; kept for the scene.
    int sellChoicesNum = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;
    void OnAppQuit() override;
    void OnAppPause(bool paused) override;

    // Company orders come from the newspaper, not from here.
    void GetOrder() override {}
    void SellProdBtn() override;
    void GetOffBtn() override;

    void OpenNewspaperBtn();
    void OnCloseNewspaper();
    void CreateNewsPapOrders();
    // Whether the order's non-zero hash is that of an order of the list.
    static bool IsOrdersEqual(const Order& order, const std::vector<Order>& list);
    // The same test for a script: whether the newspaper's order in that slot is one of the
    // call list's (false for a slot outside the newspaper).
    bool IsOrdersEqual(int newspaperSlot) const;
    void RefreshNewspapBtnsState();
    void PushOrderToCallList(int ORDER_ID);
    void OpenCallList();
    void OnCloseCallList();
    void RefrCallListOrdersState();
    void RemoveOrderFromCallList(int ORDER_ID);
    void UpdCallListOrdersLbl();
    void CallBtn(int ORDER_ID);

    void LoadCustomersInfo();
    void SaveCustomersInfo();
    void LoadCallListOrdersInf();
    void SaveCallListOrdersInf();

    // The company's name, "" for a number outside the table.
    std::string CompanyName(int companyNum) const;
    // The number of call-list places ("CallListOrdersLength").
    static int CallListLength();

    static constexpr std::string_view kSaveKey = "CustomCompData";
    static constexpr std::string_view kCallListKey = "OrdersCallListData";
    static constexpr std::string_view kCallListLengthKey = "CallListOrdersLength";
    static void Register();

private:
    // The order's product name from the ovens' or the pans' table.
    std::string ProductName(const Order& order) const;
    // Whether the order names a product and a company that exist.
    bool OrderValid(const Order& order) const;
    // Ends a call: the chat hidden, its second line step cleared, the call list closed.
    void CloseChat();
};
