/*
 * Empties a pot when its dead-plant object is tapped, resetting both the live PotInfo and the
 * saved values, then plays a sound, releases the follow target and hides the object.
 */
#include "growroom/DeadWeed.h"

#include "growroom/GrowroomRecords.h"
#include "growroom/PotInfo.h"
#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "platform/ui/tools.h"
#include "shell/SmoothFollow2D.h"

using engine::Prefs;
using growroom::PotKeyNoDistrict;
namespace potkey = growroom::potkey;

void DeadWeed::OnClick() {
    // Without a pot or its PotInfo only the reset is skipped; the sound, the release and the
    // hiding still happen.
    if (engine::Object* potObj = ThePot.Get())
        if (PotInfo* pot = potObj->GetComponent<PotInfo>()) {
            pot->WeedType = std::string(growroom::kNoStrain);
            pot->WeedGrowth = 0;
            Prefs::SetString(PotKeyNoDistrict(potkey::kWeedType, pot->PotName), growroom::kNoStrain);
            Prefs::SetInt(PotKeyNoDistrict(potkey::kWeedGrowth, pot->PotName), 0);
            Prefs::SetFloat(PotKeyNoDistrict(potkey::kGrowStage, pot->PotName), 0);
            Prefs::SetFloat(PotKeyNoDistrict(potkey::kLightningGrow, pot->PotName), 0);
            Prefs::SetInt(PotKeyNoDistrict(potkey::kIsWithering, pot->PotName), 0);
        }
    engine::Vec3 p = gameObject()->position();
    // Only x and y come from the object. The depth is fixed at -10, so the object's own z has no
    // effect on the sound.
    engine::AudioSource::PlayClipAtPoint(clip, {p.x, p.y, -10});
    // The target is cleared whatever it was, not only when it is this object.
    if (auto* follow = engine::World::FindObjectOfType<SmoothFollow2D>()) follow->target = nullptr;
    engine::UiHide(gameObject());
}

void DeadWeed::Register() {
    engine::Bindings::Field<&DeadWeed::ThePot>("ThePot");
    engine::Bindings::Field<&DeadWeed::clip>("clip");
    engine::Bindings::Method<&DeadWeed::OnClick>("OnClick");
}
