#pragma once
// The one-shot sounds of the room's equipment, all on one audio source.
#include <string>

#include "platform/core/object.h"

namespace engine {
class AudioSource;
}

class ItemsSoundsCtrl : public engine::Behaviour {
    KV_CLASS(ItemsSoundsCtrl)
public:
    engine::Ref<engine::AudioSource> audioSource;
    std::string conditionerSound, elShieldSound, lampSound, ventSound1, ventSound2, waterDrainSound,
        chainSound, fridgeOpenSound, fridgeCloseSound;

    void PlayConditSound();
    void PlayElShieldSound();
    void PlayLampSound();
    // One of the two vent clips, at random.
    void PlayVentSound();
    void PlayWaterDrainSound();
    // Cuts off whatever the source plays first.
    void PlayChainSound();
    void PlayFridgeOpenSound();
    void PlayFridgeCloseSound();
    // The bakery's appliances have no sound of their own.
    void PlayOvenSound() {}
    void PlayExHoodSound() {}
    void PlayGasbagSound() {}
    void PlayPanSound() {}

    static void Register();

private:
    void Once(const std::string& clip);
};
