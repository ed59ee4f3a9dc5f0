#pragma once
// The five pot slots' menus of a grow room: per slot a dark background and a panel with
// the five pot-type rows in a scroll view, wired to the room hub and the menu switch.
class InfoClickManager;
namespace engine {
class Object;
}

void AddPotMenus(engine::Object* ui, InfoClickManager* hub, int district);
