#pragma once
// The record player of districts 4 and 5 and the TV's sound. A tap on the record player
// opens its record options (the free record, the three bought records, off); the TV's
// controls switch its sound and its picture. The record player and the TV's sound exclude
// each other. The chosen record is stored and plays again at the next scene start.
#include <string>
#include <vector>

#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/input/input.h"

namespace engine {
class AudioSource;
class Button;
class UILabel;
}  // namespace engine

class RecordManager : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(RecordManager)
public:
    static void Register();

    engine::Ref<engine::Button> FreeRecord;
    engine::Ref<engine::Button> Record1;
    engine::Ref<engine::Button> Record2;
    engine::Ref<engine::Button> Record3;
    engine::Ref<engine::Object> RecordOptions;
    // Entry 1 the free record, 2..4 records 1..3; entry 0 is never played.
    std::vector<std::string> RecordMusic;
    // The camera's position at the press on the record player.
    engine::Vec3 tmp;
    engine::Ref<engine::Object> MainCamera;
    engine::Ref<engine::Object> newShopScene;
    engine::Ref<engine::Object> newsPaperPanel;
    // The TV's picture: shown means the TV is on (may be unset).
    engine::Ref<engine::Object> TV;
    engine::Ref<engine::AudioSource> tvAudioSource;
    engine::Ref<engine::AudioSource> myAudioSource;
    engine::Ref<engine::Object> tvControlsPanel;
    engine::Ref<engine::UILabel> setOnOffBtnText;
    engine::Ref<engine::UILabel> muteOnOffBtnText;

    void OnStart() override;
    void OnFixedStep() override;
    void OnPress(bool pressed) override;

    void FreeRecordButton();
    void Record1Button();
    void Record2Button();
    void Record3Button();
    void TurnOff();
    void ShowTvControlsPanel();
    void TVMute();
    void TVOnOff();
    void CloseTvControlsPanel();

private:
    void OnRelease();
    void PlayRecord(int k);
    bool TvSounds() const;
    engine::Vec3 CameraPosition() const;
};
