#include "platform/core/reflect.h"

#include <charconv>
#include <cmath>

#include "platform/core/object.h"

namespace engine::reflect {

std::string FormatInt(long long v) {
    return std::to_string(v);
}

std::string FormatFloatValue(double v) {
    char buf[40];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    if (ec != std::errc()) return std::to_string(v);
    return std::string(buf, p);
}

bool ParseInt(std::string_view s, long long& out) {
    if (s == "true") return out = 1, true;
    if (s == "false") return out = 0, true;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool ParseFloat(std::string_view s, double& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

bool ParseBool(std::string_view s, bool& out) {
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
}

Object* ObjectOfHandled(Handled* h) {
    if (!h) return nullptr;
    if (auto* o = dynamic_cast<Object*>(h)) return o;
    if (auto* b = dynamic_cast<Behaviour*>(h)) return b->gameObject();
    return nullptr;
}

Behaviour* ComponentOn(Object* obj, std::string_view cls) {
    if (!obj) return nullptr;
    for (const auto& b : obj->components())
        if (b && !b->IsDead() && b->IsA(cls)) return b.get();
    return nullptr;
}

namespace detail {
void FillHandleObjectAssign(Type& t, std::string_view targetClass, bool targetIsObject,
                            std::function<Handled*(const void*)> get,
                            std::function<void(void*, Handled*)> set) {
    t.object = [get](const void* p) { return ObjectOfHandled(get(p)); };
    std::string cls(targetClass);
    t.assign = [set, cls, targetIsObject](void* p, Object* o) {
        if (!o) {
            set(p, nullptr);
            return true;
        }
        if (targetIsObject) {
            set(p, o);
            return true;
        }
        Behaviour* b = cls.empty() ? nullptr : ComponentOn(o, cls);
        if (!b) return false;
        set(p, b);
        return true;
    };
}
}  // namespace detail

}  // namespace engine::reflect
