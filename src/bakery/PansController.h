#pragma once
// District 3's pans, one over each station's oven: the three PanObj records (kept in
// "PansData"), the pan pictures of the room, and what the kitchen reads of them: levels and
// models, heat, power draw and smell. A station's pan place is shown once its oven is
// installed. Pans never break. The cooking and the pan menus grow on this controller.
#include <array>
#include <string>
#include <vector>

#include "bakery/ApplianceCtrl.h"
#include "bakery/BakeryRecords.h"

class OvensController;
class PansMenuItemsElmnts;
class RecipesChocolate;

class PansController : public ApplianceCtrl {
    KV_SUBCLASS(PansController, ApplianceCtrl)
public:
    static constexpr std::string_view kSaveKey = "PansData";

    std::vector<PanObj> PansArr;
    int pressedPanNum = 0;
    std::array<engine::Ref<engine::Object>, 3> pansGOArr;
    engine::Ref<OvensController> ovensCtrl;
    engine::Ref<PansMenuItemsElmnts> pansMenuItemsElmnts;
    engine::Ref<RecipesChocolate> recipesChocolate;
    std::array<bool, 5> scrollItemUnlockableArr{true, false, false, false, false};
    std::array<std::string, 6> prodNamesArr{"Milk Chocolate \"Paris\"",    "Dark Chocolate \"Rome\"",
                                            "Milk Chocolate \"New York\"", "Dark Chocolate \"London\"",
                                            "Milk Chocolate \"Beijing\"",  "Double Chocolate \"XXX\""};

    PansController() { itemNamesArr = {"Small Pan", "Medium Pan", "Medium Pan II", "Big Pan", "Huge Pan"}; }

    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override { SavePanInfo(); }
    void OnAppQuit() override { SavePanInfo(); }
    void OnAppPause(bool paused) override;

    void LoadPanInfo();
    void SavePanInfo();

    int GetPanLvlByID(int station);
    int GetPanIntType(int station);
    int GetProgressPanLvl(int level);
    int GetHeatByPanGONum(int station);
    int GetEnergyExpByID(int station);
    // The heat of the shown pans that hold a batch.
    int TotalPansHeat();
    // The draw of the shown, installed pans, cooking or not.
    int CountEnergyExp();
    int GetSmellLvl();
    static int GetSmellLvlByProdNum(int prodID);
    // Shows the station's pan place with the empty picture "Pan0".
    void SetEmptyPanImage(int station);
    // "Pan1".."Pan5" by model.
    void SetPanImage(int station);
    engine::Object* GetCurPanGO(int station);
    // The best pan model among the stations (a station without a pan counts as model 0).
    int GetCurMaxPansType();

    static const bakery::ApplianceKind& KindOf() { return bakery::PanKind(); }
    const bakery::ApplianceKind& Kind() const override { return KindOf(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetPanLvlByID(pressedPanNum); }
    void WriteLevel(int level) override;
    void NoteRowAvailable(int row, bool available) override {
        scrollItemUnlockableArr[static_cast<std::size_t>(row)] = available;
    }

    static void Register();

private:
    PanObj* At(int station);
};
