#pragma once
// A room's music player (the boom box, a music centre) with its track menu. A tap on it
// opens a menu of tracks; each track is bought once for cash and then played or stopped
// from its button; the track chosen last is stored and plays again at the next scene start.
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/input/input.h"

namespace engine {
class AudioSource;
class UIButton;
class UILabel;
class UITweener;
}  // namespace engine

class RecordDeckMenuCtrl : public engine::Behaviour, public engine::PointerHandler {
    KV_CLASS(RecordDeckMenuCtrl)
public:
    static void Register();
    // The scene binds at most this many track buttons (MusicClipBtn0 .. 15).
    static constexpr int kMaxTrackButtons = 16;

    // The pot panels: while shown, the menu does not open (may be unset).
    engine::Ref<engine::Object> potPanelsUI_GO;
    // One child per track, "MusicTrack<i>" from 1, each with "SetTrackButton" and "ItemName".
    engine::Ref<engine::Object> musicTracksUIGrid;
    engine::Ref<engine::UITweener> boomBoxMenuPT;
    engine::Ref<engine::UITweener> boomBoxMenuDarkBgPT;
    engine::Ref<engine::AudioSource> recordDeckAudioSource;
    std::vector<engine::Ref<engine::UIButton>> chooseMusicBtnArr;
    std::vector<engine::Ref<engine::UILabel>> musicClipNameLblsArr;
    // Track i plays clip i; the player reads it as number i + 1.
    std::vector<std::string> musicClipsArr;
    // Entry i: 1 when track i is bought, else 0 (a list of flags scripts can walk).
    std::vector<int> unlockedMusicClipsList;
    int curMusicClipNum = 0;
    int musicPrice = 500;

    void OnStart() override;
    void OnClick() override;

    // The tap: a fixed step later opens the menu and refreshes the track states.
    void RecordDecksOnPress();
    void MusicClipBtn(int n);
    template <int N>
    void MusicClipBtnN() {
        MusicClipBtn(N);
    }
    void BuyMusic(int trackIndex);
    // Track 0 for free: the boom box or the music centre was bought.
    void BuyMusic0Btn();
    void PlayMusicClip(int musicClipNum);
    void StopMusicClip();
    void CloseBoomBoxMenu();
    void UpdateUnlockTracksState();
    void UpdateBtnsState();

private:
    engine::Routine PressRoutine();
    engine::Routine OpenMenu();
    bool Playing() const;
};
