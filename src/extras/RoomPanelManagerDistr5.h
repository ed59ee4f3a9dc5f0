#pragma once
// District 5's decor tab: the same record player, records and TV set as district 4's, under
// the same keys.
#include "extras/RoomPanelManagerDistr4.h"

class RoomPanelManagerDistr5 : public RoomPanelManagerDistr4 {
    KV_SUBCLASS(RoomPanelManagerDistr5, RoomPanelManagerDistr4)
public:
    static void Register();
};
