#include "tutorial/OverlayObjects.h"

#include <string>
#include <string_view>
#include <tuple>

#include "growroom/InGameButtons.h"
#include "growroom/InfoClickManager.h"
#include "growroom/LampsManager.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"
#include "trade/DoorManager.h"
#include "trade/NewspaperController.h"
#include "trade/QuestGenerator.h"
#include "trade/WhoIsInManager.h"
#include "tutorial/TutorialManager.h"

using engine::Object;
using engine::World;

namespace {

// Over the HUD and the shop window, as the guided tutorial's panel.
constexpr int kOverlayDepth = 70;
const engine::Color kBubbleColor{0.12f, 0.11f, 0.16f, 0.96f};

// Any live object of that name, shown or not.
bool Exists(std::string_view name) {
    // This goes through the whole world, not one branch, so a match anywhere counts. An object
    // being destroyed does not count, since the name would soon have no holder.
    for (Object* o : World::Objects())
        if (o->name == name && !o->IsDestroying()) return true;
    return false;
}

engine::UIButton* LabelledButton(Object* parent, const std::string& name, const std::string& text,
                                 engine::Vec2 pos, engine::Vec2 size, engine::Behaviour* target,
                                 const char* method, int depth) {
    auto* b = engine::MakeButton(parent, name, "ButtonYellow", pos, size, nullptr, "", {}, depth);
    b->onClick.Bind(target, method);
    // The label is 16 narrower and 12 lower than the button and lies one depth above it: a 240 by
    // 90 button at depth 4 gets a 224 by 78 label at depth 5.
    auto* l =
        engine::MakeLabel(b->gameObject(), "Label", text, {0, 0}, {size.x - 16, size.y - 12}, 30, depth + 1);
    l->color = shell::kInk;
    return b;
}

// A speech bubble with its engine-style text.
Object* Bubble(Object* root, const char* name, const char* labelName, engine::Vec2 pos,
               engine::Ref<engine::Text>& label) {
    auto* img = engine::MakeImage(root, name, "", pos, {820, 300}, 1);
    img->color = kBubbleColor;
    // The text keeps the words as given and is not drawn; its child shows them in lines.
    auto* text = engine::MakeText(img->gameObject(), labelName, "", {0, 0}, {780, 270}, 27, 2);
    text->enabled = false;
    // The caller's field gets the hidden text, not the drawn "Lines" child below it.
    label = text;
    engine::MakeText(text->gameObject(), "Lines", "", {0, 0}, {780, 270}, 27, 2)->color = shell::kPaper;
    Object* o = img->gameObject();
    o->tag = "Tutorial";
    o->SetActive(false);
    return o;
}

// An invisible stand-in for a name the overlay looks up that this room does not hold.
Object* Marker(Object* parent, std::string_view name, engine::Vec2 pos = {0, 0}) {
    // It carries no component, so it draws nothing and takes no taps unless the caller adds one.
    // The position is local to the parent.
    Object* m = World::CreateObject(std::string(name), parent);
    m->localPosition = {pos.x, pos.y, 0};
    return m;
}

void BuildOverlay(RoomContext& ctx) {
    Object* root = World::CreateObject("TutorialManager", ctx.uiRoot);
    root->AddComponent<engine::UIPanel>()->depth = kOverlayDepth;
    auto* m = root->AddComponent<TutorialManager>();

    m->BubbleLeft = Bubble(root, "BubbleLeft", "label", {-420, 250}, m->label);
    m->BubbleRight = Bubble(root, "BubbleRight", "label1", {420, 250}, m->label1);
    // As built, "NextBtn" and "SkipBtn" are shown, while "NextBtn2", both bubbles and both hands
    // start hidden.
    auto button = [&](const char* name, const char* text, engine::Vec2 pos, const char* method, bool shown) {
        Object* o = LabelledButton(root, name, text, pos, {240, 90}, m, method, 4)->gameObject();
        o->tag = "Tutorial";
        o->SetActive(shown);
        return o;
    };
    m->NextBtn = button("NextBtn", "Next", {-130, 50}, "Next", true);
    m->NextBtn2 = button("NextBtn2", "Next", {710, 50}, "Next", false);
    m->SkipBtn = button("SkipBtn", "Skip", {-710, 50}, "SkipTutorial", true);
    m->CloseFirstMenu = Marker(root, "CloseFirstMenu");
    m->CloseFirstMenu2 = Marker(root, "CloseFirstMenu2");

    // The hand: "HandMove" carries the pointer, which plays the clips.
    Object* handMove = Marker(root, "HandMove");
    auto* hand = engine::MakeImage(handMove, "Hand", "hand", {0, 0}, {110, 140}, 8);
    auto* anim = hand->gameObject()->AddComponent<engine::Animation>();
    // The numbers are listed one by one because 5, 6, 11 and 12 have no clip here; a plain count
    // from 1 to 18 would add names that do not belong.
    for (int n : {1, 2, 3, 4, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18})
        anim->clips.push_back("Hand" + std::to_string(n));
    hand->gameObject()->tag = "Tutorial";
    hand->gameObject()->SetActive(false);
    m->Hand = hand->gameObject();

    // Here the outer object is tagged, hidden and handed to the manager. With the first hand it is
    // the inner picture, and "HandMove" stays active.
    Object* hand2 = Marker(root, "handForNewspapTutor");
    auto* hand2Img = engine::MakeImage(hand2, "Hand2ForNewspaperTutor", "hand", {0, 0}, {110, 140}, 8);
    hand2Img->gameObject()->AddComponent<engine::Animator>()->AddState("Hand2ForNewspaperTutor",
                                                                       "Hand2ForNewspaperTutor");
    hand2->tag = "Tutorial";
    hand2->SetActive(false);
    m->handForNewspapTutor = hand2;

    m->mainCamera = ctx.camera;
    m->phoneGO = ctx.phone;
    if (ctx.newsPaper) m->newspaperController = ctx.newsPaper->GetComponent<NewspaperController>();
    // A missing quest object becomes a null entry instead of being skipped, so entry i still
    // belongs to ctx.quests[i].
    for (const auto& q : ctx.quests)
        m->questGenerators.emplace_back(q.Get() ? q->GetComponent<QuestGenerator>() : nullptr);
    if (ctx.room) m->conditionerGO = ctx.room->FindChild("Conditioner");
    if (InfoClickManager* hub = ctx.infoClickManager) {
        m->infoClickManager = hub;
        if (DoorManager* door = hub->doorManager.Get())
            m->mainKnockingContainer = door->knockingDoorBubble_GO;
        // The target hangs on the first lamp, 0.4 below its origin, and moves with it. It is left
        // out when the name is already taken.
        if (LampsManager* lamps = hub->lampsManager.Get(); lamps && !Exists("LampTutorTarget"))
            if (Object* lamp = lamps->lampsGOArr[0].Get()) Marker(lamp, "LampTutorTarget", {0, -0.4f});
    }

    // The names the steps look up: the room's own object where it has one, else an
    // invisible stand-in beside the control it stands for (the shop window's buy buttons
    // come later in the build: theirs stand where its first rows do).
    InGameButtons* buttons = ctx.inGameButtons;
    Object* potPanel = buttons ? buttons->PotPanel.Get() : nullptr;
    Object* powerPanel = buttons ? buttons->WaterAndPowerUIPanel.Get() : nullptr;
    WhoIsInManager* visit = ctx.infoClickManager ? ctx.infoClickManager->whoIsInManager.Get() : nullptr;
    // Each row holds the name, the object to stand beside and the offset from that object.
    // "YesButton1" sits right on the yes button, while the rows without a neighbour lie at {400,
    // 150} from the overlay's root.
    const std::tuple<const char*, Object*, engine::Vec2> names[] = {
        {"YesButton1", visit ? visit->yesButtonGO.Get() : nullptr, {0, 0}},
        {"BuyWithCashSeed", nullptr, {400, 150}},
        {"BuyWithCashWater", nullptr, {400, 150}},
        {"BuyWithCashLicense", nullptr, {400, 150}},
        {"WaterPotPanel", potPanel, {-150, 0}},
        {"PowerBag3", powerPanel ? powerPanel->FindChild("InstantGrow") : nullptr, {0, 0}},
        {"SeedsPotPanel", potPanel, {-150, 0}},
        {"Power", potPanel, {20, 0}},
    };
    // The name is a bare const char*, hence the string_view in the test below: a plain == would
    // compare addresses, not text.
    for (const auto& [name, near, pos] : names) {
        // An existing object wins even when hidden; a second one of the same name would make the
        // lookup ambiguous.
        if (Exists(name)) continue;
        Object* marker = Marker(near ? near : root, name, pos);
        // The steps make these not interactable.
        if (std::string_view(name) == "WaterPotPanel" || std::string_view(name) == "Power")
            marker->AddComponent<engine::Button>();
    }
}

}  // namespace

bool AddOverlayObjects(RoomContext& ctx) {
    // The checks come before anything is created, so false means that the scene is unchanged and
    // the caller can go on with its own controller.
    if (ctx.scene != RoomContext::Scene::District || !ctx.legacyOverlay || !ctx.uiRoot) return false;
    BuildOverlay(ctx);
    return true;
}
