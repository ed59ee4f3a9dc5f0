/*
 * Counts up on a loading screen without reading any real load progress, then swaps the screen for
 * the room's content. Count runs each fixed step while the screen exists and raises stop at a
 * threshold; Pause later clears it and moves the threshold on. RevealWhenReady waits for the timer
 * to reach 100, while a set skip flag makes OnStart reveal at once.
 */
#include "shell/Loading.h"

#include <algorithm>

#include "platform/core/bindings.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/LoaderController.h"

void Loading::OnStart() {
    if (engine::Object* image = ImageFull.Get())
        if (auto* picture = image->GetComponent<engine::Image>())
            picture->spriteName = engine::Services::Device().Platform() == engine::PlatformKind::Android
                                      ? AndroidImageSprite
                                      : IosImageSprite;
    // The flag is cleared as it is used, so one skip covers one start. The timer is set to 100 so
    // that IsReady agrees with the revealed room.
    if (Globals::isSkiped) {
        Globals::isSkiped = false;
        timer = 100;
        Reveal();
        return;
    }
    timer = 0;
    temp = engine::Random::RangeInclusive(62, 76);
    StartRoutine(RevealWhenReady());
}

void Loading::Reveal() {
    if (engine::Object* screen = loadingScreenGO.Get()) engine::World::Destroy(screen);
    if (engine::Object* content = sceneGO.Get()) engine::UiShow(content);
}

engine::Routine Loading::RevealWhenReady() {
    co_await engine::WaitUntil([this] { return IsReady(); });
    Reveal();
}

void Loading::OnFixedStep() {
    // The screen is gone for the rest of the scene once the room is revealed.
    if (engine::Object* screen = loadingScreenGO.Get(); screen && !screen->IsDestroying())
        Count();
    else
        Rest();
}

void Loading::Count() {
    if (engine::Object* label = LoadingText.Get())
        if (auto* text = label->GetComponent<engine::Text>())
            text->text = LoadingPercent::Text(std::min(100, static_cast<int>(timer)));
    // At time scale 1 a threshold of 62 is met on the 21st step, at 63. The timer can also pass
    // 100, as in 99 + 3, so the text above is capped.
    if (!stop) timer += 3.0f * engine::Time::timeScale();
    if (timer >= static_cast<float>(temp) && !stop) {
        stop = true;
        StartRoutine(Pause());
    }
}

engine::Routine Loading::Pause() {
    co_await engine::WaitSeconds(engine::Random::Range(0.02f, 0.2f));
    // Both changes happen without a wait between them, so Count never sees the cleared flag with
    // the old threshold.
    stop = false;
    temp += engine::Random::RangeInclusive(1, 4);
}

void Loading::Register() {
    using engine::Bindings;
    Bindings::Method<&Loading::IsReady>("IsReady");
    Bindings::Field<&Loading::timer>("timer");
    Bindings::Field<&Loading::temp>("temp");
    Bindings::Field<&Loading::stop>("stop");
    Bindings::Field<&Loading::LoadingText>("LoadingText");
    Bindings::Field<&Loading::ImageFull>("ImageFull");
    Bindings::Field<&Loading::AndroidImageSprite>("AndroidImageSprite");
    Bindings::Field<&Loading::IosImageSprite>("IosImageSprite");
    Bindings::Field<&Loading::sceneGO>("sceneGO");
    Bindings::Field<&Loading::loadingScreenGO>("loadingScreenGO");
}
