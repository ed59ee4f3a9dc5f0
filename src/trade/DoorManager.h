#pragma once
// The scene behaviour of the room's door and the knock; the room hub holds it.
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace engine {
class UILabel;
}

class DoorManager : public engine::Behaviour {
    KV_CLASS(DoorManager)
public:
    // The door pictures of the district's persons, by person number ("person" + N + d).
    std::vector<std::string> iconsList;
    // The small speech label at the door.
    engine::Ref<engine::UILabel> Words;
    // The current knock has been taken up.
    int CycleOnce = 0;
    // Index of the chosen visitor in the reputation's available lists.
    int WhichPerson = 0;

    static void Register();
};
