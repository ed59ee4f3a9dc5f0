#pragma once
// The handlers of the grow room's buttons (scene object "ButtonsManager"): the shop and
// camera buttons, the pot action panel's choice, planting, watering, closing the pot panels,
// the pot places and the boosts spent on the current pot.
#include <array>
#include <string>

#include "platform/core/object.h"

class ChoosePanel;
class InfoClickManager;
class PotInfo;
class ScreenMessageCtrl;

class InGameButtons : public engine::Behaviour {
    KV_CLASS(InGameButtons)
public:
    engine::Ref<ChoosePanel> choosePanel;
    // The points the to-door and to-table buttons glide the camera to.
    engine::Ref<engine::Object> doorGO;
    engine::Ref<engine::Object> tableGO;

    // Opens the shop window; during the tutorial only at stages 7, 8, 9 and 21.
    void GoToShop();
    // Opens the shop on its security tab; refused while a panel or dialog is open.
    void GoToSecurity();
    // Closes the shop's tab container; outside the tutorial the UI flags too.
    void LeaveShop();
    void MoveToDoorBtn();
    void MoveToTableBtn();

    // --- Pot panels ---
    engine::Ref<engine::Object> SeedsUIPanel;
    engine::Ref<engine::Object> WaterAndPowerUIPanel;
    engine::Ref<engine::Object> PotPanel;
    engine::Ref<engine::Object> SeedsUI;
    engine::Ref<engine::Object> bannerPopup;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<ScreenMessageCtrl> screenMessageCtrl;
    // Water added per watering, by pump level.
    std::array<float, 41> pompWaterList = BuildPompWaterList();
    // The messages of the pot types strains 2 to 5 need, filled at scene start by district.
    std::string ceramicPotReq, smartPotReq, airPotReq, ultraPotReq;

    void OnStart() override;

    // Entry i is 1 / x_i, x_0 = 2 and each x 10 % above the one before.
    static std::array<float, 41> BuildPompWaterList();
    // The watering of a pump level; a level outside the table reads as its nearest end.
    float WaterAmountOfPumpLevel(int level) const;

    // 0: the action panel's main button (plant or water); 1: its boost button.
    void PotPanelChoise(int button);
    void SeedType1() { PlantStrain(1); }
    void SeedType2() { PlantStrain(2); }
    void SeedType3() { PlantStrain(3); }
    void SeedType4() { PlantStrain(4); }
    void SeedType5() { PlantStrain(5); }
    // Plants strain k in the current pot when it is empty, whole, big enough and lit.
    void PlantStrain(int k);
    // Opens the seed panel over the current pot when its lamp works; else says why.
    void OpenSeedsPanel();
    // Waters the current pot's plant and spends a bottle.
    void WaterButton();
    void CloseMenus();
    void Back();
    void GoToPots();
    // An empty pot place n (1..5) was tapped: opens that place's pot-type menu.
    void BuyPotConfirm(int potPlaceNumber);
    void TextAnimate(int questListLenght);
    void GoToAdSite();

    // --- Boosts on the current pot ---
    // Instant grow: ripens the plant.
    void MiracleGrowBag();
    // Common fertiliser: +50 to the crop's yield, once per crop.
    void IncreaseStashYield();
    // The older boost: +0.01 to the pot's unused lightning value.
    void LightningGrow();
    // 0.3 s later shows the water-and-boost panel, 3 units to the right at tutorial stage 10.
    void ActivateWaterandPower();

    // The sum of the district's seed counts.
    static int SeedTotal();
    // The sum of every boost count.
    static int BoostTotal();
    // The strain a pot type (1..5) at least needs: the message, empty when none is needed.
    const std::string& PotTypeRequirement(int strain) const;
    // Empty when the lamp of pot slot `slot` (0..4) works, else the message that says why not.
    std::string LampProblem(int slot) const;

    static void Register();

private:
    ChoosePanel* Shop() const;
    InfoClickManager* Hub() const;
    ScreenMessageCtrl* Messages() const;
    PotInfo* CurrentPotInfo() const;
    void OpenShopTab(void (ChoosePanel::*tab)());
    void StartMenusOff();
    static void Hide(engine::Object* o);
    static void ClearCameraTarget();
};
