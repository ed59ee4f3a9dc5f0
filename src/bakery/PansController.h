#pragma once
// District 3's pans, one over each station's oven: the three PanObj records (kept in
// "PansData"), the pan pictures of the room, and what the kitchen reads of them: levels and
// models, heat, power draw and smell. A station's pan place is shown once its oven is
// installed. Pans never break. A tap on a pan opens its main menu (recipes, upgrade) or,
// for an empty place, the upgrade menu; a cook spends a bought chocolate recipe's stock and
// runs a timer (standing still while the station's oven is broken), and a tap on the done
// batch collects chocolate by the pan's level.
#include <array>
#include <string>
#include <vector>

#include "bakery/ApplianceCtrl.h"
#include "bakery/BakeryRecords.h"
#include "bakery/StationCooking.h"

class OvensController;
class PansMenuItemsElmnts;
class RecipesChocolate;
class ExhaustHoodController;
class ElectricShieldMngrDistr3;
class ScreenMessageCtrl;
class ChoosePanel;
namespace engine {
class UIPlayTween;
}

class PansController : public ApplianceCtrl {
    KV_SUBCLASS(PansController, ApplianceCtrl)
public:
    static constexpr std::string_view kSaveKey = "PansData";

    std::vector<PanObj> PansArr;
    int pressedPanNum = 0;
    std::array<engine::Ref<engine::Object>, 3> pansGOArr;
    // Per station: the cooking display over the pan (timer text, child "ProductImage").
    std::array<engine::Ref<engine::Object>, 3> panCookInfObjArr;
    engine::Ref<OvensController> ovensCtrl;
    engine::Ref<ExhaustHoodController> exHoodCtrl;
    engine::Ref<ElectricShieldMngrDistr3> elShieldCtrl;
    engine::Ref<ScreenMessageCtrl> screenMsgCtrl;
    engine::Ref<ChoosePanel> chooseShopPan;
    engine::Ref<PansMenuItemsElmnts> pansMenuItemsElmnts;
    engine::Ref<RecipesChocolate> recipesChocolate;
    engine::Ref<engine::Object> menuPanGO;
    // The main menu's recipes button.
    engine::Ref<engine::Object> recipesBtnUI2DSprite;
    engine::Ref<engine::Object> menuPanProdsRecipesGO;
    engine::Ref<engine::UIPlayTween> recipesMenu_PT;
    engine::Ref<engine::UIPlayTween> recipesBgBlackSpr_PT;
    // Per recipe: its cook button and its ingredient rows ("Ingr0".."Ingr2").
    std::vector<engine::Ref<engine::Object>> cookBtnsArr;
    std::vector<engine::Ref<engine::Object>> ingrItemsNamesArr;
    std::array<bool, 5> scrollItemUnlockableArr{true, false, false, false, false};
    int initialProdCollectAmnt = 5;
    std::array<int, 5> initialByTypeEnergyArr{3, 8, 18, 33, 53};
    std::array<std::string, 6> prodNamesArr{"Milk Chocolate \"Paris\"",    "Dark Chocolate \"Rome\"",
                                            "Milk Chocolate \"New York\"", "Dark Chocolate \"London\"",
                                            "Milk Chocolate \"Beijing\"",  "Double Chocolate \"XXX\""};
    static inline int numOfChocolRecipes = 6;

    PansController() { itemNamesArr = {"Small Pan", "Medium Pan", "Medium Pan II", "Big Pan", "Huge Pan"}; }

    void OnCreate() override;
    void OnStart() override;
    void OnFixedStep() override { CalcCookTime(); }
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
    // Shows the station's pan place with "Pan" + (model + 1).
    void SetPanImage(int station, int model);
    engine::Object* GetCurPanGO(int station);
    engine::Object* GetCurPanGO() { return GetCurPanGO(pressedPanNum); }
    // The best pan model among the stations (a station without a pan counts as model 0).
    int GetCurMaxPansType();
    // Productivity percent points of a level (the station is not used).
    static float GetPanProductivity(int station, int level);
    // Leaves of the level + 5 x the pressed station's model + 5; 0 for no pan.
    int GetHeatByPanLvl(int level);
    static float GetCookTimeByProdID(int prodID);
    // The stock key of a chocolate ingredient code.
    static std::string GetLongIngrName(std::string SHORT_NAME);
    static std::string GetProdSpriteByNum(int prodNum);
    // Deletes "Chocolate_0" .. "Chocolate_<numOfChocolRecipes - 1>".
    static void DelAllProducts();
    // The chocolate one collection gives at a level.
    int CollectAmount(int level) const;

    // Every fixed step: each batch's time runs down (not while the station's oven is
    // broken) and its timer shows; a done batch shows "Done" and takes the collecting tap.
    void CalcCookTime();

    // Handlers of the room taps and the menus' buttons.
    void OnPanBtn(int station);
    void OnPanUpgrBtn();
    void OnPanRecipesBtn();
    void CloseMainPanMenu();
    void CLOSE_MAIN_PAN_MENU();
    void CookProduct(int prodID);
    void ClosePanRecipesMenu();
    void CollectProduct(int station);
    // The recipe menu's ingredient colours and cook buttons.
    void CheckRecipeBtnState();
    // A recipe may be cooked at the pressed station now: bought, pan installed and empty,
    // every place covered.
    bool CanCook(int prodID);

    static const bakery::ApplianceKind& KindOf() { return bakery::PanKind(); }
    const bakery::ApplianceKind& Kind() const override { return KindOf(); }
    EquipmentMenuView* View() const override;
    int Level() override { return GetPanLvlByID(pressedPanNum); }
    void WriteLevel(int level) override;
    bool IsLowEnergy() override;
    void SetParmsLblsToStartVals() override;
    void FillOwnedRow(int row) override;
    void FillUpgradeLabels(int level, bool afterUpgrade) override;
    // The owned row's electricity label, then the low-energy notice.
    void SetEnergyLabel(int row, bool withGain) override;
    void AfterUnlock(int row) override { FillOwnedRow(row); }
    void PlayOpenSound() override;
    // Row 0's note starts a row refresh: the low-energy notice is hidden until checked again.
    void NoteRowAvailable(int row, bool available) override;

    static void Register();

private:
    PanObj* At(int station);
    engine::Object* CookInfo(int station);
    // Shows the station's cooking display with the batch's picture, its label to be written.
    void ShowCookInfo(int station, int prodID);
    // What each station's cooking display label shows (see bakery::ShowTimeLeft).
    std::array<int, 3> shownCookInf_{bakery::kShownNothing, bakery::kShownNothing, bakery::kShownNothing};
    engine::Routine OpenAtNextStep(int id);
    engine::Routine ClearFlagsNextStep();
    engine::Routine SmellMessageLater(int smell);
};
