#include "trade/PhoneDialogs.h"

void PhoneDialogs::GetQuestInfo(const std::array<std::shared_ptr<QuestDataBase>, 8>& quests,
                                std::shared_ptr<GottenQuests> callList) {
    questDatas = quests;
    questsData = std::move(callList);
}
