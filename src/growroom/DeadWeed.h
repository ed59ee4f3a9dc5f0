#pragma once
// An older dead-plant object of the room: a tap on it empties its pot's record under the
// pot's older keys (without the district suffix) and hides it. No rule of play shows it.
#include <string>

#include "platform/core/object.h"
#include "platform/input/input.h"

class DeadWeed : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(DeadWeed)
public:
    engine::Ref<engine::Object> ThePot;
    std::string clip = "DeadWeed";

    void OnClick() override;

    static void Register();
};
