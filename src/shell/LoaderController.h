#pragma once
// The loader scene: loads the city map in the background behind a loading percentage and
// lets it activate once the percentage has reached 100 and the consent object exists.
#include <memory>
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/world.h"

namespace engine {
class UILabel;
}

// The loading percentage shared by the loader and the map: the real progress until it
// reaches 80, then random steps of 1 to 5 every 0.2 to 0.5 s up to 100.
struct LoadingPercent {
    // One fixed step while activation is held; true in the step that reached 100.
    static bool Step(const engine::LoadOperation& op, int& percLoaded, float& delay,
                     float& nextIterationTime);
    // "Loading 42%".
    static std::string Text(int percent);
};

class LoaderController : public engine::Behaviour {
    KV_CLASS(LoaderController)
    static void Register();

public:
    engine::Ref<engine::UILabel> loadingPercentLbl;
    std::shared_ptr<engine::LoadOperation> async;
    int percLoaded = 0;
    float delay = 0;
    float nextIterationTime = 0;

    void OnStart() override;
    void OnFixedStep() override;

private:
    engine::Routine LoadMap();
    engine::Routine Activate();
};
