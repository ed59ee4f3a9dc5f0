#include "bakery/GasbagController.h"

#include "bakery/OvensController.h"
#include "bakery/RecipesCookie.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/save/prefs.h"
#include "platform/ui/widget.h"
#include "shell/UIAtlasesHolder.h"

using engine::Prefs;

namespace {
std::string TypeKey(int station) {
    return "Gasbag" + std::to_string(station) + "Type";
}
}  // namespace

void GasbagController::OnFixedStep() {
    if (!isInited) Init();
    const float now = engine::Time::fixedTime();
    if (now < nextCalcTimeGBankVal) return;
    if (engine::UILabel* l = gasBankUILbl.Get()) l->text = std::to_string(GasBagVal());
    nextCalcTimeGBankVal = now + gasBankCalcDelay;
}

void GasbagController::Init() {
    if (isInited) return;
    if (!Prefs::HasKey(TypeKey(1)))
        for (int i = 0; i < 5; ++i) Prefs::SetInt(TypeKey(i), 0);
    OvensController* ovens = ovensCtrl.Get();
    for (int i = 0; i < 3 && ovens; ++i) {
        engine::Object* slot = ovens->GetCurOvenGO(i);
        if (slot && slot->activeSelf() && ovens->GetCurOvenLvl(i) != bakery::kNotInstalled)
            SetGasbagImage(i, GetGasbagIntType(i));
    }
    isInited = true;
}

int GasbagController::GetCapacValByType(int GB_TYPE) {
    if (GB_TYPE >= 1 && GB_TYPE <= 3) return 60 * (GB_TYPE + 1);
    return GB_TYPE == 4 ? 300 : 60;
}

int GasbagController::GetCapacValByID(int GB_ID) {
    return GetCapacValByType(GetGasbagIntType(GB_ID));
}

int GasbagController::GetGbMinTypeByVal(int GAS_VAL) {
    for (int m = 0; m < 4; ++m)
        if (GAS_VAL <= GetCapacValByType(m)) return m + 1;
    return 5;
}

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
    if (auto* s = bag->GetComponent<engine::SpriteWidget>())
        s->spriteName = "Gasbag" + std::to_string(GASBAG_TYPE + 1);
}

engine::Object* GasbagController::GetCurGasbagGO(int GASBAG_GO_NUM) {
    return GASBAG_GO_NUM >= 0 && GASBAG_GO_NUM < 3
               ? gasbagsGOArr[static_cast<std::size_t>(GASBAG_GO_NUM)].Get()
               : nullptr;
}

void GasbagController::AddGasBagVal(int addVal) {
    Prefs::SetInt(bakery::kGasBankKey, GasBagVal() + addVal);
}

int GasbagController::GasBagVal() {
    return Prefs::GetInt(bakery::kGasBankKey, 0);
}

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
    Bindings::Field<&C::uiAtlasesHolder>("uiAtlasesHolder");
    Bindings::Method<&C::Init>("Init");
    Bindings::Method<&C::GetCapacValByID>("GetCapacValByID");
    Bindings::Method<&C::SetGasbagImage>("SetGasbagImage");
    Bindings::Method<&C::GetCurGasbagGO>("GetCurGasbagGO");
    Bindings::StaticMethod("GasbagController.GetCapacValByType", &C::GetCapacValByType);
    Bindings::StaticMethod("GasbagController.GetGbMinTypeByVal", &C::GetGbMinTypeByVal);
    Bindings::StaticMethod("GasbagController.GetGasbagIntType", &C::GetGasbagIntType);
    Bindings::StaticMethod("GasbagController.SetGasBagType", &C::SetGasBagType);
    Bindings::StaticMethod("GasbagController.AddGasBagVal", &C::AddGasBagVal);
    Bindings::Static(
        "GasbagController.GasBagVal", [] { return std::to_string(GasBagVal()); },
        [](std::string_view v) {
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
