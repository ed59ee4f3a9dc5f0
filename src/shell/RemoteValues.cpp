/*
 * Ties the tunable statics to their remote keys and defaults through one table, and moves values
 * along it. CopyDefaults writes a defaults record into all the statics; ApplyUpdate then
 * overwrites those that have a remote key, with the delivered value or the record's default.
 * FindRow and FindStatic search the same table by property name, so that a static can be reached
 * from its text. The statics are the shared state: the district price functions read them at each
 * call and so follow the latest copy or update.
 */
#include "shell/RemoteValues.h"

#include <array>
#include <string>
#include <type_traits>
#include <unordered_map>

#include "platform/core/log.h"

// Each row names its static once: the property text is made from the identifier.
#define ROW(prop, key, def)                                              \
    RemoteValueRow {                                                     \
#prop, key, &RemoteValuesHolder::prop, &RemoteValueDefaults::def \
    }

// The table is built inside a member function because some defaults, the links and the reputation
// constants, are private to RemoteValueDefaults, which names this class as its friend. To add a
// value, declare the static here and its default in the record with the same type, add a row, and
// raise the count below. The first ROW argument becomes both the address and the look-up name, so
// renaming a static also changes the name that FindRow accepts, while the remote key stays as
// written.
std::span<const RemoteValueRow> RemoteValuesHolder::Rows() {
    // Static storage keeps the returned span, and the row pointers that FindRow hands out, valid
    // for the whole run. Being constexpr, the table is ready before any code runs, so callers need
    // no set-up order.
    static constexpr std::array rows{
        ROW(allowExtraAdNetwork, "AllowExtraAdNetwork", defaultAllowExtraAdNetwork),
        ROW(refLink_1, "", defaultRefLinkDefault_1),
        ROW(refLink_2, "", defaultRefLinkDefault_2),
        ROW(refLink_3, "", defaultRefLinkDefault_3),
        ROW(unlockPlasticPotPrice, "UnlockPlasticPotPrice", defaultUnlockPlasticPotPrice),
        ROW(unlockCeramicPotPrice, "UnlockCeramicPotPrice", defaultUnlockCeramicPotPrice),
        ROW(unlockSmartPotPrice, "UnlockSmartPotPrice", defaultUnlockSmartPotPrice),
        ROW(unlockAirPotPrice, "UnlockAirPotPrice", defaultUnlockAirPotPrice),
        ROW(unlockUltraPotPrice, "UnlockUltraPotPrice", defaultUnlockUltraPotPrice),
        ROW(unlockCarbonPotPrice, "UnlockCarbonPotPrice", defaultUnlockCarbonPotPrice),
        ROW(unlockClayPotPrice, "UnlockClayPotPrice", defaultUnlockClayPotPrice),
        ROW(unlockUltraPlastPotPrice, "UnlockUltraPlastPotPrice", defaultUnlockUltraPlastPotPrice),
        ROW(unlockWoodenPotPrice, "UnlockWoodenPotPrice", defaultUnlockWoodenPotPrice),
        ROW(unlockMetalPotPrice, "UnlockMetalPotPrice", defaultUnlockMetalPotPrice),
        ROW(unlockVentPrice_0, "UnlockVentPrice0", defaultUnlockVentPrice_0),
        ROW(unlockVentPrice_1, "UnlockVentPrice1", defaultUnlockVentPrice_1),
        ROW(unlockVentPrice_2, "UnlockVentPrice2", defaultUnlockVentPrice_2),
        ROW(unlockVentPrice_3, "UnlockVentPrice3", defaultUnlockVentPrice_3),
        ROW(unlockVentPrice_4, "UnlockVentPrice4", defaultUnlockVentPrice_4),
        ROW(unlockCondPrice_0, "UnlockCondPrice0", defaultUnlockCondPrice_0),
        ROW(unlockCondPrice_1, "UnlockCondPrice1", defaultUnlockCondPrice_1),
        ROW(unlockCondPrice_2, "UnlockCondPrice2", defaultUnlockCondPrice_2),
        ROW(unlockCondPrice_3, "UnlockCondPrice3", defaultUnlockCondPrice_3),
        ROW(unlockCondPrice_4, "UnlockCondPrice4", defaultUnlockCondPrice_4),
        ROW(unlockElShieldPrice_0, "UnlockElShieldPrice0", defaultUnlockElShieldPrice_0),
        ROW(unlockElShieldPrice_1, "UnlockElShieldPrice1", defaultUnlockElShieldPrice_1),
        ROW(unlockElShieldPrice_2, "UnlockElShieldPrice2", defaultUnlockElShieldPrice_2),
        ROW(unlockElShieldPrice_3, "UnlockElShieldPrice3", defaultUnlockElShieldPrice_3),
        ROW(unlockElShieldPrice_4, "UnlockElShieldPrice4", defaultUnlockElShieldPrice_4),
        ROW(unlockLampPrice_0, "UnlockLampPrice0", defaultUnlockLampPrice_0),
        ROW(unlockLampPrice_1, "UnlockLampPrice1", defaultUnlockLampPrice_1),
        ROW(unlockLampPrice_2, "UnlockLampPrice2", defaultUnlockLampPrice_2),
        ROW(unlockLampPrice_3, "UnlockLampPrice3", defaultUnlockLampPrice_3),
        ROW(unlockLampPrice_4, "UnlockLampPrice4", defaultUnlockLampPrice_4),
        ROW(unlockPompPrice_0, "UnlockPompPrice0", defaultUnlockPompPrice_0),
        ROW(unlockPompPrice_1, "UnlockPompPrice1", defaultUnlockPompPrice_1),
        ROW(unlockPompPrice_2, "UnlockPompPrice2", defaultUnlockPompPrice_2),
        ROW(unlockPompPrice_3, "UnlockPompPrice3", defaultUnlockPompPrice_3),
        ROW(unlockPompPrice_4, "UnlockPompPrice4", defaultUnlockPompPrice_4),
        ROW(unlockOvenPrice_0, "UnlockOvenPrice0", defaultUnlockOvenPrice_0),
        ROW(unlockOvenPrice_1, "UnlockOvenPrice1", defaultUnlockOvenPrice_1),
        ROW(unlockOvenPrice_2, "UnlockOvenPrice2", defaultUnlockOvenPrice_2),
        ROW(unlockOvenPrice_3, "UnlockOvenPrice3", defaultUnlockOvenPrice_3),
        ROW(unlockOvenPrice_4, "UnlockOvenPrice4", defaultUnlockOvenPrice_4),
        ROW(unlockExHoodPrice_0, "UnlockExHoodPrice0", defaultUnlockExHoodPrice_0),
        ROW(unlockExHoodPrice_1, "UnlockExHoodPrice1", defaultUnlockExHoodPrice_1),
        ROW(unlockExHoodPrice_2, "UnlockExHoodPrice2", defaultUnlockExHoodPrice_2),
        ROW(unlockExHoodPrice_3, "UnlockExHoodPrice3", defaultUnlockExHoodPrice_3),
        ROW(unlockExHoodPrice_4, "UnlockExHoodPrice4", defaultUnlockExHoodPrice_4),
        ROW(unlockGasbagPrice_0, "UnlockGasbagPrice0", defaultUnlockGasbagPrice_0),
        ROW(unlockGasbagPrice_1, "UnlockGasbagPrice1", defaultUnlockGasbagPrice_1),
        ROW(unlockGasbagPrice_2, "UnlockGasbagPrice2", defaultUnlockGasbagPrice_2),
        ROW(unlockGasbagPrice_3, "UnlockGasbagPrice3", defaultUnlockGasbagPrice_3),
        ROW(unlockGasbagPrice_4, "UnlockGasbagPrice4", defaultUnlockGasbagPrice_4),
        ROW(unlockPanPrice_0, "UnlockPanPrice0", defaultUnlockPanPrice_0),
        ROW(unlockPanPrice_1, "UnlockPanPrice1", defaultUnlockPanPrice_1),
        ROW(unlockPanPrice_2, "UnlockPanPrice2", defaultUnlockPanPrice_2),
        ROW(unlockPanPrice_3, "UnlockPanPrice3", defaultUnlockPanPrice_3),
        ROW(unlockPanPrice_4, "UnlockPanPrice4", defaultUnlockPanPrice_4),
        ROW(weedStashHarvestAmount_SD, "WeedStashHarvestAmount_SD", defaultWeedStashHarvestAmount_SD),
        ROW(weedStashHarvestAmount_LS, "WeedStashHarvestAmount_LS", defaultWeedStashHarvestAmount_LS),
        ROW(weedStashHarvestAmount_BG, "WeedStashHarvestAmount_BG", defaultWeedStashHarvestAmount_BG),
        ROW(weedStashHarvestAmount_Sen, "WeedStashHarvestAmount_Sen", defaultWeedStashHarvestAmount_Sen),
        ROW(weedStashHarvestAmount_PH, "WeedStashHarvestAmount_PH", defaultWeedStashHarvestAmount_PH),
        ROW(weedSellingPrice_SD, "WeedSellingPrice_SD", defaultWeedSellingPrice_SD),
        ROW(weedSellingPrice_LS, "WeedSellingPrice_LS", defaultWeedSellingPrice_LS),
        ROW(weedSellingPrice_BG, "WeedSellingPrice_BG", defaultSellingPrice_BG),
        ROW(weedSellingPrice_Sen, "WeedSellingPrice_Sen", defaultSellingPrice_Sen),
        ROW(weedSellingPrice_PH, "WeedSellingPrice_PH", defaultSellingPrice_PH),
        ROW(weedSellingPrice_BD, "WeedSellingPrice_BD", defaultWeedSellingPrice_BD),
        ROW(weedSellingPrice_GDP, "WeedSellingPrice_GDP", defaultWeedSellingPrice_GDP),
        ROW(weedSellingPrice_OGK, "WeedSellingPrice_OGK", defaultWeedSellingPrice_OGK),
        ROW(weedSellingPrice_GC, "WeedSellingPrice_GC", defaultWeedSellingPrice_GC),
        ROW(weedSellingPrice_GSC, "WeedSellingPrice_GSC", defaultWeedSellingPrice_GSC),
        ROW(cookieSellingPrice_0, "CookieSellingPrice_0", defaultCookieSellingPrice_0),
        ROW(cookieSellingPrice_1, "CookieSellingPrice_1", defaultCookieSellingPrice_1),
        ROW(cookieSellingPrice_2, "CookieSellingPrice_2", defaultCookieSellingPrice_2),
        ROW(cookieSellingPrice_3, "CookieSellingPrice_3", defaultCookieSellingPrice_3),
        ROW(cookieSellingPrice_4, "CookieSellingPrice_4", defaultCookieSellingPrice_4),
        ROW(cookieSellingPrice_5, "CookieSellingPrice_5", defaultCookieSellingPrice_5),
        ROW(cookieSellingPrice_6, "CookieSellingPrice_6", defaultCookieSellingPrice_6),
        ROW(cookieSellingPrice_7, "CookieSellingPrice_7", defaultCookieSellingPrice_7),
        ROW(cookieSellingPrice_8, "CookieSellingPrice_8", defaultCookieSellingPrice_8),
        ROW(cookieSellingPrice_9, "CookieSellingPrice_9", defaultCookieSellingPrice_9),
        ROW(chocolateSellingPrice_0, "ChocolateSellingPrice_0", defaultChocolateSellingPrice_0),
        ROW(chocolateSellingPrice_1, "ChocolateSellingPrice_1", defaultChocolateSellingPrice_1),
        ROW(chocolateSellingPrice_2, "ChocolateSellingPrice_2", defaultChocolateSellingPrice_2),
        ROW(chocolateSellingPrice_3, "ChocolateSellingPrice_3", defaultChocolateSellingPrice_3),
        ROW(chocolateSellingPrice_4, "ChocolateSellingPrice_4", defaultChocolateSellingPrice_4),
        ROW(chocolateSellingPrice_5, "ChocolateSellingPrice_5", defaultChocolateSellingPrice_5),
        ROW(p_start_reputation, "p_start_reputation", default_p_start_reputation),
        ROW(c_start_reputation, "c_start_reputation", default_c_start_reputation),
        ROW(p_max_reputation, "p_max_reputation", default_p_max_reputation),
        ROW(c_max_reputation, "c_max_reputation", default_c_max_reputation),
        ROW(p_customer_leave_price, "p_customer_leave_price", default_p_customer_leave_price),
        ROW(p_customer_leave_door, "p_customer_leave_door", default_p_customer_leave_door),
        ROW(p_customer_leave_user, "p_customer_leave_user", default_p_customer_leave_user),
        ROW(p_customer_leave_weed, "p_customer_leave_weed", default_p_customer_leave_weed),
        ROW(p_customer_high_price, "p_customer_high_price", default_p_customer_high_price),
        ROW(p_customer_standart_price, "p_customer_standart_price", default_p_customer_standart_price),
        ROW(p_customer_low_price, "p_customer_low_price", default_p_customer_low_price),
        ROW(c_customer_leave_price, "c_customer_leave_price", default_c_customer_leave_price),
        ROW(c_customer_leave_user, "c_customer_leave_user", default_c_customer_leave_user),
        ROW(c_customer_high_price, "c_customer_high_price", default_c_customer_high_price),
        ROW(c_customer_standart_price, "c_customer_standart_price", default_c_customer_standart_price),
        ROW(c_customer_low_price, "c_customer_low_price", default_c_customer_low_price),
        ROW(p_next_customer_access, "p_next_customer_access", default_p_next_customer_access),
        ROW(smell_SD, "smell_SD", defaultSmell_SD),
        ROW(smell_LS, "smell_LS", defaultSmell_LS),
        ROW(smell_BG, "smell_BG", defaultSmell_BG),
        ROW(smell_SEN, "smell_SEN", defaultSmell_SEN),
        ROW(smell_PH, "smell_PH", defaultSmell_PH),
        ROW(smellCommonFert_SD, "smellCommonFert_SD", defaultSmellCommonFert_SD),
        ROW(smellCommonFert_LS, "smellCommonFert_LS", defaultSmellCommonFert_LS),
        ROW(smellCommonFert_BG, "smellCommonFert_BG", defaultSmellCommonFert_BG),
        ROW(smellCommonFert_SEN, "smellCommonFert_SEN", defaultSmellCommonFert_SEN),
        ROW(smellCommonFert_PH, "smellCommonFert_PH", defaultSmellCommonFert_PH),
        ROW(smellFert_SD, "smellFert_SD", defaultSmellFert_SD),
        ROW(smellFert_LS, "smellFert_LS", defaultSmellFert_LS),
        ROW(smellFert_BG, "smellFert_BG", defaultSmellFert_BG),
        ROW(smellFert_SEN, "smellFert_SEN", defaultSmellFert_SEN),
        ROW(smellFert_PH, "smellFert_PH", defaultSmellFert_PH),
    };
    // One boolean, 3 links and 118 integers. The check stops the build when a row is dropped or
    // added without a matching change here.
    static_assert(rows.size() == 122);
    return rows;
}

#undef ROW

// The five functions pair the strains by position, so type 1 is SD or BD, type 2 LS or GDP, and so
// on. With the built-in values type 1 costs 16 in district 2 and 10 for any other number, 0 and 3
// included. The static is read at the call, so a result kept by the caller does not follow a later
// update.
int RemoteValuesHolder::WeedSellingPrice_WeedType1(int district) {
    return district == 2 ? weedSellingPrice_BD : weedSellingPrice_SD;
}

int RemoteValuesHolder::WeedSellingPrice_WeedType2(int district) {
    return district == 2 ? weedSellingPrice_GDP : weedSellingPrice_LS;
}

int RemoteValuesHolder::WeedSellingPrice_WeedType3(int district) {
    return district == 2 ? weedSellingPrice_OGK : weedSellingPrice_BG;
}

int RemoteValuesHolder::WeedSellingPrice_WeedType4(int district) {
    return district == 2 ? weedSellingPrice_GC : weedSellingPrice_Sen;
}

// The last pair: 24 in district 2 and 14 elsewhere with the built-in values.
int RemoteValuesHolder::WeedSellingPrice_WeedType5(int district) {
    return district == 2 ? weedSellingPrice_GSC : weedSellingPrice_PH;
}

// Covers every row, the links included, since it never looks at the key. Values delivered by an
// earlier update are overwritten, so a copy made after an update undoes it.
void RemoteValuesHolder::CopyDefaults(const RemoteValueDefaults& defaults) {
    for (const RemoteValueRow& row : Rows()) {
        // The visitor is compiled once per pointer type, and that type selects the matching member
        // pointer: an int static takes an int default from the record. A row whose static and
        // default differ in type would still compile, but std::get would throw
        // std::bad_variant_access when the row is reached.
        std::visit(
            [&](auto* value) {
                using Value = std::remove_pointer_t<decltype(value)>;
                *value = defaults.*std::get<Value RemoteValueDefaults::*>(row.builtIn);
            },
            row.value);
    }
}

// Each update stands alone: a key it lacks does not keep the value of the update before. If one
// update sets UnlockVentPrice0 to 300 and the next one omits it, the static goes back to the
// record's default, 200 unless the record was changed. Callers that hold a record of their own
// must pass it, because the default argument is a fresh one with the code-side values.
void RemoteValuesHolder::ApplyUpdate(const std::function<std::optional<int>(std::string_view)>& getInt,
                                     const std::function<std::optional<bool>(std::string_view)>& getBool,
                                     const RemoteValueDefaults& defaults) {
    int missing = 0;
    int read = 0;
    for (const RemoteValueRow& row : Rows()) {
        // The links have an empty key; they keep their current text and stay out of both counters,
        // which leaves 119 keys read.
        if (row.key.empty()) continue;
        ++read;
        // get_if yields a pointer to the pointer stored in the row, so the static itself is
        // reached with two dereferences.
        if (bool* const* flag = std::get_if<bool*>(&row.value)) {
            // Calling an empty std::function would throw std::bad_function_call, so an empty
            // reader is turned into a missing key instead.
            const auto delivered = getBool ? getBool(row.key) : std::nullopt;
            if (!delivered) ++missing;
            **flag = delivered.value_or(defaults.*std::get<bool RemoteValueDefaults::*>(row.builtIn));
            // The key is read a second time to show whether the service answers the same.
            const auto again = getBool ? getBool(row.key) : std::nullopt;
            // This line shows the value now in force, default or delivered; the next shows just
            // the second answer, which changes neither the static nor the counter. With the key
            // absent and a default of false, the log reads "AllowExtraAdNetwork: false" and then
            // "AllowExtraAdNetwork read again: missing".
            engine::Log::Info(std::string(row.key) + ": " + (**flag ? "true" : "false"));
            engine::Log::Info(std::string(row.key) +
                              " read again: " + (again ? (*again ? "true" : "false") : "missing"));
        } else if (int* const* number = std::get_if<int*>(&row.value)) {
            // Only boolean and integer statics have a branch. A link that was given a key would be
            // counted as read but neither fetched nor changed, so a remote string needs a reader
            // and a branch of its own.
            const auto delivered = getInt ? getInt(row.key) : std::nullopt;
            if (!delivered) ++missing;
            **number = delivered.value_or(defaults.*std::get<int RemoteValueDefaults::*>(row.builtIn));
        }
    }
    // A single summary replaces a line per key: an update without four of the keys reports 4 of
    // 119, and two empty readers report 119 of 119. A complete update logs nothing here.
    if (missing > 0) {
        engine::Log::Info("Remote update lacks " + std::to_string(missing) + " of " + std::to_string(read) +
                          " keys; their built-in defaults stay");
    }
}

// Uses a newly made record, so values that a scene set on the holder's own defaults are not
// applied. The links are restored as well.
void RemoteValuesHolder::ResetStaticsToBuiltIn() {
    CopyDefaults(RemoteValueDefaults{});
}

// The index is built on the first call and kept. Its keys are views of the string literals made by
// ROW and its values point into the static table, so neither can dangle. The match is exact and
// uses the property name, not the remote key: "unlockVentPrice_0" finds a row, "UnlockVentPrice0"
// gives null.
const RemoteValueRow* RemoteValuesHolder::FindRow(std::string_view propertyName) {
    static const std::unordered_map<std::string_view, const RemoteValueRow*> byName = [] {
        std::unordered_map<std::string_view, const RemoteValueRow*> map;
        for (const RemoteValueRow& row : Rows()) map.emplace(row.property, &row);
        return map;
    }();
    const auto found = byName.find(propertyName);
    return found == byName.end() ? nullptr : found->second;
}

// The result holds a pointer to the live static, not a copy. A write through it is seen by all
// readers at once and lasts until the next CopyDefaults, or the next ApplyUpdate if the row has a
// key.
std::optional<RemoteStaticRef> RemoteValuesHolder::FindStatic(std::string_view propertyName) {
    const RemoteValueRow* row = FindRow(propertyName);
    if (row == nullptr) return std::nullopt;
    return row->value;
}
