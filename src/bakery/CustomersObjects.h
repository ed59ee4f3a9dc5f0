#pragma once
// District 3's customers object: the walk-in persons and the companies on one object,
// with the persons' pictures inside the bakery and at its door, and the companies' screens.
struct RoomContext;
class CustomersCompCtrl;

void AddCustomersObjects(RoomContext& ctx);
// The companies' newspaper and phone in the room, and their newspaper, call-list and chat
// screens.
void AddCompanyObjects(RoomContext& ctx, CustomersCompCtrl* companies);
