/*
 * Controls the record deck and the TV, which share the room's sound: starting a record silences
 * the TV, and turning the record off lets a visible TV sound again. A press and release without
 * camera movement opens the record options, whose buttons end in PlayRecord or TurnOff; both store
 * the choice that OnStart restores. The TV panel has its own handlers, which fall back on TurnOff
 * to stop the record. PlaxOpened keeps the record options and the TV panel from opening over
 * another panel.
 */
#include "extras/RecordManager.h"

#include "extras/DecorKeys.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"

using engine::Prefs;
namespace key = extras::keys;

namespace {
// Button captions name what the next tap will do, not the present state: a sounding TV shows
// "Sound Off".
const char* const kSoundOff = "Sound Off";
const char* const kSoundOn = "Sound On";
const char* const kTurnOff = "Turn Off";
const char* const kTurnOn = "Turn On";
const char* const kSetOn = "Set On";
const char* const kSetOff = "Set Off";
// Two camera positions closer than this (squared) count as the same: the tap did not drag.
constexpr float kSameSpotSq = 1e-10f;

void SetText(const engine::Ref<engine::UILabel>& label, const char* text) {
    if (label) label->text = text;
}
// Looks at the whole parent chain, so the TV picture does not count as shown while the TV set
// around it is hidden. An unset reference counts as not shown.
bool Shown(const engine::Ref<engine::Object>& o) {
    return o && o->activeInHierarchy();
}
}  // namespace

engine::Vec3 RecordManager::CameraPosition() const {
    return MainCamera ? MainCamera->position() : engine::Vec3{};
}

bool RecordManager::TvSounds() const {
    return tvAudioSource && tvAudioSource->isPlaying();
}

void RecordManager::OnStart() {
    Globals::RecordUIOn = 0;
    // A source assigned beforehand wins; otherwise the one on this same object is used.
    if (!myAudioSource) myAudioSource = GetComponent<engine::AudioSource>();
    const int choice = Prefs::GetInt(key::kRecordChoice, 0);
    if (choice != 0) {
        // Valid choices run up to the list's size less one: with five entries a stored 4 plays and
        // a stored 5 is only logged.
        if (choice < 0 || static_cast<std::size_t>(choice) >= RecordMusic.size()) {
            engine::Log::Error("RecordManager: stored record " + std::to_string(choice) +
                               " is not one of the " + std::to_string(RecordMusic.size()) +
                               " records; nothing plays");
        } else if (myAudioSource) {
            myAudioSource->clip = RecordMusic[static_cast<std::size_t>(choice)];
            myAudioSource->Play();
        }
    } else if (myAudioSource) {
        myAudioSource->Stop();
    }
    // Bought records count from 1 in their keys but from 0 in this array, hence n - 1. The free
    // record is left out because it needs no purchase.
    const engine::Ref<engine::Button>* records[] = {&Record1, &Record2, &Record3};
    for (int n = 1; n <= 3; ++n)
        if (engine::Button* b = records[n - 1]->Get(); b && Prefs::GetInt(key::RecordKey(n), 0) == 0)
            b->interactable = false;
}

// Checks the saved purchases on each fixed step, so a record bought while the scene runs becomes
// usable without any message from the shop. It only enables; the disabling is done once, in
// OnStart.
void RecordManager::OnFixedStep() {
    const engine::Ref<engine::Button>* records[] = {&Record1, &Record2, &Record3};
    for (int n = 1; n <= 3; ++n)
        if (engine::Button* b = records[n - 1]->Get(); b && Prefs::GetInt(key::RecordKey(n), 0) == 1)
            b->interactable = true;
}

void RecordManager::OnPress(bool pressed) {
    if (pressed) {
        // Remembers where the camera stood, so that OnRelease can tell a tap from a drag.
        if (!Globals::PlaxOpened) tmp = CameraPosition();
        return;
    }
    OnRelease();
}

void RecordManager::OnRelease() {
    if (Globals::PlaxOpened) return;
    const engine::Vec3 d = CameraPosition() - tmp;
    // The squared distance is compared, which avoids a square root: 1e-10 stands for a distance of
    // 0.00001. A camera shift of 0.001 gives 0.000001, well above it, and counts as a drag. With
    // no camera set both positions are zero, so the release counts as a tap.
    if (d.x * d.x + d.y * d.y + d.z * d.z >= kSameSpotSq) return;
    if (Shown(newShopScene) || Shown(newsPaperPanel)) return;
    // Other overlays are cleared away before the options appear. Two are destroyed and two only
    // hidden, and any that is absent is skipped.
    if (engine::Object* o = engine::World::FindWithTag("repairinfo")) engine::World::Destroy(o);
    if (engine::Object* o = engine::World::FindWithTag("PowerUI")) o->SetActive(false);
    if (engine::Object* o = engine::World::Find("IconsScroll")) engine::World::Destroy(o);
    if (engine::Object* o = engine::World::Find("Icon-remove")) o->SetActive(false);
    Globals::RecordUIOn = 1;
    if (RecordOptions) engine::UiShow(RecordOptions.Get());
}

// Takes an index into RecordMusic, not a record number: the free record is 1 and records 1 to 3
// are 2 to 4. The TV is stopped first so that the two do not sound together, and the index is
// stored so that OnStart can resume the record.
void RecordManager::PlayRecord(int k) {
    if (TV && TvSounds()) tvAudioSource->Stop();
    if (k >= 0 && static_cast<std::size_t>(k) < RecordMusic.size() && myAudioSource) {
        myAudioSource->clip = RecordMusic[static_cast<std::size_t>(k)];
        myAudioSource->Play();
    }
    Prefs::SetInt(key::kRecordChoice, k);
    Globals::RecordUIOn = 0;
    if (RecordOptions) RecordOptions->SetActive(false);
}

void RecordManager::FreeRecordButton() {
    PlayRecord(1);
}
void RecordManager::Record1Button() {
    PlayRecord(2);
}
void RecordManager::Record2Button() {
    PlayRecord(3);
}
void RecordManager::Record3Button() {
    PlayRecord(4);
}

// Stops the record, stores choice 0 and closes the options. TVMute and TVOnOff also call it, to
// hand the sound over to the TV.
void RecordManager::TurnOff() {
    if (myAudioSource) myAudioSource->Stop();
    Prefs::SetInt(key::kRecordChoice, 0);
    Globals::RecordUIOn = 0;
    if (RecordOptions) RecordOptions->SetActive(false);
    // The sound sits on the picture: a TV not bought or switched off stays silent.
    if (Shown(TV) && tvAudioSource && !TvSounds()) tvAudioSource->Play();
}

void RecordManager::ShowTvControlsPanel() {
    if (Globals::PlaxOpened) return;
    Globals::PlaxOpened = true;
    Globals::FreezeCam = 1;
    // Both captions are worked out afresh at each opening, since the sound may have changed since
    // the last time, for instance when a record was started.
    SetText(muteOnOffBtnText, TvSounds() ? kSoundOff : kSoundOn);
    SetText(setOnOffBtnText, Shown(TV) ? kTurnOff : kTurnOn);
    if (tvControlsPanel) engine::UiShow(tvControlsPanel.Get());
}

void RecordManager::TVMute() {
    if (TvSounds()) {
        tvAudioSource->Stop();
        SetText(muteOnOffBtnText, kSoundOn);
        return;
    }
    // The TV starts before TurnOff runs, so TurnOff finds it already sounding and does not start
    // it a second time.
    if (Shown(TV) && tvAudioSource) tvAudioSource->Play();
    SetText(muteOnOffBtnText, kSoundOff);
    TurnOff();
}

void RecordManager::TVOnOff() {
    if (!TV) return;
    // Tests the picture's own switch, which is what this button flips, whatever the state of its
    // parents.
    if (TV->activeSelf()) {
        TV->SetActive(false);
        SetText(setOnOffBtnText, kSetOn);
        return;
    }
    // The picture has to be active before TurnOff, which starts the TV's sound only when the
    // picture is shown.
    TV->SetActive(true);
    TurnOff();
    SetText(setOnOffBtnText, kSetOff);
}

void RecordManager::CloseTvControlsPanel() {
    if (tvControlsPanel) tvControlsPanel->SetActive(false);
    // Clears the two flags that ShowTvControlsPanel set, which frees the camera and lets panels
    // open again.
    Globals::PlaxOpened = false;
    Globals::FreezeCam = 0;
}

// The panel buttons find these methods by text name, so the strings here and those given to the
// prop builders must stay the same.
void RecordManager::Register() {
    using engine::Bindings;
    using R = RecordManager;
    Bindings::Field<&R::FreeRecord>("FreeRecord");
    Bindings::Field<&R::Record1>("Record1");
    Bindings::Field<&R::Record2>("Record2");
    Bindings::Field<&R::Record3>("Record3");
    Bindings::Field<&R::RecordOptions>("RecordOptions");
    Bindings::Field<&R::RecordMusic>("RecordMusic");
    Bindings::Field<&R::tmp>("tmp");
    Bindings::Field<&R::MainCamera>("MainCamera");
    Bindings::Field<&R::newShopScene>("newShopScene");
    Bindings::Field<&R::newsPaperPanel>("newsPaperPanel");
    Bindings::Field<&R::TV>("TV");
    Bindings::Field<&R::tvAudioSource>("tvAudioSource");
    Bindings::Field<&R::myAudioSource>("myAudioSource");
    Bindings::Field<&R::tvControlsPanel>("tvControlsPanel");
    Bindings::Field<&R::setOnOffBtnText>("setOnOffBtnText");
    Bindings::Field<&R::muteOnOffBtnText>("muteOnOffBtnText");
    Bindings::Method<&R::FreeRecordButton>("FreeRecordButton");
    Bindings::Method<&R::Record1Button>("Record1Button");
    Bindings::Method<&R::Record2Button>("Record2Button");
    Bindings::Method<&R::Record3Button>("Record3Button");
    Bindings::Method<&R::TurnOff>("TurnOff");
    Bindings::Method<&R::ShowTvControlsPanel>("ShowTvControlsPanel");
    Bindings::Method<&R::TVMute>("TVMute");
    Bindings::Method<&R::TVOnOff>("TVOnOff");
    Bindings::Method<&R::CloseTvControlsPanel>("CloseTvControlsPanel");
}
