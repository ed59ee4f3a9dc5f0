#pragma once
// The gas bag menu of district 3: dark background, panel, five model rows (picture, name,
// capacity, one buy button) in a scroll view, close button; and the bags' taps, which open
// it for their station.
namespace engine {
class Object;
}
class GasbagController;
class ItemsSoundsCtrl;

void AddGasbagObjects(engine::Object* ui, GasbagController* bags, ItemsSoundsCtrl* sounds);
