#include "trade/WhoIsInManager.h"

#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "trade/DoorManager.h"

void WhoIsInManager::OnStart() {
    customers = CustomerBase::DistrictCharacters(Globals::curDistrictNum);
}

void WhoIsInManager::AllowNextCustomerArrive() {
    Globals::FreezeCam = 0;
    Globals::whaitForTalk = false;
    engine::Prefs::SetInt(kWhichPersonKey, 10);
    CycleOnce = 0;
    Globals::ShowCharacter = 0;
    if (DoorManager* door = doorManager.Get()) {
        door->CycleOnce = 0;
        door->WhichPerson = 0;
    }
    Globals::DoorKnocking = 0;
    engine::Prefs::SetInt(kAmountNeededKey, 0);
    engine::Prefs::SetString(kWeedTypeToBuyKey, "");
}

void WhoIsInManager::Register() {
    using C = WhoIsInManager;
    using engine::Bindings;
    Bindings::Field<&C::doorManager>("doorManager");
    Bindings::Field<&C::CharacterContainer>("CharacterContainer");
    Bindings::Field<&C::personList>("personList");
    Bindings::Field<&C::CycleOnce>("CycleOnce");
    Bindings::Field<&C::LargeText>("LargeText");
    Bindings::Field<&C::customers>("customers");
    Bindings::Method<&C::AllowNextCustomerArrive>("AllowNextCustomerArrive");
}
