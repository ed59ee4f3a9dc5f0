#pragma once
// The growroom folder's front door: its classes' script registrations and its objects in a
// district scene.
// Shared with the bakery's appliances, through their own headers: the tiered-equipment
// tables (growroom/TieredEquipment.h), the menu views (EquipmentMenuView.h,
// CondMenuItemsElmnts.h, ElShieldMenuItemsElmnts.h), the menus' close buttons
// (MenuButtonsPlax.h), the equipment sounds (ItemsSoundsCtrl.h) and the fan (GlowRotation.h).
struct RoomContext;

// Calls each class's Register(): methods, statics, object and value fields, events.
void RegisterGrowroom();
// Builds this folder's objects in the district ctx describes, named after the fields
// that hold them.
void AddGrowroomObjects(RoomContext& ctx);
