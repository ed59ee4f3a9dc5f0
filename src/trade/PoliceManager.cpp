/*
 * Shows the saved licence count at intervals: on a fixed step past nextUpdateTime, Refresh reads
 * the count, sets label and icons and plans the next time, and on the others the component rests.
 */
#include "trade/PoliceManager.h"

#include <string>

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"

namespace {
// The refresh every updateDelay, out of line so that the steps between stay a time check.
[[gnu::noinline]] void Refresh(PoliceManager& counter, float now) {
    const int licences = engine::Prefs::GetInt("License");
    if (engine::UILabel* label = counter.licenseText.Get()) label->text = std::to_string(licences);
    // At exactly 0 both icons are off.
    if (engine::Object* police = counter.Police.Get()) police->SetActive(licences < 0);
    if (engine::Object* licence = counter.License.Get()) licence->SetActive(licences > 0);
    // Counted from the actual step, not the planned time: a refresh at 10.02 with a delay of 0.5
    // makes the next one due after 10.52.
    counter.nextUpdateTime = now + counter.updateDelay;
}
}  // namespace

void PoliceManager::OnFixedStep() {
    const float now = engine::Time::fixedTime();
    if (!(now <= nextUpdateTime))
        Refresh(*this, now);
    else
        RestUntil(nextUpdateTime);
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
