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
class Behaviour;
}  // namespace engine

namespace engine::script {

// The words of a line after the command word ("tap Shop/Buy" gives {"Shop/Buy"}), or
// after "expect KIND" for a check ("expect text Label == Hi" gives {"Label", "==", "Hi"}).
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

// Tests that register a stand-in take it away again.
void UnregisterCommand(std::string_view name);
void UnregisterExpect(std::string_view kind);
void UnregisterProp(std::string_view property);

// OP is one of == != < <= > >=; two numbers compare as numbers, anything else as text.
// Integers compare exactly; when either side has a fraction the two are equal within a
// float's precision, so a computed 0.33333334 equals a written 0.3333333. "true" and
// "false" count as 1 and 0 against a number. An unknown OP compares false.
bool Compare(std::string_view found, std::string_view op, std::string_view want);
bool IsCompareOp(std::string_view op);

// A number as a script writes it: optional sign, digits, optional fraction and exponent.
bool ParseNumber(std::string_view text, double& out);
// A float in its shortest exact form ("0.1", "3").
std::string FormatFloat(float value);

// Names an object: by name, by a path of names ("Shop/WaterTab/Buy10"), "tag:TAG",
// "OBJECT/#2", or an @-name ("@Class.field", "OBJECT@Class.field[2]/Child"; see
// script_names.h). Null when none. A name is looked up among active objects first, then
// among all live ones; a path's first name likewise.
Object* ResolveObject(std::string_view objName);
// The same, with the reason when it names none.
Object* ResolveObject(std::string_view objName, std::string& error);

// The first live component of that class name (or a subclass) on an active object, or null.
Behaviour* FindComponentByClass(std::string_view className);

}  // namespace engine::script
