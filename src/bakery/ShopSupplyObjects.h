#pragma once
// District 3's gas and ingredient pages of the shop window: three gas packs, and three packs
// each of flour, butter and cocoa beans, every pack with its units and its buy button.
struct RoomContext;

// Asks the shell to fill the gas and ingredient pages once the shop window stands.
void AddShopSupplyObjects(RoomContext& ctx);
