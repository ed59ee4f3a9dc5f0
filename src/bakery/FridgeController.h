#pragma once
// The bakery's fridge: one chocolate picture per chocolate id, seen through the open view
// while the door is open, each shown with its count while "Chocolate_<id>" holds a stock
// other than 0. It reads the keys into its static stock mirror at scene start and every
// 0.5 s while the door is open only, so chocolate collected or sold with the door shut
// reaches the customers once the fridge is opened. Its power draw is constant, open or
// shut; the switchboard counts it.
#include <vector>

#include "platform/core/object.h"

namespace engine {
class WorldText;
}
class ItemsSoundsCtrl;

class FridgeController : public engine::Behaviour {
    KV_CLASS(FridgeController)
public:
    // The open-fridge view, shown while the door is open.
    engine::Ref<engine::Object> fridgeDoorGO;
    // The chocolate pictures by id; each picture's first child's first child holds its count.
    std::vector<engine::Ref<engine::Object>> productsInFridgeArr;
    std::vector<engine::Ref<engine::WorldText>> prodNumTextLblArr;
    // The chocolate stock by id as last read, one entry per picture.
    static inline std::vector<int> productsAmountArr;
    static inline int energyExp = 10;
    engine::Ref<ItemsSoundsCtrl> itemsSoundsCtrl;
    float delay = 0.5f;
    float nextCalcTime = 0;

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override;

    // Reads every chocolate stock key into the mirror and shows or hides each picture.
    void CheckForReadyProds();
    // The tap on the shut fridge and the tap on the open view.
    void OpenFridgeDoor();
    void CloseFridgeDoor();
    bool IsOpen() const;

    // The mirrored stock of a chocolate id; 0 for an id the mirror does not hold.
    static int Amount(int id);
    // Takes a sale's units off the mirrored stock, not below 0.
    static void Lower(int id, int amount);
    // Every mirrored stock to 0 (after the stock keys are deleted).
    static void Clear();

    static void Register();
};
