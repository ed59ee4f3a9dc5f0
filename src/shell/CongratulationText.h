#pragma once
// The level-up popup of a room scene: the new level and its bonus. In the grow districts
// the bonus is three random items added to the player's stock at once; in the bakery it
// is three ingredient amounts.
#include <array>
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class UILabel;
class UI2DSprite;
class UIPlayTween;
}  // namespace engine
class InfoClickManager;
class TutorialController;

class CongratulationText : public engine::Behaviour {
    KV_CLASS(CongratulationText)
    static void Register();

public:
    // The popup (its open animation is the tweens on it), the dark background's player and
    // the header labels.
    engine::Ref<engine::Object> congratPopupGO;
    engine::Ref<engine::UIPlayTween> darkBgPT;
    engine::Ref<engine::UILabel> congratulationsTextLbl, popupTextLbl, gameLvlTextLbl;

    // Districts 1 and 2.
    std::array<engine::Ref<engine::UI2DSprite>, 3> bonusItemsSpriteArr;
    std::array<engine::Ref<engine::UILabel>, 3> bonusItemsLblArr;
    engine::Ref<engine::UI2DSprite> bonusItem3UI2DSprite;
    engine::Ref<InfoClickManager> infoClickManager;

    // District 3: each sprite has a child label "ItemText".
    std::array<engine::Ref<engine::UI2DSprite>, 3> bonusUISprArr;
    std::array<std::string, 3> ranBonusNameArr;

    engine::Ref<engine::Object> paperGO, phoneGO;
    engine::Ref<TutorialController> tutorialController;

    // The grow-room bonus items: sprite names and picture sizes by index.
    std::array<std::string, 9> spriteNameArr;
    std::array<engine::Vec2, 9> spriteSizeArr;

    void OnCreate() override;

    void ShowCongratulationPopup();
    void CloseCongratulationsPopup();

    // The item's name as shown for a district (1 or 2).
    static std::string BonusItemName(int index, int district);
    // The key that receives the item's count.
    static std::string BonusItemKey(int index, int district);
    // The random count of one bonus item at a new level.
    static int DrawBonusCount(int level);

private:
    void FillGrowRoomBonus(int level);
    void FillBakeryBonus(int level);
    void ShowBonusItem(int slot, int index, int count, int district);
};
