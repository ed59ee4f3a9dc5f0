#pragma once
// Looks sprites up by name for menus and rooms. The scene lists the sprites of each
// atlas; the tables are filled from the lists once, when the holder is first enabled.
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/object.h"

class UIAtlasesHolder : public engine::Behaviour {
    KV_CLASS(UIAtlasesHolder)
    static void Register();

public:
    // A sprite is its name in the sprite library.
    std::vector<std::string> UIAtlasList, backgroundAtlasList, roomItemsAtlasList;
    std::map<std::string, std::string, std::less<>> UIAtlas, backgroundAtlas, roomItemsAtlas;

    void OnEnable() override;

    // The sprite of that name in a table; an empty sprite ("") and a log line when missing.
    static std::string Get(const std::map<std::string, std::string, std::less<>>& table,
                           std::string_view name, std::string_view tableName);
    std::string UI(std::string_view name) const { return Get(UIAtlas, name, "UIAtlas"); }
    std::string Background(std::string_view name) const {
        return Get(backgroundAtlas, name, "backgroundAtlas");
    }
    std::string RoomItem(std::string_view name) const { return Get(roomItemsAtlas, name, "roomItemsAtlas"); }

private:
    bool filled_ = false;
};
