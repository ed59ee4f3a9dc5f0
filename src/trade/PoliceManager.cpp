#include "trade/PoliceManager.h"

#include <string>

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"

void PoliceManager::OnFixedStep() {
    const float now = engine::Time::fixedTime();
    if (now <= nextUpdateTime) return;
    const int licences = engine::Prefs::GetInt("License");
    if (engine::UILabel* label = licenseText.Get()) label->text = std::to_string(licences);
    if (engine::Object* police = Police.Get()) police->SetActive(licences < 0);
    if (engine::Object* licence = License.Get()) licence->SetActive(licences > 0);
    nextUpdateTime = now + updateDelay;
}

void PoliceManager::Register() {
    using C = PoliceManager;
    using engine::Bindings;
    Bindings::Field<&C::Police>("Police");
    Bindings::Field<&C::License>("License");
    Bindings::Field<&C::licenseText>("licenseText");
    Bindings::Field<&C::updateDelay>("updateDelay");
    Bindings::Field<&C::nextUpdateTime>("nextUpdateTime");
}
