#pragma once
// The phone's notebook: the call list of taken newspaper orders.
#include <array>
#include <memory>

#include "platform/core/object.h"
#include "shell/SaveRecords.h"

class PhoneDialogs : public engine::Behaviour {
    KV_CLASS(PhoneDialogs)
public:
    std::array<std::shared_ptr<QuestDataBase>, 8> questDatas;
    std::shared_ptr<GottenQuests> questsData;

    // Receives the eight ad records and the call list loaded at the room start.
    void GetQuestInfo(const std::array<std::shared_ptr<QuestDataBase>, 8>& quests,
                      std::shared_ptr<GottenQuests> callList);
};
