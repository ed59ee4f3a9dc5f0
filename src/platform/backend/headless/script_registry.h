#pragma once
// The script driver's extension points. The driver itself knows the core commands
// (state, prefs, statics, scenes, calls); every other platform module registers the
// commands and checks of its own area here (services: "remote", "device"; UI: "tap",
// "expect text"), so the driver depends on no module's internals.
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Object;
}

namespace engine::script {

using Args = std::vector<std::string>;

// Runs a command. Returns false when it cannot run, with the reason in `error`
// (counted as a failure).
using CommandFn = std::function<bool(const Args& args, std::string& error)>;

// Checks an expectation. Returns true when it holds; `found` says what was found
// (printed on a failure); a non-empty `error` means it could not run at all.
using ExpectFn = std::function<bool(const Args& args, std::string& found, std::string& error)>;

// A command word ("remote", "tap", "drag", "screenshot").
void RegisterCommand(std::string name, CommandFn fn);
// The word after "expect" ("link", "clipboard", "quit", "volume", "text").
void RegisterExpect(std::string kind, ExpectFn fn);
// A property of "expect prop OBJECT PROPERTY OP VALUE" that a module answers
// ("text", "sprite", "fill", "alpha", ...); returns false when the object has no such
// property, with the reason in error.
using PropFn = std::function<bool(Object& obj, std::string& value, std::string& error)>;
void RegisterProp(std::string property, PropFn fn);

const CommandFn* FindCommand(std::string_view name);
const ExpectFn* FindExpect(std::string_view kind);
const PropFn* FindProp(std::string_view property);

// OP is one of == != < <= > >=; two numbers compare as numbers, anything else as text.
bool Compare(std::string_view found, std::string_view op, std::string_view want);

// Names an object: by name, by a path of names ("Shop/WaterTab/Buy10"), or
// "@Class.field" for an object held in a component's field. Null when none.
Object* ResolveObject(std::string_view spec);

}  // namespace engine::script
