/*
 * Builds the ad overlay and the alert as trees of widgets and carries each to its single end.
 * Buttons are tied to the components by method name, and the names come from
 * RegisterOverlayBindings. The ad ends through its countdown, by time or by Skip, and the alert
 * through Choose or Dismiss. Both then follow the same order: take the callback out of the
 * component, destroy the tree, call the callback last.
 */
#include "platform/services/overlays.h"

#include <algorithm>
#include <cmath>

#include "platform/core/bindings.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/camera.h"
#include "platform/input/input.h"
#include "platform/ui/button.h"

namespace engine {
namespace {

Object* Child(Object* parent, std::string name, Vec2 pos) {
    Object* o = World::CreateObject(std::move(name), parent);
    o->localPosition = {pos.x, pos.y, 0};
    return o;
}

OverlayFill* AddFill(Object* o, Vec2 size, Color color, int depth) {
    auto* f = o->AddComponent<OverlayFill>();
    f->width = size.x;
    f->height = size.y;
    f->color = color;
    f->depth = depth;
    return f;
}

UILabel* AddLabel(Object* parent, std::string name, std::string text, Vec2 pos, Vec2 size, int fontSize,
                  int depth, Color color = {1, 1, 1, 1}) {
    Object* o = Child(parent, std::move(name), pos);
    auto* l = o->AddComponent<UILabel>();
    l->text = std::move(text);
    l->supportEncoding = false;  // a service's text is shown as given
    l->width = size.x;
    l->height = size.y;
    l->fontSize = fontSize;
    l->depth = depth;
    l->color = color;
    return l;
}

// A coloured box that takes taps and runs `method` of `target` ("Class.Method").
Object* AddButton(Object* parent, std::string name, std::string caption, Vec2 pos, Vec2 size, Color color,
                  int depth, Behaviour* target, std::string_view method, BindArgs args = {}) {
    Object* o = Child(parent, std::move(name), pos);
    AddFill(o, size, color, depth);
    o->AddComponent<BoxCollider>();
    o->AddComponent<UIButton>()->onClick.Bind(target, method, std::move(args));
    // The caption lies one depth above its box. The full-screen backgrounds pass an empty caption
    // and get no label.
    if (!caption.empty()) AddLabel(o, "Label", std::move(caption), {0, 0}, size, 34, depth + 1);
    return o;
}

// A root in the UI layer on a panel of its own, kept across scene loads.
Object* OverlayRoot(std::string name, int panelDepth) {
    Object* root = World::CreateObject(std::move(name), nullptr, Layer::UI);
    root->AddComponent<UIRoot>();
    root->AddComponent<UIPanel>()->depth = panelDepth;
    World::Keep(root);
    return root;
}

// Breaks text into lines of at most `width` characters at spaces (labels do not wrap on
// their own); a longer word keeps a line to itself.
std::string WrapWords(const std::string& text, std::size_t width) {
    // With width 10, "one two three" gives "one two" and "three": adding "three" would make 7 + 1
    // + 5 = 13. `line` holds the line being built and `word` the word being read.
    std::string out, line, word;
    auto flushWord = [&] {
        // A run of spaces flushes an empty word after the first, so it shrinks to one space.
        if (word.empty()) return;
        // The test for an empty line keeps an overlong word from putting a blank line before
        // itself.
        if (!line.empty() && line.size() + 1 + word.size() > width) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
        word.clear();
    };
    for (char c : text) {
        if (c == ' ') {
            flushWord();
        } else if (c == '\n') {
            // The line is written even when empty, so blank lines in the text survive.
            flushWord();
            out += line + "\n";
            line.clear();
        } else {
            word += c;
        }
    }
    // The last word has no space after it to flush it.
    flushWord();
    return out + line;
}

// Characters of the alert's message that fit one line of its panel.
constexpr std::size_t kMessageLineChars = 52;

}  // namespace

void OverlayFill::Draw(DrawList& out, const Rect& canvasRect, Color drawColor) const {
    DrawCommand cmd;
    cmd.kind = DrawCommand::Kind::Fill;
    cmd.rect = canvasRect;
    cmd.color = drawColor;
    out.commands.push_back(std::move(cmd));
}

// ---- ad countdown ----------------------------------------------------------------

std::optional<AdShowState> AdCountdown::Advance(double seconds) {
    if (ended_) return std::nullopt;
    // A negative step counts as zero, so the time left cannot grow.
    left_ -= std::max(0.0, seconds);
    // The small tolerance absorbs rounding from many added steps; a leftover of 1e-12 would
    // otherwise cost one more frame.
    if (left_ > 1e-9) return std::nullopt;
    left_ = 0;
    ended_ = true;
    return AdShowState::Finished;
}

std::optional<AdShowState> AdCountdown::Skip() {
    if (ended_) return std::nullopt;
    // left_ stays as it was, so after a skip SecondsLeft still tells how much was remaining.
    ended_ = true;
    return AdShowState::Skipped;
}

int AdCountdown::SecondsLeft() const {
    // Rounds up, so 4.2 shows as 5 and 0 appears only when the time is over. Taking off 1e-9 first
    // keeps 5.0000000001 from showing as 6.
    return static_cast<int>(std::ceil(std::max(0.0, left_ - 1e-9)));
}

// ---- ad overlay ------------------------------------------------------------------

void AdOverlay::OnFrame() {
    // A value comes back only in the frame that ends the ad. End destroys the overlay, so the
    // label is not touched after it.
    if (auto state = countdown.Advance(Time::unscaledDeltaTime())) {
        End(*state);
        return;
    }
    if (UILabel* l = countdownLabel.Get()) l->text = std::to_string(countdown.SecondsLeft());
}

void AdOverlay::Skip() {
    // An ad that has already ended gives nullopt here, so a late tap cannot run End a second time.
    if (auto state = countdown.Skip()) End(*state);
}

void AdOverlay::Click() {
    // Clicking neither ends the ad nor uses up the callback: each tap before the end calls onClick
    // again.
    if (!countdown.Ended() && onClick) onClick();
}

void AdOverlay::End(AdShowState state) {
    // The callback is moved to a local because the member belongs to the object being destroyed.
    // It runs last, so it may open another overlay, and nothing of this component is used after
    // it.
    auto fn = std::move(onEnd);
    onEnd = nullptr;
    World::Destroy(gameObject());
    if (fn) fn(state);
}

AdOverlay* CreateAdOverlay(std::string placementId, double seconds) {
    const float kW = static_cast<float>(CanvasWidth()), kH = static_cast<float>(CanvasHeight());
    Object* root = OverlayRoot("AdOverlay", kAdOverlayDepth);
    auto* overlay = root->AddComponent<AdOverlay>();
    // Copied here because the parameter itself is moved into the label further down.
    overlay->placementId = placementId;
    // Must be set before the countdown label is built, since its first text comes from
    // SecondsLeft. With zero seconds the ad finishes on its first frame.
    overlay->countdown = AdCountdown(seconds);
    // The whole screen is the ad: a tap on it is a click.
    AddButton(root, "Background", "", {0, 0}, {kW, kH}, Color{0.02f, 0.02f, 0.05f, 1}, 0, overlay, "Click");
    AddLabel(root, "Title", "Advertisement", {0, 110}, {1200, 120}, 72, 1);
    AddLabel(root, "Placement", std::move(placementId), {0, 10}, {1200, 60}, 32, 1,
             Color{0.7f, 0.7f, 0.8f, 1});
    overlay->countdownLabel = AddLabel(root, "Countdown", std::to_string(overlay->countdown.SecondsLeft()),
                                       {0, -150}, {300, 100}, 64, 1, Color{1, 0.85f, 0.3f, 1});
    // Positions are measured from the centre of the canvas. Half the button is 140 by 45, so these
    // offsets leave 40 units to the right and bottom edges. Depth 2 puts it above the background,
    // whose tap counts as a click on the ad.
    AddButton(root, "Skip", "Skip", {kW / 2 - 180, -kH / 2 + 85}, {280, 90}, Color{0.3f, 0.3f, 0.35f, 1}, 2,
              overlay, "Skip");
    return overlay;
}

// ---- alert modal -----------------------------------------------------------------

void AlertModal::Choose(int index) {
    // An index outside the list is ignored and the alert stays open, so -1 reaches onAnswer only
    // through Dismiss.
    if (index < 0 || index >= static_cast<int>(actions.size())) return;
    Answer(index);
}

void AlertModal::Dismiss() {
    Answer(-1);
}

void AlertModal::Answer(int index) {
    // The first answer wins; a second tap on an action or beside the panel does nothing.
    if (answered_) return;
    answered_ = true;
    auto fn = std::move(onAnswer);
    onAnswer = nullptr;
    World::Destroy(gameObject());
    if (fn) fn(index);
}

AlertModal* CreateAlertModal(std::string title, std::string message, std::vector<std::string> actions) {
    const float kW = static_cast<float>(CanvasWidth()), kH = static_cast<float>(CanvasHeight());
    Object* root = OverlayRoot("AlertModal", kAlertModalDepth);
    auto* modal = root->AddComponent<AlertModal>();
    // The component gets copies, since the parameters are still needed for the widgets below.
    modal->title = title;
    modal->message = message;
    modal->actions = actions;

    // A tap beside the panel closes the alert without an action.
    AddButton(root, "Dim", "", {0, 0}, {kW, kH}, Color{0, 0, 0, 0.6f}, 0, modal, "Dismiss");
    const Vec2 panelSize{1000, 460};
    Object* panel = Child(root, "Panel", {0, 0});
    AddFill(panel, panelSize, Color{0.16f, 0.17f, 0.2f, 1}, 1);
    panel->AddComponent<BoxCollider>();  // taps on the panel stay on it
    AddLabel(panel, "Title", std::move(title), {0, 160}, {920, 70}, 42, 2);
    // Only the label gets the wrapped text; modal->message keeps the message as passed in.
    AddLabel(panel, "Message", WrapWords(message, kMessageLineChars), {0, 40}, {920, 170}, 30, 2);

    const int n = static_cast<int>(actions.size());
    const float gap = 30;
    // The buttons share the panel's width less 80 for margins and 30 for each gap, up to 380 each.
    // Two would get (920 - 30) / 2 = 445 and are held to 380; three get (920 - 60) / 3, about
    // 286.7. No actions gives 0 and avoids dividing by zero.
    const float w =
        n > 0 ? std::min(380.0f, (panelSize.x - 80 - gap * static_cast<float>(n - 1)) / static_cast<float>(n))
              : 0;
    const float total = w * static_cast<float>(n) + gap * static_cast<float>(std::max(0, n - 1));
    for (int i = 0; i < n; ++i) {
        // Centres the row on the panel. For two buttons the total is 790, so the centres lie at
        // -395 + 190 = -205 and at 205.
        float x = -total / 2 + w / 2 + static_cast<float>(i) * (w + gap);
        // The index is bound as the argument of Choose, so it must match the position in
        // modal->actions.
        AddButton(panel, "Action" + std::to_string(i), actions[static_cast<std::size_t>(i)], {x, -150},
                  {w, 90}, Color{0.25f, 0.45f, 0.8f, 1}, 3, modal, "Choose", {i});
    }
    return modal;
}

// These names must equal the strings passed to AddButton above; change both together.
void RegisterOverlayBindings() {
    Bindings::Method<&AdOverlay::Skip>("Skip");
    Bindings::Method<&AdOverlay::Click>("Click");
    Bindings::Method<&AlertModal::Choose>("Choose");
    Bindings::Method<&AlertModal::Dismiss>("Dismiss");
}

}  // namespace engine
