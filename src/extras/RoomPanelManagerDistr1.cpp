/*
 * Connects the shared shop rules to one room: which flag belongs to which object, and which
 * sprites a variant uses. At start it builds the three row lists and shows what the store says is
 * owned; while the page is shown, a timer refreshes the rows. Taps go through Buy, BuySurfBoard or
 * BuyDoorMat, which change the room at once and leave labels to the next refresh. Item numbers are
 * positions shared by the row arrays, the object table and the button methods, so their orders
 * must agree.
 */
#include "extras/RoomPanelManagerDistr1.h"

#include <utility>

#include "extras/DecorKeys.h"
#include "extras/RecordDeckMenuCtrl.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"

using engine::Prefs;
namespace key = extras::keys;

namespace {
void DeleteIfPresent(const std::string& key) {
    if (Prefs::HasKey(key)) Prefs::DeleteKey(key);
}
// The boom box's row: buying it gives the first track.
constexpr int kBoomBoxItem = 3;
}  // namespace

// Purchases are stored under this key, while Refresh builds its key from the row's name. Row 3
// therefore reads as bought only if surfboardNamesArr[3] is "SurfBoard3"; the doormats follow the
// same rule.
std::string RoomPanelManagerDistr1::SurfBoardKey(int i) {
    return key::PurchasedKey("SurfBoard" + std::to_string(i));
}

std::string RoomPanelManagerDistr1::DoorMatKey(int i) {
    return key::PurchasedKey("DoorMat" + std::to_string(i));
}

// The table's order is the item number: 0 is the sofa, 5 the flag. A number outside it, such as 6,
// gives null, as does an unset object, so callers test the result.
engine::Object* RoomPanelManagerDistr1::RoomObject(int i) const {
    const engine::Ref<engine::Object>* objects[] = {&sofaGO,    &weedBikeGO, &greenChairGO,
                                                    &boomBoxGO, &bongGO,     &flagGO};
    if (i < 0 || i >= static_cast<int>(std::size(objects))) return nullptr;
    return objects[i]->Get();
}

void RoomPanelManagerDistr1::OnStart() {
    unselectItems = BuildList(unselectItemNamesArr, unselectBtnsArr, unselectBtnLblsArr, unselectBtnPricesArr,
                              "RoomPanelManagerDistr1 items");
    // Only switches objects on; an item not bought keeps the state the scene gave it. The rows
    // must be built before this loop.
    for (std::size_t i = 0; i < unselectItems.size(); ++i)
        if (Prefs::HasKey(PurchasedKey(unselectItems.itemNameList[i])))
            if (engine::Object* o = RoomObject(static_cast<int>(i))) o->SetActive(true);
    surfboardSelectItems = BuildList(surfboardNamesArr, surfboardSelectBtnsArr, surfboardSelectBtnLblsArr,
                                     surfboardSelectBtnPricesArr, "RoomPanelManagerDistr1 surfboards");
    doormatSelectItems = BuildList(doormatNamesArr, doormatSelectBtnsArr, doormatSelectBtnLblsArr,
                                   doormatSelectBtnPricesArr, "RoomPanelManagerDistr1 doormats");
    // The stored choice indexes the sprite array directly, so these calls do not need the row
    // lists.
    RestoreVariant(surfboardGO, surfboardSpriteArr, key::kSurfboardNum, "Surfboard");
    RestoreVariant(doormatGO, doormatSpriteArr, key::kDoormatNum, "Doormat");
}

void RoomPanelManagerDistr1::OnFixedStep() {
    // Nothing is due while the page is hidden, whatever the time.
    if (const engine::Object* page = roomShopPanel.Get(); !page || !page->activeInHierarchy()) {
        Rest();
        return;
    }
    if (RefreshTimeDue(nextCountTime, delayTime)) Refresh();
}

// Cash is read once, so all three groups are judged against the same amount. The flag test takes
// the row's name, not its number.
void RoomPanelManagerDistr1::Refresh() {
    const int cash = Cash();
    RefreshUnselect(unselectItems, cash);
    auto flag = [](const std::string& name) { return PurchasedKey(name); };
    RefreshVariants(surfboardSelectItems, cash, Prefs::HasKey(key::kSurfboardNum),
                    Prefs::GetInt(key::kSurfboardNum, 0), flag);
    RefreshVariants(doormatSelectItems, cash, Prefs::HasKey(key::kDoormatNum),
                    Prefs::GetInt(key::kDoormatNum, 0), flag);
}

// A refused purchase returns before anything in the room changes. An item already owned is refused
// too, so the first track is given only with the tap that pays for the boom box.
void RoomPanelManagerDistr1::Buy(int i) {
    if (!BuyUnselect(unselectItems, i)) return;
    if (engine::Object* o = RoomObject(i)) o->SetActive(true);
    if (i == kBoomBoxItem && recordDeckMenuCtrl) recordDeckMenuCtrl->BuyMusic0Btn();
}

// The number passed here and in the five methods below is the item's row and its place in
// RoomObject; reordering one means reordering all.
void RoomPanelManagerDistr1::BuySofaBtn() {
    Buy(0);
}
void RoomPanelManagerDistr1::BuyWeedBikeBtn() {
    Buy(1);
}
void RoomPanelManagerDistr1::BuyGreenChairBtn() {
    Buy(2);
}
void RoomPanelManagerDistr1::BuyBoomBoxBtn() {
    Buy(kBoomBoxItem);
}
void RoomPanelManagerDistr1::BuyBongBtn() {
    Buy(4);
}
void RoomPanelManagerDistr1::BuyFlagBtn() {
    Buy(5);
}

// With cash 300, a first tap on board 4 at price 200 stores its flag and the choice 4 and leaves
// 100. A later tap on it stores only the choice. When refused, the board shown before stays.
void RoomPanelManagerDistr1::BuySurfBoard(int surfBoardIndex) {
    if (BuyOrChooseVariant(surfboardSelectItems, surfBoardIndex, SurfBoardKey(surfBoardIndex),
                           key::kSurfboardNum))
        ShowVariant(surfboardGO, surfboardSpriteArr, surfBoardIndex, "Surfboard");
}

void RoomPanelManagerDistr1::BuyDoorMat(int doorMatIndex) {
    if (BuyOrChooseVariant(doormatSelectItems, doorMatIndex, DoorMatKey(doorMatIndex), key::kDoormatNum))
        ShowVariant(doormatGO, doormatSpriteArr, doorMatIndex, "Doormat");
}

// The loops run over the sprite arrays, so a variant's flag is deleted only if its number has a
// sprite there. Cash and the objects now standing in the room are not touched.
void RoomPanelManagerDistr1::ResetAllItems() {
    DeleteUnselectItemKeys();
    for (std::size_t i = 0; i < surfboardSpriteArr.size(); ++i)
        DeleteIfPresent(SurfBoardKey(static_cast<int>(i)));
    for (std::size_t i = 0; i < doormatSpriteArr.size(); ++i)
        DeleteIfPresent(DoorMatKey(static_cast<int>(i)));
}

namespace {
// Expands to one binding per index: 11 gives "BuySurfBoard0Btn" to "BuySurfBoard10Btn", each
// calling BuySurfBoard with its own number.
template <std::size_t... I>
void RegisterSurfBoards(std::index_sequence<I...>) {
    (engine::Bindings::Method<&RoomPanelManagerDistr1::BuySurfBoardBtn<static_cast<int>(I)>>(
         "BuySurfBoard" + std::to_string(I) + "Btn"),
     ...);
}
template <std::size_t... I>
void RegisterDoorMats(std::index_sequence<I...>) {
    (engine::Bindings::Method<&RoomPanelManagerDistr1::BuyDoorMatBtn<static_cast<int>(I)>>(
         "BuyDoorMat" + std::to_string(I) + "Btn"),
     ...);
}
}  // namespace

void RoomPanelManagerDistr1::Register() {
    using engine::Bindings;
    using R = RoomPanelManagerDistr1;
    Bindings::Field<&R::recordDeckMenuCtrl>("recordDeckMenuCtrl");
    Bindings::Field<&R::surfboardNamesArr>("surfboardNamesArr");
    Bindings::Field<&R::surfboardSelectBtnsArr>("surfboardSelectBtnsArr");
    Bindings::Field<&R::surfboardSelectBtnLblsArr>("surfboardSelectBtnLblsArr");
    Bindings::Field<&R::surfboardSelectBtnPricesArr>("surfboardSelectBtnPricesArr");
    Bindings::Field<&R::doormatNamesArr>("doormatNamesArr");
    Bindings::Field<&R::doormatSelectBtnsArr>("doormatSelectBtnsArr");
    Bindings::Field<&R::doormatSelectBtnLblsArr>("doormatSelectBtnLblsArr");
    Bindings::Field<&R::doormatSelectBtnPricesArr>("doormatSelectBtnPricesArr");
    // OnStart rebuilds these three lists from the arrays, so values bound here do not outlast it.
    Bindings::Field<&R::unselectItems>("unselectItems");
    Bindings::Field<&R::surfboardSelectItems>("surfboardSelectItems");
    Bindings::Field<&R::doormatSelectItems>("doormatSelectItems");
    Bindings::Field<&R::surfboardGO>("surfboardGO");
    Bindings::Field<&R::doormatGO>("doormatGO");
    Bindings::Field<&R::sofaGO>("sofaGO");
    Bindings::Field<&R::weedBikeGO>("weedBikeGO");
    Bindings::Field<&R::greenChairGO>("greenChairGO");
    Bindings::Field<&R::boomBoxGO>("boomBoxGO");
    Bindings::Field<&R::bongGO>("bongGO");
    Bindings::Field<&R::flagGO>("flagGO");
    Bindings::Field<&R::surfboardSpriteArr>("surfboardSpriteArr");
    Bindings::Field<&R::doormatSpriteArr>("doormatSpriteArr");
    Bindings::Field<&R::delayTime>("delayTime");
    Bindings::Field<&R::nextCountTime>("nextCountTime");
    Bindings::Method<&R::BuySofaBtn>("BuySofaBtn");
    Bindings::Method<&R::BuyWeedBikeBtn>("BuyWeedBikeBtn");
    Bindings::Method<&R::BuyGreenChairBtn>("BuyGreenChairBtn");
    Bindings::Method<&R::BuyBoomBoxBtn>("BuyBoomBoxBtn");
    Bindings::Method<&R::BuyBongBtn>("BuyBongBtn");
    Bindings::Method<&R::BuyFlagBtn>("BuyFlagBtn");
    Bindings::Method<&R::BuySurfBoard>("BuySurfBoard");
    Bindings::Method<&R::BuyDoorMat>("BuyDoorMat");
    // Raising kSurfboards or kDoormats adds only button methods; names, buttons, labels, prices
    // and sprites must grow with it.
    RegisterSurfBoards(std::make_index_sequence<kSurfboards>{});
    RegisterDoorMats(std::make_index_sequence<kDoormats>{});
    Bindings::Method<&R::ResetAllItems>("ResetAllItems");
}
