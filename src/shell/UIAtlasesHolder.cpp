/*
 * Copies three sprite lists into sorted maps and answers look-ups by name from them. The lists are
 * bound fields and have to be filled before the first OnEnable, because a later change to a list
 * does not reach its table. UI, Background and RoomItem all end in the one static Get, which takes
 * the table's name only for its log line.
 */
#include "shell/UIAtlasesHolder.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/ui/ui.h"

void UIAtlasesHolder::OnEnable() {
    if (filled_) return;
    filled_ = true;
    // Key and value are the same text, so a hit returns the name itself. emplace keeps the first
    // of two equal names: "a", "b", "a" gives a table of 2.
    for (auto& s : UIAtlasList) UIAtlas.emplace(s, s);
    for (auto& s : backgroundAtlasList) backgroundAtlas.emplace(s, s);
    for (auto& s : roomItemsAtlasList) roomItemsAtlas.emplace(s, s);
}

std::string UIAtlasesHolder::Get(const std::map<std::string, std::string, std::less<>>& table,
                                 std::string_view name, std::string_view tableName) {
    // The tables' std::less<> lets find compare a string_view directly, without building a
    // std::string.
    auto it = table.find(name);
    if (it != table.end()) return it->second;
    engine::Log::Error("UIAtlasesHolder: no sprite \"" + std::string(name) + "\" in " +
                       std::string(tableName));
    return {};
}

void UIAtlasesHolder::Register() {
    using engine::Bindings;
    Bindings::Field<&UIAtlasesHolder::UIAtlasList>("UIAtlasList");
    Bindings::Field<&UIAtlasesHolder::backgroundAtlasList>("backgroundAtlasList");
    Bindings::Field<&UIAtlasesHolder::roomItemsAtlasList>("roomItemsAtlasList");
    Bindings::Method<&UIAtlasesHolder::UI>("UI");
    Bindings::Method<&UIAtlasesHolder::Background>("Background");
    Bindings::Method<&UIAtlasesHolder::RoomItem>("RoomItem");
    // The look-up tables by their size; a name is looked up with the methods above.
    Bindings::ComputedField("UIAtlasesHolder.UIAtlas", [](engine::Behaviour& b) {
        return std::to_string(static_cast<UIAtlasesHolder&>(b).UIAtlas.size());
    });
    Bindings::ComputedField("UIAtlasesHolder.backgroundAtlas", [](engine::Behaviour& b) {
        return std::to_string(static_cast<UIAtlasesHolder&>(b).backgroundAtlas.size());
    });
    Bindings::ComputedField("UIAtlasesHolder.roomItemsAtlas", [](engine::Behaviour& b) {
        return std::to_string(static_cast<UIAtlasesHolder&>(b).roomItemsAtlas.size());
    });
}
