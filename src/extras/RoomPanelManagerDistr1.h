#pragma once
// District 1's decor tab: the one-time items, eleven surfboards and six doormats. It answers
// the reset's "ResetAllItems".
#include <string>
#include <vector>

#include "extras/RoomPanelManager.h"

class RoomPanelManagerDistr1 : public RoomPanelManager {
    KV_SUBCLASS(RoomPanelManagerDistr1, RoomPanelManager)
public:
    static void Register();

    // The variants' sprites, indexed by variant.
    std::vector<std::string> surfboardSpriteArr;
    std::vector<std::string> doormatSpriteArr;

    // "SurfBoard<i>Purchased" and "DoorMat<i>Purchased".
    static std::string SurfBoardKey(int i);
    static std::string DoorMatKey(int i);

    // Deletes every bought flag: the one-time items', and each surfboard's and doormat's.
    // The chosen-variant keys stay (the new-game wipe that follows removes them).
    void ResetAllItems();
};
