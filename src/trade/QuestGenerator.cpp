#include "trade/QuestGenerator.h"

std::shared_ptr<QuestDataBase> QuestGenerator::Record() const {
    switch (slot) {
        case 1:
            return questData1;
        case 2:
            return questData2;
        case 3:
            return questData3;
        case 4:
            return questData4;
        case 5:
            return questData5;
        case 6:
            return questData6;
        case 7:
            return questData7;
        case 8:
            return questData8;
        default:
            return nullptr;
    }
}

void QuestGenerator::SetRecord(int slotNumber, std::shared_ptr<QuestDataBase> record) {
    slot = slotNumber;
    switch (slotNumber) {
        case 1:
            questData1 = std::move(record);
            break;
        case 2:
            questData2 = std::move(record);
            break;
        case 3:
            questData3 = std::move(record);
            break;
        case 4:
            questData4 = std::move(record);
            break;
        case 5:
            questData5 = std::move(record);
            break;
        case 6:
            questData6 = std::move(record);
            break;
        case 7:
            questData7 = std::move(record);
            break;
        case 8:
            questData8 = std::move(record);
            break;
        default:
            break;
    }
}
