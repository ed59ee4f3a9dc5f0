/*
 * Sells room decor from two lists: one-time items, each with its own room object, and doormat
 * variants that share a single object. OnStart builds both lists and brings the room back to what
 * the saved keys record. The fixed step then redraws the buttons whenever a refresh is due, and
 * the Buy methods pass the purchase to the base class and touch the room only when it reports
 * success. Doormat keys go through Globals::DKey, while the one-time items are looked up by the
 * plain purchased key.
 */
#include "extras/RoomPanelManagerDistr2.h"

#include <utility>

#include "extras/DecorKeys.h"
#include "extras/RecordDeckMenuCtrl.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "shell/Globals.h"

using engine::Prefs;
namespace key = extras::keys;

std::string RoomPanelManagerDistr2::DoorMatKey(int i) {
    return Globals::DKey(key::PurchasedKey("DoorMat" + std::to_string(i)));
}

std::string RoomPanelManagerDistr2::DoormatNumKey() {
    return Globals::DKey(key::kDoormatNum);
}

// Slot 0 is the music centre and slots 1 to 6 are the bongs, so unselectItemNamesArr must list its
// names in this same order. An index outside the table, such as 7, gives null, and callers test
// the result before using it.
engine::Object* RoomPanelManagerDistr2::RoomObject(int i) const {
    const engine::Ref<engine::Object>* objects[] = {&musicCenterGO, &bong1GO, &bong2GO, &bong3GO,
                                                    &bong4GO,       &bong5GO, &bong6GO};
    if (i < 0 || i >= static_cast<int>(std::size(objects))) return nullptr;
    return objects[i]->Get();
}

void RoomPanelManagerDistr2::OnStart() {
    unselectItems = BuildList(unselectItemNamesArr, unselectBtnsArr, unselectBtnLblsArr, unselectBtnPricesArr,
                              "RoomPanelManagerDistr2 items");
    // Only objects whose key exists are switched on; the others keep the state they already have.
    for (std::size_t i = 0; i < unselectItems.size(); ++i)
        if (Prefs::HasKey(PurchasedKey(unselectItems.itemNameList[i])))
            if (engine::Object* o = RoomObject(static_cast<int>(i))) o->SetActive(true);
    doormatSelectItems = BuildList(doormatNamesArr, doormatSelectBtnsArr, doormatSelectBtnLblsArr,
                                   doormatSelectBtnPricesArr, "RoomPanelManagerDistr2 doormats");
    RestoreVariant(doormatGO, doormatSpriteArr, DoormatNumKey(), "Doormat");
}

void RoomPanelManagerDistr2::OnFixedStep() {
    if (!RefreshDue(roomShopPanel, nextCountTime, delayTime)) return;
    const int cash = Cash();
    RefreshUnselect(unselectItems, cash);
    const std::string choice = DoormatNumKey();
    // HasKey is passed beside the number because GetInt falls back to 0, which is also the index
    // of the first doormat. The lambda must give the same key as DoorMatKey, so entry 3 of
    // doormatNamesArr has to read "DoorMat3".
    RefreshVariants(doormatSelectItems, cash, Prefs::HasKey(choice), Prefs::GetInt(choice, 0),
                    [](const std::string& name) { return Globals::DKey(PurchasedKey(name)); });
}

void RoomPanelManagerDistr2::BuyMusicCenterBtn() {
    // A refused purchase ends here, so neither the room object nor the first track is given out
    // unpaid.
    if (!BuyUnselect(unselectItems, 0)) return;
    if (engine::Object* o = RoomObject(0)) o->SetActive(true);
    if (recordDeckMenuCtrl) recordDeckMenuCtrl->BuyMusic0Btn();
}

void RoomPanelManagerDistr2::BuyBongBtn(int itemID) {
    // The ID is used directly as the list index, so 0 has to be refused: it would buy the music
    // centre.
    if (itemID < 1 || itemID > kBongs) return;
    if (!BuyUnselect(unselectItems, itemID)) return;
    if (engine::Object* o = RoomObject(itemID)) o->SetActive(true);
}

void RoomPanelManagerDistr2::BuyDoorMat(int doorMatIndex) {
    if (BuyOrChooseVariant(doormatSelectItems, doorMatIndex, DoorMatKey(doorMatIndex), DoormatNumKey()))
        ShowVariant(doormatGO, doormatSpriteArr, doorMatIndex, "Doormat");
}

void RoomPanelManagerDistr2::ResetAllItems() {
    DeleteUnselectItemKeys();
    // The sprite array sets the count here, so it needs an entry for each doormat whose flag is to
    // be cleared.
    for (std::size_t i = 0; i < doormatSpriteArr.size(); ++i) {
        const std::string flag = DoorMatKey(static_cast<int>(i));
        if (Prefs::HasKey(flag)) Prefs::DeleteKey(flag);
    }
}

namespace {
// Expands to one binding per bong, counted from 1: I = 0 binds BuyBongNBtn<1> as "BuyBong1Btn".
template <std::size_t... I>
void RegisterBongs(std::index_sequence<I...>) {
    (engine::Bindings::Method<&RoomPanelManagerDistr2::BuyBongNBtn<static_cast<int>(I) + 1>>(
         "BuyBong" + std::to_string(I + 1) + "Btn"),
     ...);
}
// Doormats keep their zero-based index in the name, from "BuyDoorMat0Btn" to "BuyDoorMat5Btn".
template <std::size_t... I>
void RegisterDoorMats(std::index_sequence<I...>) {
    (engine::Bindings::Method<&RoomPanelManagerDistr2::BuyDoorMatBtn<static_cast<int>(I)>>(
         "BuyDoorMat" + std::to_string(I) + "Btn"),
     ...);
}
}  // namespace

void RoomPanelManagerDistr2::Register() {
    using engine::Bindings;
    using R = RoomPanelManagerDistr2;
    Bindings::Field<&R::recordDeckMenuCtrl>("recordDeckMenuCtrl");
    Bindings::Field<&R::unselectItems>("unselectItems");
    Bindings::Field<&R::doormatSelectItems>("doormatSelectItems");
    Bindings::Field<&R::doormatNamesArr>("doormatNamesArr");
    Bindings::Field<&R::doormatSelectBtnsArr>("doormatSelectBtnsArr");
    Bindings::Field<&R::doormatSelectBtnLblsArr>("doormatSelectBtnLblsArr");
    Bindings::Field<&R::doormatSelectBtnPricesArr>("doormatSelectBtnPricesArr");
    Bindings::Field<&R::doormatGO>("doormatGO");
    Bindings::Field<&R::musicCenterGO>("musicCenterGO");
    Bindings::Field<&R::bong1GO>("bong1GO");
    Bindings::Field<&R::bong2GO>("bong2GO");
    Bindings::Field<&R::bong3GO>("bong3GO");
    Bindings::Field<&R::bong4GO>("bong4GO");
    Bindings::Field<&R::bong5GO>("bong5GO");
    Bindings::Field<&R::bong6GO>("bong6GO");
    Bindings::Field<&R::doormatSpriteArr>("doormatSpriteArr");
    Bindings::Field<&R::delayTime>("delayTime");
    Bindings::Field<&R::nextCountTime>("nextCountTime");
    Bindings::Method<&R::BuyMusicCenterBtn>("BuyMusicCenterBtn");
    Bindings::Method<&R::BuyBongBtn>("BuyBongBtn");
    Bindings::Method<&R::BuyDoorMat>("BuyDoorMat");
    RegisterBongs(std::make_index_sequence<kBongs>{});
    RegisterDoorMats(std::make_index_sequence<kDoormats>{});
    Bindings::Method<&R::ResetAllItems>("ResetAllItems");
}
