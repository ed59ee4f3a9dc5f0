#include "extras/MusicLooper.h"

#include "platform/core/bindings.h"
#include "platform/core/world.h"

void MusicLooper::OnCreate() {
    if (engine::World::FindAllWithTag(kTag).size() > 1) {
        engine::World::Destroy(gameObject());
        return;
    }
    engine::World::Keep(gameObject());
}

void MusicLooper::Register() {
    // Nothing to call or set: scripts see it by its tag and its audio source.
}
