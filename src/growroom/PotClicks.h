#pragma once
// The tap on a pot: selects the pot, brings the camera to it and opens the pot action panel
// over it (an empty pot offers seeds, a planted one water); a broken pot opens its repair
// view, a ripe one nothing (its scissors take the harvest).
#include "platform/core/object.h"
#include "platform/input/input.h"

class InfoClickManager;
class InGameButtons;
class UIAtlasesHolder;

class PotClicks : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(PotClicks)
public:
    engine::Ref<engine::Object> MainCamera;
    engine::Ref<engine::Object> SeedsUIPanel;
    engine::Ref<engine::Object> WaterAndPowerUIPanel;
    engine::Ref<engine::Object> PotPanel;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<InGameButtons> inGameButtons;
    engine::Ref<UIAtlasesHolder> uiAtlasesHolder;

    void OnStart() override;
    void OnClick() override { Tap(); }

    // The tap on this pot.
    void Tap();
    // true: the seed panel (when the pot's lamp works); false: waters the current pot.
    void OpenPanel(bool seedsPanel);
    // Shows the water-and-boost panel.
    void OpenPowerPanel();
    // Shows the action panel in the form the pot's content asks for.
    void Decide();

    static void Register();

private:
    InfoClickManager* Hub() const;
    InGameButtons* Buttons() const;
    bool IsBroken() const;
};
