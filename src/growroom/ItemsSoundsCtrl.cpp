/*
 * Plays the equipment's clips by name through one shared audio source. The public play methods
 * with a body pick a string field and hand it to Once, which does the guarding, so they need no
 * checks of their own. The chain sound differs in that it silences the source first.
 */
#include "growroom/ItemsSoundsCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/random.h"
#include "platform/media/audio.h"

// A source that does not resolve or an empty clip name makes this a silent no-op, so a clip field
// may be left unset.
void ItemsSoundsCtrl::Once(const std::string& clip) {
    if (engine::AudioSource* source = audioSource.Get(); source && !clip.empty()) source->PlayOneShot(clip);
}

void ItemsSoundsCtrl::PlayConditSound() {
    Once(conditionerSound);
}
void ItemsSoundsCtrl::PlayElShieldSound() {
    Once(elShieldSound);
}
void ItemsSoundsCtrl::PlayLampSound() {
    Once(lampSound);
}
void ItemsSoundsCtrl::PlayVentSound() {
    // The range includes both ends, so the draw is 0 or 1: 1 gives ventSound2 and 0 gives
    // ventSound1.
    Once(engine::Random::RangeInclusive(0, 1) == 1 ? ventSound2 : ventSound1);
}
void ItemsSoundsCtrl::PlayWaterDrainSound() {
    Once(waterDrainSound);
}
void ItemsSoundsCtrl::PlayChainSound() {
    // Stop has to come before Once, or it would cut the chain clip too. It runs even when
    // chainSound is empty.
    if (engine::AudioSource* source = audioSource.Get()) source->Stop();
    Once(chainSound);
}
void ItemsSoundsCtrl::PlayFridgeOpenSound() {
    Once(fridgeOpenSound);
}
void ItemsSoundsCtrl::PlayFridgeCloseSound() {
    Once(fridgeCloseSound);
}

void ItemsSoundsCtrl::Register() {
    using engine::Bindings;
    using S = ItemsSoundsCtrl;
    Bindings::Field<&S::audioSource>("audioSource");
    Bindings::Field<&S::conditionerSound>("conditionerSound");
    Bindings::Field<&S::elShieldSound>("elShieldSound");
    Bindings::Field<&S::lampSound>("lampSound");
    Bindings::Field<&S::ventSound1>("ventSound1");
    Bindings::Field<&S::ventSound2>("ventSound2");
    Bindings::Field<&S::waterDrainSound>("waterDrainSound");
    Bindings::Field<&S::chainSound>("chainSound");
    Bindings::Field<&S::fridgeOpenSound>("fridgeOpenSound");
    Bindings::Field<&S::fridgeCloseSound>("fridgeCloseSound");
    Bindings::Method<&S::PlayConditSound>("PlayConditSound");
    Bindings::Method<&S::PlayElShieldSound>("PlayElShieldSound");
    Bindings::Method<&S::PlayLampSound>("PlayLampSound");
    Bindings::Method<&S::PlayVentSound>("PlayVentSound");
    Bindings::Method<&S::PlayWaterDrainSound>("PlayWaterDrainSound");
    Bindings::Method<&S::PlayChainSound>("PlayChainSound");
    Bindings::Method<&S::PlayFridgeOpenSound>("PlayFridgeOpenSound");
    Bindings::Method<&S::PlayFridgeCloseSound>("PlayFridgeCloseSound");
    // The last four methods have empty bodies, so calling them by these names plays nothing.
    Bindings::Method<&S::PlayOvenSound>("PlayOvenSound");
    Bindings::Method<&S::PlayExHoodSound>("PlayExHoodSound");
    Bindings::Method<&S::PlayGasbagSound>("PlayGasbagSound");
    Bindings::Method<&S::PlayPanSound>("PlayPanSound");
}
