/*
 * Handles equipment taps and breakdowns, both routed through the hub to the manager of the item's
 * kind. A tap uses this object's own itemType to choose the menu, whereas NeedRepair goes only by
 * the name it is given, so one instance can break another item. Some conditioner and ventilation
 * calls go by method name through the bindings; the lamp, shield and pump managers are called
 * directly. Without a hub, both paths do nothing.
 */
#include "growroom/RoomItemsClicks.h"

#include "growroom/ConditionerManager.h"
#include "growroom/ElectricShieldManager.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "growroom/SmellManager.h"
#include "growroom/WaterPompsManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/reflect.h"
#include "shell/Globals.h"

namespace {
// The conditioner's and the ventilation's menus and fans answer through the bindings, so a
// manager that has not grown them yet simply does nothing.
void Call(engine::Behaviour* manager, std::string_view method, engine::BindArgs args = {}) {
    if (manager) engine::Bindings::Invoke(*manager, method, args);
}
// Shows the object a manager's method gives back (its current broken image).
void ShowReturned(engine::Behaviour* manager, std::string_view method) {
    const engine::Binding* b = manager ? engine::Bindings::FindFor(*manager, method) : nullptr;
    // A binding without `ask` cannot return an object, so there is nothing to show.
    if (!b || !b->ask) return;
    if (engine::Object* o = b->ask(manager, {}).object) o->SetActive(true);
}
}  // namespace

// Each kind has its own conditions for ignoring a tap, which is why the PlaxOpened test is
// repeated per case and not placed before the switch.
void RoomItemsClicks::SendItemInfoClick() {
    InfoClickManager* hub = infoClickManager.Get();
    if (!hub) return;
    switch (itemType) {
        case ItemTYPE::VENT:
            if (Globals::PlaxOpened) return;
            Call(hub->smellManager.Get(), "InfoClick", {gameObject()->name});
            return;
        case ItemTYPE::LAMP:
            // At tutorial stage 3 a lamp tap gets through even while PlaxOpened is set.
            if (Globals::PlaxOpened && Globals::TutorialStage != 3) return;
            // The lamp manager receives the parent of the tapped image; the shield and pump
            // managers receive the tapped object itself.
            if (LampsManager* lamps = hub->lampsManager.Get()) lamps->InfoClick(gameObject()->parent());
            return;
        case ItemTYPE::COND:
            // The conditioner is the one kind that also ignores taps during a dialogue.
            if (Globals::PlaxOpened || Globals::whaitForTalk) return;
            Call(hub->conditionerManager.Get(), "InfoClick", {gameObject()->name});
            return;
        case ItemTYPE::EL_SHIELD:
            if (Globals::PlaxOpened) return;
            if (ElectricShieldManager* shield = hub->elShieldManager.Get()) shield->InfoClick(gameObject());
            return;
        case ItemTYPE::POMP:
            if (Globals::PlaxOpened) return;
            if (WaterPompsManager* pomps = hub->pompsManager.Get()) pomps->InfoClick(gameObject());
            return;
    }
}

// Each matching branch flags the item and stops its equipment, and all but the pump's also show a
// broken image. The wear timer is not touched; RepairManager has set it to 1000 before calling. An
// unknown name matches no branch and is ignored.
void RoomItemsClicks::NeedRepair(std::string itemName) {
    InfoClickManager* hub = infoClickManager.Get();
    if (!hub) return;
    if (itemName == "Ventilation")
        if (SmellManager* smell = hub->smellManager.Get()) {
            ShowReturned(smell, "GetCurBrokenVentImage");
            smell->needRepair = true;
            Call(smell, "StopVentilators");
        }
    // The substring test only filters; the loop compares whole names, so "Lamp2" sets entry 2 and
    // "Lamp7" sets none.
    if (itemName.find("Lamp") != std::string::npos)
        if (LampsManager* lamps = hub->lampsManager.Get())
            for (int i = 0; i < 5; ++i)
                if (itemName == "Lamp" + std::to_string(i)) {
                    if (engine::Object* broken = lamps->GetCurBrokenLampImage(i)) broken->SetActive(true);
                    lamps->needRepairArr[static_cast<std::size_t>(i)] = true;
                    lamps->SetOffLampLight(i);
                }
    if (itemName == "ElectricShield")
        if (ElectricShieldManager* shield = hub->elShieldManager.Get()) {
            if (engine::Object* broken = shield->GetCurBrokenElShieldImage()) broken->SetActive(true);
            shield->needRepair = true;
            shield->StopElShields();
        }
    if (itemName == "Conditioner")
        if (ConditionerManager* cond = hub->conditionerManager.Get()) {
            ShowReturned(cond, "GetCurBrokenCondImage");
            cond->needRepair = true;
            Call(cond, "StopConditioners");
        }
    if (itemName.find("Pomp") != std::string::npos) {
        // A match for "Pomp" means the name is not empty, so back() is valid. For "Pomp3" the
        // digit gives '3' - '0' = 3, which indexes needRepairArr.
        const char last = itemName.back();
        // Only the five pump slots 0..4 break.
        if (last >= '0' && last <= '4') {
            const int n = last - '0';
            engine::Log::Info("NeedRepair POMP NUM: " + std::to_string(n));
            if (WaterPompsManager* pomps = hub->pompsManager.Get()) {
                pomps->needRepairArr[static_cast<std::size_t>(n)] = true;
                pomps->StopPomp(n);
            }
        }
    }
}

void RoomItemsClicks::Register() {
    using engine::Bindings;
    using T = RoomItemsClicks::ItemTYPE;
    // Ties each kind to its text name for reflection; a new kind needs an entry here as well as a
    // case in SendItemInfoClick.
    engine::reflect::EnumNames<T>({{T::VENT, "VENT"},
                                   {T::LAMP, "LAMP"},
                                   {T::COND, "COND"},
                                   {T::EL_SHIELD, "EL_SHIELD"},
                                   {T::POMP, "POMP"}});
    Bindings::Field<&RoomItemsClicks::infoClickManager>("infoClickManager");
    Bindings::Field<&RoomItemsClicks::itemType>("itemType");
    Bindings::Field<&RoomItemsClicks::brokenGO>("brokenGO");
    Bindings::Method<&RoomItemsClicks::SendItemInfoClick>("SendItemInfoClick");
    Bindings::Method<&RoomItemsClicks::NeedRepair>("NeedRepair");
}
