/*
 * Runs a room's track menu: opening and closing it, selling tracks and playing them. A tap passes
 * through PressRoutine, which refreshes the state from the saved values, and OpenMenu, which may
 * refuse if another panel is up. Track buttons lead to MusicClipBtn, which buys, switches, stops
 * or restarts a track and then redraws the buttons. Saved values hold the purchases, the cash and
 * the active track, while curMusicClipNum is the working copy. The flags in Globals are shared
 * with other panels, so opening and closing must set and clear the same ones.
 */
#include "extras/RecordDeckMenuCtrl.h"

#include <utility>

#include "extras/DecorKeys.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"

using engine::Prefs;
namespace key = extras::keys;

// Collects the buttons and name labels from the grid, then plays the current track. A missing
// button or label still adds a null entry, which keeps index i of each list on track i. The grid's
// child count sets how many are looked up, so the grid should hold nothing but track tiles.
void RecordDeckMenuCtrl::OnStart() {
    chooseMusicBtnArr.clear();
    musicClipNameLblsArr.clear();
    engine::Object* grid = musicTracksUIGrid.Get();
    const int count = grid ? grid->childCount() : 0;
    for (int i = 1; i <= count; ++i) {
        engine::Object* button = grid->FindPath("MusicTrack" + std::to_string(i) + "/SetTrackButton");
        chooseMusicBtnArr.emplace_back(button ? button->GetComponent<engine::UIButton>() : nullptr);
    }
    for (int j = 1; j <= count; ++j) {
        engine::Object* name = grid->FindPath("MusicTrack" + std::to_string(j) + "/ItemName");
        auto* label = name ? name->GetComponent<engine::UILabel>() : nullptr;
        if (label) label->text = TextsHolder::trackText + " " + std::to_string(j);
        musicClipNameLblsArr.emplace_back(label);
    }
    // With nothing stored, curMusicClipNum keeps the value it already has.
    if (Prefs::HasKey(key::kActiveMusicClipNum)) curMusicClipNum = Prefs::GetInt(key::kActiveMusicClipNum, 0);
    if (curMusicClipNum < 0 || static_cast<std::size_t>(curMusicClipNum) >= musicClipsArr.size())
        engine::Log::Error("RecordDeckMenuCtrl: stored track " + std::to_string(curMusicClipNum) +
                           " is not one of the " + std::to_string(musicClipsArr.size()) +
                           " tracks; nothing plays");
    PlayMusicClip(curMusicClipNum);
}

void RecordDeckMenuCtrl::OnClick() {
    RecordDecksOnPress();
}

void RecordDeckMenuCtrl::RecordDecksOnPress() {
    StartRoutine(PressRoutine());
}

engine::Routine RecordDeckMenuCtrl::PressRoutine() {
    co_await engine::WaitFixedStep();
    // Tested after the wait, so a smooth move that began in the same step as the tap still cancels
    // it.
    if (Globals::SmoothMove) co_return;
    // OpenMenu waits one more fixed step before it shows anything, so the refresh below is done
    // before the menu appears.
    StartRoutine(OpenMenu());
    UpdateUnlockTracksState();
    // Reloading the stored number drops one left behind by a purchase that did not go through.
    // When none is stored, the current one is saved, because MusicClipBtn compares against it.
    if (Prefs::HasKey(key::kActiveMusicClipNum))
        curMusicClipNum = Prefs::GetInt(key::kActiveMusicClipNum, 0);
    else
        Prefs::SetInt(key::kActiveMusicClipNum, curMusicClipNum);
    UpdateBtnsState();
}

engine::Routine RecordDeckMenuCtrl::OpenMenu() {
    co_await engine::WaitFixedStep();
    const bool potPanelsShown = potPanelsUI_GO && potPanelsUI_GO->activeInHierarchy();
    // PlaxOpened also covers this menu itself, so a second tap while it is open changes nothing.
    if (Globals::PlaxOpened || Globals::SeedsUIOn != 0 || Globals::PowerUIOn != 0 || potPanelsShown)
        co_return;
    for (auto* tween : {boomBoxMenuPT.Get(), boomBoxMenuDarkBgPT.Get()}) {
        if (!tween) continue;
        // The objects are inactive while the menu is closed, so they are shown before their tweens
        // run.
        engine::UiShow(tween->gameObject());
        tween->PlayForward();
    }
    // These three flags stay set until CloseBoomBoxMenu clears them; other panels read PlaxOpened
    // and stay shut meanwhile.
    Globals::PlaxOpened = true;
    Globals::FreezeCam = 1;
    Globals::whaitForTalk = true;
}

// An unbought track goes to BuyMusic. A bought one that is not active becomes active and plays.
// The active one toggles: with track 3 active and sounding, a tap stops it and the next tap starts
// it again.
void RecordDeckMenuCtrl::MusicClipBtn(int n) {
    if (!Prefs::HasKey(key::MusicPurchasedKey(n))) {
        curMusicClipNum = n;
        BuyMusic(n);
    } else if (Prefs::HasKey(key::kActiveMusicClipNum)) {
        if (Prefs::GetInt(key::kActiveMusicClipNum, 0) != n) {
            Prefs::SetInt(key::kActiveMusicClipNum, n);
            curMusicClipNum = n;
            PlayMusicClip(n);
        } else if (Playing()) {
            recordDeckAudioSource->Stop();
        } else {
            // The bought track itself: after a failed purchase elsewhere curMusicClipNum may
            // name another track, which must not play from this button.
            curMusicClipNum = n;
            PlayMusicClip(n);
        }
    }
    UpdateBtnsState();
}

void RecordDeckMenuCtrl::BuyMusic(int trackIndex) {
    const int cash = Prefs::GetInt(key::kCash, 0);
    // The price may use up the cash exactly: at a price of 500, 1200 leaves 700, 500 leaves 0, and
    // 499 buys nothing. MusicClipBtn comes here only when the track has no purchase key, and sets
    // curMusicClipNum beforehand.
    if (cash >= musicPrice) {
        Prefs::SetInt(key::MusicPurchasedKey(trackIndex), 1);
        Prefs::SetInt(key::kCash, cash - musicPrice);
        PlayMusicClip(trackIndex);
        Prefs::SetInt(key::kActiveMusicClipNum, trackIndex);
    }
    UpdateUnlockTracksState();
    // The purchase lowers the cash, which can put the other tracks out of reach, so every button
    // is worked out again and not just this one.
    UpdateBtnsState();
}

void RecordDeckMenuCtrl::BuyMusic0Btn() {
    Prefs::SetInt(key::MusicPurchasedKey(0), 1);
    PlayMusicClip(0);
    // curMusicClipNum is not touched here; PressRoutine picks up the stored 0 at the next tap.
    Prefs::SetInt(key::kActiveMusicClipNum, 0);
}

void RecordDeckMenuCtrl::PlayMusicClip(int musicClipNum) {
    // A number outside the list returns before Stop, so whatever is playing goes on.
    if (musicClipNum < 0 || static_cast<std::size_t>(musicClipNum) >= musicClipsArr.size()) return;
    engine::AudioSource* source = recordDeckAudioSource.Get();
    if (!source) return;
    source->Stop();
    source->clip = musicClipsArr[static_cast<std::size_t>(musicClipNum)];
    source->Play();
}

// Silences the player but leaves the stored track alone, so it plays again at the next scene
// start.
void RecordDeckMenuCtrl::StopMusicClip() {
    if (recordDeckAudioSource) recordDeckAudioSource->Stop();
}

// Plays the tweens back and releases the flags at once, without waiting for the animation; the
// objects go inactive when their tweens finish.
void RecordDeckMenuCtrl::CloseBoomBoxMenu() {
    for (auto* tween : {boomBoxMenuPT.Get(), boomBoxMenuDarkBgPT.Get()})
        if (tween) tween->PlayBackward();
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;
    Globals::whaitForTalk = false;
}

void RecordDeckMenuCtrl::UpdateUnlockTracksState() {
    unlockedMusicClipsList.clear();
    for (std::size_t i = 0; i < musicClipsArr.size(); ++i)
        unlockedMusicClipsList.push_back(Prefs::HasKey(key::MusicPurchasedKey(static_cast<int>(i))) ? 1 : 0);
}

bool RecordDeckMenuCtrl::Playing() const {
    return recordDeckAudioSource && recordDeckAudioSource->isPlaying();
}

void RecordDeckMenuCtrl::UpdateBtnsState() {
    const int cash = Prefs::GetInt(key::kCash, 0);
    // Bounded by both lists, as the number of tiles in the grid may differ from the number of
    // clips.
    for (std::size_t i = 0; i < musicClipsArr.size() && i < chooseMusicBtnArr.size(); ++i) {
        engine::UIButton* button = chooseMusicBtnArr[i].Get();
        if (!button) continue;
        auto* label = button->gameObject()->GetComponentInChildren<engine::UILabel>(true);
        std::string text;
        // Unbought tracks show the price and can be pressed only with enough cash: with 300 in
        // hand and a price of 500 the button reads $500 and is disabled. Among bought tracks, only
        // the current one while sounding offers to turn off.
        if (!Prefs::HasKey(key::MusicPurchasedKey(static_cast<int>(i)))) {
            text = "$" + std::to_string(musicPrice);
            button->isEnabled = cash >= musicPrice;
        } else if (static_cast<int>(i) == curMusicClipNum) {
            text = Playing() ? TextsHolder::turnOffText : TextsHolder::activateText;
        } else {
            text = TextsHolder::activateText;
        }
        if (label) label->text = text;
    }
}

namespace {
// Expands to one binding per index, MusicClipBtn0 to MusicClipBtn15, each a MusicClipBtnN with its
// number fixed at compile time. The menu's buttons pass no argument, so the number has to be part
// of the name. More than 16 tracks need a larger kMaxTrackButtons.
template <std::size_t... I>
void RegisterTrackButtons(std::index_sequence<I...>) {
    (engine::Bindings::Method<&RecordDeckMenuCtrl::MusicClipBtnN<static_cast<int>(I)>>("MusicClipBtn" +
                                                                                       std::to_string(I)),
     ...);
}
}  // namespace

// The menu builder refers to these methods by their text names, so a rename here must be made
// there too.
void RecordDeckMenuCtrl::Register() {
    using engine::Bindings;
    using R = RecordDeckMenuCtrl;
    Bindings::Field<&R::potPanelsUI_GO>("potPanelsUI_GO");
    Bindings::Field<&R::musicTracksUIGrid>("musicTracksUIGrid");
    Bindings::Field<&R::boomBoxMenuPT>("boomBoxMenuPT");
    Bindings::Field<&R::boomBoxMenuDarkBgPT>("boomBoxMenuDarkBgPT");
    Bindings::Field<&R::recordDeckAudioSource>("recordDeckAudioSource");
    Bindings::Field<&R::chooseMusicBtnArr>("chooseMusicBtnArr");
    Bindings::Field<&R::musicClipNameLblsArr>("musicClipNameLblsArr");
    Bindings::Field<&R::musicClipsArr>("musicClipsArr");
    Bindings::Field<&R::unlockedMusicClipsList>("unlockedMusicClipsList");
    Bindings::Field<&R::curMusicClipNum>("curMusicClipNum");
    Bindings::Field<&R::musicPrice>("musicPrice");
    Bindings::Method<&R::RecordDecksOnPress>("RecordDecksOnPress");
    Bindings::Method<&R::MusicClipBtn>("MusicClipBtn");
    RegisterTrackButtons(std::make_index_sequence<kMaxTrackButtons>{});
    Bindings::Method<&R::BuyMusic>("BuyMusic");
    Bindings::Method<&R::BuyMusic0Btn>("BuyMusic0Btn");
    Bindings::Method<&R::PlayMusicClip>("PlayMusicClip");
    Bindings::Method<&R::StopMusicClip>("StopMusicClip");
    Bindings::Method<&R::CloseBoomBoxMenu>("CloseBoomBoxMenu");
    Bindings::Method<&R::UpdateUnlockTracksState>("UpdateUnlockTracksState");
    Bindings::Method<&R::UpdateBtnsState>("UpdateBtnsState");
}
