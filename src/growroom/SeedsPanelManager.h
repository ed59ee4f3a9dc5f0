#pragma once
// The shop's seed tab: packs of five seeds of the district's five strains. Strain k is on
// offer only while the room has a pot of type k or higher; the district subclasses set the
// prices and write the item names.
#include <array>

#include "platform/core/object.h"

class InfoClickManager;
class ScreenMessageCtrl;
namespace engine {
class UIButton;
class UILabel;
}  // namespace engine

class SeedsPanelManager : public engine::Behaviour {
    KV_CLASS(SeedsPanelManager)
public:
    engine::Ref<engine::UIButton> Seeds1Button, Seeds2Button, Seeds3Button, Seeds4Button, Seeds5Button;
    engine::Ref<engine::UILabel> Seed1PriceText, Seed2PriceText, Seed3PriceText, Seed4PriceText,
        Seed5PriceText;
    engine::Ref<engine::Object> Lock1, Lock2, Lock3, Lock4;
    int Seed1Price = 60;
    int Seed2Price = 100;
    int Seed3Price = 130;
    int Seed4Price = 180;
    int Seed5Price = 250;
    int maxPotType = 1;
    engine::Ref<engine::Object> newShopSceneGO;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    bool isLblsUpdated = false;

    void OnFixedStep() override;

    // Each buy takes the cash only when the cash covers the price (the buttons refresh once
    // a fixed step, so a second press within it must not overspend).
    void BuySeeds1();
    // Refused while a tutorial stage other than 100 runs.
    void BuySeeds2();
    void BuySeeds3();
    void BuySeeds4();
    void BuySeeds5();

    // The highest pot type of the room's active pots; 0 when none has a type key.
    int GetMaxPotsType() const;

    static void Register();

protected:
    // The district's name and requirement labels, written once each time the window shows.
    virtual void WriteNames() {}
    // Called every frame by the district subclasses.
    void UpdateNames();

private:
    bool Buy(int strain);
    int PriceOf(int strain) const;
    engine::UIButton* ButtonOf(int strain) const;
    engine::UILabel* PriceTextOf(int strain) const;
    engine::Object* LockOf(int strain) const;
};
