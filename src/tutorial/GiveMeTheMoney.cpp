/*
 * Changes saved counters and the level progress on request, and writes the saved user record to
 * the log. Register gives the names by which the buttons reach the methods. The two methods that
 * change values do nothing while Globals::PlaxOpened is set; the restart and the log have no such
 * check.
 */
#include "tutorial/GiveMeTheMoney.h"

#include <climits>
#include <string_view>

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/prefs.h"
#include "platform/services/service_settings.h"
#include "shell/Globals.h"
#include "shell/Progress.h"
#include "shell/SaveRecords.h"

using engine::Log;
using engine::Prefs;

namespace {

constexpr std::string_view kCashKey = "Cash";
constexpr std::string_view kInstantGrowKey = "Power3";
constexpr std::string_view kTvUnlockedKey = "TvUnlocked";
constexpr int kCashGift = 1000;
constexpr int kInstantGrowGift = 50;

// value + add, held at the int maximum instead of wrapping.
int AddCapped(int value, int add) {
    // The test subtracts because value + add could itself overflow, which is undefined for int.
    // With add = 1000, a value of INT_MAX - 400 gives INT_MAX. It needs add >= 0, since a negative
    // add would overflow the subtraction.
    return value > INT_MAX - add ? INT_MAX : value + add;
}

std::string ListText(const std::vector<std::string>& list) {
    std::string out = "[";
    // The separator goes before each item but the first: "a" and "b" give "[a, b]", an empty list
    // gives "[]".
    for (std::size_t i = 0; i < list.size(); ++i) out += (i ? ", " : "") + list[i];
    return out + "]";
}

}  // namespace

void GiveMeTheMoney::GiveMeMoney() {
    if (Globals::PlaxOpened) return;
    // A missing key counts as 0, so the first press on a fresh save leaves 1000 here and 50 in the
    // next line.
    Prefs::SetInt(kCashKey, AddCapped(Prefs::GetInt(kCashKey, 0), kCashGift));
    Prefs::SetInt(kInstantGrowKey, AddCapped(Prefs::GetInt(kInstantGrowKey, 0), kInstantGrowGift));
}

void GiveMeTheMoney::LevelIncrement() {
    if (Globals::PlaxOpened) return;
    Progress::Value = 100;
}

void GiveMeTheMoney::Reload() {
    engine::World::LoadScene(0);
}

std::string GiveMeTheMoney::UserText(const UserData* user) {
    if (!user) return "null";
    return "UserData(AllPosters: " + ListText(user->AllPosters) +
           ", ElectricShield: " + std::to_string(user->ElectricShield) +
           ", Conditioner: " + std::to_string(user->Conditioner) + ", Lamp: " + std::to_string(user->Lamp) +
           ", Ventilation: " + std::to_string(user->Ventilation) + ", TV: " + std::to_string(user->TV) +
           ", Pompe: " + std::to_string(user->Pompe) + ")";
}

void GiveMeTheMoney::ShowXML() {
    // Only borrowed for this call: InfoClickManager::user keeps the ownership, and the pointer is
    // null when there is no record.
    const UserData* user = InfoClickManager::user.get();
    // Without a record each of its values reads "null"; the log lines stay seven.
    auto field = [user](int UserData::*m) { return user ? std::to_string(user->*m) : std::string("null"); };
    Log::Info("user: " + UserText(user));
    Log::Info("AllPosters: " + (user ? ListText(user->AllPosters) : std::string("null")));
    Log::Info("Conditioner: " + field(&UserData::Conditioner));
    Log::Info("Shield: " + field(&UserData::ElectricShield));
    // This is the saved "TvUnlocked" value, not the record's TV field that UserText prints, so it
    // shows a number even without a record, and 0 when the key is missing.
    Log::Info("TV: " + std::to_string(Prefs::GetInt(kTvUnlockedKey, 0)));
    Log::Info("Ventilation: " + field(&UserData::Ventilation));
    Log::Info("Lamp: " + field(&UserData::Lamp));
}

bool GiveMeTheMoney::ButtonsOn() {
    return engine::ServiceSettings::GetBool(engine::setting::kDevCheatButtons);
}

void GiveMeTheMoney::Register() {
    using engine::Bindings;
    Bindings::Method<&GiveMeTheMoney::GiveMeMoney>("GiveMeMoney");
    Bindings::Method<&GiveMeTheMoney::LevelIncrement>("LevelIncrement");
    Bindings::Method<&GiveMeTheMoney::Reload>("Reload");
    Bindings::Method<&GiveMeTheMoney::ShowXML>("ShowXML");
}
