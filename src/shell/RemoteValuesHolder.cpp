/*
 * Holds one long-lived instance that passes remote settings on to the game's tunable values and
 * publishes those values by name. OnCreate settles which instance stays; in OnStart that instance
 * copies the defaults and then subscribes, so each later update runs through HandleRemoteUpdate
 * into ApplyUpdate. The price getters without an argument answer for the district in Globals, and
 * Register exposes them beside the rows.
 */
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"

void RemoteValuesHolder::OnCreate() {
    // One holder per run: a second one (the loader scene reached again) goes away.
    if (RemoteValuesHolder* first = instance.Get(); first && first != this) {
        engine::World::Destroy(gameObject());
        return;
    }
    instance = this;
}

void RemoteValuesHolder::OnStart() {
    // A duplicate that still gets its start call after OnCreate leaves here, so it is neither kept
    // nor subscribed.
    if (instance.Get() != this) return;
    engine::World::Keep(gameObject());
    // The copy comes before the subscription below, because HandleRemoteUpdate hands defaults to
    // ApplyUpdate and needs it filled by then.
    CopyDefaults(defaults);
    engine::Log::Info("!!!!!!!!!!!!!!!HandleRemoteUpdate started");
    engine::Services::RemoteSettings().Updated.Add(this, &RemoteValuesHolder::HandleRemoteUpdate);
}

void RemoteValuesHolder::HandleRemoteUpdate() {
    auto& rs = engine::Services::RemoteSettings();
    ApplyUpdate([&rs](std::string_view key) { return rs.FindInt(key); },
                [&rs](std::string_view key) { return rs.FindBool(key); }, defaults);
}

// Nothing is cached: the district is read at each call, so the answer follows a change of
// curDistrictNum at once.
int RemoteValuesHolder::WeedSellingPrice_WeedType1() {
    return WeedSellingPrice_WeedType1(Globals::curDistrictNum);
}
int RemoteValuesHolder::WeedSellingPrice_WeedType2() {
    return WeedSellingPrice_WeedType2(Globals::curDistrictNum);
}
int RemoteValuesHolder::WeedSellingPrice_WeedType3() {
    return WeedSellingPrice_WeedType3(Globals::curDistrictNum);
}
int RemoteValuesHolder::WeedSellingPrice_WeedType4() {
    return WeedSellingPrice_WeedType4(Globals::curDistrictNum);
}
int RemoteValuesHolder::WeedSellingPrice_WeedType5() {
    return WeedSellingPrice_WeedType5(Globals::curDistrictNum);
}

void RemoteValuesHolder::Register() {
    for (const RemoteValueRow& row : Rows()) {
        std::string name = "RemoteValuesHolder." + std::string(row.property);
        // The generic lambda is instantiated for each pointer type the row's variant can hold, so
        // Static gets a typed pointer.
        std::visit([&name](auto* p) { engine::Bindings::Static(name, p); }, row.value);
    }
    // Reads "set" while an instance runs, "" otherwise.
    engine::Bindings::Static(
        "RemoteValuesHolder.instance", [] { return std::string(instance ? "set" : ""); },
        [](std::string_view) { return false; }, [] { instance.Reset(); });
    // The district's sale prices: read-only, the district tested on each read.
    using Price = int (*)();
    // The Price type picks the overload without arguments; with auto the address of an overloaded
    // name would be ambiguous.
    const std::pair<const char*, Price> prices[] = {
        {"WeedSellingPrice_WeedType1", &WeedSellingPrice_WeedType1},
        {"WeedSellingPrice_WeedType2", &WeedSellingPrice_WeedType2},
        {"WeedSellingPrice_WeedType3", &WeedSellingPrice_WeedType3},
        {"WeedSellingPrice_WeedType4", &WeedSellingPrice_WeedType4},
        {"WeedSellingPrice_WeedType5", &WeedSellingPrice_WeedType5},
    };
    // The getter copies the function pointer, so it does not depend on this local array after
    // Register returns.
    for (const auto& [name, price] : prices)
        engine::Bindings::Static(
            std::string("RemoteValuesHolder.") + name, [price] { return std::to_string(price()); },
            [](std::string_view) { return false; }, {});
    engine::Bindings::Method<&RemoteValuesHolder::HandleRemoteUpdate>("HandleRemoteUpdate");
}
