/*
 * Lays out the seed buttons and the remove-and-close button around the current pot.
 * OpenSeedsButtons collects the buttons that are active in the hierarchy and Move places them by
 * their count. Move empties the list when done, so a second call without a new collection takes
 * the empty layout.
 */
#include "growroom/SeedsUIManager.h"

#include <algorithm>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "shell/Globals.h"

namespace {
// The row's height and depth.
constexpr float kRowY = 0.7f;
// Where the first of n buttons stands from the pot (n 2..5), and the spacing of the rest.
constexpr float kFirstX[6] = {0, -1.0f, -0.6f, 1.1f, 1.6f, 3.1f};
constexpr float kSpacing = 2.4f;
constexpr float kCloseAfterFirst = 1.8f;

void Place(engine::Object* o, float x) {
    if (o) o->SetPosition({x, kRowY, 0});
}
}  // namespace

void SeedsUIManager::OpenSeedsButtons() {
    activeButtons.clear();
    for (auto& b : seedsButtons)
        if (b && b->activeInHierarchy()) activeButtons.push_back(b);
    Move();
}

void SeedsUIManager::Move() {
    const int n = static_cast<int>(activeButtons.size());
    engine::Log::Info(std::to_string(n));
    engine::Object* pot = Globals::CurrentPot.Get();
    // Without a current pot the row is laid out around x = 0.
    const float P = pot ? pot->position().x : 0.0f;
    engine::Object* close = RemoveAndClose.Get();
    if (n == 0) {
        if (close) close->SetPosition({P - 0.5f, close->position().y, close->position().z});
    } else if (n == 1 && Globals::TutorialStage == 9) {
        // In tutorial stage 9 a single button stands right over the pot and closing is hidden.
        Place(activeButtons[0].Get(), P);
        if (close) close->SetActive(false);
    } else if (n == 1) {
        Place(activeButtons[0].Get(), P + kFirstX[1]);
        if (close) {
            // Undoes the hiding done by the stage 9 layout.
            close->SetActive(true);
            Place(close, P + 1.0f);
        }
    } else {
        // With n = 3 and P = 0 the buttons stand at 1.1, -1.3 and -3.7, and the close button at
        // 2.9.
        const float first = P + kFirstX[std::min(n, 5)];
        for (int i = 0; i < n; ++i)
            Place(activeButtons[static_cast<std::size_t>(i)].Get(), first - kSpacing * i);
        Place(close, first + kCloseAfterFirst);
    }
    activeButtons.clear();
}

void SeedsUIManager::Register() {
    using engine::Bindings;
    Bindings::Field<&SeedsUIManager::seedsButtons>("seedsButtons");
    Bindings::Field<&SeedsUIManager::activeButtons>("activeButtons");
    Bindings::Field<&SeedsUIManager::RemoveAndClose>("RemoveAndClose");
    Bindings::Method<&SeedsUIManager::OpenSeedsButtons>("OpenSeedsButtons");
    Bindings::Method<&SeedsUIManager::Move>("Move");
}
