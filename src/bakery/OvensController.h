#pragma once
// District 3's ovens, one per station: the three Oven records (kept in "OvensData"), the
// oven slots of the room with their pictures and broken icons, and what the kitchen reads
// of them: levels and models, heat, smell and breakdowns. Station 0 always holds an oven;
// a station's empty slot is shown once the station before it holds one. A tap on an oven
// opens its main menu (recipes, upgrade) or, for an empty or broken one, the upgrade menu;
// a bake spends a bought recipe's stock and runs a timer, a tap on the done product
// collects cookies by the oven's level.
#include <array>
#include <string>
#include <vector>

#include "bakery/ApplianceCtrl.h"
#include "bakery/BakeryRecords.h"

class OvensMenuItemsElmnts;
class RecipesCookie;
class GasbagController;
class PansController;
class ExhaustHoodController;
class ScreenMessageCtrl;
class ChoosePanel;
namespace engine {
class UIPlayTween;
}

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
    static inline int numOfCookieRecipes = 10;
    int initialProdCollectAmnt = 5;
    std::array<std::string, 10> prodNamesArr{"Green Weed Cake",
                                             "Strawberry Weed Cake",
                                             "Chocolate Weed Cake",
                                             "Mint Weed Cake",
                                             "Lemon Weed Cake",
                                             "Double Green Weed Cake",
                                             "Double Strawberry Weed Cake",
                                             "Double Chocolate Weed Cake",
                                             "Double Mint Weed Cake",
                                             "Double Jam Weed Cake"};
    // Per station: the bake-info object over the oven (timer label, child "ProductImage").
    std::array<engine::Ref<engine::Object>, 3> ovenBakeInfObjArr;
    engine::Ref<engine::Object> menuOvenGO;
    engine::Ref<engine::Object> recipesBtnGO;
    engine::Ref<engine::Object> menuOvenProdsRecipesGO;
    engine::Ref<engine::UIPlayTween> recipesMenu_PT;
    engine::Ref<engine::UIPlayTween> recipesBgBlackSpr_PT;
    // Per recipe: its bake button and its ingredient block ("Ingr0".."Ingr3").
    std::vector<engine::Ref<engine::Object>> bakeBtnsArr;
    std::vector<engine::Ref<engine::Object>> ingrItemsNamesArr;
    // The recipe menu's entries "Recipe<n>", each with its label "ItemName".
    engine::Ref<engine::Object> recipesListGO;
    engine::Ref<RecipesCookie> recipesCookie;
    engine::Ref<GasbagController> gasbagCtrl;
    engine::Ref<PansController> pansCtrl;
    engine::Ref<ExhaustHoodController> exHoodCtrl;
    engine::Ref<ScreenMessageCtrl> screenMsgCtrl;
    engine::Ref<ChoosePanel> chooseShopPan;

    OvensController() {
        itemNamesArr = {"Small Oven", "Medium Oven", "Medium Oven II", "Big Oven", "Huge Oven"};
    }

    void OnCreate() override;
    void OnDestroy() override { SaveOvenInfo(); }
    void OnAppQuit() override { SaveOvenInfo(); }
    void OnAppPause(bool paused) override;
    void OnStart() override;
    void OnFixedStep() override;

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

    int GetCurMaxOvensType();
    static float GetOvenProductivity(int OVEN_GO_NUM, int OVEN_LVL);
    // Leaves of the level + 5 x the pressed station's model + 5; 0 without an oven.
    int GetHeatByOvenLvl(int OVEN_LVL);
    static float GetBakingTimeByProdID(int prodID);
    static std::string GetLongIngrName(std::string SHORT_NAME);
    static std::string GetProdSpriteByNum(int prodNum);
    engine::Object* GetPressedOvenGO() { return GetCurOvenGO(pressedOvenNum); }
    // Deletes "Cookie_0" .. "Cookie_<numOfCookieRecipes - 1>".
    static void DelAllProducts();
    // The cookies one collection gives at a level.
    int CollectAmount(int level) const;
    // "m:ss" of the time left.
    static std::string TimerText(float seconds);

    // Handlers of the room taps and the menus' buttons.
    void OnOvenBtn(int OVEN_ID);
    void OnOvenUpgrBtn();
    void OnOvenRecipesBtn();
    void CloseMainOvenMenu();
    void CLOSE_MAIN_OVEN_MENU();
    void BakeProduct(int prodID);
    void CloseOvenRecipesMenu();
    void CollectProduct(int OVEN_NUM);
    // The recipe menu's ingredient colours, bake buttons and gas-bag hints.
    void CheckRecipeBtnState();
    // A recipe may be baked at the pressed station now: bought, oven installed and empty,
    // every place covered and the station's bag large enough.
    bool CanBake(int prodID);

    static const bakery::ApplianceKind& KindOf() { return bakery::OvenKind(); }
    const bakery::ApplianceKind& Kind() const override { return KindOf(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetCurOvenLvl(pressedOvenNum); }
    void WriteLevel(int level) override;
    bool Broken() override;
    void MarkRepaired() override;
    engine::Object* ItemObject() override { return GetCurOvenGO(pressedOvenNum); }
    void SetParmsLblsToStartVals() override;
    void FillOwnedRow(int row) override;
    void FillUpgradeLabels(int level, bool afterUpgrade) override;
    void AfterUnlock(int row) override;
    // Logs "CUR_OVEN_TYPE: <model>" and builds the shared repair view.
    void SetRepairMenuView() override;
    void NoteRowAvailable(int row, bool available) override {
        scrollItemUnlockableArray[static_cast<std::size_t>(row)] = available;
    }

    static void Register();

private:
    Oven* At(int station);
    int GasCapacity();
    void ShowBakeInfo(int station, int prodID);
    engine::Routine OpenAtNextStep(int id);
    engine::Routine ClearFlagsNextStep();
    engine::Routine SmellMessageLater(int smell);

    // What each station's bake-info label shows since the fixed step last wrote it: the
    // whole seconds left, "Done", or nothing yet (a new bake).
    static constexpr int kShownNothing = -1;
    static constexpr int kShownDone = -2;
    std::array<int, 3> shownBakeInfo_{kShownNothing, kShownNothing, kShownNothing};
};
