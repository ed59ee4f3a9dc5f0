#pragma once
// Creates or loads the ten XML save files when a grow-room scene's objects are created.
// While "FirstPlay" is 0 (a new game) every file is replaced with a new one; in a
// continued game only a missing or damaged file is created anew.
#include <array>
#include <memory>

#include "platform/core/object.h"
#include "shell/SaveRecords.h"

class XMLSerializer : public engine::Behaviour {
    KV_CLASS(XMLSerializer)
    static void Register();

public:
    std::shared_ptr<UserData> user;
    std::array<std::shared_ptr<QuestDataBase>, 8> questDatas;  // questData1..questData8
    std::shared_ptr<GottenQuests> questsData;

    std::array<engine::Ref<engine::Object>, 8> Quests;  // Quest1..Quest8
    engine::Ref<engine::Object> Phone;

    void OnCreate() override;
    void PassUserParameters();
};
