#pragma once
// District 2's decor tab: the music centre (which gives the first track) and six bongs,
// bought once each, and six doormats whose keys carry the district number. It answers the
// reset's "ResetAllItems".
#include <string>
#include <vector>

#include "extras/RoomPanelManager.h"

class RecordDeckMenuCtrl;

class RoomPanelManagerDistr2 : public RoomPanelManager {
    KV_SUBCLASS(RoomPanelManagerDistr2, RoomPanelManager)
public:
    static void Register();
    static constexpr int kBongs = 6;
    static constexpr int kDoormats = 6;

    engine::Ref<RecordDeckMenuCtrl> recordDeckMenuCtrl;
    ItemsList unselectItems;
    ItemsList doormatSelectItems;
    std::vector<std::string> doormatNamesArr;
    std::vector<engine::Ref<engine::UIButton>> doormatSelectBtnsArr;
    std::vector<engine::Ref<engine::UILabel>> doormatSelectBtnLblsArr;
    std::vector<int> doormatSelectBtnPricesArr;
    engine::Ref<engine::Object> doormatGO;
    engine::Ref<engine::Object> musicCenterGO;
    engine::Ref<engine::Object> bong1GO;
    engine::Ref<engine::Object> bong2GO;
    engine::Ref<engine::Object> bong3GO;
    engine::Ref<engine::Object> bong4GO;
    engine::Ref<engine::Object> bong5GO;
    engine::Ref<engine::Object> bong6GO;
    // The doormats' sprites, indexed by variant.
    std::vector<std::string> doormatSpriteArr;
    float delayTime = 0.15f;
    float nextCountTime = 0;

    void OnStart() override;
    void OnFixedStep() override;

    void BuyMusicCenterBtn();
    // Buys bong itemID (1..6); its room object shows only when the purchase went through.
    void BuyBongBtn(int itemID);
    void BuyDoorMat(int doorMatIndex);
    template <int I>
    void BuyBongNBtn() {
        BuyBongBtn(I);
    }
    template <int I>
    void BuyDoorMatBtn() {
        BuyDoorMat(I);
    }

    // "DoorMat<i>Purchased" and "DoormatNum", followed by the district number.
    static std::string DoorMatKey(int i);
    static std::string DoormatNumKey();

    // Deletes every bought flag: the one-time items' and each doormat's. The chosen-variant
    // key stays (the new-game wipe that follows removes it).
    void ResetAllItems();

private:
    engine::Object* RoomObject(int i) const;
};
