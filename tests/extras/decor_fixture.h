#pragma once
// The room extras' tests: a continued game's district room, with the decor manager, the
// music player and the room tab at hand, on the shared game fixture.
#include <string>

#include "../shell/flow_fixture.h"
#include "extras/RecordDeckMenuCtrl.h"
#include "platform/media/audio.h"
#include "shell/ChoosePanel.h"

class DecorTest : public FlowTest {
protected:
    // Enters District<district> as a continued game with `cash`, past its loading screen.
    void EnterRoom(int district, int cash = 0) {
        engine::Prefs::SetInt("PolicyAgreement", 1);
        engine::Prefs::SetInt("FirstPlay", 1);
        engine::Prefs::SetInt("Level", 5);
        // The one-time tips of the heat and of the police would hold the room.
        engine::Prefs::SetInt("TutorHighTemperComplete", 1);
        engine::Prefs::SetInt("TutorCopComplete", 1);
        engine::Prefs::SetInt("Cash", cash);
        Globals::curDistrictNum = district;
        Scene(("District" + std::to_string(district)).c_str());
        Frames(1);
    }
    // The shop window opened on its room tab.
    static void OpenRoomTab() {
        ChoosePanel* shop = ChoosePanel::Find();
        ASSERT_NE(shop, nullptr);
        shop->ShowShopPanel();
        shop->SelectRoomPanel();
        Steps(1);
    }
    // Fixed steps with their frames (one frame of 0.02 s each).
    static void Steps(int n) {
        for (int i = 0; i < n; ++i) engine::World::Frame(engine::Time::kFixedDelta);
    }
    template <class T>
    static T* Manager() {
        engine::Object* o = Any("roomPanelManagerGO");
        return o ? o->GetComponent<T>() : nullptr;
    }
    // The label on a buy button of the room tab, by its row's name.
    static std::string Label(const std::string& row) {
        return TextOf("RoomPanel/RoomScroll/" + row + "/BuyBtn/Label");
    }
    static bool Enabled(const std::string& row) {
        auto* b = Comp<engine::UIButton>("RoomPanel/RoomScroll/" + row + "/BuyBtn");
        return b && b->isEnabled;
    }
    static std::string Clip(const std::string& name) {
        auto* s = Comp<engine::AudioSource>(name);
        return s ? s->clip : "<no source " + name + ">";
    }
    static bool Playing(const std::string& name) {
        auto* s = Comp<engine::AudioSource>(name);
        return s && s->isPlaying();
    }
    static std::string Sprite(const std::string& name) {
        auto* s = Comp<engine::SpriteRenderer>(name);
        return s ? s->spriteName : "<no sprite " + name + ">";
    }
};
