/*
 * Puts short floating messages on screen and fills in their text, colour and picture. A Create
 * call makes an instance of a template by its path, under the message panel or, for the shop
 * button, under the object it is given, then looks up the label and sets it. After that the
 * instance runs itself: tweens move and fade it, SnapToSceneGO holds some kinds over a room
 * object, and ScreenMessageLife destroys it. The templates are built in code in the lower half,
 * and ScreenMessageCtrl::Register has to run before the first message because it ties them to the
 * default paths.
 */
#include "shell/ScreenMessageCtrl.h"

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/ui/tools.h"
#include "platform/ui/tween.h"
#include "platform/ui/widget.h"

using engine::Object;

namespace {
// Takes null, so the result of AddUnderPanel can be passed straight in and a message that was not
// made ends in one null check.
engine::UILabel* LabelOn(Object* o) {
    return o ? o->GetComponent<engine::UILabel>() : nullptr;
}

// Line height of the floating messages on the panel.
constexpr float kStackStep = 70;

// A floating message made in the same frame as others goes below them, so that a sale's
// cash and its reputation read as two lines, not one blot. A message that has not begun to
// rise still stands where its path starts.
void StackUnderFreshOnes(Object* panel, Object* msg) {
    // Snapped messages carry their tween on the child label, not on the root, so they leave here
    // unstacked and are not counted for others either.
    auto* path = msg->GetComponent<engine::TweenPosition>();
    if (!path) return;
    int fresh = 0;
    for (int i = 0; i < panel->childCount(); ++i) {
        Object* other = panel->GetChild(i);
        if (!other || other == msg || other->IsDestroying()) continue;
        auto* otherPath = other->GetComponent<engine::TweenPosition>();
        // A tween that has not moved its object yet leaves it exactly at from, so plain equality
        // is enough. Once the message starts to rise it no longer takes up a line.
        if (otherPath && other->localPosition.x == otherPath->from.x &&
            other->localPosition.y == otherPath->from.y)
            ++fresh;
    }
    if (fresh == 0) return;
    // Both ends shift by the same amount, so the length of the rise stays as it was. With two
    // fresh messages a path from y 0 to 150 becomes one from -140 to 10.
    const engine::Vec3 down{0, -kStackStep * static_cast<float>(fresh), 0};
    path->from = path->from + down;
    path->to = path->to + down;
    // The object is moved at once, not left to the tween: the next message made in this frame
    // counts this one only if it stands at its from.
    msg->localPosition = path->from;
}
}  // namespace

// ---- ScreenMessageCtrl --------------------------------------------------------------

Object* ScreenMessageCtrl::AddUnderPanel(const std::string& templatePath) const {
    // Without a panel no message is made, and the callers take the null as "nothing to fill".
    Object* panel = messagePanel_GO.Get();
    if (!panel) return nullptr;
    Object* msg = engine::UITools::AddChildFromTemplate(panel, templatePath);
    if (msg) StackUnderFreshOnes(panel, msg);
    return msg;
}

// The target is set on the new instance straight away, so its first late frame can already place
// it. With a null target the message still appears and runs out its life, but follows nothing.
Object* ScreenMessageCtrl::AddSnapped(const std::string& templatePath, Object* snapTarget_T) const {
    Object* msg = AddUnderPanel(templatePath);
    if (!msg) return nullptr;
    if (auto* snap = msg->GetComponent<SnapToSceneGO>()) snap->targetObj_T = snapTarget_T;
    return msg;
}

// Leaves the label in the colour its template gave it; the overload below replaces that colour.
void ScreenMessageCtrl::CreateMessage(const std::string& msgText) {
    if (auto* lbl = LabelOn(AddUnderPanel(messageLblPrefab))) lbl->text = msgText;
}

void ScreenMessageCtrl::CreateMessage(const std::string& msgText, engine::Color textColor) {
    if (auto* lbl = LabelOn(AddUnderPanel(messageLblPrefab))) {
        lbl->text = msgText;
        lbl->color = textColor;
    }
}

void ScreenMessageCtrl::CreateMessageDollarIcon(const std::string& msgText, engine::Color textColor) {
    if (auto* lbl = LabelOn(AddUnderPanel(messageDollarLblPrefab))) {
        lbl->text = msgText;
        lbl->color = textColor;
    }
}

// The template holds both icons in one spot, so each call sets both: one on, the other off. A gain
// shows PositiveIcon, a loss NegativeIcon.
void ScreenMessageCtrl::CreateMessageReputIcon(const std::string& msgText, bool isPositiveReput) {
    Object* msg = AddUnderPanel(messageReputLblPrefab);
    if (!msg) return;
    if (auto* lbl = LabelOn(msg)) {
        lbl->text = msgText;
        lbl->color = isPositiveReput ? kPositiveReputColor : kNegativeReputColor;
    }
    if (Object* plus = msg->FindChild("PositiveIcon")) plus->SetActive(isPositiveReput);
    if (Object* minus = msg->FindChild("NegativeIcon")) minus->SetActive(!isPositiveReput);
}

void ScreenMessageCtrl::CreateShopBtnMessage(const std::string& msgText, Object* parentT,
                                             engine::Color textColor, int lblDepth) {
    // The parent is needed for the path as well as for the place in the tree. This message
    // bypasses the panel, so it is never stacked.
    if (!parentT) return;
    Object* msg = engine::UITools::AddChildFromTemplate(parentT, shopMessageLblPrefab);
    if (!msg) return;
    // The shop template's tween has only a duration; its two ends depend on the parent and are
    // filled in here.
    if (auto* path = msg->GetComponent<engine::TweenPosition>()) {
        path->from = parentT->localPosition;
        path->to = parentT->localPosition + engine::Vec3{0, 30, 0};
    }
    if (auto* lbl = LabelOn(msg)) {
        lbl->text = msgText;
        lbl->color = textColor;
        // Replaces the template's fixed depth, so the caller decides how the text sorts against
        // the button's own widgets.
        lbl->depth = lblDepth;
    }
}

void ScreenMessageCtrl::CreateHarvestWeedMessage(const std::string& msgText, Object* snapTarget_T) {
    Object* msg = AddSnapped(harvestWeedMsgPrefab, snapTarget_T);
    // The text sits on the first child because SnapToSceneGO moves the root while the child rises
    // inside it. Another child put before the label would break this look-up.
    if (msg && msg->childCount() > 0)
        if (auto* lbl = LabelOn(msg->GetChild(0))) lbl->text = msgText;
}

void ScreenMessageCtrl::CreateSmellAddedMessage(const std::string& msgText, Object* snapTarget_T) {
    Object* msg = AddSnapped(smellAddedMsgPrefab, snapTarget_T);
    if (msg && msg->childCount() > 0)
        if (auto* lbl = LabelOn(msg->GetChild(0))) lbl->text = msgText;
}

void ScreenMessageCtrl::CreateSettableSpr2DMsg(const std::string& msgText, Object* snapTarget_T,
                                               const std::string& imgSprite) {
    Object* msg = AddSnapped(createSettableSpr2DMsgPref, snapTarget_T);
    // Looked up by name, with the picture nested inside the label, so both names must match those
    // SnappedMessage gives. Without MsgLbl neither text nor picture is set.
    Object* lblObj = msg ? msg->FindChild("MsgLbl") : nullptr;
    if (!lblObj) return;
    if (auto* lbl = LabelOn(lblObj)) lbl->text = msgText;
    if (Object* img = lblObj->FindChild("Img"))
        if (auto* spr = img->GetComponent<engine::UI2DSprite>()) spr->spriteName = imgSprite;
}

// ---- SnapToSceneGO ------------------------------------------------------------------

void SnapToSceneGO::OnStart() {
    // The height is recorded once, before the first snap, for OnLateFrame to put back. It
    // overwrites a value set earlier in startLocalPos; with needYposCorrection the field is not
    // used.
    if (!needYposCorrection)
        if (Object* plax = plaxObj_T.Get()) startLocalPos = plax->localPosition;
}

void SnapToSceneGO::OnLateFrame() {
    Object* plax = plaxObj_T.Get();
    Object* target = targetObj_T.Get();
    if (!plax || !target) return;
    // Moves the object over the target in both axes; the next line then undoes the vertical part
    // if it is not wanted. With a start height of -200, an overlay at (120, 35) ends as (120,
    // -200, 0).
    engine::UITools::OverlayPosition(plax, target->position());
    if (!needYposCorrection) plax->localPosition = {plax->localPosition.x, startLocalPos.y, 0};
}

// ---- ScreenMessageLife --------------------------------------------------------------

void ScreenMessageLife::OnFrame() {
    // Adds up unscaled frame times, so the message ends on the first frame at or past its
    // lifetime.
    age_ += engine::Time::unscaledDeltaTime();
    if (age_ >= lifetime) DestroySelf();
}

// Also bound by name, so it can be called before the lifetime runs out. The flag makes any later
// call do nothing, and the object is destroyed once.
void ScreenMessageLife::DestroySelf() {
    if (ended_) return;
    ended_ = true;
    engine::World::Destroy(gameObject());
}

// ---- templates ----------------------------------------------------------------------

namespace {
using engine::Vec2;
using engine::Vec3;
using engine::World;

// Shared by the labels and pictures of the templates; only the shop label gets another depth when
// its message is created.
constexpr int kMessageDepth = 600;

// Made without a parent, since a template does not know which object its message will go under.
Object* Root(const char* name) {
    return World::CreateObject(name, nullptr, engine::Layer::UI);
}

engine::UILabel* AddLabel(Object* o, int fontSize, Vec2 size, engine::Color color = {}) {
    auto* lbl = o->AddComponent<engine::UILabel>();
    lbl->fontSize = fontSize;
    lbl->SetSize(size);
    lbl->color = color;
    lbl->depth = kMessageDepth;
    return lbl;
}

void Rise(Object* o, Vec3 from, Vec3 to, float seconds) {
    auto* move = o->AddComponent<engine::TweenPosition>();
    move->from = from;
    move->to = to;
    move->duration = seconds;
    move->method = engine::UITweener::Method::EaseOut;
    auto* fade = o->AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->delay = seconds * 0.6f;
    fade->duration = seconds * 0.4f;
}

// Templates pass a life 0.1 seconds longer than their tweens, such as 1.7 for a rise of 1.6, so
// the fade can finish before the object goes. Keep that margin when changing either number.
void Life(Object* o, float seconds) {
    o->AddComponent<ScreenMessageLife>()->lifetime = seconds;
}

// A label on the root that rises over the room and fades.
Object* FloatingLabel(const char* name) {
    Object* root = Root(name);
    AddLabel(root, 44, {900, 70});
    Rise(root, {0, 0, 0}, {0, 150, 0}, 1.6f);
    Life(root, 1.7f);
    return root;
}

// The icon is a child of the label's root, so it rises and is destroyed with the text.
Object* DollarLabel() {
    Object* root = FloatingLabel("messageDollarLblPrefab");
    engine::MakeSprite(root, "DollarIcon", "DollarIcon", {-250, 0}, {56, 56}, kMessageDepth);
    return root;
}

// The child names are the ones CreateMessageReputIcon searches for. Both icons share a position
// because only one is left active.
Object* ReputLabel() {
    Object* root = FloatingLabel("messageReputLblPrefab");
    engine::MakeSprite(root, "PositiveIcon", "ReputPositiveIcon", {-260, 0}, {60, 60}, kMessageDepth);
    engine::MakeSprite(root, "NegativeIcon", "ReputNegativeIcon", {-260, 0}, {60, 60}, kMessageDepth);
    return root;
}

// Does not use Rise, because the ends of the path are known only when the message is created. The
// fade covers the second half of the 0.8 second move.
Object* ShopLabel() {
    Object* root = Root("ShopMessageLabel");
    AddLabel(root, 32, {220, 50});
    auto* move = root->AddComponent<engine::TweenPosition>();
    move->duration = 0.8f;
    auto* fade = root->AddComponent<engine::TweenAlpha>();
    fade->from = 1;
    fade->to = 0;
    fade->delay = 0.4f;
    fade->duration = 0.4f;
    Life(root, 0.9f);
    return root;
}

// Stays over a room object; the label on its first child rises.
Object* SnappedMessage(const char* name, engine::Color color, bool withPicture) {
    Object* root = Root(name);
    auto* snap = root->AddComponent<SnapToSceneGO>();
    snap->needYposCorrection = true;
    // The object that gets moved is the message itself; targetObj_T stays unset until AddSnapped
    // fills it.
    snap->plaxObj_T = root;
    Object* lblObj = World::CreateObject(withPicture ? "MsgLbl" : "Label", root, engine::Layer::UI);
    AddLabel(lblObj, 40, {400, 60}, color);
    // These heights are relative to the root, so the label climbs from 80 to 220 above the
    // followed point even while that point moves.
    Rise(lblObj, {0, 80, 0}, {0, 220, 0}, 1.8f);
    if (withPicture) {
        Object* img = World::CreateObject("Img", lblObj, engine::Layer::UI);
        img->localPosition = {-150, 0, 0};
        // Has no sprite name yet; CreateSettableSpr2DMsg supplies it for each message.
        auto* spr = img->AddComponent<engine::UI2DSprite>();
        spr->SetSize({70, 70});
        spr->depth = kMessageDepth;
    }
    Life(root, 1.9f);
    return root;
}
}  // namespace

// Script forms: colours are white, objects are named.
namespace {
// The seven message templates, each named as the field that holds its path; the shop
// button's message keeps the name the decor tabs look for.
void RegisterMessageTemplates() {
    // The paths must equal the defaults of the path fields in the header, or the Create calls
    // would ask for a template that is not registered.
    World::RegisterTemplate("Messages/messageLblPrefab", [] { return FloatingLabel("messageLblPrefab"); });
    World::RegisterTemplate("Messages/messageDollarLblPrefab", [] { return DollarLabel(); });
    World::RegisterTemplate("Messages/messageReputLblPrefab", [] { return ReputLabel(); });
    World::RegisterTemplate("Messages/ShopMessageLabel", [] { return ShopLabel(); });
    World::RegisterTemplate("Messages/harvestWeedMsgPrefab", [] {
        return SnappedMessage("harvestWeedMsgPrefab", {0.55f, 1, 0.35f, 1}, false);
    });
    World::RegisterTemplate("Messages/smellAddedMsgPrefab", [] {
        return SnappedMessage("smellAddedMsgPrefab", {1, 0.75f, 0.3f, 1}, false);
    });
    World::RegisterTemplate("Messages/createSettableSpr2DMsgPref", [] {
        return SnappedMessage("createSettableSpr2DMsgPref", {1, 1, 1, 1}, true);
    });
}
}  // namespace

void ScreenMessageCtrl::Register() {
    using engine::BindArgs;
    using engine::Bindings;
    RegisterMessageTemplates();
    Bindings::Field<&ScreenMessageCtrl::messagePanel_GO>("messagePanel_GO");
    Bindings::Field<&ScreenMessageCtrl::messageLblPrefab>("messageLblPrefab");
    Bindings::Field<&ScreenMessageCtrl::messageDollarLblPrefab>("messageDollarLblPrefab");
    Bindings::Field<&ScreenMessageCtrl::messageReputLblPrefab>("messageReputLblPrefab");
    Bindings::Field<&ScreenMessageCtrl::shopMessageLblPrefab>("shopMessageLblPrefab");
    Bindings::Field<&ScreenMessageCtrl::harvestWeedMsgPrefab>("harvestWeedMsgPrefab");
    Bindings::Field<&ScreenMessageCtrl::smellAddedMsgPrefab>("smellAddedMsgPrefab");
    Bindings::Field<&ScreenMessageCtrl::createSettableSpr2DMsgPref>("createSettableSpr2DMsgPref");
    // A missing argument reads as empty text, or as 0 in the helper below, so a call with too few
    // arguments does not read past the end of the list.
    auto str = [](const BindArgs& a, std::size_t i) {
        return i < a.size() ? engine::detail::ArgToString(a[i]) : "";
    };
    auto num = [](const BindArgs& a, std::size_t i) {
        return i < a.size() ? engine::detail::ArgToInt(a[i]) : 0;
    };
    // The cast is unchecked; it holds because the forms are registered under this class's own
    // name.
    auto self = [](engine::Behaviour& b) -> ScreenMessageCtrl& { return static_cast<ScreenMessageCtrl&>(b); };
    const engine::Color white{1, 1, 1, 1};
    // The number is how many arguments the form reads. This one calls the overload without a
    // colour, so the template's colour stays.
    Bindings::Register("ScreenMessageCtrl", "CreateMessage", 1,
                       [=](engine::Behaviour& b, const BindArgs& a) { self(b).CreateMessage(str(a, 0)); });
    Bindings::Register(
        "ScreenMessageCtrl", "CreateMessageDollarIcon", 1,
        [=](engine::Behaviour& b, const BindArgs& a) { self(b).CreateMessageDollarIcon(str(a, 0), white); });
    // The second argument is a number used as a flag: 0 means a loss, anything else a gain.
    Bindings::Register("ScreenMessageCtrl", "CreateMessageReputIcon", 2,
                       [=](engine::Behaviour& b, const BindArgs& a) {
                           self(b).CreateMessageReputIcon(str(a, 0), num(a, 1) != 0);
                       });
    // Arguments are the text, the scene path of the parent and the label depth. A null parent
    // makes no message.
    Bindings::Register(
        "ScreenMessageCtrl", "CreateShopBtnMessage", 3, [=](engine::Behaviour& b, const BindArgs& a) {
            self(b).CreateShopBtnMessage(str(a, 0), World::FindPath(str(a, 1)), white, num(a, 2));
        });
    Bindings::Register("ScreenMessageCtrl", "CreateHarvestWeedMessage", 2,
                       [=](engine::Behaviour& b, const BindArgs& a) {
                           self(b).CreateHarvestWeedMessage(str(a, 0), World::FindPath(str(a, 1)));
                       });
    Bindings::Register("ScreenMessageCtrl", "CreateSmellAddedMessage", 2,
                       [=](engine::Behaviour& b, const BindArgs& a) {
                           self(b).CreateSmellAddedMessage(str(a, 0), World::FindPath(str(a, 1)));
                       });
    // The second argument is the scene path of the object to follow, the third the sprite name for
    // the picture.
    Bindings::Register("ScreenMessageCtrl", "CreateSettableSpr2DMsg", 3,
                       [=](engine::Behaviour& b, const BindArgs& a) {
                           self(b).CreateSettableSpr2DMsg(str(a, 0), World::FindPath(str(a, 1)), str(a, 2));
                       });
}

void SnapToSceneGO::Register() {
    using engine::Bindings;
    Bindings::Field<&SnapToSceneGO::needYposCorrection>("needYposCorrection");
    Bindings::Field<&SnapToSceneGO::startLocalPos>("startLocalPos");
    Bindings::Field<&SnapToSceneGO::plaxObj_T>("plaxObj_T");
    Bindings::Field<&SnapToSceneGO::targetObj_T>("targetObj_T");
}

void ScreenMessageLife::Register() {
    engine::Bindings::Field<&ScreenMessageLife::lifetime>("lifetime");
    engine::Bindings::Method<&ScreenMessageLife::DestroySelf>("DestroySelf");
}
