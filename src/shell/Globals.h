#pragma once
// Game-wide state: flags and small numbers that one component raises and others poll
// every fixed step or frame; a change wakes the steps resting on them. It lives for the
// whole run, survives scene loads and is never saved; every field starts at zero, false or
// empty except curDistrictNum (1).
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/object.h"
#include "platform/core/watched.h"

class Globals {
public:
    Globals() = delete;

    static inline engine::Ref<engine::Object> CurrentPot;
    static inline engine::Watched<int> PowerUIOn = 0;
    static inline engine::Watched<int> SeedsUIOn = 0;
    static inline engine::Watched<int> RecordUIOn = 0;
    static inline engine::Watched<int> DoorKnocking = 0;
    static inline engine::Watched<int> WhosIn = 0;
    static inline engine::Watched<int> ShowCharacter = 0;
    static inline engine::Watched<int> FreezeCam = 0;
    static inline engine::Watched<int> TutorialStage = 0;
    static inline engine::Watched<bool> SmoothMove = false;
    static inline engine::Watched<bool> cops = false;
    static inline engine::Watched<bool> takeAllWeeds = false;
    static inline engine::Watched<bool> whaitForTalk = false;
    static inline engine::Watched<bool> isSecurityPanelOpen = false;
    static inline engine::Watched<bool> moveToTarget = false;
    static inline engine::Watched<int> brokenPotAndPoliceStage = 0;
    static inline engine::Watched<bool> isTutorial = false;
    static inline engine::Watched<bool> isSkiped = false;
    static inline engine::Watched<bool> pauseNewspaperAnimation = false;
    static inline engine::Watched<int> newsPaperTutorialStage = 0;
    static inline engine::Watched<bool> PlaxOpened = false;
    static inline engine::Watched<int> curDistrictNum = 1;
    static inline engine::Watched<int> ShopUI = 0;
    static inline engine::Watched<bool> IsShopOpen = false;
    static inline engine::Watched<bool> isPotPanelOpen = false;
    static inline engine::Watched<bool> isSeedsPanelOpen = false;

    // The district suffix of per-district keys: the decimal text of curDistrictNum.
    static std::string D() { return std::to_string(curDistrictNum); }
    // base + district suffix ("GlobalPots" -> "GlobalPots1").
    static std::string DKey(std::string_view base) { return std::string(base) + D(); }
    // base + item + district suffix ("LampLvl_", 3 -> "LampLvl_31").
    static std::string DKey(std::string_view base, int item) {
        return std::string(base) + std::to_string(item) + D();
    }
    // base + pot name + district suffix ("WeedType", "PotNumber3" -> "WeedTypePotNumber31").
    static std::string PotKey(std::string_view base, std::string_view potName) {
        return std::string(base) + std::string(potName) + D();
    }

    // No visit or panel carries over: the shop, record, door, visitor and pot-panel flags
    // back to 0 (the room start and the reset).
    static void ClearVisitAndPanelFlags() {
        ShopUI = 0;
        RecordUIOn = 0;
        DoorKnocking = 0;
        WhosIn = 0;
        ShowCharacter = 0;
        PowerUIOn = 0;
        SeedsUIOn = 0;
    }

    // Registers every field as "Globals.<field>" for the script driver (and for the
    // reset to program-start values).
    static void Register();
};
