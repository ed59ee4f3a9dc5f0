#pragma once
// Names in scripts: what a word naming an object, a component's field or a static leads
// to, and how a script reads and sets what it found.
//
//   Pots3, Shop/WaterTab/Buy10      an object by name or path of names (active first)
//   tag:TAG                         the first active object with that tag
//   OBJECT/#2                       child 2 of an object (active or not)
//   @Class.field                    the field on the first active component of the class
//                                   (a subclass answering to the class counts)
//   OBJECT@Class.field              the field on that object's component
//   ...[i]  ...member  ...#         entry i of a list, a member of a record or plain
//                                   class (.x .y .z of a vector), a list's length
//   ...@Class.field  .../Child      chains go on from the object a handle names
//   Class.field...                  a static (the same member paths follow it)
// A field is a value field, a computed field or an object field (Bindings); a name that
// is no component's field but a static's ("@Globals.CurrentPot") reads the static.
#include <string>
#include <string_view>

#include "platform/core/bindings.h"

namespace engine::script {

struct Target {
    Object* object = nullptr;  // the name led to an object
    reflect::Place place;      // ... or to a typed value
    Behaviour* holder = nullptr;
    const Bindings::ComputedFieldEntry* computed = nullptr;  // ... or a computed field of holder
    const Bindings::StaticField* staticField = nullptr;      // ... or a static read by text only
    bool length = false;                                     // "#": the length of what it led to
    bool noObject = false;  // an object field that holds nothing now (reads as "null")
};

// Each is false, with the reason in `error`, when the name leads nowhere.
bool Lookup(std::string_view text, Target& out, std::string& error);
// "Class.field..." on `on`'s component of the class, or on the first active component of
// the class when `on` is null.
bool LookupField(Object* on, std::string_view path, Target& out, std::string& error);
// "Class.field..." of a static.
bool LookupStatic(std::string_view path, Target& out, std::string& error);

// The object a target names (an object, or a handle's object), or null.
Object* ObjectOf(const Target& t);
// The text a check compares: numbers, bools, strings, enums by name, a handle by its
// object's name ("null" when empty), a length.
bool ReadTarget(const Target& t, std::string& text, std::string& error);
// Sets a value from a script's word: a handle by naming its object ("null" empties it).
bool WriteTarget(const Target& t, std::string_view value, std::string& error);

}  // namespace engine::script
