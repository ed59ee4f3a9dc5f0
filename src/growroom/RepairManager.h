#pragma once
// The room's wear: every item has a timer of the seconds it has worked (1000 marks a broken
// item). At its kind's threshold a roll breaks the item (6 in 101) or starts a new period;
// while two or more items are broken nothing wears. The timers are restored at scene start,
// the items whose timer says broken are broken again at the first fixed step of a continued
// game, and the go-to-broken button glides the camera to a broken item.
//
// Broken markers: other builders add theirs with AddBroken(object) (or push onto
// `brokens`); an active marker counts as one broken item.
// A repair made elsewhere sets its timer field and calls SaveTimerOf(item) to write the
// timer's key at once.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/hot.h"
#include "platform/core/object.h"

class InfoClickManager;
class SmellManager;
class TutorialController;

class RepairManager : public engine::Behaviour {
    KV_CLASS(RepairManager)
public:
    float shield_work = 0;
    float con_work = 0;
    float vent_work = 0;
    float pot1_work = 0;
    float pot2_work = 0;
    float pot3_work = 0;
    float pot4_work = 0;
    float pot5_work = 0;
    bool isShield = false;
    bool isCon = false;
    bool isVent = false;
    bool isPot1 = false;
    bool isPot2 = false;
    bool isPot3 = false;
    bool isPot4 = false;
    bool isPot5 = false;
    // One entry per slot 0 to 4; the scene gives the two timer lists their five entries.
    std::array<bool, 5> IsLamp{};
    std::vector<float> lamp_work;
    std::array<bool, 5> IsPomp{};
    std::vector<float> pomp_work;
    engine::Ref<engine::Object> RepairBtn;
    int counter = 0;
    engine::Ref<engine::Object> mainCamera;
    engine::Ref<InfoClickManager> infoClickManager;
    engine::Ref<SmellManager> smellManager;
    engine::Ref<TutorialController> tutorialController;
    std::vector<engine::Ref<engine::Object>> brokens;
    bool isInited = false;
    std::vector<engine::Ref<engine::Object>> activeBrokens;

    // Wear thresholds in seconds of work.
    static constexpr float kPotThreshold = 300;
    static constexpr float kPumpThreshold = 350;
    static constexpr float kShieldThreshold = 400;
    static constexpr float kConditionerThreshold = 450;
    static constexpr float kLampThreshold = 325;
    static constexpr float kVentThreshold = 380;
    static constexpr float kBroken = 1000;

    void OnStart() override;
    KV_HOT void OnFixedStep() override;
    void OnAppPause(bool paused) override;
    void OnAppQuit() override { Save(); }

    // Writes every timer to its key: shield, conditioner, ventilation, the lamps and the
    // pumps in slot order, pots 1 to 5.
    void Save();
    // Writes the timer of one item ("Pot1".."Pot5", "Pomp0".."Pomp4", "Lamp0".."Lamp4",
    // "ElectricShield", "Conditioner", "Ventilation") to its key; false for another name.
    bool SaveTimerOf(std::string_view item);
    // Restores the timers from their keys (the scene start).
    void Load();
    void Init();
    // Breaks again every item whose timer is 1000.
    void RepairPause();
    KV_HOT int BrokensLenght();
    void GoToBrokenItem();
    void IsPotRepaired(const std::string& potPlace, bool active);
    void AddBroken(engine::Object* marker);

    static void Register();

private:
    float* PotTimer(int n);
    bool* PotFlag(int n);
    // Advances one timer and rolls at its threshold, writing the key that key() builds
    // (only then, so a step builds no key); true when the roll broke the item.
    template <class KeyFn>
    bool Wear(float& timer, float threshold, bool advance, KeyFn key);
    void BreakPot(int n);
    void BreakRoomItem(const std::string& name);
    // What `activeBrokens` was last built from: the world's activity serial and the
    // handles of both lists as kept, so a step walks the markers again only when one has moved.
    unsigned long long brokensActivity_ = 0;
    std::vector<engine::Ref<engine::Object>> brokensSeen_;
    std::vector<engine::Ref<engine::Object>> activeBrokensSeen_;
};
