#pragma once
// One newspaper ad slot (Quest1..Quest8). The room start hands it its saved record;
// the newspaper fills and rewrites it as orders change.
#include <memory>

#include "platform/core/object.h"
#include "shell/SaveRecords.h"

class QuestGenerator : public engine::Behaviour {
    KV_CLASS(QuestGenerator)
public:
    // The record of this slot, shared with the phone's call list.
    std::shared_ptr<QuestDataBase> questData1, questData2, questData3, questData4, questData5, questData6,
        questData7, questData8;
    // Slot 1..8 of this ad (set in the scene).
    int slot = 1;

    // The record of this ad's own slot.
    std::shared_ptr<QuestDataBase> Record() const;
    void SetRecord(int slotNumber, std::shared_ptr<QuestDataBase> record);
};
