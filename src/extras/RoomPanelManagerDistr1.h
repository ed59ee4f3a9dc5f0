#pragma once
// District 1's decor tab: six one-time items (sofa, weed bike, green chair, boom box, bong,
// flag), eleven surfboards and six doormats. A variant is bought once and can then be chosen
// again for free; the room shows the chosen one. Buying the boom box gives the first track.
// It answers the reset's "ResetAllItems".
#include <string>
#include <vector>

#include "extras/RoomPanelManager.h"

class RecordDeckMenuCtrl;

class RoomPanelManagerDistr1 : public RoomPanelManager {
    KV_SUBCLASS(RoomPanelManagerDistr1, RoomPanelManager)
public:
    static void Register();
    static constexpr int kSurfboards = 11;
    static constexpr int kDoormats = 6;

    engine::Ref<RecordDeckMenuCtrl> recordDeckMenuCtrl;
    std::vector<std::string> surfboardNamesArr;
    std::vector<engine::Ref<engine::UIButton>> surfboardSelectBtnsArr;
    std::vector<engine::Ref<engine::UILabel>> surfboardSelectBtnLblsArr;
    std::vector<int> surfboardSelectBtnPricesArr;
    std::vector<std::string> doormatNamesArr;
    std::vector<engine::Ref<engine::UIButton>> doormatSelectBtnsArr;
    std::vector<engine::Ref<engine::UILabel>> doormatSelectBtnLblsArr;
    std::vector<int> doormatSelectBtnPricesArr;
    ItemsList unselectItems;
    ItemsList surfboardSelectItems;
    ItemsList doormatSelectItems;
    engine::Ref<engine::Object> surfboardGO;
    engine::Ref<engine::Object> doormatGO;
    engine::Ref<engine::Object> sofaGO;
    engine::Ref<engine::Object> weedBikeGO;
    engine::Ref<engine::Object> greenChairGO;
    engine::Ref<engine::Object> boomBoxGO;
    engine::Ref<engine::Object> bongGO;
    engine::Ref<engine::Object> flagGO;
    // The variants' sprites, indexed by variant.
    std::vector<std::string> surfboardSpriteArr;
    std::vector<std::string> doormatSpriteArr;
    float delayTime = 0.15f;
    float nextCountTime = 0;

    void OnStart() override;
    void OnFixedStep() override;

    void BuySofaBtn();
    void BuyWeedBikeBtn();
    void BuyGreenChairBtn();
    void BuyBoomBoxBtn();
    void BuyBongBtn();
    void BuyFlagBtn();
    void BuySurfBoard(int surfBoardIndex);
    void BuyDoorMat(int doorMatIndex);
    template <int I>
    void BuySurfBoardBtn() {
        BuySurfBoard(I);
    }
    template <int I>
    void BuyDoorMatBtn() {
        BuyDoorMat(I);
    }

    // "SurfBoard<i>Purchased" and "DoorMat<i>Purchased".
    static std::string SurfBoardKey(int i);
    static std::string DoorMatKey(int i);

    // Deletes every bought flag: the one-time items', and each surfboard's and doormat's.
    // The chosen-variant keys stay (the new-game wipe that follows removes them).
    void ResetAllItems();

private:
    // The room object of one-time item i.
    engine::Object* RoomObject(int i) const;
    void Buy(int i);
    // The labels and buttons of every row, from the cash and the stored choices.
    [[gnu::noinline]] void Refresh();
};
