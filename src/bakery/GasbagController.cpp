/*
 * Sells gas bags for three stations and keeps the gas total they share. A station's model sits in
 * the prefs, and its capacity follows from the model alone. A tap goes through OnGasbagBtn to
 * OpenAtNextStep, which claims the global menu flag, stores the station in pressedGasbagNum and
 * fills the rows; UnlockGasbagBtn then buys for that station and starts a delayed close. MenuModel
 * stands between the stored model and the menu's rows, so an odd stored value is shown as model 0.
 * The gas total has its own key, which the fixed step only displays.
 */
#include "bakery/GasbagController.h"

#include "bakery/ApplianceCtrl.h"
#include "bakery/ApplianceKind.h"
#include "bakery/GasbagMenuItemsElmnts.h"
#include "bakery/OvensController.h"
#include "bakery/RecipesCookie.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "growroom/TieredEquipment.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/layout.h"
#include "platform/ui/tools.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"
#include "shell/UIAtlasesHolder.h"

using engine::Object;
using engine::Prefs;

namespace {
// This is a save key with the number in the middle, "Gasbag1Type" for station 1; another spelling
// would lose the stored models.
std::string TypeKey(int station) {
    return "Gasbag" + std::to_string(station) + "Type";
}
bool ValidStation(int station) {
    return station >= 0 && station < 3;
}
void SetShown(Object* o, bool on) {
    if (o) o->SetActive(on);
}
void SetText(engine::UILabel* label, const std::string& text) {
    if (label) label->text = text;
}
engine::UILabel* LabelOf(Object* o) {
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}
// Model 1 gives [2DC8FF]120%[-], a coloured run that [-] ends.
std::string CapacityText(int model) {
    return "[2DC8FF]" + std::to_string(GasbagController::GetCapacValByType(model)) + "%[-]";
}
int Cash() {
    return ApplianceCtrl::Cash();
}
}  // namespace

void GasbagController::OnStart() {
    gasbagUnlockPrices = bakery::GasbagKind().remotePrices();
    if (GasbagMenuItemsElmnts* view = gasbagsMenuItemsElmnts.Get())
        for (std::size_t i = 0; i < itemNamesArr.size(); ++i)
            SetText(view->gasbagItemNameArr[i].Get(), itemNamesArr[i]);
}

void GasbagController::OnFixedStep() {
    if (!isInited) Init();
    const float now = engine::Time::fixedTime();
    // The label may trail the stored gas by up to gasBankCalcDelay seconds, since a change of the
    // total does not refresh it.
    if (now < nextCalcTimeGBankVal) return;
    if (engine::UILabel* l = gasBankUILbl.Get()) l->text = std::to_string(GasBagVal());
    nextCalcTimeGBankVal = now + gasBankCalcDelay;
}

void GasbagController::Init() {
    if (isInited) return;
    // One key stands for all of them because this loop writes them together; when it exists, the
    // stored models are left alone.
    if (!Prefs::HasKey(TypeKey(1)))
        for (int i = 0; i < 5; ++i) Prefs::SetInt(TypeKey(i), 0);
    OvensController* ovens = ovensCtrl.Get();
    for (int i = 0; i < 3 && ovens; ++i) {
        engine::Object* slot = ovens->GetCurOvenGO(i);
        // A bag is shown only beside a shown, installed oven; at the other stations the bag object
        // is left as it was.
        if (slot && slot->activeSelf() && ovens->GetCurOvenLvl(i) != bakery::kNotInstalled)
            SetGasbagImage(i, GetGasbagIntType(i));
    }
    // This is set even when no ovens controller was found, so the pictures are tried only once.
    isInited = true;
}

// An odd stored value is not corrected, only read as 0. That agrees with GetCapacValByType, which
// also gives a model outside 0..4 the 60 of model 0.
int GasbagController::MenuModel(int station) {
    const int model = GetGasbagIntType(station);
    if (model >= 0 && model <= 4) return model;
    engine::Log::Info("GasbagController: " + TypeKey(station) + " holds " + std::to_string(model) +
                      "; read as model 0");
    return 0;
}

void GasbagController::OnGasbagBtn(int GASBAG_ID) {
    if (Globals::PlaxOpened) return;
    if (!ValidStation(GASBAG_ID)) {
        engine::Log::Info("GasbagController.OnGasbagBtn: no station " + std::to_string(GASBAG_ID));
        return;
    }
    StartRoutine(OpenAtNextStep(GASBAG_ID));
}

engine::Routine GasbagController::OpenAtNextStep(int id) {
    co_await engine::WaitFixedStep{};
    // The flag was tested at the tap, but another menu may have opened during the wait.
    if (Globals::PlaxOpened) co_return;
    // A close still pending from an earlier purchase would shut the menu that is being opened:
    // buy, close by hand and tap again within 0.4 seconds.
    StopRoutine(closeRoutine_);
    // The row and scroll methods called below take the station from here, so it has to be set
    // before them.
    pressedGasbagNum = id;
    // From here on OnGasbagBtn turns taps away until CloseGBMenu clears the flag.
    Globals::PlaxOpened = true;
    Globals::FreezeCam = 1;
    const int playerLevel = Prefs::GetInt(tiered::kLevelKey, 0);
    if (Object* root = menuGasbagPlax_GO.Get()) {
        // A menu still closing opens again: its view's opening cancels the pending hide.
        if (root->activeSelf()) {
            if (GasbagMenuItemsElmnts* view = gasbagsMenuItemsElmnts.Get()) view->OpenMenu();
        } else {
            root->SetActive(true);
        }
    }
    const int model = MenuModel(id);
    if (GasbagMenuItemsElmnts* view = gasbagsMenuItemsElmnts.Get()) {
        // Rows below the owned model are hidden: with model 2 owned, rows 2, 3 and 4 remain.
        for (int r = 0; r < 5; ++r)
            SetShown(GasbagMenuItemsElmnts::At(view->gasbagMenuItemsGOArr, r), r >= model);
        for (int r = 0; r < 5; ++r)
            SetText(LabelOf(GasbagMenuItemsElmnts::At(view->capacityTextGOArr, r)), CapacityText(r));
    }
    // The order matters: the prices are loaded first because the row buttons are compared with
    // them, and the layout comes last, when it is settled which rows and buttons show.
    SetGasbagUnlockPrices();
    SetUnlockableScrollItems(playerLevel);
    RecalcScrollItemsPoses();
    if (ItemsSoundsCtrl* sounds = itemsSoundsCtrl.Get()) sounds->PlayGasbagSound();
}

// Each button is set by price and cash alone, the owned row's too, so a caller with the menu open
// has to mark the owned row again afterwards.
void GasbagController::SetGasbagUnlockPrices() {
    gasbagUnlockPrices = bakery::GasbagKind().remotePrices();
    GasbagMenuItemsElmnts* view = gasbagsMenuItemsElmnts.Get();
    if (!view) return;
    for (int r = 0; r < 5; ++r) {
        Object* button = GasbagMenuItemsElmnts::At(view->unlockBtnGOArr, r);
        const int price = gasbagUnlockPrices[static_cast<std::size_t>(r)];
        SetText(ApplianceCtrl::PriceLabelOf(button), TextsHolder::buyDollarText + std::to_string(price));
        ApplianceCtrl::SetButtonEnabled(button, Cash() >= price);
    }
}

// The owned row keeps its button visible but disabled, with the purchased text in place of the
// price.
void GasbagController::ShowOwnedRow(int model) {
    GasbagMenuItemsElmnts* view = gasbagsMenuItemsElmnts.Get();
    if (!view) return;
    Object* button = GasbagMenuItemsElmnts::At(view->unlockBtnGOArr, model);
    SetShown(button, true);
    ApplianceCtrl::SetButtonEnabled(button, false);
    SetText(ApplianceCtrl::PriceLabelOf(button), TextsHolder::alreadyPurchasedText);
    SetText(LabelOf(GasbagMenuItemsElmnts::At(view->capacityTextGOArr, model)), CapacityText(model));
}

void GasbagController::SetUnlockableScrollItems(int GAME_LVL) {
    GasbagMenuItemsElmnts* view = gasbagsMenuItemsElmnts.Get();
    const int model = MenuModel(pressedGasbagNum);
    for (int r = 0; r < 5; ++r) {
        const bool available = bakery::RowAvailable(r, GAME_LVL, model);
        // The availability is recorded even when there is no view to show it.
        scrollItemUnlockableArray[static_cast<std::size_t>(r)] = available;
        if (!view) continue;
        // Every row starts with its buttons closed, and only some get one back. With model 1 owned
        // and rows up to 2 available, row 1 shows as purchased, row 2 offers its price, and the
        // others stay without a button.
        view->CloseAllBtnsInGasbagUIItem(r);
        if (!available || r < model) continue;
        if (r == model) {
            ShowOwnedRow(r);
            continue;
        }
        Object* button = GasbagMenuItemsElmnts::At(view->unlockBtnGOArr, r);
        SetShown(button, true);
        ApplianceCtrl::SetButtonEnabled(button, Cash() >= gasbagUnlockPrices[static_cast<std::size_t>(r)]);
    }
}

void GasbagController::RecalcScrollItemsPoses() {
    if (engine::UIGrid* grid = gasbagMenuUIGrid.Get()) {
        // The grid is laid out before the scroll view is reset, so the reset meets the rows in
        // their new places.
        grid->Reposition();
        engine::UITools::RestartWidgets(grid->gameObject());
    }
    if (engine::UIScrollView* scroll = gasbagMenuScrView.Get()) {
        scroll->ResetPosition();
        // From model 1 on at least one row is hidden and the list is shorter; with model 0 all
        // five rows are there and the option stays off.
        scroll->disableDragIfFits = MenuModel(pressedGasbagNum) > 0;
    }
}

// The tests that can refuse a purchase come before the first write, so a refused tap changes
// neither model nor cash. Models may be skipped: from model 0 a tap on row 3 pays row 3's price
// and nothing for rows 1 and 2.
void GasbagController::UnlockGasbagBtn() {
    if (Cash() < gasbagUnlockPrices[0]) return;
    const int station = pressedGasbagNum;
    if (!ValidStation(station)) {
        engine::Log::Info("UnlockGasbagBtn: no station " + std::to_string(station) + "; nothing bought");
        return;
    }
    const std::string holder = engine::CurrentButtonParentName();
    const int model = bakery::GasbagKind().RowOfHolderName(holder);
    if (model < 0) {
        engine::Log::Info("UnlockGasbagBtn: \"" + holder + "\" ends in no model digit; nothing bought");
        return;
    }
    const int owned = MenuModel(station);
    // The owned model or a smaller one is refused, as the player would pay for no gain.
    if (model <= owned) {
        engine::Log::Info("UnlockGasbagBtn: station " + std::to_string(station) + " holds model " +
                          std::to_string(owned) + "; model " + std::to_string(model) + " is no step up");
        return;
    }
    // The row's own price, not only the first model's, must be covered.
    const int price = gasbagUnlockPrices[static_cast<std::size_t>(model)];
    if (Cash() < price) return;
    SetGasBagType(station, model);
    Prefs::SetInt(tiered::kCashKey, Cash() - price);

    // This has to follow the cash write, because the buttons are enabled by what is left after
    // paying.
    SetGasbagUnlockPrices();
    if (GasbagMenuItemsElmnts* view = gasbagsMenuItemsElmnts.Get()) {
        // The price refresh has just put a price on the bought row, so it is marked as purchased
        // after it.
        ShowOwnedRow(model);
        for (int r = 0; r < model; ++r)
            SetShown(GasbagMenuItemsElmnts::At(view->gasbagMenuItemsGOArr, r), false);
    }
    SetGasbagImage(station, model);
    RecalcScrollItemsPoses();
    // Stopping the old timer leaves a single close pending, counted from the latest purchase;
    // otherwise a second purchase would be cut short by the first one's timer.
    StopRoutine(closeRoutine_);
    closeRoutine_ = StartRoutine(CloseLater(0.4f));
}

engine::Routine GasbagController::CloseLater(float delay) {
    co_await engine::WaitSeconds{delay};
    CloseGBMenu();
}

// The global flags are released even without a view, or taps on the gas bags would stay blocked.
void GasbagController::CloseGBMenu() {
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;
    Globals::whaitForTalk = false;
    if (GasbagMenuItemsElmnts* view = gasbagsMenuItemsElmnts.Get()) view->CloseMenu();
}

// The capacity rises by 60 per model: 60, 120, 180, 240 and 300 for models 0 to 4.
int GasbagController::GetCapacValByType(int GB_TYPE) {
    if (GB_TYPE >= 1 && GB_TYPE <= 3) return 60 * (GB_TYPE + 1);
    return GB_TYPE == 4 ? 300 : 60;
}

int GasbagController::GetCapacValByID(int GB_ID) {
    return GetCapacValByType(GetGasbagIntType(GB_ID));
}

// The answer counts from 1, unlike the stored models. An amount of 60 gives 1, 61 gives 2, 240
// gives 4, and anything above that gives 5, even beyond the 300 of the biggest bag.
int GasbagController::GetGbMinTypeByVal(int GAS_VAL) {
    for (int m = 0; m < 4; ++m)
        if (GAS_VAL <= GetCapacValByType(m)) return m + 1;
    return 5;
}

// The stored value is returned without a range check; code that uses it as a row goes through
// MenuModel.
int GasbagController::GetGasbagIntType(int ITEM_ID) {
    return Prefs::GetInt(TypeKey(ITEM_ID), 0);
}

void GasbagController::SetGasBagType(int ITEM_ID, int NEW_TYPE) {
    Prefs::SetInt(TypeKey(ITEM_ID), NEW_TYPE);
}

void GasbagController::SetGasbagImage(int GASBAG_GO_NUM, int GASBAG_TYPE) {
    engine::Object* bag = GetCurGasbagGO(GASBAG_GO_NUM);
    if (!bag) {
        engine::Log::Info("GasbagController.SetGasbagImage: no gas bag " + std::to_string(GASBAG_GO_NUM));
        return;
    }
    bag->SetActive(true);
    // Picture names count from 1, so model 0 shows "Gasbag1".
    if (auto* s = bag->GetComponent<engine::SpriteWidget>())
        s->spriteName = "Gasbag" + std::to_string(GASBAG_TYPE + 1);
}

engine::Object* GasbagController::GetCurGasbagGO(int GASBAG_GO_NUM) {
    return ValidStation(GASBAG_GO_NUM) ? gasbagsGOArr[static_cast<std::size_t>(GASBAG_GO_NUM)].Get()
                                       : nullptr;
}

// The sum is stored without a limit, so a caller that passes a negative amount has to make sure
// that much gas is there.
void GasbagController::AddGasBagVal(int addVal) {
    Prefs::SetInt(bakery::kGasBankKey, GasBagVal() + addVal);
}

int GasbagController::GasBagVal() {
    return Prefs::GetInt(bakery::kGasBankKey, 0);
}

// A negative value is ignored and the old total stays.
void GasbagController::SetGasBagVal(int value) {
    if (value >= 0) Prefs::SetInt(bakery::kGasBankKey, value);
}

void GasbagController::Register() {
    using C = GasbagController;
    using engine::Bindings;
    Bindings::Field<&C::pressedGasbagNum>("pressedGasbagNum");
    Bindings::Field<&C::itemNamesArr>("itemNamesArr");
    Bindings::Field<&C::gasbagUnlockPrices>("gasbagUnlockPrices");
    Bindings::Field<&C::scrollItemUnlockableArray>("scrollItemUnlockableArray");
    Bindings::Field<&C::isInited>("isInited");
    Bindings::Field<&C::gasBankCalcDelay>("gasBankCalcDelay");
    Bindings::Field<&C::nextCalcTimeGBankVal>("nextCalcTimeGBankVal");
    Bindings::Field<&C::ovensCtrl>("ovensCtrl");
    Bindings::Field<&C::gasbagsGOArr>("gasbagsGOArr");
    Bindings::Field<&C::gasBankUILbl>("gasBankUILbl");
    Bindings::Field<&C::menuGasbagPlax_GO>("menuGasbagPlax_GO");
    Bindings::Field<&C::gasbagMenuUIGrid>("gasbagMenuUIGrid");
    Bindings::Field<&C::gasbagMenuScrView>("gasbagMenuScrView");
    Bindings::Field<&C::gasbagsMenuItemsElmnts>("gasbagsMenuItemsElmnts");
    Bindings::Field<&C::uiAtlasesHolder>("uiAtlasesHolder");
    Bindings::Field<&C::itemsSoundsCtrl>("itemsSoundsCtrl");
    Bindings::Method<&C::Init>("Init");
    Bindings::Method<&C::OnGasbagBtn>("OnGasbagBtn");
    Bindings::Method<&C::UnlockGasbagBtn>("UnlockGasbagBtn");
    Bindings::Method<&C::CloseGBMenu>("CloseGBMenu");
    Bindings::Method<&C::SetGasbagUnlockPrices>("SetGasbagUnlockPrices");
    Bindings::Method<&C::SetUnlockableScrollItems>("SetUnlockableScrollItems");
    Bindings::Method<&C::RecalcScrollItemsPoses>("RecalcScrollItemsPoses");
    Bindings::Method<&C::GetCapacValByID>("GetCapacValByID");
    Bindings::Method<&C::SetGasbagImage>("SetGasbagImage");
    Bindings::Method<static_cast<Object* (C::*)(int)>(&C::GetCurGasbagGO)>("GetCurGasbagGO");
    Bindings::StaticMethod("GasbagController.GetCapacValByType", &C::GetCapacValByType);
    Bindings::StaticMethod("GasbagController.GetGbMinTypeByVal", &C::GetGbMinTypeByVal);
    Bindings::StaticMethod("GasbagController.GetGasbagIntType", &C::GetGasbagIntType);
    Bindings::StaticMethod("GasbagController.SetGasBagType", &C::SetGasBagType);
    Bindings::StaticMethod("GasbagController.AddGasBagVal", &C::AddGasBagVal);
    Bindings::Static(
        "GasbagController.GasBagVal", [] { return std::to_string(GasBagVal()); },
        [](std::string_view v) {
            // The conversion throws on text that does not start with a number and on one too big
            // for an int. Both end in the handler, which keeps the gas and reports failure.
            try {
                SetGasBagVal(std::stoi(std::string(v)));
                return true;
            } catch (...) {
                engine::Log::Info("GasbagController.GasBagVal: \"" + std::string(v) +
                                  "\" is no number; the gas is kept");
                return false;
            }
        },
        nullptr);
}
