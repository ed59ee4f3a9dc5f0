#pragma once
// The bindings registry: every method the scenes bind to a button, a tween's completion,
// an event relay or an animation event is registered as "Class.Method" with up to three
// int, float or string arguments. Messages by method name and timed calls without a
// callable go through it too, and the script driver calls and reads through it.
// Static fields are registered as "Class.field" so that scripts can read and set them;
// ResetStatics() puts every one back to the value it had when registered (program start).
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

struct Binding {
    std::string cls;
    std::string method;
    int arity = 0;
    std::function<void(Behaviour&, const BindArgs&)> fn;
};

namespace detail {
int ArgToInt(const BindArg& a);
float ArgToFloat(const BindArg& a);
std::string ArgToString(const BindArg& a);

template <class P>
auto ConvertArg(const BindArgs& args, std::size_t i) {
    using D = std::remove_cvref_t<P>;
    if (i >= args.size()) return D{};
    if constexpr (std::is_same_v<D, bool>)
        return ArgToInt(args[i]) != 0;
    else if constexpr (std::is_integral_v<D>)
        return static_cast<D>(ArgToInt(args[i]));
    else if constexpr (std::is_floating_point_v<D>)
        return static_cast<D>(ArgToFloat(args[i]));
    else
        return D(ArgToString(args[i]));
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
template <class C, class R, class... P>
struct MemberTraits<R (C::*)(P...)> {
    using Class = C;
    using Params = std::tuple<P...>;
    static constexpr int kArity = sizeof...(P);
};

template <auto M, class C, class Tuple, std::size_t... I>
void CallWith(C& obj, const BindArgs& args, std::index_sequence<I...>) {
    (obj.*M)(ConvertArg<std::tuple_element_t<I, Tuple>>(args, I)...);
}
}  // namespace detail

class Bindings {
public:
    static void Register(std::string_view cls, std::string_view method, int arity,
                         std::function<void(Behaviour&, const BindArgs&)> fn);

    // Bindings::Method<&Lamp::Repair>("Repair") registers "Lamp.Repair" (the class name
    // from the class's KV_CLASS).
    template <auto M>
    static void Method(std::string_view method) {
        using Tr = detail::MemberTraits<decltype(M)>;
        using C = typename Tr::Class;
        Register(C::kClassName, method, Tr::kArity, [](Behaviour& b, const BindArgs& args) {
            detail::CallWith<M, C, typename Tr::Params>(static_cast<C&>(b), args,
                                                        std::make_index_sequence<Tr::kArity>{});
        });
    }

    static const Binding* Find(std::string_view cls, std::string_view method);
    // "Class.Method"
    static const Binding* Find(std::string_view qualified);
    // Calls the method on the component if its class answers it; false if it doesn't.
    static bool Invoke(Behaviour& target, std::string_view method, const BindArgs& args = {});
    static std::vector<std::string> Names();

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
        std::function<void*(Behaviour&)> address;
    };
    template <auto M>
    static void Field(std::string_view field) {
        using Tr = detail::FieldTraits<decltype(M)>;
        using C = typename Tr::Class;
        AddField(std::string(C::kClassName) + "." + std::string(field), reflect::TypeOf<typename Tr::Value>(),
                 [](Behaviour& b) -> void* { return &(static_cast<C&>(b).*M); });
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
    static std::vector<std::string> StaticNames();
    static void ResetStatics();
};

}  // namespace engine
