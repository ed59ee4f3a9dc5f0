#pragma once
// District 3's stock displays: the cookie shelf with its ten pictures, the fridge with its
// open view over six chocolate pictures, the ingredients shelf in the room and its panel
// in the UI, and the customers' handles to the two displays.
struct RoomContext;
class ItemsSoundsCtrl;

void AddStockObjects(RoomContext& ctx, ItemsSoundsCtrl* sounds);
