/*
 * Keeps the broken mark of one item and repeats a sound while its broken shield is visible.
 * NeedRepair sets the mark and Repaired clears it, while the sound loop looks only at the shield
 * object.
 */
#include "growroom/Repair.h"

#include "growroom/RepairManager.h"
#include "platform/core/bindings.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"

// For the name "tv" the object looked up is "tvicon". The item is marked broken even when no such
// object is found.
void Repair::NeedRepair(const std::string& name) {
    if (engine::Object* icon = engine::World::Find(name + "icon")) engine::World::Destroy(icon);
    isCurItemBroken = true;
}

// Without a manager nothing is saved, but the mark is still cleared.
void Repair::Repaired(const std::string& /*name*/, bool /*repaired*/) {
    if (RepairManager* repairs = repairManager.Get()) repairs->Save();
    isCurItemBroken = false;
}

// Each run waits, plays once and starts a fresh run, so the first sound comes after a delay.
engine::Routine Repair::AudioLoop() {
    co_await engine::WaitSeconds(engine::Random::Range(2.0f, 2.5f));
    // Checked after the wait: a shield hidden meanwhile ends the chain silently, and it must be
    // started again for the next break.
    engine::Object* shield = ShieldBroken.Get();
    if (shield && shield->activeInHierarchy()) {
        const engine::Vec3 p = gameObject()->position();
        // Only x and y follow the object: at (3, 4, 7) the clip plays at (3, 4, -10).
        engine::AudioSource::PlayClipAtPoint(clip, {p.x, p.y, -10});
        StartRoutine(AudioLoop());
    }
}

void Repair::Register() {
    using engine::Bindings;
    Bindings::Field<&Repair::GreenLamp>("GreenLamp");
    Bindings::Field<&Repair::RedLamp>("RedLamp");
    Bindings::Field<&Repair::ShieldBroken>("ShieldBroken");
    Bindings::Field<&Repair::VentWork>("VentWork");
    Bindings::Field<&Repair::VentBroken>("VentBroken");
    Bindings::Field<&Repair::tvBroken>("tvBroken");
    Bindings::Field<&Repair::lampBroken>("lampBroken");
    Bindings::Field<&Repair::lampWorking>("lampWorking");
    Bindings::Field<&Repair::Prefab>("Prefab");
    Bindings::Field<&Repair::itemName>("itemName");
    Bindings::Field<&Repair::repairManager>("repairManager");
    Bindings::Field<&Repair::isRepaired>("isRepaired");
    Bindings::Field<&Repair::RepairPrice>("RepairPrice");
    Bindings::Field<&Repair::clip>("clip");
    Bindings::Field<&Repair::video>("video");
    Bindings::Field<&Repair::isCurItemBroken>("isCurItemBroken");
    Bindings::Method<&Repair::NeedRepair>("NeedRepair");
    Bindings::Method<&Repair::Repaired>("Repaired");
    // AudioLoop returns a routine, so the bound call has to start it. Each call starts a separate
    // chain.
    Bindings::Register("Repair", "AudioLoop", 0, [](engine::Behaviour& b, const engine::BindArgs&) {
        auto& r = static_cast<Repair&>(b);
        r.StartRoutine(r.AudioLoop());
    });
}
