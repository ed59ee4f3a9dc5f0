/*
 * Converts scalars and colours to and from text, and takes the single steps by which a script's
 * member path walks through memory. MemberOf and EntryOf pass their start through Deref first, so
 * a path never spells out a shared pointer. A step that fails gives a Place that tests false, and
 * the next step accepts such a Place, so a chain of steps can be tested once at its end.
 */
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
    // Narrowing to float first gives the shortest text that reads back as the same float: 0.1f
    // prints as 0.1, not as the longer digits of its double value.
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, static_cast<float>(v));
    if (ec != std::errc()) return std::to_string(v);
    return std::string(buf, p);
}

bool ParseInt(std::string_view s, long long& out) {
    if (s == "true") return out = 1, true;
    if (s == "false") return out = 0, true;
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // The whole text must be used up: "12x" returns false, yet out already holds 12, so callers
    // must test the result before reading out.
    return ec == std::errc() && p == s.data() + s.size() && !s.empty();
}

bool ParseFloat(std::string_view s, double& out) {
    if (!s.empty() && s.front() == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    // from_chars also accepts "inf" and "nan"; isfinite turns them away.
    return ec == std::errc() && p == s.data() + s.size() && !s.empty() && std::isfinite(out);
}

bool ParseBool(std::string_view s, bool& out) {
    if (s == "true" || s == "1") return out = true, true;
    if (s == "false" || s == "0") return out = false, true;
    return false;
}

std::string FormatColor(Color c) {
    auto byte = [](float v) {
        // The v != v test catches NaN, which the range comparisons would let through to lround.
        // 0.5 becomes 127.5, rounds to 128 and prints as 80.
        float x = v != v ? 0.0f : (v < 0 ? 0.0f : (v > 1 ? 1.0f : v));
        return static_cast<unsigned>(std::lround(x * 255.0f));
    };
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    for (float v : {c.r, c.g, c.b, c.a}) {
        unsigned b = byte(v);
        out += kHex[b >> 4];
        out += kHex[b & 15];
    }
    return out;
}

bool ParseColor(std::string_view s, Color& out) {
    if (!s.empty() && s[0] == '#') s.remove_prefix(1);
    if (s.size() != 6 && s.size() != 8) return false;
    std::uint32_t v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v, 16);
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    // Six digits are shifted up to make room for a full alpha: FF8000 becomes FF8000FF.
    out = Color::FromRgba8(s.size() == 6 ? (v << 8 | 0xffu) : v);
    return true;
}

Object* ObjectOfHandled(Handled* h) {
    if (!h) return nullptr;
    if (auto* o = dynamic_cast<Object*>(h)) return o;
    if (auto* b = dynamic_cast<Behaviour*>(h)) return b->gameObject();
    return nullptr;
}

Behaviour* ComponentOn(Object* obj, std::string_view cls) {
    if (!obj) return nullptr;
    // A removed component stays in the list until destroys are processed, hence the IsDead test.
    for (const auto& b : obj->components())
        if (b && !b->IsDead() && b->IsA(cls)) return b.get();
    return nullptr;
}

Place Deref(Place p) {
    // A chain of pointers is followed to its end; a cycle of them is cut at a depth no
    // real value has.
    for (int depth = 0; p && p.type->kind == Kind::Pointer; ++depth) {
        if (depth > 16 || !p.type->deref || !p.type->pointee) return {};
        // An empty shared pointer gives a null ptr here, which ends the loop.
        p = Place{p.type->pointee, p.type->deref(p.ptr)};
    }
    return p;
}

Place MemberOf(Place p, std::string_view name) {
    p = Deref(p);
    if (!p || p.type->kind != Kind::Record) return {};
    const Member* m = p.type->FindMember(name);
    if (!m || !m->type || !m->address) return {};
    return Place{m->type, m->address(p.ptr)};
}

Place EntryOf(Place p, std::size_t index) {
    p = Deref(p);
    if (!p || p.type->kind != Kind::List || !p.type->at || !p.type->element) return {};
    // An index past the end makes at return null, so the Place has a type but tests false.
    return Place{p.type->element, p.type->at(p.ptr, index)};
}

std::string MemberNames(const Type& t) {
    std::string out;
    for (const auto& m : t.members) out += (out.empty() ? "" : ", ") + m.name;
    return out;
}

}  // namespace engine::reflect
