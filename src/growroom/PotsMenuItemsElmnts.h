#pragma once
// The menu of one pot slot: its five pot-type rows in a grid, the rows' names, seed and
// next-level texts for the district, and the play-tweens that show the panel and its dark
// background (and hide them once played back). Opening raises the panel flag; closing
// clears the room's UI flags.
#include <array>
#include <string>
#include <vector>

#include "platform/core/object.h"

class MenuForPotsController;
class PotTypeScrollElmnts;
namespace engine {
class UIGrid;
class UILabel;
class UIPlayTween;
}  // namespace engine

class PotsMenuItemsElmnts : public engine::Behaviour {
    KV_CLASS(PotsMenuItemsElmnts)
public:
    // The grid of the rows; its parent carries the scroll view.
    engine::Ref<engine::UIGrid> potsMenuUIGrid;
    engine::Ref<engine::Object> plasticPot_GO, ceramicPot_GO, smartPot_GO, airPot_GO, ultraPot_GO;
    std::vector<engine::Ref<engine::UILabel>> potsNameLblList;
    std::vector<std::string> potsNameTextList;
    std::array<engine::Ref<engine::UILabel>, 5> openedSeedTypeLblsArr;
    std::vector<std::string> openedSeedTypeTextList;
    // Rows 2..5.
    std::vector<engine::Ref<engine::UILabel>> nextLvlRequiredLblList;
    std::vector<std::string> nextLvlRequiredTextList;
    std::array<engine::Ref<engine::UILabel>, 5> openUpgradeBlockBtnLblsArr;
    std::array<engine::Ref<engine::UILabel>, 5> upgrWthToolsBtnLblsArr;
    engine::Ref<engine::UIPlayTween> curMenu_PT;
    engine::Ref<engine::UIPlayTween> bgBlackSprite_PT;
    engine::Ref<MenuForPotsController> menuForPotsController;
    std::vector<engine::Ref<engine::Object>> potsGOArr;
    bool isInited = false;

    void OnEnable() override;

    // Switches the menu object on (which opens it) or, when on, raises the panel flag and
    // plays both tweens forwards.
    void OpenMenu();
    // Clears the panel, dialog and camera flags and plays both tweens backwards.
    void CloseMenu();
    void Init();
    void SetLocalizatedPotsNames();

    // Row 0..4 (type 1..5), or null.
    engine::Object* RowObject(int row) const;
    PotTypeScrollElmnts* Row(int row) const;

    static void Register();
};
