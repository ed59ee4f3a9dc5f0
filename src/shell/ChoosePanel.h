#pragma once
// The shop window of a room scene: opens the window, switches its tabs and shows the
// player's cash in its header. The tabs themselves are separate components that sell
// their goods; the bakery's tabs and the district-3 decor tab learn that they were opened
// through the four static events below.
//
// Tab indices: districts 1 and 2: 0 water, 1 seeds, 2 boosts, 3 decor, 4 security;
// district 3: 0 gas, 1 recipes, 2 ingredients, 3 decor; districts 4 and 5: 3 decor.
#include <functional>
#include <string_view>
#include <vector>

#include "platform/core/event.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace engine {
class UILabel;
class UITweener;
}  // namespace engine

class ChoosePanel : public engine::Behaviour {
    KV_CLASS(ChoosePanel)
    static void Register();

public:
    // Other code finds the window's manager under this object name.
    static constexpr std::string_view kObjectName = "SelectPanelManager";

    using GasShopPanSelectedAction = std::function<void()>;
    using IngrShopPanSelectedAction = std::function<void()>;
    using RecipShopPanSelectedAction = std::function<void()>;
    using RoomShopPanSelectedAction = std::function<void()>;

    // Raised when the window opens (gas, recipes, ingredients, in that order) and when the
    // tab is chosen; the decor event only when the decor tab is chosen.
    static inline engine::Event OnGasShopPanSelected;
    static inline engine::Event OnIngrShopPanSelected;
    static inline engine::Event OnRecipShopPanSelected;
    static inline engine::Event OnRoomShopPanSelected;

    // By tab index; an empty entry means the district has no such tab.
    std::vector<engine::Ref<engine::Object>> shopPanelsArr;
    std::vector<engine::Ref<engine::Object>> activeShopPanelsSpritesArr;
    std::vector<engine::Ref<engine::Object>> inactiveShopPanelsSpritesArr;
    engine::Ref<engine::UILabel> CashMoney;
    // The window; "the window is shown" means this object is active in the scene.
    engine::Ref<engine::Object> newShopSceneGO;
    // The container of the tab panels.
    engine::Ref<engine::Object> shopScrollPanelsPanelGO;
    // The dark background's animation, played forward when the window opens.
    engine::Ref<engine::UITweener> shopDarkPanel_PT;

    void OnFixedStep() override;

    // Shows tab activeElmntNum alone and sets the UI-open flag; the window and the
    // container are left as they are. An index the district has no tab for is ignored.
    void SetShopMenuView(int activeElmntNum);
    void ShowShopPanel();
    // The close button: outside the tutorial it also clears the UI flags.
    void HideShopPanel();
    void CloseShopScrollPanelsPanel();

    void SelectWaterPanel();
    void SelectSeedPanel();
    void SelectBoostPanel();
    void SelectRoomPanel();
    void SelectSecurityPanel();
    void SelectGasPanel();
    void SelectRecipesPanel();
    void SelectIngrPanel();

    // Waits `delay` seconds, then sets the UI-open flag to val.
    engine::Routine SetPlaxOpenedByDelay(bool val, float delay);

    bool IsWindowShown() const;

private:
    // The fixed step's work while the window is shown.
    [[gnu::noinline]] void WindowStep();

public:
    // The window's manager of the current scene, or null.
    static ChoosePanel* Find();
};

// A label in the window that shows the name of ActivePanel on every fixed step; nothing
// sets ActivePanel, so the label keeps its scene text.
class PanelNameText : public engine::Behaviour {
    KV_CLASS(PanelNameText)
    static void Register();

public:
    static inline engine::Ref<engine::Object> ActivePanel;
    void OnFixedStep() override;
};
