#pragma once
// The recipe page of district 3's shop window: sixteen buy cells (ten cookie recipes, six
// chocolate recipes) and the tab controller that fills and refreshes them. The page is
// filled once the shell has built the window.
struct RoomContext;
struct KitchenHandles;

void AddShopRecipeObjects(RoomContext& ctx, const KitchenHandles& kitchen);
