#pragma once
// Value reflection for scripts: a Type describes how a script reads, sets and walks into a
// value of some C++ type, and a Place is such a value somewhere in memory. Component value
// fields (Bindings::Field), statics (Bindings::StaticValue) and record members all become
// Places, so that one member path ("user.Lamp", "customerArr[3].Reput", "lampsGOArr[2]")
// walks the same way whatever holds the value.
//
// Kinds:
//   Int, Float, Bool, String   scalars, read and set as text
//   Enum                       by its name (EnumNames<E>() lists them), else by number
//   Handle                     a Ref<T>: reads as its object's name, set by naming an object
//   List                       std::vector / std::array: "#" its length, "[i]" an entry
//   Record                     named members: a record with Fields() (the save records),
//                              Vec3 and Vec2 (x, y, z), Color (r, g, b, a), or a type
//                              given ReflectMembers(Type&) or Members<T>
//   Pointer                    std::shared_ptr<T>: walks into what it points at
// A member type outside these is a compile error where it is registered.
#include <array>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/math.h"
#include "platform/core/object.h"
#include "platform/save/record.h"

namespace engine::reflect {

enum class Kind { Int, Float, Bool, String, Enum, Handle, List, Record, Pointer };

struct Type;

// A value of a known type at an address. Empty when the path led nowhere.
struct Place {
    const Type* type = nullptr;
    void* ptr = nullptr;
    explicit operator bool() const { return type != nullptr && ptr != nullptr; }
};

struct Member {
    std::string name;
    const Type* type = nullptr;
    std::function<void*(void*)> address;
};

struct Type {
    Kind kind = Kind::Int;
    std::string name;
    // Scalars and enums: text form and parse (false when the text doesn't fit).
    std::function<std::string(const void*)> format;
    std::function<bool(void*, std::string_view)> parse;
    // Handles: the object named (a component handle gives its component's object), and
    // assignment from an object (false when the object lacks a component of that class).
    std::function<Object*(const void*)> object;
    std::function<bool(void*, Object*)> assign;
    // Lists: length and entry i (null outside the range).
    std::function<std::size_t(const void*)> size;
    std::function<void*(void*, std::size_t)> at;
    const Type* element = nullptr;
    // Records: members by name.  Pointers: the pointee (null when empty).
    std::vector<Member> members;
    std::function<void*(void*)> deref;
    const Type* pointee = nullptr;

    const Member* FindMember(std::string_view n) const {
        for (const auto& m : members)
            if (m.name == n) return &m;
        return nullptr;
    }
};

// Text helpers shared by the scalar types.
std::string FormatInt(long long v);
std::string FormatFloatValue(double v);
bool ParseInt(std::string_view s, long long& out);  // also "true"/"false" as 1/0
bool ParseFloat(std::string_view s, double& out);
bool ParseBool(std::string_view s, bool& out);  // "true"/"false"/"1"/"0"
// A colour as RRGGBBAA hex, and back from RRGGBBAA or RRGGBB (opaque), '#' allowed.
std::string FormatColor(Color c);
bool ParseColor(std::string_view s, Color& out);
// The object a Ref names: for an Object itself, or for a component its object.
Object* ObjectOfHandled(Handled* h);
// The component of class `cls` on obj (by class name, subclasses answering too), or null.
Behaviour* ComponentOn(Object* obj, std::string_view cls);

// Walking a place. Each gives an empty Place when the step leads nowhere (no such
// member, an index outside the list, an empty pointer). Shared pointers are followed.
Place Deref(Place p);
Place MemberOf(Place p, std::string_view name);
Place EntryOf(Place p, std::size_t index);
// Names of a record's members, for messages ("x, y, z").
std::string MemberNames(const Type& t);

// Names of an enum's values, for scripts: EnumNames<ItemTYPE>({{ItemTYPE::LAMP, "LAMP"}, ...}).
template <class E>
std::vector<std::pair<E, std::string>>& EnumNameTable() {
    static std::vector<std::pair<E, std::string>> table;
    return table;
}
template <class E>
void EnumNames(std::initializer_list<std::pair<E, const char*>> names) {
    auto& t = EnumNameTable<E>();
    t.clear();
    for (auto& [v, n] : names) t.emplace_back(v, n);
}

// Members of a plain class that is not a save record: specialise with a static
// `void Add(Type& t)` that calls AddMember for each, or give the class a static
// `ReflectMembers(Type&)`.
template <class T>
struct Members;

template <class T>
const Type* TypeOf();

template <class C, class M>
void AddMember(Type& t, std::string name, M C::*member) {
    t.members.push_back(Member{std::move(name), TypeOf<M>(),
                               [member](void* p) -> void* { return &(static_cast<C*>(p)->*member); }});
}

namespace detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsArray : std::false_type {};
template <class T, std::size_t N>
struct IsArray<std::array<T, N>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {
    using Target = T;
};
template <class T>
struct IsOptional : std::false_type {};
template <class T>
struct IsOptional<std::optional<T>> : std::true_type {};

// A class's name without its namespace, for a class that may be only declared.
template <class T>
constexpr std::string_view ShortTypeName() {
    std::string_view f = __PRETTY_FUNCTION__;  // "... [with T = ns::Name; ...]" or "... [T = ns::Name]"
    auto start = f.find("T = ");
    if (start == std::string_view::npos) return {};
    start += 4;
    auto end = f.find_first_of(";]", start);
    std::string_view name = f.substr(start, end - start);
    auto colon = name.rfind("::");
    return colon == std::string_view::npos ? name : name.substr(colon + 2);
}

// The slot a handle names, and a handle set to a slot, without T's definition: a Ref of
// any type is the same (index, generation) pair.
template <class T>
Handled* HandledOf(const Ref<T>& ref) {
    std::uint64_t key = ref.Key();
    if ((key & 0xffffffffu) == 0) return nullptr;
    return HandleTable::Get(static_cast<std::uint32_t>(key >> 32),
                            static_cast<std::uint32_t>(key & 0xffffffffu));
}
template <class T>
void SetHandle(Ref<T>& ref, Handled* target) {
    Ref<Handled> generic(target);
    static_assert(sizeof(Ref<T>) == sizeof(Ref<Handled>) && std::is_trivially_copyable_v<Ref<T>>);
    std::memcpy(static_cast<void*>(&ref), &generic, sizeof ref);
}

template <class T>
concept HasReflectMembers = requires(Type& t) {
    T::ReflectMembers(t);
};
template <class T>
concept HasMembersTrait = requires(Type& t) {
    Members<T>::Add(t);
};

template <class T>
Type Build() {
    Type t;
    if constexpr (std::is_same_v<T, bool>) {
        t.kind = Kind::Bool;
        t.name = "bool";
        t.format = [](const void* p) { return std::string(*static_cast<const bool*>(p) ? "true" : "false"); };
        t.parse = [](void* p, std::string_view s) {
            bool v;
            if (!ParseBool(s, v)) return false;
            *static_cast<bool*>(p) = v;
            return true;
        };
    } else if constexpr (std::is_enum_v<T>) {
        t.kind = Kind::Enum;
        t.name = "enum";
        t.format = [](const void* p) {
            T v = *static_cast<const T*>(p);
            for (auto& [e, n] : EnumNameTable<T>())
                if (e == v) return n;
            return FormatInt(static_cast<long long>(v));
        };
        t.parse = [](void* p, std::string_view s) {
            for (auto& [e, n] : EnumNameTable<T>())
                if (n == s) {
                    *static_cast<T*>(p) = e;
                    return true;
                }
            long long v;
            if (!ParseInt(s, v)) return false;
            *static_cast<T*>(p) = static_cast<T>(v);
            return true;
        };
    } else if constexpr (std::is_integral_v<T>) {
        t.kind = Kind::Int;
        t.name = "int";
        t.format = [](const void* p) { return FormatInt(static_cast<long long>(*static_cast<const T*>(p))); };
        t.parse = [](void* p, std::string_view s) {
            long long v;
            if (!ParseInt(s, v) || !std::in_range<T>(v)) return false;
            *static_cast<T*>(p) = static_cast<T>(v);
            return true;
        };
    } else if constexpr (std::is_floating_point_v<T>) {
        t.kind = Kind::Float;
        t.name = "float";
        t.format = [](const void* p) {
            return FormatFloatValue(static_cast<double>(*static_cast<const T*>(p)));
        };
        t.parse = [](void* p, std::string_view s) {
            double v;
            if (!ParseFloat(s, v) || std::fabs(v) > static_cast<double>(std::numeric_limits<T>::max()))
                return false;
            *static_cast<T*>(p) = static_cast<T>(v);
            return true;
        };
    } else if constexpr (std::is_same_v<T, std::string>) {
        t.kind = Kind::String;
        t.name = "string";
        t.format = [](const void* p) { return *static_cast<const std::string*>(p); };
        t.parse = [](void* p, std::string_view s) {
            *static_cast<std::string*>(p) = std::string(s);
            return true;
        };
    } else if constexpr (std::is_same_v<T, std::optional<std::string>>) {
        // An absent string reads as "null", as the save records write it nowhere.
        t.kind = Kind::String;
        t.name = "string";
        t.format = [](const void* p) {
            auto& o = *static_cast<const std::optional<std::string>*>(p);
            return o ? *o : std::string("null");
        };
        t.parse = [](void* p, std::string_view s) {
            *static_cast<std::optional<std::string>*>(p) = std::string(s);
            return true;
        };
    } else if constexpr (IsRef<T>::value) {
        using Target = typename IsRef<T>::Target;
        t.kind = Kind::Handle;
        t.name = "handle";
        // The handle's target class may be only declared here (a hub header's forward
        // declaration), so the handle is read through its slot and a component is found by
        // its class name.
        t.object = [](const void* p) -> Object* {
            return ObjectOfHandled(HandledOf(*static_cast<const T*>(p)));
        };
        // An object of the wrong kind is refused: the handle keeps what it held.
        t.assign = [](void* p, Object* o) -> bool {
            T& ref = *static_cast<T*>(p);
            if (!o) {
                ref = T();
                return true;
            }
            Handled* target = o;
            if constexpr (!std::is_same_v<Target, Object>) {
                target = ComponentOn(o, ShortTypeName<Target>());
                if (!target) return false;
            }
            SetHandle(ref, target);
            return true;
        };
    } else if constexpr (IsVector<T>::value || IsArray<T>::value) {
        using E = typename T::value_type;
        t.kind = Kind::List;
        t.name = "list";
        t.element = TypeOf<E>();
        t.size = [](const void* p) { return static_cast<const T*>(p)->size(); };
        t.at = [](void* p, std::size_t i) -> void* {
            auto& v = *static_cast<T*>(p);
            return i < v.size() ? static_cast<void*>(&v[i]) : nullptr;
        };
    } else if constexpr (IsShared<T>::value) {
        using Target = typename IsShared<T>::Target;
        t.kind = Kind::Pointer;
        t.name = "pointer";
        t.pointee = TypeOf<Target>();
        t.deref = [](void* p) -> void* { return static_cast<T*>(p)->get(); };
    } else if constexpr (std::is_same_v<T, Vec3>) {
        t.kind = Kind::Record;
        t.name = "Vec3";
        AddMember(t, "x", &Vec3::x);
        AddMember(t, "y", &Vec3::y);
        AddMember(t, "z", &Vec3::z);
    } else if constexpr (std::is_same_v<T, Vec2>) {
        t.kind = Kind::Record;
        t.name = "Vec2";
        AddMember(t, "x", &Vec2::x);
        AddMember(t, "y", &Vec2::y);
    } else if constexpr (std::is_same_v<T, Color>) {
        t.kind = Kind::Record;
        t.name = "Color";
        // Read and set whole as RRGGBBAA (RRGGBB: opaque), or one channel at a time.
        t.format = [](const void* p) { return FormatColor(*static_cast<const Color*>(p)); };
        t.parse = [](void* p, std::string_view s) { return ParseColor(s, *static_cast<Color*>(p)); };
        AddMember(t, "r", &Color::r);
        AddMember(t, "g", &Color::g);
        AddMember(t, "b", &Color::b);
        AddMember(t, "a", &Color::a);
    } else if constexpr (HasReflectMembers<T>) {
        t.kind = Kind::Record;
        t.name = "record";
        T::ReflectMembers(t);
    } else if constexpr (HasMembersTrait<T>) {
        t.kind = Kind::Record;
        t.name = "record";
        Members<T>::Add(t);
    } else if constexpr (engine::Record<T>) {
        t.kind = Kind::Record;
        t.name = "record";
        ForEachField<T>([&](const auto& f) { AddMember(t, f.name, f.member); });
    } else {
        static_assert(
            sizeof(T) == 0,
            "a type scripts can't read: give it ReflectMembers(Type&) or a Members<T> specialisation");
    }
    return t;
}
}  // namespace detail

template <class T>
const Type* TypeOf() {
    static const Type type = detail::Build<std::remove_cv_t<T>>();
    return &type;
}

template <class T>
Place PlaceOf(T& value) {
    return Place{TypeOf<T>(), static_cast<void*>(&value)};
}

}  // namespace engine::reflect
