#pragma once
// District 2's decor tab: the one-time items (the music centre and six bongs) and six
// doormats, whose keys carry the district number. It answers the reset's "ResetAllItems".
#include <string>
#include <vector>

#include "extras/RoomPanelManager.h"

class RoomPanelManagerDistr2 : public RoomPanelManager {
    KV_SUBCLASS(RoomPanelManagerDistr2, RoomPanelManager)
public:
    static void Register();

    // The doormats' sprites, indexed by variant.
    std::vector<std::string> doormatSpriteArr;

    // "DoorMat<i>Purchased" followed by the district number.
    static std::string DoorMatKey(int i);

    // Deletes every bought flag: the one-time items' and each doormat's. The chosen-variant
    // key stays (the new-game wipe that follows removes it).
    void ResetAllItems();
};
