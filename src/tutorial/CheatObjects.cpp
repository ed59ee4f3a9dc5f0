/*
 * Puts a column of buttons under the room's UI root and ties each one, by name, to a method of a
 * GiveMeTheMoney component. AddCheatObjects checks the scene, the UI root and the developer
 * setting, then hands the root to BuildCheatButtons. The component sits on the buttons' own panel,
 * and the method names in the table must match those that GiveMeTheMoney::Register binds.
 */
#include "tutorial/CheatObjects.h"

#include <string>
#include <tuple>

#include "platform/core/world.h"
#include "platform/ui/button.h"
#include "platform/ui/tools.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/RoomContext.h"
#include "shell/ShellStyle.h"
#include "tutorial/GiveMeTheMoney.h"

using engine::Object;
using engine::World;

namespace {

// Over the HUD, under the popups.
constexpr int kCheatDepth = 45;

engine::UIButton* LabelledButton(Object* parent, const std::string& name, const std::string& text,
                                 engine::Vec2 pos, engine::Vec2 size, engine::Behaviour* target,
                                 const char* method, int depth) {
    auto* b = engine::MakeButton(parent, name, "ButtonYellow", pos, size, nullptr, "", {}, depth);
    b->onClick.Bind(target, method);
    auto* l =
        engine::MakeLabel(b->gameObject(), "Label", text, {0, 0}, {size.x - 16, size.y - 12}, 30, depth + 1);
    l->color = shell::kInk;
    return b;
}

// The four developer buttons in the room's lower-right corner, above the shop buttons.
void BuildCheatButtons(Object* ui) {
    Object* panel = World::CreateObject("CheatButtons", ui);
    panel->AddComponent<engine::UIPanel>()->depth = kCheatDepth;
    auto* cheats = panel->AddComponent<GiveMeTheMoney>();
    const std::tuple<const char*, const char*, const char*> buttons[] = {
        {"GiveMeMoneyBtn", "+$1000", "GiveMeMoney"},
        {"LevelIncrementBtn", "Level+", "LevelIncrement"},
        {"ReloadBtn", "Reload", "Reload"},
        {"ShowXMLBtn", "Log XML", "ShowXML"},
    };
    // The first button is the lowest: y runs -340, -270, -200, -130, which leaves a gap of 10
    // between buttons 60 high.
    float y = -340;
    for (const auto& [name, text, method] : buttons) {
        LabelledButton(panel, name, text, {870, y}, {160, 60}, cheats, method, 1);
        y += 70;
    }
}

}  // namespace

void AddCheatObjects(RoomContext& ctx) {
    // The setting is read here, while the room is built, so switching it on later adds no buttons
    // to a room that already stands.
    if (ctx.scene != RoomContext::Scene::District || !ctx.uiRoot || !GiveMeTheMoney::ButtonsOn()) return;
    BuildCheatButtons(ctx.uiRoot);
}
