#pragma once
// The reputation screen and popup of a room, on the 1920x1080 UI: a dark background over
// the room, the title, a close button, the people and business tab buttons, ten people
// elements and fifteen business elements; the popup with its text, units badge and the
// picture of a newly unlocked person. The builders return what the controllers hold.
#include <string>
#include <vector>

#include "platform/core/handle.h"

namespace engine {
class Object;
class UILabel;
class UISprite;
class UIButton;
class TweenScale;
}  // namespace engine

namespace trade {

struct ReputationScreenParts {
    engine::Object* screen = nullptr;  // "ReputationScreen", hidden
    engine::UILabel* title = nullptr;  // "topReputationTextLbl"
    engine::UIButton* close = nullptr;
    engine::UIButton* peopleBtn = nullptr;     // "reputPeopleBtn"
    engine::UIButton* businessBtn = nullptr;   // "reputBusinessBtn"
    engine::Object* peopleScreen = nullptr;    // "reputPeopleScreenGO"
    engine::Object* businessScreen = nullptr;  // "reputBusinessScreenGO"
    std::vector<engine::Ref<engine::Object>> personsUI_Elmnts;
    std::vector<engine::Ref<engine::Object>> businessUI_Elmnts;
};

// The pictures of the persons of a district: "person" + N + district.
std::string PersonPicture(int person, int district);
// starters: the persons shown unlocked already; persons: the number of people elements.
ReputationScreenParts BuildReputationScreen(engine::Object* ui, int district, std::vector<int> starters,
                                            int persons = 10);

struct ReputationPopupParts {
    engine::Object* popup = nullptr;  // "ReputationPopup", hidden
    engine::TweenScale* tween = nullptr;
    engine::UILabel* text = nullptr;         // "reputPopupTextLbl"
    engine::Object* unitsBadge = nullptr;    // "reputAdditWeedNumSprite_GO"
    engine::UILabel* unitsText = nullptr;    // "reputAdditWeedNumTextLbl"
    engine::UISprite* nextPerson = nullptr;  // "reputPopupNextPersonSprite"
    engine::UIButton* ok = nullptr;
};

ReputationPopupParts BuildReputationPopup(engine::Object* ui);

// The room's top-bar button that opens the screen ("reputationBtn").
engine::UIButton* BuildReputationButton(engine::Object* ui);

}  // namespace trade
