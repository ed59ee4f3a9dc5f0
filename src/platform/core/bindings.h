#pragma once
// The bindings registry: every method the scenes bind to a button, a tween's completion,
// an event relay or an animation event is registered as "Class.Method" with up to five
// arguments (int, float, bool, string, or an object named by its name where the method
// takes an Object*, a component pointer or a Ref). Messages by method name and timed
// calls without a callable go through it too, and the script driver calls, asks and
// reads through it. A method registered on a class answers for the class's subclasses
// (KV_SUBCLASS) as well.
// Static fields are registered as "Class.field" so that scripts can read and set them;
// ResetStatics() puts every one back to the value it had when registered (program start).
// Static methods ("Class.Method" with no component) go in the same table.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/reflect.h"

namespace engine {

using BindArg = std::variant<int, float, std::string>;
using BindArgs = std::vector<BindArg>;

// What a call gave back, for scripts that compare it.
struct CallResult {
    bool returns = false;      // the method returns a value scripts can read
    std::string text;          // that value as text; an object by its name, "null" for none
    Object* object = nullptr;  // set when the value names an object
};

struct Binding {
    std::string cls;
    std::string method;
    int arity = 0;
    std::function<void(Behaviour&, const BindArgs&)> fn;
    // Calls and gives back what the method returned. The target is null for a static method.
    std::function<CallResult(Behaviour*, const BindArgs&)> ask;
    bool isStatic = false;
    // One check of a script's word per parameter: "" when the word fits it, else why not
    // (a number that isn't one, a name that names no object). Empty when the binding was
    // registered without its parameter types.
    std::vector<std::function<std::string(const std::string&)>> checks;
};

namespace detail {
int ArgToInt(const BindArg& a);
float ArgToFloat(const BindArg& a);
std::string ArgToString(const BindArg& a);
// The object an argument names (by the lookup scripts use), or null.
Object* ArgToObject(const BindArg& a);

template <class T>
struct IsRefArg : std::false_type {};
template <class T>
struct IsRefArg<Ref<T>> : std::true_type {
    using Target = T;
};

// The component of type T on the object, or the object itself when T is Object.
template <class T>
T* ObjectAs(Object* o) {
    if (!o) return nullptr;
    if constexpr (std::is_same_v<std::remove_cv_t<T>, Object>)
        return o;
    else
        return o->GetComponent<std::remove_cv_t<T>>();
}

template <class P>
auto ConvertArg(const BindArgs& args, std::size_t i) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_pointer_v<D>) {
        using T = std::remove_pointer_t<D>;
        static_assert(std::is_same_v<std::remove_cv_t<T>, Object> || std::is_base_of_v<Behaviour, T>,
                      "a pointer argument is an Object* or a component pointer");
        return i < args.size() ? static_cast<D>(ObjectAs<T>(ArgToObject(args[i]))) : static_cast<D>(nullptr);
    } else if constexpr (IsRefArg<D>::value) {
        return i < args.size() ? D(ObjectAs<typename IsRefArg<D>::Target>(ArgToObject(args[i]))) : D();
    } else if constexpr (std::is_same_v<D, std::string_view>) {
        // The text lives until the call has returned.
        return i < args.size() ? ArgToString(args[i]) : std::string();
    } else {
        if (i >= args.size()) return D{};
        if constexpr (std::is_same_v<D, bool>)
            return ArgToInt(args[i]) != 0;
        else if constexpr (std::is_enum_v<D>) {
            D v{};
            const reflect::Type* t = reflect::TypeOf<D>();
            if (!t->parse(&v, ArgToString(args[i]))) v = D{};
            return v;
        } else if constexpr (std::is_integral_v<D>)
            return static_cast<D>(ArgToInt(args[i]));
        else if constexpr (std::is_floating_point_v<D>)
            return static_cast<D>(ArgToFloat(args[i]));
        else
            return D(ArgToString(args[i]));
    }
}

// A returned value as scripts read it; returns = false for values they can't read
// (nothing, a routine, a record).
template <class R>
CallResult ResultOf(R&& r) {
    using D = std::remove_cvref_t<R>;
    CallResult out;
    if constexpr (std::is_pointer_v<D>) {
        using T = std::remove_cv_t<std::remove_pointer_t<D>>;
        if constexpr (std::is_same_v<T, Object> || std::is_base_of_v<Behaviour, T>) {
            Object* o = nullptr;
            if constexpr (std::is_same_v<T, Object>)
                o = r;
            else
                o = r ? r->gameObject() : nullptr;
            out.returns = true;
            out.object = o;
            out.text = o ? o->name : "null";
        }
    } else if constexpr (IsRefArg<D>::value) {
        Object* o = reflect::ObjectOfHandled(r.Get());
        out.returns = true;
        out.object = o;
        out.text = o ? o->name : "null";
    } else if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D> || std::is_same_v<D, std::string> ||
                         std::is_same_v<D, std::optional<std::string>>) {
        const reflect::Type* t = reflect::TypeOf<D>();
        out.returns = true;
        out.text = t->format(&r);
    } else if constexpr (std::is_same_v<D, std::string_view> || std::is_same_v<D, const char*>) {
        out.returns = true;
        out.text = std::string(r ? std::string_view(r) : std::string_view());
    }
    return out;
}

using ArgCheckFn = std::function<std::string(const std::string&)>;

// What an object parameter (a pointer or a Ref) takes.
template <class D>
struct ArgTarget {
    using type = std::remove_pointer_t<D>;
};
template <class T>
struct ArgTarget<Ref<T>> {
    using type = T;
};
std::string CheckObjectArg(const std::string& word, Object*& out);

// The check of a word for a parameter of type P.
template <class P>
ArgCheckFn ArgCheck() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_pointer_v<D> || IsRefArg<D>::value) {
        using T = typename ArgTarget<D>::type;
        return [](const std::string& word) -> std::string {
            if (word == "null") return {};
            Object* o = nullptr;
            if (std::string why = CheckObjectArg(word, o); !why.empty()) return why;
            if (!ObjectAs<T>(o)) return o->name + " has no component of the kind the method takes";
            return {};
        };
    } else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>) {
        return {};
    } else if constexpr (std::is_arithmetic_v<D> || std::is_enum_v<D>) {
        return [](const std::string& word) -> std::string {
            D v{};
            if (reflect::TypeOf<D>()->parse(&v, word)) return {};
            if constexpr (std::is_same_v<D, bool>)
                return "\"" + word + "\" is not true or false";
            else if constexpr (std::is_enum_v<D>)
                return "\"" + word + "\" is not one of the names it takes";
            else if constexpr (std::is_integral_v<D>)
                return "\"" + word + "\" is not a whole number it takes";
            else
                return "\"" + word + "\" is not a number";
        };
    } else {
        return {};
    }
}
template <class Tuple, std::size_t... I>
std::vector<ArgCheckFn> ArgChecks(std::index_sequence<I...>) {
    return {ArgCheck<std::tuple_element_t<I, Tuple>>()...};
}

template <class T>
struct MemberTraits;
template <class T>
struct FieldTraits;
template <class C, class M>
struct FieldTraits<M C::*> {
    using Class = C;
    using Value = M;
};
// What a field stores: the value itself, or for a value behind a change watch (one with
// Raw()), the value the watch holds.
template <class V, bool kWatched>
struct StoredOf {
    using type = V;
};
template <class V>
struct StoredOf<V, true> {
    using type = std::remove_pointer_t<decltype(std::declval<V&>().Raw())>;
};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...)> {
    using Class = C;
    using Return = R;
    using Params = std::tuple<P...>;
    static constexpr int kArity = sizeof...(P);
};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) const> : MemberTraits<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) noexcept> : MemberTraits<R (C::*)(P...)> {};
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...) const noexcept> : MemberTraits<R (C::*)(P...)> {};

template <class F>
struct FunctionTraits;
template <class R, class... P>
struct FunctionTraits<std::function<R(P...)>> {
    using Return = R;
    using Params = std::tuple<P...>;
    static constexpr int kArity = sizeof...(P);
};

inline constexpr int kMaxArity = 5;

template <auto M, class C, class Tuple, std::size_t... I>
decltype(auto) CallWith(C& obj, const BindArgs& args, std::index_sequence<I...>) {
    return (obj.*M)(ConvertArg<std::tuple_element_t<I, Tuple>>(args, I)...);
}
template <class F, class Tuple, std::size_t... I>
decltype(auto) CallFree(F& fn, const BindArgs& args, std::index_sequence<I...>) {
    return fn(ConvertArg<std::tuple_element_t<I, Tuple>>(args, I)...);
}
// Runs the call and turns what it returned into a CallResult.
template <class R, class Call>
CallResult AskWith(Call&& call) {
    if constexpr (std::is_void_v<R>) {
        call();
        return {};
    } else {
        decltype(auto) r = call();
        return ResultOf(r);
    }
}
}  // namespace detail

class Bindings {
public:
    static void Register(std::string_view cls, std::string_view method, int arity,
                         std::function<void(Behaviour&, const BindArgs&)> fn);
    // The same, with a call that gives back what the method returned.
    static void Register(std::string_view cls, std::string_view method, int arity,
                         std::function<CallResult(Behaviour*, const BindArgs&)> ask, bool isStatic,
                         std::vector<detail::ArgCheckFn> checks = {});

    // Bindings::Method<&Lamp::Repair>("Repair") registers "Lamp.Repair" (the class name
    // from the class's KV_CLASS). What the method returns (a number, bool, string, enum,
    // Object* or component) is what `expect call` compares.
    template <auto M>
    static void Method(std::string_view method) {
        static_assert(std::is_member_function_pointer_v<decltype(M)>,
                      "a static method has no class to take its name from: register it as "
                      "Bindings::StaticMethod(\"Class.Method\", &Class::Method)");
        if constexpr (std::is_member_function_pointer_v<decltype(M)>) {
            using Tr = detail::MemberTraits<decltype(M)>;
            MethodOf<typename Tr::Class, M>(method);
        }
    }
    // For a method declared in a base class that has no class name of its own:
    // Bindings::MethodOf<UILabel, &TextWidget::SetText>("SetText").
    template <class C, auto M>
    static void MethodOf(std::string_view method) {
        using Tr = detail::MemberTraits<decltype(M)>;
        static_assert(Tr::kArity <= detail::kMaxArity, "a bound method takes at most five arguments");
        Register(
            C::kClassName, method, Tr::kArity,
            [](Behaviour* b, const BindArgs& args) -> CallResult {
                C* c = dynamic_cast<C*>(b);
                if (!c) return {};
                return detail::AskWith<typename Tr::Return>([&]() -> decltype(auto) {
                    return detail::CallWith<M, C, typename Tr::Params>(
                        *c, args, std::make_index_sequence<Tr::kArity>{});
                });
            },
            false, detail::ArgChecks<typename Tr::Params>(std::make_index_sequence<Tr::kArity>{}));
    }
    // A static method by "Class.Method": runs with no component of the class in the scene.
    // Bindings::StaticMethod("RSManager.GetPrivacy", &RSManager::GetPrivacy), or a lambda.
    template <class F>
    static void StaticMethod(std::string_view qualified, F fn) {
        using Sig = decltype(std::function{fn});
        using Tr = detail::FunctionTraits<Sig>;
        static_assert(Tr::kArity <= detail::kMaxArity, "a bound method takes at most five arguments");
        auto dot = qualified.find('.');
        std::string_view cls = dot == std::string_view::npos ? std::string_view() : qualified.substr(0, dot);
        std::string_view method = dot == std::string_view::npos ? qualified : qualified.substr(dot + 1);
        Register(
            cls, method, Tr::kArity,
            [fn](Behaviour*, const BindArgs& args) mutable -> CallResult {
                return detail::AskWith<typename Tr::Return>([&]() -> decltype(auto) {
                    return detail::CallFree<F, typename Tr::Params>(fn, args,
                                                                    std::make_index_sequence<Tr::kArity>{});
                });
            },
            true, detail::ArgChecks<typename Tr::Params>(std::make_index_sequence<Tr::kArity>{}));
    }

    static const Binding* Find(std::string_view cls, std::string_view method);
    // "Class.Method"
    static const Binding* Find(std::string_view qualified);
    // The binding the component answers for this method name: its own class's, else one of
    // a base class it answers to. Static methods are not found this way.
    static const Binding* FindFor(const Behaviour& target, std::string_view method);
    // Calls the method on the component if its class answers it; false if it doesn't.
    static bool Invoke(Behaviour& target, std::string_view method, const BindArgs& args = {});
    static std::vector<std::string> Names();

    // How an argument that names an object is looked up (the script driver sets its own
    // resolver, which knows paths, tags and @-names); by default a scene-wide find by name.
    static void SetObjectLookup(std::function<Object*(std::string_view)> lookup);

private:
    static void Keep(Binding b);

public:
    static Object* LookupObject(std::string_view name);

    // Static fields by "Class.field".
    struct StaticField {
        std::string name;
        std::function<std::string()> get;
        std::function<bool(std::string_view)> set;
        std::function<void()> reset;
        // Set when the static is a typed value: member paths walk into it.
        reflect::Place place;
    };
    static void Static(std::string name, int* p);
    static void Static(std::string name, float* p);
    static void Static(std::string name, bool* p);
    static void Static(std::string name, std::string* p);
    static void Static(std::string name, std::function<std::string()> get,
                       std::function<bool(std::string_view)> set, std::function<void()> reset);
    static const StaticField* FindStatic(std::string_view name);
    // Any static a script can reach by type (records, lists, handles, enums included):
    // Bindings::StaticValue("Globals.CurrentPot", &Globals::CurrentPot). Reset copies
    // back the value it held here when the type is copyable.
    template <class T>
    static void StaticValue(std::string name, T* p) {
        std::function<void()> reset;
        if constexpr (std::is_copy_assignable_v<T>) reset = [p, initial = *p] { *p = initial; };
        AddStaticPlace(std::move(name), reflect::PlaceOf(*p), std::move(reset));
    }
    static void AddStaticPlace(std::string name, reflect::Place place, std::function<void()> reset);

    // A component's value field, "Class.field": scripts read and set it with `field` and
    // `expect field`, name the objects it holds as "@Class.field", and walk member paths
    // into it. Bindings::Field<&LampsManager::lampsGOArr>("lampsGOArr").
    struct ValueField {
        std::string name;  // "Class.field"
        const reflect::Type* type = nullptr;
        // Null when the component is not of the class.
        std::function<void*(Behaviour&)> address;
    };
    template <auto M>
    static void Field(std::string_view field) {
        using Tr = detail::FieldTraits<decltype(M)>;
        FieldOf<typename Tr::Class, M>(field);
    }
    // For a member declared in a base class that has no class name of its own:
    // Bindings::FieldOf<UILabel, &TextWidget::text>("text") registers "UILabel.text".
    template <class C, auto M>
    static void FieldOf(std::string_view field) {
        using Tr = detail::FieldTraits<decltype(M)>;
        using V = typename Tr::Value;
        // A value kept behind a change watch (a component's `enabled`, a Watched value, a
        // watched text) is read and written as the value it holds.
        constexpr bool kFlag = requires(V & v) {
            v.Raw();
        };
        using Stored = typename detail::StoredOf<V, kFlag>::type;
        AddField(std::string(C::kClassName) + "." + std::string(field), reflect::TypeOf<Stored>(),
                 [](Behaviour& b) -> void* {
                     C* c = dynamic_cast<C*>(&b);
                     if (!c) return nullptr;
                     if constexpr (kFlag)
                         return (c->*M).Raw();
                     else
                         return static_cast<void*>(&(c->*M));
                 });
    }
    // A computed field (a getter that reads like a field): read-only unless set is given.
    static void ComputedField(std::string qualified, std::function<std::string(Behaviour&)> get,
                              std::function<bool(Behaviour&, std::string_view)> set = {});
    static void AddField(std::string qualified, const reflect::Type* type,
                         std::function<void*(Behaviour&)> address);
    static const ValueField* FindField(std::string_view qualified);
    struct ComputedFieldEntry {
        std::string name;
        std::function<std::string(Behaviour&)> get;
        std::function<bool(Behaviour&, std::string_view)> set;
    };
    static const ComputedFieldEntry* FindComputedField(std::string_view qualified);
    static std::vector<std::string> FieldNames();

    // Objects held in a component's field ("InfoClickManager.NewsPaper"), so that scripts
    // can name them as "@Class.field". The getter reads the first active component.
    static void ObjectField(std::string qualified, std::function<Object*(Behaviour&)> get);
    static const std::function<Object*(Behaviour&)>* FindObjectField(std::string_view qualified);

    // The field of that name the component answers (its class's, else a base class's).
    struct FieldOfComponent {
        const ValueField* value = nullptr;
        const ComputedFieldEntry* computed = nullptr;
        const std::function<Object*(Behaviour&)>* object = nullptr;
        explicit operator bool() const { return value || computed || object; }
    };
    static FieldOfComponent FindFieldFor(const Behaviour& target, std::string_view field);

    static std::vector<std::string> StaticNames();
    static void ResetStatics();
};

}  // namespace engine
