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
    if (instance.Get() != this) return;
    engine::World::Keep(gameObject());
    CopyDefaults(defaults);
    engine::Log::Info("!!!!!!!!!!!!!!!HandleRemoteUpdate started");
    engine::Services::RemoteSettings().Updated.Add(this, &RemoteValuesHolder::HandleRemoteUpdate);
}

void RemoteValuesHolder::HandleRemoteUpdate() {
    auto& rs = engine::Services::RemoteSettings();
    ApplyUpdate([&rs](std::string_view key) { return rs.FindInt(key); },
                [&rs](std::string_view key) { return rs.FindBool(key); }, defaults);
}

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

void RemoteValuesHolder::RegisterStatics() {
    for (const RemoteValueRow& row : Rows()) {
        std::string name = "RemoteValuesHolder." + std::string(row.property);
        std::visit([&name](auto* p) { engine::Bindings::Static(name, p); }, row.value);
    }
    engine::Bindings::Static(
        "RemoteValuesHolder.instance", [] { return std::string(instance ? "set" : ""); },
        [](std::string_view) { return false; }, [] { instance.Reset(); });
    engine::Bindings::Method<&RemoteValuesHolder::HandleRemoteUpdate>("HandleRemoteUpdate");
}
