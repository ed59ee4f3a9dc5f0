#pragma once
// District 3's production: the cookie and chocolate recipes, the gas bags and the gas label,
// each station's bake-info object over its oven and cook-info object over its pan, the oven
// menus and the pan menus (main, recipes, upgrade).
struct RoomContext;
struct KitchenHandles;

void AddProductionObjects(RoomContext& ctx, const KitchenHandles& kitchen);
