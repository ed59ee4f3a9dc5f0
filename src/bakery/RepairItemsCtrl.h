#pragma once
// The bakery's breakdown scheduler: wears out the ovens, hoods, switchboard and
// conditioner (a timer per working item; at 350 s a roll from BrokeChance to 100 breaks
// the item on 95 or more, never while two are broken), keeps the list of broken items'
// room objects and shows the button that glides the camera from one to the next.
#include <functional>
#include <string>
#include <vector>

#include "platform/core/object.h"

class OvensController;
class ExhaustHoodController;
class ElectricShieldMngrDistr3;
class ConditionerControllerDistr3;

class RepairItemsCtrl : public engine::Behaviour {
    KV_CLASS(RepairItemsCtrl)
public:
    static constexpr float kWearLimit = 350;
    static constexpr float kHoldTime = 340;

    engine::Ref<OvensController> ovensCtrl;
    engine::Ref<ExhaustHoodController> exHoodsCtrl;
    engine::Ref<ElectricShieldMngrDistr3> elShCtrl;
    engine::Ref<ConditionerControllerDistr3> condCtrl;
    int brokenItemsNum = 0;
    std::vector<engine::Ref<engine::Object>> brokenItemsArr;
    engine::Ref<engine::Object> goToBrokenItemBtn;
    float showBrItemsBtnDelay = 0.25f;
    float nextShowTime = 0;
    int nextItemMoveInd = 0;

    void OnStart() override { CheckForBrokenItems(); }
    void OnFixedStep() override;

    // The roll's lower end: 25 while the kitchen is 5 or more too hot, else 0.
    int BrokeChance();
    // Rebuilds the broken list from the saved states and binds the go-to button.
    void CheckForBrokenItems();
    void RemBrokenItemFromArr(engine::Object* repairedItemT);
    void GoToBrokenItemsBtn();
    void ShowGoToBrokItemsBtn();

    static void Register();

private:
    // One item's wear step; `breakIt` marks it broken. Gives the timer's new value.
    float Wear(float timer, engine::Object* item, const std::function<void()>& breakIt);
};
