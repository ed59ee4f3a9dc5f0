#pragma once
// District 3's ovens, one per station: the three Oven records (kept in "OvensData"), the
// oven slots of the room with their pictures and broken icons, and what the kitchen reads
// of them: levels and models, heat, smell and breakdowns. Station 0 always holds an oven;
// a station's empty slot is shown once the station before it holds one. The baking and the
// oven menus grow on this controller.
#include <array>
#include <string>
#include <vector>

#include "bakery/ApplianceCtrl.h"
#include "bakery/BakeryRecords.h"

class OvensMenuItemsElmnts;

class OvensController : public ApplianceCtrl {
    KV_SUBCLASS(OvensController, ApplianceCtrl)
public:
    static constexpr std::string_view kSaveKey = "OvensData";

    std::vector<Oven> OvensArr;
    int pressedOvenNum = 0;
    std::array<engine::Ref<engine::Object>, 3> ovensGOArr;
    std::array<engine::Ref<engine::Object>, 3> allBrokenIcons;
    engine::Ref<OvensMenuItemsElmnts> ovensMenuItemsElmnts;
    std::array<bool, 5> scrollItemUnlockableArray{true, false, false, false, false};

    OvensController() {
        itemNamesArr = {"Small Oven", "Medium Oven", "Medium Oven II", "Big Oven", "Huge Oven"};
    }

    void OnCreate() override;
    void OnDestroy() override { SaveOvenInfo(); }
    void OnAppQuit() override { SaveOvenInfo(); }
    void OnAppPause(bool paused) override;

    // Three new records, replaced by the saved ones when "OvensData" holds three.
    void LoadOvenInfo();
    void SaveOvenInfo();
    // Shows each station's slot by its oven (see the header comment).
    void SetOvensSlots();

    // 1000 for no oven (and for a station outside 0..2).
    int GetCurOvenLvl(int OVEN_GO_NUM);
    int GetOvenIntType(int OVEN_GO_NUM);
    int GetProgressOvenLvl(int OVEN_LVL);
    // Leaves + 5 x model + 5; 0 without an oven or while broken.
    int GetHeatByOvenGONum(int OVEN_GO_NUM);
    // The heat of the shown, working ovens that hold a product.
    int TotalOvensHeat();
    // The smell of every product in an oven, broken or not.
    int GetSmellLvl();
    static int GetSmellLvlByProdNum(int prodID);
    // Marks the station's oven broken and shows its broken icon.
    void NeedRepair(int OVEN_NUM);
    engine::Object* GetCurOvenGO(int OVEN_GO_NUM);
    // "Oven0" for an empty slot, "Oven1".."Oven5" by model.
    void SetOvenImage(int OVEN_GO_NUM);

    static const bakery::ApplianceKind& KindOf() { return bakery::OvenKind(); }
    const bakery::ApplianceKind& Kind() const override { return KindOf(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCurOvenLvl(pressedOvenNum); }
    void WriteLevel(int level) override;
    bool Broken() override;
    void MarkRepaired() override;
    engine::Object* ItemObject() override { return GetCurOvenGO(pressedOvenNum); }
    void NoteRowAvailable(int row, bool available) override {
        scrollItemUnlockableArray[static_cast<std::size_t>(row)] = available;
    }

    static void Register();

private:
    Oven* At(int station);
};
