/*
 * Turns the text by which a script names an object, a field or a static into a Target, then reads
 * or writes that Target as text. Lookup starts from an object, or from a component field when the
 * text opens with '@'; LookupField starts from Class.field, and LookupStatic from a registered
 * name. Whatever text is left goes to Continue, which walks it step by step and replaces the
 * current Target at each one. ReadTarget and WriteTarget then choose how to reach the value by
 * which part of the Target is set. A failure comes back as false or null with the reason in
 * `error`, and objects being destroyed count as absent.
 */
#include "platform/script/script_names.h"

#include <charconv>

#include "platform/core/world.h"
#include "platform/script/script_registry.h"

namespace engine::script {
namespace {

using reflect::Kind;
using reflect::Place;

// Always returns false, so a bool function can fail in one statement. Functions that return a
// pointer write `return Err(...), nullptr`, where the comma operator sets the reason first and
// then yields null.
bool Err(std::string& error, std::string reason) {
    error = std::move(reason);
    return false;
}

std::string Quoted(std::string_view s) {
    return "\"" + std::string(s) + "\"";
}

bool IsIdentChar(char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_';
}

// Reads from pos and leaves pos on the first character that is not part of a name: "Health.hp"
// from 0 gives "Health" and pos 6. With no name there the result is empty and pos does not move,
// which callers use as their test. The result is a view into `text`.
std::string_view ReadIdent(std::string_view text, std::size_t& pos) {
    std::size_t start = pos;
    while (pos < text.size() && IsIdentChar(text[pos])) ++pos;
    return text.substr(start, pos - start);
}

bool Live(const Object* o) {
    return o && !o->IsDestroying();
}

// Goes through the whole object list, and the first live match wins when several objects share the
// name. PlainObject falls back on it when World::Find gives nothing usable.
Object* FindAnyNamed(std::string_view name) {
    for (Object* o : World::Objects())
        if (o->name == name && Live(o)) return o;
    return nullptr;
}

// Children by a path of names and "#i" indexes, below `o`.
Object* ChildSteps(Object* o, std::string_view rest, std::string& error) {
    // Each pass cuts one part off the front of `rest`: "Arm/#0" gives "Arm", then "#0". An empty
    // `rest` returns `o` itself.
    while (o && !rest.empty()) {
        auto slash = rest.find('/');
        std::string_view part = rest.substr(0, slash);
        rest = slash == std::string_view::npos ? std::string_view() : rest.substr(slash + 1);
        // Doubled or trailing slashes give empty parts, which are skipped, so "Arm//Hand/" walks
        // like "Arm/Hand".
        if (part.empty()) continue;
        Object* next = nullptr;
        // A lone "#" is not an index and is looked up as a child's name.
        if (part[0] == '#' && part.size() > 1) {
            int i = -1;
            auto [p, ec] = std::from_chars(part.data() + 1, part.data() + part.size(), i);
            // The whole part must be a number: "#1x" stops parsing early, and "#-1" parses but is
            // negative, so both are refused before GetChild is asked.
            if (ec != std::errc() || p != part.data() + part.size() || i < 0)
                return Err(error, Quoted(part) + " is not a child index (#0, #1, ...)"), nullptr;
            next = o->GetChild(i);
            if (!next)
                return Err(error, o->name + " has " + std::to_string(o->childCount()) + " children, no " +
                                      std::string(part)),
                       nullptr;
        } else {
            next = o->FindChild(part);
            if (!next) return Err(error, o->name + " has no child " + Quoted(part)), nullptr;
        }
        if (!Live(next)) return Err(error, Quoted(part) + " is being destroyed"), nullptr;
        o = next;
    }
    return o;
}

// An object named without '@': a name, a path of names, "tag:TAG", "#i" steps.
Object* PlainObject(std::string_view head, std::string& error) {
    // "tag:Enemy/#0" splits at the first slash into the tag "Enemy" and the child steps "#0".
    if (head.substr(0, 4) == "tag:") {
        std::string_view rest = head.substr(4);
        auto slash = rest.find('/');
        std::string_view tag = rest.substr(0, slash);
        Object* o = World::FindWithTag(tag);
        if (!Live(o)) return Err(error, "no active object has the tag " + Quoted(tag)), nullptr;
        return slash == std::string_view::npos ? o : ChildSteps(o, rest.substr(slash + 1), error);
    }
    auto slash = head.find('/');
    if (slash == std::string_view::npos) {
        // World::Find goes first, so its choice wins over the scan of all objects, which is what
        // lets a script name an inactive object.
        Object* o = World::Find(head);
        if (!Live(o)) o = FindAnyNamed(head);
        if (!o) return Err(error, "no object " + Quoted(head)), nullptr;
        return o;
    }
    // Only ChildSteps knows "#i" indexes, so a path with "/#" in it skips FindPath. A plain path
    // that FindPath can't resolve to a live object goes on to the step-by-step walk below.
    if (head.find("/#") == std::string_view::npos)
        if (Object* o = World::FindPath(head); Live(o)) return o;
    // The first name may be inactive: then any live object of that name.
    std::string_view first = head.substr(0, slash);
    Object* root = World::Find(first);
    if (!Live(root)) root = FindAnyNamed(first);
    if (!root) return Err(error, "no object " + Quoted(first)), nullptr;
    // The step's own reason is kept apart so that the final message can give both the full path
    // and the step that failed.
    std::string stepError;
    Object* o = ChildSteps(root, head.substr(slash + 1), stepError);
    if (!o) return Err(error, "no object " + Quoted(head) + " (" + stepError + ")"), nullptr;
    return o;
}

// A place with its shared pointers followed.
Place Resolved(Place p) {
    return reflect::Deref(p);
}

const char* KindWord(Kind k) {
    switch (k) {
        case Kind::List:
            return "a list";
        case Kind::Record:
            return "a record";
        case Kind::Handle:
            return "a handle";
        default:
            return "a value";
    }
}

// A static with a place can be walked into by later steps; one without is reached only through its
// text getter and setter. The result is always true so that ClassField can return it directly.
bool StaticTarget(const Bindings::StaticField& f, Target& out) {
    out = {};
    if (f.place)
        out.place = f.place;
    else
        out.staticField = &f;
    return true;
}

// The field `field` of the component; false when it has none of that name.
bool FieldOfComponent(Behaviour& comp, std::string_view cls, std::string_view field, Target& out,
                      std::string& error) {
    // A name can be registered in three ways, tried in this order: a value in memory, a computed
    // getter and setter, or a function that finds an object. Only the first gives a place that [i]
    // and .member can walk into.
    auto f = Bindings::FindFieldFor(comp, field);
    out = {};
    if (f.value) {
        void* ptr = f.value->address ? f.value->address(comp) : nullptr;
        if (!ptr || !f.value->type)
            return Err(error, std::string(cls) + "." + std::string(field) + " is not readable on " +
                                  std::string(comp.ClassName()));
        out.place = Place{f.value->type, ptr};
        return true;
    }
    if (f.computed) {
        out.holder = &comp;
        out.computed = f.computed;
        return true;
    }
    // A missing or dying object is still a successful lookup: noObject makes ReadTarget answer
    // "null" instead of reporting an error.
    if (f.object) {
        Object* o = (*f.object)(comp);
        if (Live(o))
            out.object = o;
        else
            out.noObject = true;
        return true;
    }
    return Err(error, "no field " + std::string(cls) + "." + std::string(field) + " is registered");
}

// "Class.field" at pos, on `on` (null: the first active component, else a static).
bool ClassField(std::string_view text, std::size_t& pos, Object* on, bool firstActive, Target& out,
                std::string& error) {
    // On "Health.hp[2]" this takes "Health", the check below wants the '.', and `field` becomes
    // "hp". pos is then left on '[' for Continue.
    std::string_view cls = ReadIdent(text, pos);
    if (cls.empty() || pos >= text.size() || text[pos] != '.')
        return Err(error,
                   Quoted(text) + ": expected Class.field after " + Quoted(text.substr(0, pos - cls.size())));
    ++pos;
    std::string_view field = ReadIdent(text, pos);
    if (field.empty())
        return Err(error, Quoted(text) + ": no field name after " + Quoted(std::string(cls) + "."));
    std::string qualified = std::string(cls) + "." + std::string(field);
    Behaviour* comp = nullptr;
    if (on) {
        // When the object is given, a missing component is an error at once, with no fallback to a
        // static of the same name.
        comp = reflect::ComponentOn(on, cls);
        if (!comp) return Err(error, on->name + " has no " + std::string(cls) + " component");
    } else if (firstActive) {
        comp = FindComponentByClass(cls);
        if (!comp) {
            // With no active component of the class, "@Class.field" can still mean a static, so
            // the registered statics are tried before giving up.
            if (const auto* s = Bindings::FindStatic(qualified)) return StaticTarget(*s, out);
            return Err(error, "no active object has a " + std::string(cls) + " component");
        }
    }
    if (!comp) return Err(error, Quoted(text) + ": nothing holds " + qualified);
    if (FieldOfComponent(*comp, cls, field, out, error)) return true;
    // A static of the class reads the same from any of its components.
    if (const auto* s = Bindings::FindStatic(qualified)) return StaticTarget(*s, out);
    // `error` still holds the reason FieldOfComponent gave, so the message is about the field and
    // not about the static that was tried after it.
    return false;
}

// The steps after a name: [i], .member, #, @Class.field, /Child.
bool Continue(std::string_view text, std::size_t pos, Target cur, Target& out, std::string& error) {
    while (pos < text.size()) {
        // A length is a plain number, so "#" has to be the last step.
        if (cur.length) return Err(error, Quoted(text) + ": nothing may follow #");
        char c = text[pos];
        if (c == '@' || c == '/') {
            Object* o = ObjectOf(cur);
            if (!Live(o))
                return Err(error, Quoted(text.substr(0, pos)) +
                                      (cur.place || cur.object ? " names no object" : " is not an object"));
            if (c == '@') {
                ++pos;
                Target next;
                if (!ClassField(text, pos, o, false, next, error)) return false;
                cur = next;
            } else {
                // Child steps run up to the next '@' or the end of the text, so any '#', '.' or
                // '[' in between belongs to the child names and indexes and is not a step of its
                // own.
                auto at = text.find('@', pos);
                std::string_view steps =
                    text.substr(pos + 1, at == std::string_view::npos ? at : at - pos - 1);
                Object* child = ChildSteps(o, steps, error);
                if (!child) return false;
                cur = {};
                cur.object = child;
                pos = at == std::string_view::npos ? text.size() : at;
            }
            continue;
        }
        if (c == '#') {
            cur.length = true;
            ++pos;
            continue;
        }
        // Objects, computed fields and statics read as text have no place, so [i] and .member stop
        // here.
        if (!cur.place)
            return Err(error, Quoted(text.substr(0, pos)) + " has no entries or members to walk into");
        // Pointers are followed afresh at each step, so a list or record held by a shared pointer
        // is walked like one held directly. A null one is reported here, before its type is used.
        Place p = Resolved(cur.place);
        if (!p) return Err(error, Quoted(text.substr(0, pos)) + " is empty (null)");
        if (c == '[') {
            auto close = text.find(']', pos);
            // Without a closing bracket `num` is empty, and the check below refuses it along with
            // "[]", "[x]" and "[1x]". A minus sign fails too, since the index is parsed as
            // unsigned.
            std::string_view num =
                text.substr(pos + 1, close == std::string_view::npos ? 0 : close - pos - 1);
            std::size_t i = 0;
            auto [q, ec] = std::from_chars(num.data(), num.data() + num.size(), i);
            if (close == std::string_view::npos || num.empty() || ec != std::errc() ||
                q != num.data() + num.size())
                return Err(error, Quoted(text) + ": expected [INDEX] at " + Quoted(text.substr(pos)));
            if (p.type->kind != Kind::List)
                return Err(error,
                           Quoted(text.substr(0, pos)) + " is " + KindWord(p.type->kind) + ", not a list");
            Place e = reflect::EntryOf(p, i);
            if (!e)
                return Err(error, Quoted(text.substr(0, pos)) + " has " +
                                      std::to_string(p.type->size(p.ptr)) + " entries, no [" +
                                      std::string(num) + "]");
            // The Target is cleared before the new place is set, because ReadTarget and
            // WriteTarget test the other parts before the place and a leftover one would win.
            cur = {};
            cur.place = e;
            pos = close + 1;
            continue;
        }
        if (c == '.') {
            ++pos;
            std::string_view member = ReadIdent(text, pos);
            if (member.empty()) return Err(error, Quoted(text) + ": no member name after '.'");
            // pos is already past the member, so its length and the dot are taken off to quote
            // what came before: in "@A.b.c" pos is 6, and 6 - 1 - 1 leaves "@A.b".
            if (p.type->kind != Kind::Record)
                return Err(error, Quoted(text.substr(0, pos - member.size() - 1)) + " is " +
                                      KindWord(p.type->kind) + ", not a record with members");
            Place m = reflect::MemberOf(p, member);
            if (!m)
                return Err(error, Quoted(text.substr(0, pos - member.size() - 1)) + " has no member " +
                                      Quoted(member) + " (members: " + reflect::MemberNames(*p.type) + ")");
            cur = {};
            cur.place = m;
            continue;
        }
        return Err(error, Quoted(text) + ": unexpected " + Quoted(text.substr(pos, 1)));
    }
    // `out` is written only once every step has worked, so a chain that fails partway leaves the
    // caller's Target as it was.
    out = cur;
    return true;
}

}  // namespace

bool Lookup(std::string_view text, Target& out, std::string& error) {
    if (text.empty()) return Err(error, "no object named");
    auto at = text.find('@');
    Target cur;
    if (at != 0) {
        std::string_view head = text.substr(0, at);
        // The head ends where the @-chain starts; "#" steps live inside it.
        Object* o = PlainObject(head, error);
        if (!o) return false;
        cur.object = o;
        if (at == std::string_view::npos) {
            out = cur;
            return true;
        }
        // The walk starts on the '@' itself, since Continue uses that character to choose the
        // step.
        return Continue(text, at, cur, out, error);
    }
    std::size_t pos = 1;
    if (!ClassField(text, pos, nullptr, true, cur, error)) return false;
    return Continue(text, pos, cur, out, error);
}

// Takes a path that starts with Class.field, without a leading '@'. A null `on` means the first
// active component of the class, or else a static; a given `on` must have the component.
bool LookupField(Object* on, std::string_view path, Target& out, std::string& error) {
    std::size_t pos = 0;
    Target cur;
    if (!ClassField(path, pos, on, on == nullptr, cur, error)) return false;
    return Continue(path, pos, cur, out, error);
}

bool LookupStatic(std::string_view path, Target& out, std::string& error) {
    // The longest registered name the path starts with, ending where a step begins.
    for (std::size_t end = path.size(); end > 0; --end) {
        // A name may end only at the end of the path or just before a step character. For
        // "Game.items[0].x" the tries are the whole path, "Game.items[0]" and then "Game.items";
        // if that last one is registered, Continue takes over at "[0].x".
        if (end < path.size() && std::string_view(".[#@/").find(path[end]) == std::string_view::npos)
            continue;
        std::string_view name = path.substr(0, end);
        // Once the prefix has no dot, no shorter one can have any either, so the search ends.
        if (name.find('.') == std::string_view::npos) break;
        if (const auto* s = Bindings::FindStatic(name)) {
            Target cur;
            StaticTarget(*s, cur);
            // A static without a place has only its text, so a step after it is refused here with
            // a clearer reason than Continue would give.
            if (!cur.place && end < path.size())
                return Err(error, std::string(name) + " is read as text only: it has no members");
            return Continue(path, end, cur, out, error);
        }
    }
    auto stop = path.find_first_of("[#@/");
    return Err(error, "no static field " + std::string(path.substr(0, stop)) + " is registered");
}

// The object a Target stands for: the one it found, or the one its handle field points to. A
// length, any other kind of value and an object being destroyed all give null, so callers need a
// null test but no further check for destruction.
Object* ObjectOf(const Target& t) {
    if (t.length) return nullptr;
    if (t.object) return Live(t.object) ? t.object : nullptr;
    Place p = Resolved(t.place);
    if (!p || p.type->kind != Kind::Handle || !p.type->object) return nullptr;
    Object* o = p.type->object(p.ptr);
    return Live(o) ? o : nullptr;
}

// The order of the tests matters: a length keeps the place or object it measures, so it has to be
// handled before either of them is read as a value. Results are given as `text = ..., true`, which
// fills `text` and returns true in one statement.
bool ReadTarget(const Target& t, std::string& text, std::string& error) {
    if (t.length) {
        Place p = Resolved(t.place);
        if (p && p.type->kind == Kind::List) return text = std::to_string(p.type->size(p.ptr)), true;
        // The length of a string is the size of its formatted text in char units, so a character
        // that takes several bytes counts more than once.
        if (p && p.type->kind == Kind::String && p.type->format)
            return text = std::to_string(p.type->format(p.ptr).size()), true;
        // For an object, "#" gives the number of its children.
        if (t.object) return text = std::to_string(t.object->childCount()), true;
        return Err(error, "# is the length of a list; this is not one");
    }
    if (t.computed) {
        if (!t.holder || t.holder->IsDead() || !t.computed->get)
            return Err(error, t.computed->name + " can't be read");
        return text = t.computed->get(*t.holder), true;
    }
    if (t.staticField) {
        if (!t.staticField->get) return Err(error, t.staticField->name + " can't be read");
        return text = t.staticField->get(), true;
    }
    if (t.object) return text = t.object->name, true;
    if (t.noObject) return text = "null", true;
    if (!t.place) return Err(error, "nothing to read");
    Place p = Resolved(t.place);
    // An empty pointer reads as "null" and is not an error, so a script can check for it.
    // WriteTarget refuses the same case, having nowhere to put a value.
    if (!p) return text = "null", true;
    switch (p.type->kind) {
        case Kind::Handle: {
            Object* o = p.type->object ? p.type->object(p.ptr) : nullptr;
            // A handle reads as the name of its object, and as "null" when it is unset or the
            // object is being destroyed.
            text = Live(o) ? o->name : "null";
            return true;
        }
        case Kind::List:
            return Err(error, "a list of " + std::to_string(p.type->size(p.ptr)) +
                                  " entries: name one as [i], or its length with #");
        case Kind::Record:
            if (p.type->format) return text = p.type->format(p.ptr), true;  // a colour as RRGGBBAA
            return Err(error, "a record: name one of its members (" + reflect::MemberNames(*p.type) + ")");
        default:
            if (!p.type->format) return Err(error, "this value can't be read");
            text = p.type->format(p.ptr);
            return true;
    }
}

// Sets the value from text, testing the parts of the Target as ReadTarget does. Lengths, objects,
// whole lists and anything registered without a setter are refused with a reason.
bool WriteTarget(const Target& t, std::string_view value, std::string& error) {
    if (t.length) return Err(error, "a length can't be set");
    if (t.computed) {
        if (!t.computed->set) return Err(error, t.computed->name + " is read-only");
        if (!t.holder || t.holder->IsDead()) return Err(error, t.computed->name + ": its component is gone");
        if (!t.computed->set(*t.holder, value))
            return Err(error, Quoted(value) + " is not a value for " + t.computed->name);
        return true;
    }
    if (t.staticField) {
        if (!t.staticField->set) return Err(error, t.staticField->name + " is read-only");
        if (!t.staticField->set(value))
            return Err(error, Quoted(value) + " is not a value for " + t.staticField->name);
        return true;
    }
    if (t.object || t.noObject)
        return Err(error, "this is an object the component finds itself, not a value to set");
    Place p = Resolved(t.place);
    if (!p) return Err(error, "nothing to set (an empty pointer)");
    switch (p.type->kind) {
        case Kind::Handle: {
            Object* o = nullptr;
            if (value != "null" && !value.empty()) {
                Target named;
                std::string why;
                if (!Lookup(value, named, why)) return Err(error, why);
                o = ObjectOf(named);
                if (!o) return Err(error, Quoted(value) + " names no object");
            }
            if (!p.type->assign || !p.type->assign(p.ptr, o))
                return Err(error, o->name + " has no component of the kind this field holds");
            return true;
        }
        case Kind::List:
            return Err(error, "a list can't be set: set one entry as [i]");
        case Kind::Record:
            // Only a record type with its own parser can be set whole; the others must be set
            // member by member.
            if (p.type->parse) {
                if (p.type->parse(p.ptr, value)) return true;
                return Err(error, Quoted(value) + " is not a value for it (RRGGBB or RRGGBBAA)");
            }
            return Err(error, "a record can't be set: set one of its members (" +
                                  reflect::MemberNames(*p.type) + ")");
        default:
            // The parser decides what is valid, and the kind only picks the words for the message.
            if (!p.type->parse || !p.type->parse(p.ptr, value))
                return Err(error, Quoted(value) + " is not " +
                                      (p.type->kind == Kind::Int     ? "an integer"
                                       : p.type->kind == Kind::Float ? "a number"
                                       : p.type->kind == Kind::Bool  ? "true or false"
                                       : p.type->kind == Kind::Enum  ? "one of its names"
                                                                     : "a value for it"));
            return true;
    }
}

}  // namespace engine::script
