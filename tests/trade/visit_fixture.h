#pragma once
// The door visit's tests: a continued game in a grow room with the knock timer stopped, a
// visitor let in by hand, and the messages the visit floats.
#include <string>

#include "platform/core/random.h"
#include "platform/ui/button.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/ScreenMessageCtrl.h"
#include "trade/DoorManager.h"
#include "trade/PriceManagerPlax.h"
#include "trade/ReputationController.h"
#include "trade/TheyComeKnocking.h"
#include "trade/WhoIsInManager.h"
#include "trade_fixture.h"

class VisitTest : public TradeTest {
protected:
    void Open(int district = 1) {
        engine::Prefs::SetInt("ItemsTutorialShown", 1);
        Room(district);
        visit = Find<WhoIsInManager>();
        door = Find<DoorManager>();
        rep = Find<ReputationController>();
        ASSERT_NE(visit, nullptr);
        ASSERT_NE(door, nullptr);
        ASSERT_NE(rep, nullptr);
        TheyComeKnocking* timer = Find<TheyComeKnocking>();
        ASSERT_NE(timer, nullptr);
        timer->gameObject()->SetActive(false);
        timer->CancelCalls();
        Globals::TutorialStage = 100;
    }
    // The available person `index` let in, as the door does, and taken up by the visit.
    void Admit(int index = 0) {
        Globals::DoorKnocking = 1;
        door->CycleOnce = 1;
        Globals::WhosIn = index;
        Globals::whaitForTalk = true;
        Globals::ShowCharacter = 1;
        Frames(2);
    }
    // Unlocks person n at reputation r and returns its index in the available lists.
    int Available(int n, int r) {
        engine::Prefs::SetInt(ReputationController::PeopleKey(n), r);
        rep->UpdateAvailablePersonLists();
        const std::string sprite = ReputationController::PersonSpriteName(n);
        for (std::size_t i = 0; i < rep->availablePersonsList.size(); ++i)
            if (rep->availablePersonsList[i] == sprite) return static_cast<int>(i);
        ADD_FAILURE() << "person " << n << " is not available";
        return 0;
    }
    void Stock(const std::string& strain, int units) {
        engine::Prefs::SetInt(strain + std::to_string(Globals::curDistrictNum), units);
    }
    int StockOf(const std::string& strain) {
        return engine::Prefs::GetInt(strain + std::to_string(Globals::curDistrictNum), -999);
    }
    // A label's text with its line breaks back to blanks.
    static std::string OneLine(std::string text) {
        for (char& c : text)
            if (c == '\n') c = ' ';
        return text;
    }
    static bool Active(const engine::Ref<engine::Object>& o) { return o && o->activeInHierarchy(); }
    // A floating message with that text is on screen.
    static bool MessageShown(const std::string& text) {
        auto* messages = Find<ScreenMessageCtrl>();
        engine::Object* panel = messages ? messages->messagePanel_GO.Get() : nullptr;
        return panel && HasLabel(panel, text);
    }
    static bool HasLabel(engine::Object* o, const std::string& text) {
        if (!o->activeInHierarchy()) return false;
        if (auto* label = o->GetComponent<engine::UILabel>(); label && label->text == text) return true;
        for (engine::Object* c : o->children())
            if (HasLabel(c, text)) return true;
        return false;
    }

    WhoIsInManager* visit = nullptr;
    DoorManager* door = nullptr;
    ReputationController* rep = nullptr;
};
