#pragma once
// The room start of a grow district. When the scene's objects are created (before any
// start callback) it decides between a new game and a continued one, restores the five
// pots' records and shows the pot slots that hold a pot.
#include "platform/core/object.h"

class InfoClickManager;

class StartSceneManager : public engine::Behaviour {
    KV_CLASS(StartSceneManager)
    static void Register();

public:
    engine::Ref<engine::Object> NewsPaper;
    engine::Ref<engine::Object> Phone;
    engine::Ref<InfoClickManager> infoClickManager;

    void OnCreate() override;
    // District 2's first start: its first pot and lamp, no tutorial.
    void SetStartParamsForDistr2();

    // Empties the store and writes the values of a new game (keeping the player's app
    // settings and the two flags that outlive a new game).
    static void NewGameWipe();
};
