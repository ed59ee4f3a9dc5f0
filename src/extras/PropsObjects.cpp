/*
 * Builds the decorations of a room and wires them to their behaviours. AddWallProps makes hidden
 * poster slots and a chain with a stopped swing; AddRecordRoom makes the record deck, the TV and
 * their two panels, all served by one RecordManager that sits on the deck. Panel buttons call that
 * manager by method name, and the manager gets references back to whatever it must later show,
 * relabel or enable. Both builders do nothing when the room context lacks what they need.
 */
#include "extras/PropsObjects.h"

#include <string>

#include "extras/ChainScript.h"
#include "extras/PosterManager.h"
#include "extras/RecordManager.h"
#include "extras/Rotate.h"
#include "extras/TableManager.h"
#include "extras/TvClick.h"
#include "growroom/ItemsSoundsCtrl.h"
#include "platform/core/world.h"
#include "platform/media/audio.h"
#include "platform/ui/ui.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"

using engine::Object;
using engine::World;

namespace extras {

namespace {

constexpr int kPanelDepth = 40;
// The grow room's wall between the door and the table.
constexpr float kPosterLeftX = -31.0f;
constexpr float kPosterStep = 1.05f;
constexpr float kPosterY = 1.0f;

Object* Hidden(Object* o) {
    o->SetActive(false);
    return o;
}

// A panel over the room: a frame with a title, hidden until opened.
Object* MakePanel(RoomContext& ctx, const std::string& name, const std::string& title, engine::Vec2 size) {
    // The panel is built in full and only then switched off at its root, so showing the root again
    // brings up the frame, the title and whatever the caller has added.
    Object* root = World::CreateObject(name, ctx.uiRoot);
    root->AddComponent<engine::UIPanel>()->depth = kPanelDepth;
    auto* frame = engine::MakeSprite(root, "Frame", "ShopPanelBg", {0, 0}, size, 0);
    frame->color = shell::DistrictTint(ctx.district);
    engine::AddCollider(frame->gameObject());
    // The title sits 60 below the top edge: a panel 700 high puts it at 700 / 2 - 60 = 290, one
    // 560 high at 220.
    engine::MakeLabel(root, "Title", title, {0, size.y / 2 - 60}, {size.x - 80, 70}, 44, 2)->color = {1, 1, 1,
                                                                                                      1};
    root->SetActive(false);
    return root;
}

engine::Button* RecordButton(Object* panel, const std::string& name, const std::string& caption, float y,
                             RecordManager* rm, const std::string& method) {
    // The method name is joined to the class name, so it must be one that RecordManager::Register
    // binds; "TurnOff" becomes "RecordManager.TurnOff". The button itself is returned because the
    // manager switches its interactable flag.
    auto* b = engine::MakeEngineButton(panel, name, "ButtonYellow", {0, y}, {480, 96}, rm,
                                       "RecordManager." + method, {}, 2);
    auto* t = engine::MakeText(b->gameObject(), "Text", caption, {0, 0}, {440, 80}, 36, 3);
    t->color = shell::kInk;
    return b;
}

// Makes a button that calls the manager, and returns its label rather than the button, since
// RecordManager rewrites the caption as the TV's state changes.
engine::UILabel* PanelButton(Object* panel, const std::string& name, float y, RecordManager* rm,
                             const std::string& method, const std::string& caption) {
    auto* b = engine::MakeButton(panel, name, "ButtonYellow", {0, y}, {440, 96}, rm,
                                 "RecordManager." + method, {}, 2);
    auto* l = engine::MakeLabel(b->gameObject(), "Label", caption, {0, 0}, {400, 80}, 36, 3);
    l->color = shell::kInk;
    return l;
}

}  // namespace

void AddWallProps(RoomContext& ctx) {
    if (!ctx.room) return;
    Object* wall = World::CreateObject("PosterManager", ctx.room);
    auto* posters = wall->AddComponent<PosterManager>();
    // Both lists grow in the same pass, so index i names the same poster in each. Slots run from x
    // -31 to -31 + 10 * 1.05 = -20.5, and a width of 0.95 leaves 0.1 between neighbours.
    for (int i = 0; i < PosterManager::kMaxPosters; ++i) {
        const std::string sprite = "WallPoster" + std::to_string(i);
        posters->postersSprites2DList.push_back(sprite);
        auto* slot = engine::MakeWorldSprite(
            wall, "Poster" + std::to_string(i), sprite,
            {kPosterLeftX + kPosterStep * static_cast<float>(i), kPosterY, 2}, {0.95f, 1.3f}, -50);
        posters->postersContainersOnTheWallList.emplace_back(Hidden(slot->gameObject()));
    }

    // The chain hangs from the ceiling and swings back to rest when pulled.
    auto* chain =
        engine::MakeWorldSprite(ctx.room, "PullChain", "PullChain", {-9.5f, 3.2f, 1}, {0.35f, 1.8f}, 4, true);
    Object* chainObj = chain->gameObject();
    auto* swing = chainObj->AddComponent<engine::TweenRotation>();
    // The swing goes from 28 to rest at 0, slowing towards the end. It is left disabled, so the
    // chain hangs still until something starts it.
    swing->from = {0, 0, 28};
    swing->to = {0, 0, 0};
    swing->duration = 1.2f;
    swing->method = engine::UITweener::Method::EaseOut;
    swing->ignoreTimeScale = false;
    swing->enabled = false;
    auto* script = chainObj->AddComponent<ChainScript>();
    script->targetTR = swing;
    script->targetT = chainObj;
    script->itemsSoundsCtrl = ctx.itemsSoundsCtrl;
    // The end of the swing is reported back to the script by its bound name, so the script has to
    // be added before this line.
    swing->onFinished.Bind(script, "ChainScript.OnTweenFinished");
}

RecordRoom AddRecordRoom(RoomContext& ctx) {
    RecordRoom out;
    // The members of RecordRoom default to null, so a caller can tell from them that nothing was
    // built.
    if (!ctx.room || !ctx.uiRoot) return out;

    auto* table =
        engine::MakeWorldSprite(ctx.room, "DecorTable", "DecorTable", {-4, -3.1f, 1}, {4.2f, 1.6f}, 2);
    auto* tableManager = table->gameObject()->AddComponent<TableManager>();

    auto* deck = engine::MakeWorldSprite(ctx.room, "recordDeck_GO", "RecordPlayer", {-4, -1.75f, 1},
                                         {2.6f, 1.3f}, 3, true);
    Object* deckObj = deck->gameObject();
    auto* deckSound = deckObj->AddComponent<engine::AudioSource>();
    deckSound->loop = true;
    auto* rm = deckObj->AddComponent<RecordManager>();
    rm->myAudioSource = deckSound;
    // The index is the stored record choice. Choice 0 means off, so the playable entries are 1 to
    // 4: the free record first, then records 1 to 3 at indexes 2 to 4.
    rm->RecordMusic = {"", "record_free_music", "record_1_music", "record_2_music", "record_3_music"};
    rm->MainCamera = ctx.camera;
    rm->newsPaperPanel = ctx.newsPaper;

    auto* tv = engine::MakeWorldSprite(ctx.room, "tvSet_GO", "TvSet", {5, -1.2f, 1}, {3.6f, 2.8f}, 3, true);
    Object* tvObj = tv->gameObject();
    // The click handler needs the manager, which is why the deck is built before the TV.
    tvObj->AddComponent<TvClick>()->recordManager = rm;
    auto* picture = engine::MakeWorldSprite(tvObj, "TV", "TvPicture", {0, 0.18f, 0}, {3.0f, 2.0f}, 4);
    // The sound source goes on the picture, not on the set. The picture is what RecordManager
    // switches on and off, while the set around it stays in view.
    auto* tvSound = picture->gameObject()->AddComponent<engine::AudioSource>();
    tvSound->clip = "tv_show";
    tvSound->loop = true;
    rm->TV = picture->gameObject();
    rm->tvAudioSource = tvSound;

    auto* ball = engine::MakeWorldSprite(ctx.room, "MirrorBall", "MirrorBall", {0, 4.0f, 1}, {1.2f, 1.7f}, 2);
    ball->gameObject()->AddComponent<Rotate>();

    // The record options: the free record, the three bought ones, or off.
    // It stands above the room's bottom row of buttons and tips.
    Object* options = MakePanel(ctx, "RecordOptions", "Records", {640, 700});
    // Raised by 60, the panel of height 700 spans y from -290 to 410.
    options->localPosition = {0, 60, 0};
    // Buttons step down by 105, from 180 to -240; at 96 high they leave 9 between them.
    rm->FreeRecord = RecordButton(options, "FreeRecordButton", "Free Record", 180, rm, "FreeRecordButton");
    rm->Record1 = RecordButton(options, "Record1Button", "Record 1", 75, rm, "Record1Button");
    rm->Record2 = RecordButton(options, "Record2Button", "Record 2", -30, rm, "Record2Button");
    rm->Record3 = RecordButton(options, "Record3Button", "Record 3", -135, rm, "Record3Button");
    // The result is dropped because turning off is open to the player at all times, so the manager
    // has no need to enable or disable this button.
    RecordButton(options, "TurnOffButton", "Turn Off", -240, rm, "TurnOff");
    rm->RecordOptions = options;

    Object* controls = MakePanel(ctx, "tvControlsPanel", "TV", {600, 560});
    rm->muteOnOffBtnText = PanelButton(controls, "TVMuteBtn", 110, rm, "TVMute", "Sound On");
    rm->setOnOffBtnText = PanelButton(controls, "TVOnOffBtn", -10, rm, "TVOnOff", "Turn Off");
    PanelButton(controls, "CloseTvControlsBtn", -160, rm, "CloseTvControlsPanel", "Close");
    rm->tvControlsPanel = controls;

    tableManager->RecordDecks = deckObj;
    tableManager->tvSet_GO = tvObj;
    // Deck and TV are switched off only after all parts are attached and linked. The table manager
    // holds references to both, so they can be reached while hidden.
    deckObj->SetActive(false);
    tvObj->SetActive(false);
    out.recordDeck = deckObj;
    out.tvSet = tvObj;
    out.recordManager = rm;
    return out;
}

}  // namespace extras
