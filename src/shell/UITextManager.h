#pragma once
// The top bar of the grow districts: player level, cash, strongbox level and the
// police-interest bar, which also triggers the police tips of the tutorial. Its fixed step
// rests while what it shows stays as the store holds it.
#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class UILabel;
class UISprite;
}  // namespace engine
class TutorialController;

class UITextManager : public engine::Behaviour {
    KV_CLASS(UITextManager)
    static void Register();

public:
    engine::Ref<engine::Object> Police, Safe, FillAreaPolice, Item;
    engine::Ref<engine::UISprite> fillAreaPoliceSprite;
    engine::Ref<engine::UILabel> CashMoney, Level, SafeLevel;
    engine::Ref<TutorialController> tutorialController;
    int copsInterest = 0;

    void OnStart() override;
    void OnFixedStep() override;
    void setItem(engine::Object* item) { Item = item; }

    // The bar's colour at a police interest: green up to 7, yellow to 14, red above.
    static engine::Color PoliceColor(int interest);
};
