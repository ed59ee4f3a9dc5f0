#pragma once
// The developer buttons of a district room: cash and instant-grow bags, a full level bar,
// a restart from the loader scene, and the saved user record written to the log. The
// buttons exist only while the developer setting "dev.cheatButtons" is on.
#include <string>

#include "platform/core/object.h"

struct UserData;

class GiveMeTheMoney : public engine::Behaviour {
    KV_CLASS(GiveMeTheMoney)
public:
    // +1000 "Cash" and +50 "Power3", each stopping at the int maximum; nothing while a UI
    // panel is open.
    void GiveMeMoney();
    // Fills the level bar; its own fixed step then raises the level and opens the popup.
    // Nothing while a UI panel is open.
    void LevelIncrement();
    // Loads the scene at build index 0 (the loader).
    void Reload();
    // Seven log lines: the user record, its posters, conditioner, shield, "TvUnlocked",
    // ventilation and lamp. Reads only.
    void ShowXML();

    // The record's text form, as ShowXML logs it ("null" without one).
    static std::string UserText(const UserData* user);
    // The developer setting that brings the buttons.
    static bool ButtonsOn();

    static void Register();
};
