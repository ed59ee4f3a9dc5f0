/*
 * Keeps one process-wide table of named methods, static values and component fields, so that text
 * such as "Lamp.Repair" can be turned into a call, a read or a write. Registration stores
 * type-erased functions under "Class.Name" keys, and the finders hand back pointers into those
 * maps. A call by name goes from Invoke through FindFor to the binding's function, which can use
 * the detail converters to turn loose arguments into typed ones. Object names in arguments and
 * handle statics resolve through LookupObject, so replacing the lookup changes both. Registration
 * has to come before look-up, since a name not yet registered is simply not found.
 */
#include "platform/core/bindings.h"

#include <charconv>
#include <map>

#include "platform/core/log.h"
#include "platform/core/world.h"

namespace engine {
namespace {
struct Registry {
    // Owns the bindings, keyed "Class.Method"; byMethod only points into these nodes, so erasing
    // one here would leave a dangling pointer there.
    std::map<std::string, Binding, std::less<>> methods;
    // The bindings of each method name, for the look-ups a message or a timed call does
    // every time (no text is built then). Map nodes stay put, so the pointers hold.
    std::map<std::string, std::vector<const Binding*>, std::less<>> byMethod;
    std::map<std::string, Bindings::StaticField, std::less<>> statics;
    std::map<std::string, std::function<Object*(Behaviour&)>, std::less<>> objectFields;
    std::map<std::string, Bindings::ValueField, std::less<>> fields;
    std::map<std::string, Bindings::ComputedFieldEntry, std::less<>> computed;
    std::function<Object*(std::string_view)> lookup;
};
// Built on first use, so code that registers during static initialisation finds a ready registry
// whatever order the source files are initialised in.
Registry& Reg() {
    static Registry r;
    return r;
}
std::string Key(std::string_view cls, std::string_view method) {
    std::string k(cls);
    k += '.';
    k += method;
    return k;
}
// True only when the whole text is a number. On false, out may still have changed: "12abc" writes
// 12, while "abc" leaves it alone.
template <class T>
bool ParseNumber(std::string_view s, T& out) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}
// With no precision given, to_chars writes the shortest text that reads back as the same float
// (0.1f gives "0.1"), which fits easily in 32 characters.
std::string FloatText(float f) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, f);
    return std::string(buf, p);
}
}  // namespace

namespace detail {
// A float loses its fraction towards zero, so 2.9 gives 2 and -2.9 gives -2. The parse result is
// ignored, so text gives its leading whole number: "3.7" becomes 3, and "false" or "abc" stays 0.
int ArgToInt(const BindArg& a) {
    if (auto* i = std::get_if<int>(&a)) return *i;
    if (auto* f = std::get_if<float>(&a)) return static_cast<int>(*f);
    int v = 0;
    const auto& s = std::get<std::string>(a);
    if (s == "true") return 1;
    ParseNumber(s, v);
    return v;
}
float ArgToFloat(const BindArg& a) {
    if (auto* f = std::get_if<float>(&a)) return *f;
    if (auto* i = std::get_if<int>(&a)) return static_cast<float>(*i);
    float v = 0;
    ParseNumber(std::get<std::string>(a), v);
    return v;
}
std::string ArgToString(const BindArg& a) {
    if (auto* s = std::get_if<std::string>(&a)) return *s;
    if (auto* i = std::get_if<int>(&a)) return std::to_string(*i);
    return FloatText(std::get<float>(a));
}
// An empty result means success and out is set; otherwise out is null and the result is the
// reason. An empty word fails without reaching the lookup.
std::string CheckObjectArg(const std::string& word, Object*& out) {
    out = word.empty() ? nullptr : Bindings::LookupObject(word);
    return out ? std::string() : "no object \"" + word + "\"";
}
// A number, an empty text and "null" all mean no object and skip the lookup, so a null result
// doesn't tell these from a name that wasn't found.
Object* ArgToObject(const BindArg& a) {
    auto* s = std::get_if<std::string>(&a);
    if (!s || s->empty() || *s == "null") return nullptr;
    return Bindings::LookupObject(*s);
}
}  // namespace detail

void Bindings::Register(std::string_view cls, std::string_view method, int arity,
                        std::function<void(Behaviour&, const BindArgs&)> fn) {
    Binding b{std::string(cls), std::string(method), arity, std::move(fn), {}, false, {}};
    // Gives plain callbacks the ask form too, so both kinds of binding can be called either way.
    // The result keeps returns = false, and a null target does nothing.
    b.ask = [call = b.fn](Behaviour* target, const BindArgs& args) -> CallResult {
        if (target && call) call(*target, args);
        return {};
    };
    Keep(std::move(b));
}

void Bindings::Register(std::string_view cls, std::string_view method, int arity,
                        std::function<CallResult(Behaviour*, const BindArgs&)> ask, bool isStatic,
                        std::vector<detail::ArgCheckFn> checks) {
    Binding b{std::string(cls), std::string(method), arity, {}, std::move(ask), isStatic, std::move(checks)};
    // The reverse adapter: fn runs ask and drops its result, which is what Invoke needs.
    b.fn = [call = b.ask](Behaviour& target, const BindArgs& args) { call(&target, args); };
    Keep(std::move(b));
}

void Bindings::Keep(Binding b) {
    auto& r = Reg();
    // Registering the same name again overwrites the value inside its existing node. The pointer
    // in byMethod then already leads to the new binding, so only a new key is added to the index;
    // otherwise it would be listed twice.
    auto [it, added] = r.methods.insert_or_assign(Key(b.cls, b.method), std::move(b));
    if (added) r.byMethod[it->second.method].push_back(&it->second);
}

const Binding* Bindings::FindFor(const Behaviour& target, std::string_view method) {
    auto& index = Reg().byMethod;
    auto it = index.find(method);
    if (it == index.end()) return nullptr;
    std::string_view own = target.ClassName();
    // The exact class goes first so that a subclass's own binding wins over an inherited one. In
    // the second pass, the earliest registered base wins when several match.
    for (const Binding* b : it->second)
        if (!b->isStatic && b->cls == own) return b;
    for (const Binding* b : it->second)
        if (!b->isStatic && target.IsA(b->cls)) return b;
    return nullptr;
}

const Binding* Bindings::Find(std::string_view cls, std::string_view method) {
    return Find(Key(cls, method));
}

const Binding* Bindings::Find(std::string_view qualified) {
    auto& m = Reg().methods;
    auto it = m.find(qualified);
    return it == m.end() ? nullptr : &it->second;
}

// False covers both a dead target and a method its class doesn't answer. The argument count isn't
// compared with the binding's arity here.
bool Bindings::Invoke(Behaviour& target, std::string_view method, const BindArgs& args) {
    if (target.IsDead()) return false;
    const Binding* b = FindFor(target, method);
    if (!b) return false;
    target.Wake();  // the method may change what a resting step reads
    b->fn(target, args);
    return true;
}

std::vector<std::string> Bindings::Names() {
    std::vector<std::string> out;
    for (auto& [k, v] : Reg().methods) out.push_back(k);
    return out;
}

// The typed overloads share StaticValue, which copies the current value for reset, so a static
// must hold its starting value when it is registered.
void Bindings::Static(std::string name, int* p) {
    StaticValue(std::move(name), p);
}
void Bindings::Static(std::string name, float* p) {
    StaticValue(std::move(name), p);
}
void Bindings::Static(std::string name, bool* p) {
    StaticValue(std::move(name), p);
}
void Bindings::Static(std::string name, std::string* p) {
    StaticValue(std::move(name), p);
}
// For statics reached through functions: place stays empty, so there is no typed value for member
// paths to walk into.
void Bindings::Static(std::string name, std::function<std::string()> get,
                      std::function<bool(std::string_view)> set, std::function<void()> reset) {
    auto& s = Reg().statics;
    StaticField f{name, std::move(get), std::move(set), std::move(reset), {}};
    s[name] = std::move(f);
}
const Bindings::StaticField* Bindings::FindStatic(std::string_view name) {
    auto& s = Reg().statics;
    auto it = s.find(name);
    return it == s.end() ? nullptr : &it->second;
}
std::vector<std::string> Bindings::StaticNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : Reg().statics) out.push_back(k);
    return out;
}
void Bindings::ObjectField(std::string qualified, std::function<Object*(Behaviour&)> get) {
    Reg().objectFields[std::move(qualified)] = std::move(get);
}
const std::function<Object*(Behaviour&)>* Bindings::FindObjectField(std::string_view qualified) {
    auto& m = Reg().objectFields;
    auto it = m.find(qualified);
    return it == m.end() ? nullptr : &it->second;
}

void Bindings::AddStaticPlace(std::string name, reflect::Place place, std::function<void()> reset) {
    const reflect::Type* t = place.type;
    // The closures below keep this address, not a copy, so the static must outlive the registry's
    // use of it.
    void* ptr = place.ptr;
    StaticField f;
    f.name = name;
    f.place = place;
    f.reset = std::move(reset);
    // A type without format or parse leaves get or set empty, so callers must test them before
    // calling.
    if (t && t->format) f.get = [t, ptr] { return t->format(ptr); };
    if (t && t->parse) f.set = [t, ptr](std::string_view v) { return t->parse(ptr, v); };
    // A handle reads as its object's name and is set by naming an object ("null": none).
    if (t && t->kind == reflect::Kind::Handle && t->object && t->assign) {
        // Replaces any get assigned above. An object being destroyed already reads as "null", even
        // while the handle still points to it.
        f.get = [t, ptr] {
            Object* o = t->object(ptr);
            return o && !o->IsDestroying() ? o->name : std::string("null");
        };
        f.set = [t, ptr](std::string_view v) {
            if (v == "null" || v.empty()) return t->assign(ptr, nullptr);
            // A name that finds nothing returns false and leaves the handle as it was; only "null"
            // or empty text clears it.
            Object* o = LookupObject(v);
            return o != nullptr && t->assign(ptr, o);
        };
    }
    Reg().statics[std::move(name)] = std::move(f);
}

void Bindings::AddField(std::string qualified, const reflect::Type* type,
                        std::function<void*(Behaviour&)> address) {
    ValueField f{qualified, type, std::move(address)};
    Reg().fields[std::move(qualified)] = std::move(f);
}
const Bindings::ValueField* Bindings::FindField(std::string_view qualified) {
    auto& m = Reg().fields;
    auto it = m.find(qualified);
    return it == m.end() ? nullptr : &it->second;
}
void Bindings::ComputedField(std::string qualified, std::function<std::string(Behaviour&)> get,
                             std::function<bool(Behaviour&, std::string_view)> set) {
    ComputedFieldEntry e{qualified, std::move(get), std::move(set)};
    Reg().computed[std::move(qualified)] = std::move(e);
}
const Bindings::ComputedFieldEntry* Bindings::FindComputedField(std::string_view qualified) {
    auto& m = Reg().computed;
    auto it = m.find(qualified);
    return it == m.end() ? nullptr : &it->second;
}
// Passing an empty function brings back the default search.
void Bindings::SetObjectLookup(std::function<Object*(std::string_view)> lookup) {
    Reg().lookup = std::move(lookup);
}

Object* Bindings::LookupObject(std::string_view name) {
    // A custom lookup has the final word: its null isn't followed by the default search. It must
    // not call LookupObject itself, or it would recurse without end.
    if (Reg().lookup) return Reg().lookup(name);
    if (Object* o = World::Find(name)) return o;
    for (Object* o : World::Objects())
        if (o->name == name && !o->IsDestroying()) return o;
    return nullptr;
}

Bindings::FieldOfComponent Bindings::FindFieldFor(const Behaviour& target, std::string_view field) {
    auto& r = Reg();
    FieldOfComponent out;
    // An exact class match can fill several of the three pointers at once, when one name is
    // registered in more than one table. The base class search below stops at its first match.
    std::string own = Key(target.ClassName(), field);
    if (auto it = r.fields.find(own); it != r.fields.end()) out.value = &it->second;
    if (auto it = r.computed.find(own); it != r.computed.end()) out.computed = &it->second;
    if (auto it = r.objectFields.find(own); it != r.objectFields.end()) out.object = &it->second;
    if (out) return out;
    // A base class's field: "Base.field" where the component answers to Base.
    auto answers = [&](const std::string& qualified) {
        // Splits at the last dot, so "UILabel.text" gives the class "UILabel" and the field
        // "text".
        auto dot = qualified.rfind('.');
        return dot != std::string::npos && std::string_view(qualified).substr(dot + 1) == field &&
               target.IsA(std::string_view(qualified).substr(0, dot));
    };
    // Value fields come before computed ones, and those before object fields. Within a table, the
    // first matching key in alphabetical order wins, not the nearest base class.
    for (auto& [k, v] : r.fields)
        if (answers(k)) return out.value = &v, out;
    for (auto& [k, v] : r.computed)
        if (answers(k)) return out.computed = &v, out;
    for (auto& [k, v] : r.objectFields)
        if (answers(k)) return out.object = &v, out;
    return out;
}

// Value fields first, then computed ones, each group sorted by name. Object fields are not listed.
std::vector<std::string> Bindings::FieldNames() {
    std::vector<std::string> out;
    for (auto& [k, v] : Reg().fields) out.push_back(k);
    for (auto& [k, v] : Reg().computed) out.push_back(k);
    return out;
}

// Statics registered without a reset, such as those of a type that can't be copied, keep their
// current value.
void Bindings::ResetStatics() {
    for (auto& [k, v] : Reg().statics)
        if (v.reset) v.reset();
}

}  // namespace engine
