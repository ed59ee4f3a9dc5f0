/*
 * Loads the "Map" scene with activation held and shows its progress as a percentage. OnStart
 * starts LoadMap, which fills async; until then OnFixedStep does nothing. After that each fixed
 * step advances the count through LoadingPercent, and the step that lands on 100 starts Activate.
 * Once Activate allows activation, OnFixedStep returns early and the count rests.
 */
#include "shell/LoaderController.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/QeltGDPR.h"

bool LoadingPercent::Step(const engine::LoadOperation& op, int& percLoaded, float& delay,
                          float& nextIterationTime) {
    // The stored value decides the branch: a progress of 0.85 is stored as 85, and from the next
    // call on op.progress is no longer read.
    if (percLoaded < 80) {
        // Float arithmetic on purpose: a held load's 0.9 shows as 90.
        percLoaded = static_cast<int>(op.progress * 100.0f);
        return false;
    }
    const float now = engine::Time::fixedTime();
    // At 100 later calls stop here, so a count that climbs by steps returns true once and Activate
    // is started once.
    if (now <= nextIterationTime || percLoaded >= 100) return false;
    percLoaded += engine::Random::RangeInclusive(1, 5);
    bool reached = false;
    if (percLoaded >= 100) {
        percLoaded = 100;
        reached = true;
    }
    delay = engine::Random::Range(0.2f, 0.5f);
    nextIterationTime = now + delay;
    return reached;
}

std::string LoadingPercent::Text(int percent) {
    return "Loading " + std::to_string(percent) + "%";
}

void LoaderController::OnStart() {
    StartRoutine(LoadMap());
}

engine::Routine LoaderController::LoadMap() {
    engine::Time::SetTimeScale(1);
    async = engine::World::LoadSceneAsync("Map");
    if (!async) co_return;
    async->allowSceneActivation = false;
    // This copy of the shared pointer keeps the operation alive across the wait, whatever happens
    // to the member.
    auto op = async;
    co_await engine::WaitLoad(op);
    engine::Log::Info("Loading complete");
}

void LoaderController::OnFixedStep() {
    if (!async || async->allowSceneActivation) return;
    const bool reached = LoadingPercent::Step(*async, percLoaded, delay, nextIterationTime);
    if (engine::UILabel* label = loadingPercentLbl.Get()) label->text = LoadingPercent::Text(percLoaded);
    if (reached) StartRoutine(Activate());
}

engine::Routine LoaderController::Activate() {
    co_await engine::WaitSeconds(0.5);
    // The pause and this wait can outlast a change to async, hence the new null test below.
    co_await engine::WaitUntil([] { return static_cast<bool>(QeltGDPR::instance); });
    if (async) async->allowSceneActivation = true;
}

void LoaderController::Register() {
    using engine::Bindings;
    Bindings::Field<&LoaderController::loadingPercentLbl>("loadingPercentLbl");
    Bindings::Field<&LoaderController::percLoaded>("percLoaded");
    Bindings::Field<&LoaderController::delay>("delay");
    Bindings::Field<&LoaderController::nextIterationTime>("nextIterationTime");
    Bindings::ComputedField("LoaderController.async", [](engine::Behaviour& b) {
        return std::string(static_cast<LoaderController&>(b).async ? "set" : "null");
    });
}
