#pragma once
// The stations' gas bags and the gas stock. A bag holds no gas: its model (stored in
// "Gasbag<i>Type", 0..4) caps the gas one bake at its station may use (60, 120, 180, 240,
// 300). The gas itself is the shared stock "GasBank", shown in the room's gas label.
// A tap on a bag opens the gas bag menu, where a larger model is bought for cash: rows open
// by player level as for every appliance, the owned row shows "Already Purchased", lower
// rows are hidden, so a bag only ever goes up a model.
#include <array>
#include <string>

#include "platform/core/object.h"
#include "platform/core/routine.h"

class OvensController;
class UIAtlasesHolder;
class ItemsSoundsCtrl;
class GasbagMenuItemsElmnts;
namespace engine {
class UILabel;
class UIGrid;
class UIScrollView;
}  // namespace engine

class GasbagController : public engine::Behaviour {
    KV_CLASS(GasbagController)
public:
    int pressedGasbagNum = 0;
    std::array<std::string, 5> itemNamesArr{"Gasbag 60L", "Gasbag 120L", "Gasbag 180L", "Gasbag 240L",
                                            "Gasbag 300L"};
    std::array<int, 5> gasbagUnlockPrices{};
    std::array<bool, 5> scrollItemUnlockableArray{true, false, false, false, false};
    bool isInited = false;
    float gasBankCalcDelay = 0.5f;
    float nextCalcTimeGBankVal = 0;
    engine::Ref<OvensController> ovensCtrl;
    std::array<engine::Ref<engine::Object>, 3> gasbagsGOArr;
    engine::Ref<engine::UILabel> gasBankUILbl;
    engine::Ref<engine::Object> menuGasbagPlax_GO;
    engine::Ref<engine::UIGrid> gasbagMenuUIGrid;
    engine::Ref<engine::UIScrollView> gasbagMenuScrView;
    engine::Ref<GasbagMenuItemsElmnts> gasbagsMenuItemsElmnts;
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;
    engine::Ref<ItemsSoundsCtrl> itemsSoundsCtrl;

    void OnStart() override;
    void OnFixedStep() override;
    // The one-time set-up: the first-step keys, then the bags of the stations with an oven.
    void Init();

    // A tap on a station's bag: opens its menu at the next fixed step, unless a panel is open.
    void OnGasbagBtn(int GASBAG_ID);
    // A row's button: buys the row's model (the digit its holder's name ends in) for the
    // open station, when it is above the station's own and the cash covers its price.
    void UnlockGasbagBtn();
    void CloseGBMenu();

    static int GetCapacValByType(int GB_TYPE);
    int GetCapacValByID(int GB_ID);
    // The 1-based number of the smallest model whose capacity covers the amount.
    static int GetGbMinTypeByVal(int GAS_VAL);
    static int GetGasbagIntType(int ITEM_ID);
    static void SetGasBagType(int ITEM_ID, int NEW_TYPE);
    // Shows the station's bag with the picture "Gasbag<model + 1>".
    void SetGasbagImage(int GASBAG_GO_NUM, int GASBAG_TYPE);
    engine::Object* GetCurGasbagGO(int GASBAG_GO_NUM);
    engine::Object* GetCurGasbagGO() { return GetCurGasbagGO(pressedGasbagNum); }

    static void AddGasBagVal(int addVal);
    static int GasBagVal();
    // A negative value is ignored.
    static void SetGasBagVal(int value);

    // Menu steps: prices from the remote values on every row's button, the rows by player
    // level, the rows' positions and the list's drag option.
    void SetGasbagUnlockPrices();
    void SetUnlockableScrollItems(int GAME_LVL);
    void RecalcScrollItemsPoses();

    static void Register();

private:
    // The stored model of a station as the menu uses it: a value outside 0..4 reads as 0.
    static int MenuModel(int station);
    void ShowOwnedRow(int model);
    engine::Routine OpenAtNextStep(int id);
    engine::Routine CloseLater(float delay);
    engine::RoutineId closeRoutine_;
};
