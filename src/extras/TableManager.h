#pragma once
// Switches the bought record player and TV set on in the room, once, at the first fixed
// step of the scene; what is bought later the shop switches on itself.
#include <string>
#include <vector>

#include "platform/core/object.h"

class TableManager : public engine::Behaviour {
    KV_CLASS(TableManager)
public:
    static void Register();

    engine::Ref<engine::Object> RecordDecks;
    engine::Ref<engine::Object> tvSet_GO;
    bool isInited = false;
    // Scene references this code does not use.
    engine::Ref<engine::Object> Prefab;
    engine::Ref<engine::Object> Item;
    engine::Ref<engine::Object> one;
    std::vector<std::string> PosterSpriteList;
    engine::Ref<engine::Object> user;

    void OnFixedStep() override { Init(); }
    void Init();
};
