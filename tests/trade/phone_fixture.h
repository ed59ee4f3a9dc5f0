#pragma once
// The newspaper and phone tests: a continued grow-room game at level 3, with the phone,
// the newspaper and their panels at hand.
#include <string>
#include <vector>

#include "platform/ui/ui.h"
#include "trade/NewspaperController.h"
#include "trade/PhoneDialogs.h"
#include "trade/QuestGenerator.h"
#include "trade_fixture.h"

class PhoneTest : public TradeTest {
protected:
    void Enter(int district = 1, int level = 3) {
        // The room's one-time tips seen: nothing else takes the screen.
        for (const char* seen : {"ItemsTutorialShown", "TutorCopComplete", "TutorBrokeItemComplete",
                                 "TutorSmellComplete", "TutorHighTemperComplete", "TutorNewspaperComplete"})
            engine::Prefs::SetInt(seen, 1);
        Room(district, level);
        phone = Find<PhoneDialogs>();
        paper = Find<NewspaperController>();
        ASSERT_NE(phone, nullptr);
        ASSERT_NE(paper, nullptr);
        ASSERT_NE(phone->quests, nullptr);
    }
    void OpenNewspaper() {
        paper->OnPress(false);
        Seconds(0.2);
    }
    void CloseNewspaper() {
        paper->ClosePanel();
        if (engine::Object* p = paper->NewspaperPanel.Get()) p->SetActive(false);
    }
    void OpenNotebook() {
        phone->OnPress(false);
        Frames(2);
    }
    // Presses a button of the entry at place k ("CallBtn", "RemoveBtn") as a tap would.
    void PressEntry(int k, const char* button) {
        engine::Object* entry = phone->questsInTheNotebookArr[static_cast<std::size_t>(k)].Get();
        ASSERT_NE(entry, nullptr);
        auto* b = entry->FindChild(button)->GetComponent<engine::UIButton>();
        ASSERT_NE(b, nullptr);
        b->OnClick();
    }
    void SetList(std::vector<std::string> list) { phone->quests->questList = std::move(list); }
    std::vector<std::string>& List() { return phone->quests->questList; }
    QuestGenerator* Ad(int n) { return phone->GeneratorOf(n); }
    bool EntryShown(int k) {
        return phone->questsInTheNotebookArr[static_cast<std::size_t>(k)]->activeSelf();
    }
    // The texts of the floating messages now on screen.
    static std::vector<std::string> Messages() {
        std::vector<std::string> out;
        for (engine::Object* o : engine::World::Objects())
            if (!o->IsDestroying() && o->name.rfind("message", 0) == 0)
                if (auto* l = o->GetComponent<engine::UILabel>()) out.push_back(l->text);
        return out;
    }
    static bool HasMessage(const std::string& text) {
        for (const std::string& m : Messages())
            if (m == text) return true;
        return false;
    }

    PhoneDialogs* phone = nullptr;
    NewspaperController* paper = nullptr;
};
