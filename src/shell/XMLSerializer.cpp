/*
 * Loads or creates the player and quest records and hands them to the objects that work on them.
 * OnCreate decides once whether the game continues, then each record goes through LoadOrCreate,
 * which leaves a file on disk and a shared object in memory. The quest records go to the
 * QuestGenerator of each ad and, together with the list of gotten quests, to the phone's dialogs.
 * Records are held by shared_ptr, so holders of the same pointer see each other's changes.
 */
#include "shell/XMLSerializer.h"

#include <string>

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/reflect.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "trade/PhoneDialogs.h"
#include "trade/QuestGenerator.h"

namespace {
// Reads the record when the game continues and its file is readable, else writes a new one.
template <class T>
std::shared_ptr<T> LoadOrCreate(bool continued, const char* fileName, T fresh) {
    auto path = engine::DataFolder::File(fileName);
    if (continued) {
        // A failed read falls through to the write below, so a damaged file is replaced by the
        // fresh record and the caller gets a non-null pointer either way.
        if (auto rec = XMLOp::Deserialize<T>(path)) return std::make_shared<T>(std::move(*rec));
    }
    XMLOp::Serialize(fresh, path);
    return std::make_shared<T>(std::move(fresh));
}

// N picks both the record type and the file: LoadQuest<3> reads a QuestDataN<3> from
// questData3.xml. The static name exists once per N.
template <int N>
std::shared_ptr<QuestDataBase> LoadQuest(bool continued) {
    static const std::string name = "questData" + std::to_string(N) + ".xml";
    QuestDataN<N> fresh;
    fresh.backInd = -1;
    return LoadOrCreate<QuestDataN<N>>(continued, name.c_str(), fresh);
}
}  // namespace

void XMLSerializer::OnCreate() {
    bool continued = engine::Prefs::GetInt("FirstPlay", 0) != 0;
    user = LoadOrCreate(continued, "user.xml", UserData::NewFile());
    PassUserParameters();
    questsData = LoadOrCreate(continued, "Quests.xml", GottenQuests{});
    engine::Log::Info("Application.persistentDataPath: " + engine::DataFolder::Path().string());
    questDatas = {LoadQuest<1>(continued), LoadQuest<2>(continued), LoadQuest<3>(continued),
                  LoadQuest<4>(continued), LoadQuest<5>(continued), LoadQuest<6>(continued),
                  LoadQuest<7>(continued), LoadQuest<8>(continued)};
    // Slot i holds quest i + 1, so Quests[0] gets record number 1. An empty slot or an ad without
    // a generator is skipped, but its record still reaches the phone.
    for (int i = 0; i < 8; ++i) {
        engine::Object* ad = Quests[static_cast<std::size_t>(i)].Get();
        if (!ad) continue;
        if (auto* gen = ad->GetComponent<QuestGenerator>())
            gen->SetRecord(i + 1, questDatas[static_cast<std::size_t>(i)]);
    }
    if (engine::Object* phone = Phone.Get())
        if (auto* dialogs = phone->GetComponent<PhoneDialogs>())
            dialogs->GetQuestInfo(questDatas, questsData);
}

// InfoClickManager::user is static, so this must run again if user is ever pointed at another
// record.
void XMLSerializer::PassUserParameters() {
    InfoClickManager::user = user;
}

void XMLSerializer::Register() {
    using engine::Bindings;
    Bindings::Field<&XMLSerializer::user>("user");
    Bindings::Field<&XMLSerializer::questDatas>("questDatas");
    Bindings::Field<&XMLSerializer::questsData>("questsData");
    Bindings::Field<&XMLSerializer::Quests>("Quests");
    Bindings::Field<&XMLSerializer::Phone>("Phone");
    Bindings::Method<&XMLSerializer::PassUserParameters>("PassUserParameters");
    // The slots one by one, as questData1..questData8 and Quest1..Quest8.
    for (std::size_t i = 0; i < 8; ++i) {
        const std::string n = std::to_string(i + 1);
        // The lambda captures i by value, because it is called after the loop variable is gone.
        Bindings::AddField(
            "XMLSerializer.questData" + n, engine::reflect::TypeOf<std::shared_ptr<QuestDataBase>>(),
            [i](engine::Behaviour& b) -> void* { return &static_cast<XMLSerializer&>(b).questDatas[i]; });
        Bindings::AddField(
            "XMLSerializer.Quest" + n, engine::reflect::TypeOf<engine::Ref<engine::Object>>(),
            [i](engine::Behaviour& b) -> void* { return &static_cast<XMLSerializer&>(b).Quests[i]; });
    }
}
