#pragma once
// The privacy consent object: one per run, kept from the loader scene to the end. At
// start it shows the agreement popup until the player has accepted it; later it opens
// the data-settings popup for the settings panel. Both popups come from the template
// "QeltGDPR/Agreement": child 0 the agreement, child 1 the data settings, both hidden.
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/object.h"

class QeltGDPR : public engine::Behaviour {
    KV_CLASS(QeltGDPR)
    static void Register();

public:
    static constexpr std::string_view kTemplate = "QeltGDPR/Agreement";

    // The one consent object; empty until the first one is created.
    static inline engine::Ref<QeltGDPR> instance;
    // Shows the agreement at every start, even once it was accepted.
    bool Reset = false;

    void OnCreate() override;

    // A new copy of the template each time, showing its data-settings child.
    void OpenDataSettings();

private:
    engine::Routine Init();
    engine::Routine ShowDataSettings();
    // A copy of the template under this object, or null (logged) when there is none.
    engine::Object* MakeCopy();
};
