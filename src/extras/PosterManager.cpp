/*
 * Reveals poster slots on the wall: the first few at start, from the stored count, and single ones
 * later by index. It never hides a slot, so slots have to begin hidden.
 */
#include "extras/PosterManager.h"

#include <algorithm>

#include "extras/DecorKeys.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/save/prefs.h"

using engine::Prefs;
namespace key = extras::keys;

void PosterManager::OnStart() {
    if (!Prefs::HasKey(key::kPosters)) return;
    const int stored = Prefs::GetInt(key::kPosters, 0);
    // The count is held between 0 and the smaller of kMaxPosters and the list's size: a stored 14
    // with 11 slots shows 11, a stored -2 shows none.
    const int shown =
        std::clamp(stored, 0, std::min(kMaxPosters, static_cast<int>(postersContainersOnTheWallList.size())));
    for (int i = 0; i < shown; ++i)
        if (engine::Object* slot = postersContainersOnTheWallList[static_cast<std::size_t>(i)].Get())
            slot->SetActive(true);
}

void PosterManager::OpenNextPoster(int postNum) {
    if (postNum < 0 || static_cast<std::size_t>(postNum) >= postersContainersOnTheWallList.size()) {
        engine::Log::Error("PosterManager: no wall slot " + std::to_string(postNum));
        return;
    }
    if (engine::Object* slot = postersContainersOnTheWallList[static_cast<std::size_t>(postNum)].Get())
        slot->SetActive(true);
}

void PosterManager::Register() {
    using engine::Bindings;
    using P = PosterManager;
    Bindings::Field<&P::postersSprites2DList>("postersSprites2DList");
    Bindings::Field<&P::postersContainersOnTheWallList>("postersContainersOnTheWallList");
    Bindings::Method<&P::OpenNextPoster>("OpenNextPoster");
}
