/*
 * Assembles the music objects in code: a room's player with its menu, and the looping background
 * track. AddMusicPlayer puts the sound source and the controller on the player and fills in the
 * clip names, then BuildMenu creates the panels and hands their tweens and the track grid to the
 * controller. Buttons reach the controller by method name, so those strings must match what
 * RecordDeckMenuCtrl registers. The menu's tweens and panels start switched off and wait for the
 * controller to open them.
 */
#include "extras/MusicObjects.h"

#include "extras/EqualizerCtrl.h"
#include "extras/MusicLooper.h"
#include "extras/RecordDeckMenuCtrl.h"
#include "growroom/InfoClickManager.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::World;

namespace extras {

namespace {

constexpr int kTracks = 8;
constexpr int kMenuDepth = 40;

// A tween that waits, stopped at its start, for the menu to open.
template <class T>
T* StoppedTween(Object* o, float duration) {
    auto* t = o->AddComponent<T>();
    t->duration = duration;
    t->enabled = false;
    return t;
}

// Hides the tween's object once it has played back to its start.
void HideWhenClosed(engine::UITweener* tween, engine::Behaviour* owner) {
    engine::Ref<engine::UITweener> ref(tween);
    // The direction of the finished run decides: after PlayForward the object stays up, after
    // PlayBackward it goes inactive. CloseBoomBoxMenu relies on this, as it hides nothing itself.
    tween->onFinished.Add(owner, "HideWhenClosed", [ref] {
        if (ref && !ref->IsForward()) ref->gameObject()->SetActive(false);
    });
}

Object* BuildMenu(RoomContext& ctx, RecordDeckMenuCtrl* ctrl, const std::string& menuName) {
    Object* root = World::CreateObject(menuName, ctx.uiRoot);
    root->AddComponent<engine::UIPanel>()->depth = kMenuDepth;

    auto* dark = engine::MakeSprite(root, "boomBoxMenuDarkBg", "ShopDarkBg", {0, 0}, {1920, 1080}, 0);
    engine::AddCollider(dark->gameObject());
    auto* fade = StoppedTween<engine::TweenAlpha>(dark->gameObject(), 0.25f);
    fade->from = 0;
    fade->to = 1;
    // Matches the fade's from value, so the background starts out clear when it is first shown.
    dark->SetAlpha(0);
    HideWhenClosed(fade, ctrl);
    dark->gameObject()->SetActive(false);
    ctrl->boomBoxMenuDarkBgPT = fade;

    auto* frame = engine::MakeSprite(root, "boomBoxMenuPanel", "ShopPanelBg", {0, 0}, {1000, 700}, 1);
    frame->color = shell::DistrictTint(ctx.district);
    engine::AddCollider(frame->gameObject());
    Object* panel = frame->gameObject();
    auto* grow = StoppedTween<engine::TweenScale>(panel, 0.25f);
    grow->from = {0.01f, 0.01f, 1};
    grow->to = {1, 1, 1};
    panel->localScale = grow->from;
    HideWhenClosed(grow, ctrl);
    panel->SetActive(false);
    ctrl->boomBoxMenuPT = grow;

    engine::MakeLabel(panel, "MenuTitle", "Music", {-250, 280}, {400, 80}, 48, 3)->color = {1, 1, 1, 1};
    auto* close = engine::MakeButton(panel, "CloseBoomBoxMenuBtn", "ButtonYellow", {400, 280}, {110, 90},
                                     ctrl, "RecordDeckMenuCtrl.CloseBoomBoxMenu", {}, 3);
    engine::MakeLabel(close->gameObject(), "Label", "X", {0, 0}, {100, 80}, 44, 4)->color = shell::kInk;

    // The tracks in two columns of four, numbered from 1 as the player reads them.
    Object* grid = World::CreateObject("musicTracksUIGrid", panel);
    grid->localPosition = {-235, 150, 0};
    auto* layout = grid->AddComponent<engine::UIGrid>();
    layout->arrangement = engine::UIGrid::Arrangement::Vertical;
    // The second column lies at -235 + 470 = 235, mirroring the first about the panel's middle.
    // Tiles of 450 by 116 leave gaps of 20 across and 14 down.
    layout->cellWidth = 470;
    layout->cellHeight = 130;
    layout->maxPerLine = 4;
    for (int i = 1; i <= kTracks; ++i) {
        Object* track = World::CreateObject("MusicTrack" + std::to_string(i), grid);
        engine::MakeImage(track, "TrackBg", "", {0, 0}, {450, 116}, 2)->color = {0.93f, 0.88f, 0.72f, 1};
        // The remainder cycles through four icons: tracks 1 to 8 get 1, 2, 3, 0, 1, 2, 3, 0.
        engine::MakeSprite(track, "TrackIcon", "VinylRecord" + std::to_string(i % 4), {-180, 0}, {80, 80}, 3);
        auto* name = engine::MakeLabel(track, "ItemName", "", {-50, 0}, {170, 60}, 30, 3);
        name->color = shell::kInk;
        // Tiles count from 1 but methods and clips from 0: the button in MusicTrack1 calls
        // MusicClipBtn0, which plays music_track_1. Its label stays empty until UpdateBtnsState
        // writes a price or an action.
        auto* button = engine::MakeButton(track, "SetTrackButton", "ButtonYellow", {120, 0}, {180, 84}, ctrl,
                                          "RecordDeckMenuCtrl.MusicClipBtn" + std::to_string(i - 1), {}, 3);
        engine::MakeLabel(button->gameObject(), "Label", "", {0, 0}, {170, 70}, 26, 4)->color = shell::kInk;
    }
    ctrl->musicTracksUIGrid = grid;
    return root;
}

void AddEqualizer(Object* player) {
    Object* bars = World::CreateObject("Equalizer", player);
    bars->localPosition = {0, 0.95f, 0};
    auto* eq = bars->AddComponent<EqualizerCtrl>();
    eq->eqSprites = {"EqBar0", "EqBar1", "EqBar2"};
    for (int i = 0; i < 5; ++i) {
        // Bars stand 0.25 apart from -0.5 to 0.5, centred over the player; at 0.22 wide they leave
        // 0.03 between them.
        auto* bar = engine::MakeWorldSprite(bars, "EqBar" + std::to_string(i), "EqBar0",
                                            {-0.5f + 0.25f * static_cast<float>(i), 0, 0}, {0.22f, 0.5f}, 6);
        eq->eqSpriteRenderers.emplace_back(bar);
    }
}

}  // namespace

RecordDeckMenuCtrl* AddMusicPlayer(RoomContext& ctx, Object* player, const std::string& menuName) {
    // Tested before anything is added, so a refused call leaves the player as it was.
    if (!player || !ctx.uiRoot) return nullptr;
    auto* source = player->AddComponent<engine::AudioSource>();
    source->loop = true;
    auto* ctrl = player->AddComponent<RecordDeckMenuCtrl>();
    ctrl->recordDeckAudioSource = source;
    for (int i = 1; i <= kTracks; ++i) ctrl->musicClipsArr.push_back("music_track_" + std::to_string(i));
    // Without an info click manager the reference stays unset, and OpenMenu then counts the pot
    // panels as not shown.
    if (ctx.infoClickManager) ctrl->potPanelsUI_GO = ctx.infoClickManager->potPanels;
    BuildMenu(ctx, ctrl, menuName);
    AddEqualizer(player);
    return ctrl;
}

void AddMusicKeeper(RoomContext& /*ctx*/) {
    Object* music = World::CreateObject("MusicLooper");
    // MusicLooper::OnCreate counts the objects with this tag, its own included, so the tag has to
    // be in place before that component is added.
    music->tag = MusicLooper::kTag;
    auto* source = music->AddComponent<engine::AudioSource>();
    source->clip = "music_background_loop";
    source->loop = true;
    source->playOnAwake = true;
    music->AddComponent<MusicLooper>();
}

}  // namespace extras
