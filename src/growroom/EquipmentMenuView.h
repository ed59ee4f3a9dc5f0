#pragma once
// The menu view shared by the equipment kinds: one behaviour on a menu's root, holding per
// model row its row object, name label, figure labels, buttons and leaf icons, and the
// panel's and background's play-tweens. The kinds' views differ only in data (ViewTraits):
// which leaf list a model uses, whether a model of 0 or below is ignored, which blinking
// leaves the close stops.
#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"

namespace engine {
class UILabel;
class UIPlayTween;
}  // namespace engine

// A menu's shown and hidden states, shared by the equipment and gas-bag menus: the room's
// three flags, the panel grown in (shrunk to a canvas narrower than panelWidth) and the dark
// background faded; the opening gives fadeSeconds the background fade's length, which the
// close waits before it switches the menu off.
void PlayMenuOpen(engine::UIPlayTween* panel, engine::UIPlayTween* background, float panelWidth,
                  float& fadeSeconds);
void PlayMenuClose(engine::UIPlayTween* panel, engine::UIPlayTween* background);

class EquipmentMenuView : public engine::Behaviour {
    KV_CLASS(EquipmentMenuView)
public:
    enum class CloseStops { None, Every, Current };
    struct ViewTraits {
        // The leaf list of model m is m + listOffset (0-based kinds 0, 1-based kinds -1).
        int listOffset = 0;
        // Models of 0 or below are ignored by the leaf operations.
        bool ignoreNonPositiveModel = false;
        CloseStops closeStops = CloseStops::None;
        // Whitening a stopped leaf only in the first list (lamps, pumps, ventilation).
        bool whiteFirstListOnly = false;
        // "weedLeavesNum: " trace when a blink starts.
        bool logBlink = false;
    };

    using Row = std::array<engine::Ref<engine::Object>, 5>;
    Row rowsGOArr;
    std::array<engine::Ref<engine::UILabel>, 5> itemNameArr;
    Row energyTextGOArr;
    Row iconEnergyGOArr;
    Row upgradeBtnsBlockGOArr;
    Row upgradeWithCashBtnsGOArr;
    Row upgradeWithUpgrToolBtnsGOArr;
    Row openUpgrBlockBtnGOArr;
    Row unlockBtnGOArr;
    Row repairBtnGOArr;
    Row progressIconBlocksGOArr;
    std::vector<engine::Ref<engine::Object>> progressIconList0, progressIconList1, progressIconList2,
        progressIconList3, progressIconList4;
    std::vector<std::vector<engine::Ref<engine::Object>>> listOfProgrIconsLists;
    engine::Ref<engine::UIPlayTween> curMenu_PT;
    engine::Ref<engine::UIPlayTween> bgBlackSprite_PT;
    float tweenScaleDuration = 0.25f;
    // The model whose leaves were set last (the ventilation's close stops only its list).
    int lastModel = 0;

    void OnCreate() override;
    void OnEnable() override { OpenMenu(); }

    void OpenMenu();
    void CloseMenu();

    void SetLvlWeedProgress(int weedLeavesNum, int type);
    void SetUpgrLvlWeedTweener(int weedLeavesNum, int type);
    void HideUpgrLvlWeedTweener(int weedLeavesNum, int type);
    void HideAllWeedIcons();
    // Stops every blinking leaf of every list.
    void StopAllBlinks();
    void CloseAllBtnsInUIItem(int row);
    // The row's upgrade block, open-upgrade, unlock and repair buttons, in that order.
    std::vector<engine::Object*> GetTypeMenuBtns(int row) const;

    // The figure label of a row's column ("energy" and the kinds' own), or null.
    static engine::UILabel* LabelOf(engine::Object* o);
    static engine::UILabel* LabelAt(const Row& column, int row);

    virtual const ViewTraits& Traits() const = 0;

protected:
    // The leaf list of a model, or null.
    std::vector<engine::Ref<engine::Object>>* ListOfModel(int model);
    void StopLeaf(engine::Object* leaf, bool white);
};

// Registers the members every view shares under the view class's own name; the row objects
// and name labels go under the kind's names (rowsName, namesName).
template <class View>
void RegisterMenuView(std::string_view rowsName, std::string_view namesName);

#include "platform/core/bindings.h"

template <class View>
void RegisterMenuView(std::string_view rowsName, std::string_view namesName) {
    using V = EquipmentMenuView;
    engine::Bindings::FieldOf<View, &V::rowsGOArr>(rowsName);
    engine::Bindings::FieldOf<View, &V::itemNameArr>(namesName);
    engine::Bindings::FieldOf<View, &V::energyTextGOArr>("energyTextGOArr");
    engine::Bindings::FieldOf<View, &V::iconEnergyGOArr>("iconEnergyGOArr");
    engine::Bindings::FieldOf<View, &V::upgradeBtnsBlockGOArr>("upgradeBtnsBlockGOArr");
    engine::Bindings::FieldOf<View, &V::upgradeWithCashBtnsGOArr>("upgradeWithCashBtnsGOArr");
    engine::Bindings::FieldOf<View, &V::upgradeWithUpgrToolBtnsGOArr>("upgradeWithUpgrToolBtnsGOArr");
    engine::Bindings::FieldOf<View, &V::openUpgrBlockBtnGOArr>("openUpgrBlockBtnGOArr");
    engine::Bindings::FieldOf<View, &V::unlockBtnGOArr>("unlockBtnGOArr");
    engine::Bindings::FieldOf<View, &V::repairBtnGOArr>("repairBtnGOArr");
    engine::Bindings::FieldOf<View, &V::progressIconBlocksGOArr>("progressIconBlocksGOArr");
    engine::Bindings::FieldOf<View, &V::progressIconList0>("progressIconList0");
    engine::Bindings::FieldOf<View, &V::progressIconList1>("progressIconList1");
    engine::Bindings::FieldOf<View, &V::progressIconList2>("progressIconList2");
    engine::Bindings::FieldOf<View, &V::progressIconList3>("progressIconList3");
    engine::Bindings::FieldOf<View, &V::progressIconList4>("progressIconList4");
    engine::Bindings::FieldOf<View, &V::listOfProgrIconsLists>("listOfProgrIconsLists");
    engine::Bindings::FieldOf<View, &V::curMenu_PT>("curMenu_PT");
    engine::Bindings::FieldOf<View, &V::bgBlackSprite_PT>("bgBlackSprite_PT");
    engine::Bindings::FieldOf<View, &V::tweenScaleDuration>("tweenScaleDuration");
    engine::Bindings::MethodOf<View, &V::OpenMenu>("OpenMenu");
    engine::Bindings::MethodOf<View, &V::CloseMenu>("CloseMenu");
    engine::Bindings::MethodOf<View, &V::HideAllWeedIcons>("HideAllWeedIcons");
}
