#pragma once
// The fake loading screen of a room scene: a counter that runs from 0 to 100 with short
// random pauses before the room's content is revealed.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"

class Loading : public engine::Behaviour {
    KV_CLASS(Loading)
    static void Register();

public:
    float timer = 0;
    // The next threshold at which the counter pauses.
    int temp = 0;
    bool stop = false;
    // The counter's text (engine-style) and the loading picture (engine-style image).
    engine::Ref<engine::Object> LoadingText;
    engine::Ref<engine::Object> ImageFull;
    std::string AndroidImageSprite;
    std::string IosImageSprite;
    // The room's content, shown when loading ends; the loading screen, destroyed then.
    engine::Ref<engine::Object> sceneGO;
    engine::Ref<engine::Object> loadingScreenGO;

    bool IsReady() const { return timer >= 100; }

    void OnStart() override;
    void OnFixedStep() override;

private:
    [[gnu::noinline]] void Count();
    void Reveal();
    engine::Routine RevealWhenReady();
    engine::Routine Pause();
};
