#pragma once
// District 3's kitchen: the three stations (oven slot, pan, exhaust hood, broken icons and
// smoke), the conditioner and the switchboard in the room, the smell and temperature
// gauges, the power label and the go-to-broken-item button in the HUD, the hood,
// conditioner and switchboard menus, and the controllers that drive them.
struct RoomContext;

void AddKitchenObjects(RoomContext& ctx);
