#pragma once
// The stations' gas bags and the gas stock. A bag holds no gas: its model (stored in
// "Gasbag<i>Type", 0..4) caps the gas one bake at its station may use (60, 120, 180, 240,
// 300). The gas itself is the shared stock "GasBank", shown in the room's gas label.
#include <array>
#include <string>

#include "platform/core/object.h"

class OvensController;
class UIAtlasesHolder;
namespace engine {
class UILabel;
}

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
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;

    void OnFixedStep() override;
    // The one-time set-up: the first-step keys, then the bags of the stations with an oven.
    void Init();

    static int GetCapacValByType(int GB_TYPE);
    int GetCapacValByID(int GB_ID);
    // The 1-based number of the smallest model whose capacity covers the amount.
    static int GetGbMinTypeByVal(int GAS_VAL);
    static int GetGasbagIntType(int ITEM_ID);
    static void SetGasBagType(int ITEM_ID, int NEW_TYPE);
    // Shows the station's bag with the picture "Gasbag<model + 1>".
    void SetGasbagImage(int GASBAG_GO_NUM, int GASBAG_TYPE);
    engine::Object* GetCurGasbagGO(int GASBAG_GO_NUM);

    static void AddGasBagVal(int addVal);
    static int GasBagVal();
    // A negative value is ignored.
    static void SetGasBagVal(int value);

    static void Register();
};
