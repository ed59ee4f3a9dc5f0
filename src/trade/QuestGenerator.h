#pragma once
// One newspaper ad (objects "Quest1".."Quest8"; the last character of the name is the ad
// number N). An ad draws a company, a strain and a unit count, shows them and keeps them
// in its own record, written to "questData" + N + ".xml". The room start hands it its
// record; the phone's call list reads and empties it.
#include <memory>
#include <string>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "shell/SaveRecords.h"

namespace engine {
class UILabel;
class UIButton;
}  // namespace engine
class InfoClickManager;
class ReputationController;
class NewspaperController;

namespace trade {
// "questData" + n + ".xml".
std::string QuestFileName(int n);
// Writes the record of ad n (1..8) to its file under its own root; false for another n or
// a failed write.
bool WriteQuestRecord(int n, const QuestDataBase& record);
// An ad record that names no company or strain of the tables (a damaged file) holds no ad.
bool HoldsAd(const QuestDataBase& record);
}  // namespace trade

class QuestGenerator : public engine::Behaviour {
    KV_CLASS(QuestGenerator)
public:
    engine::Ref<engine::UILabel> headerText, needCountText, needText;
    // The ad records; the room start sets only this ad's own one.
    std::shared_ptr<QuestDataBase> questData1, questData2, questData3, questData4, questData5, questData6,
        questData7, questData8;
    // The ad has to be drawn.
    bool noData = false;
    int backInd = 0;
    int needCount = 0;
    int spriteInd = 0;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<ReputationController> reputationController;
    engine::Ref<NewspaperController> newspaperCtrl;
    // The take button and its label.
    engine::Ref<engine::UIButton> myUIButton;
    engine::Ref<engine::UILabel> myUIButtonText;
    // Slot 1..8 of the record the room start handed over.
    int slot = 1;

    void OnEnable() override;
    void OnStart() override;

    void Generation();
    void GetHeader();
    // Waits delay / 100 s, then GetHeader.
    engine::Routine HeaderGenerator(int delay);
    // Starts HeaderGenerator (the form scripts call).
    void StartHeaderGenerator(int delay);
    // Shows the saved ad of record questId (1..8).
    void SetData(int questId);
    void SaveData(std::string Id, int backInd, int headerTextInd, int spriteInd, int needCount);
    // The take button enabled with "Add Contact", or disabled with "Added".
    void isButtonActive(bool isActive);
    // The take button by the ad's own record: taken reads as "Added".
    void isButtonActive();

    // The internal strain name of index 0..4; "" otherwise.
    static std::string WeedTypeNeed(int index);
    // The name a strain shows in the current district; "" elsewhere or for another name.
    static std::string ShowWeedNameDepDistrNum(const std::string& name);

    // The ad number: the last character of the object's name (0 when it is no digit).
    int AdNumber() const;
    // The record of ad n (1..8) held in questData1..questData8, or null.
    std::shared_ptr<QuestDataBase> RecordOf(int n) const;
    // The record of this ad's own slot.
    std::shared_ptr<QuestDataBase> Record() const;
    void SetRecord(int slotNumber, std::shared_ptr<QuestDataBase> record);

    static void Register();

private:
    int DrawStrain(int bestPotType) const;
};
