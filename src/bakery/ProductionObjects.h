#pragma once
// District 3's production: the cookie recipes, the gas bags and the gas label, each
// station's bake-info object over its oven, and the oven menus (main, recipes, upgrade).
struct RoomContext;
struct KitchenHandles;

void AddProductionObjects(RoomContext& ctx, const KitchenHandles& kitchen);
