/*
 * Holds the callbacks that modules register by name, and the number, comparison and object lookup
 * helpers for scripts. Registering a name again replaces its callback, and the Find functions
 * return a pointer into the table, or null for an unknown name. Compare tries exact integers, then
 * doubles, then plain text. ResolveObject leaves the reading of names to the Lookup of
 * script_names.h.
 */
#include "platform/script/script_registry.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <map>

#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/script/script_names.h"

namespace engine::script {
namespace {

// std::less<> lets find take a string_view without building a std::string first.
template <class Fn>
using Table = std::map<std::string, Fn, std::less<>>;

// The table is built on first use, so a static initializer in another source file can register
// before this file's own statics are set up.
Table<CommandFn>& Commands() {
    static Table<CommandFn> t;
    return t;
}
Table<ExpectFn>& Expects() {
    static Table<ExpectFn> t;
    return t;
}
Table<PropFn>& Props() {
    static Table<PropFn> t;
    return t;
}

// Map entries do not move, so the pointer stays valid while other names come and go, until its own
// entry is dropped.
template <class Fn>
const Fn* Lookup(const Table<Fn>& t, std::string_view name) {
    auto it = t.find(name);
    return it == t.end() ? nullptr : &it->second;
}

// Finds first because erasing by a string_view key needs C++23; an unknown name is ignored.
template <class Fn>
void Drop(Table<Fn>& t, std::string_view name) {
    auto it = t.find(name);
    if (it != t.end()) t.erase(it);
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Digits only after an optional sign: such texts compare as exact integers.
bool IsIntegerText(std::string_view s) {
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
    return !s.empty() && std::all_of(s.begin(), s.end(), IsDigit);
}

// from_chars takes '-' but not '+', so only a plus is removed. A value beyond 64 bits returns
// false, which sends Compare on to doubles.
bool ParseInteger(std::string_view s, std::int64_t& out) {
    if (!s.empty() && s[0] == '+') s.remove_prefix(1);
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
    return ec == std::errc() && p == s.data() + s.size();
}

// A number, or a boolean standing for 1 or 0 when `allowBool`.
bool NumericValue(std::string_view s, bool allowBool, double& out) {
    if (allowBool && s == "true") {
        out = 1;
        return true;
    }
    if (allowBool && s == "false") {
        out = 0;
        return true;
    }
    return ParseNumber(s, out);
}

bool NearlyEqual(double a, double b) {
    double scale = std::max(std::fabs(a), std::fabs(b));
    return std::fabs(a - b) <= 1e-6 * scale + 1e-7;
}

// Equality comes from the caller so that all operators agree with its tolerance: two nearly equal
// numbers pass <= and >= but fail < and >.
template <class T>
bool Apply(std::string_view op, const T& a, const T& b, bool equal) {
    if (op == "==") return equal;
    if (op == "!=") return !equal;
    if (op == "<") return !equal && a < b;
    if (op == "<=") return equal || a < b;
    if (op == ">") return !equal && a > b;
    if (op == ">=") return equal || a > b;
    return false;
}

}  // namespace

void RegisterCommand(std::string name, CommandFn fn) {
    Commands()[std::move(name)] = std::move(fn);
}
void RegisterExpect(std::string kind, ExpectFn fn) {
    Expects()[std::move(kind)] = std::move(fn);
}
void RegisterProp(std::string property, PropFn fn) {
    Props()[std::move(property)] = std::move(fn);
}

const CommandFn* FindCommand(std::string_view name) {
    return Lookup(Commands(), name);
}
const ExpectFn* FindExpect(std::string_view kind) {
    return Lookup(Expects(), kind);
}
const PropFn* FindProp(std::string_view property) {
    return Lookup(Props(), property);
}

void UnregisterCommand(std::string_view name) {
    Drop(Commands(), name);
}
void UnregisterExpect(std::string_view kind) {
    Drop(Expects(), kind);
}
void UnregisterProp(std::string_view property) {
    Drop(Props(), property);
}

bool ParseNumber(std::string_view text, double& out) {
    // The sign comes off here because from_chars refuses '+'; a minus is put back on the result
    // below.
    std::string_view s = text;
    if (!s.empty() && (s[0] == '-' || s[0] == '+')) s.remove_prefix(1);
    // Shape check first: from_chars alone would take "inf", "nan" and "1e".
    std::size_t i = 0, digits = 0;
    while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (i < s.size() && IsDigit(s[i])) ++i, ++digits;
    }
    // Digits on both sides of the point are counted together, so "5." and ".5" pass while "."
    // fails.
    if (digits == 0) return false;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        ++i;
        if (i < s.size() && (s[i] == '-' || s[i] == '+')) ++i;
        std::size_t expDigits = 0;
        while (i < s.size() && IsDigit(s[i])) ++i, ++expDigits;
        if (expDigits == 0) return false;
    }
    if (i != s.size()) return false;
    double v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // A well-formed number outside the range of a double, such as 1e999, fails here and leaves
    // `out` untouched.
    if (ec != std::errc() || p != s.data() + s.size()) return false;
    out = (!text.empty() && text[0] == '-') ? -v : v;
    return true;
}

std::string FormatFloat(float value) {
    char buf[32];
    auto [p, ec] = std::to_chars(buf, buf + sizeof buf, value);
    if (ec != std::errc()) return "?";
    // to_chars writes no terminating zero, so the end of the text comes from p.
    return std::string(buf, p);
}

bool IsCompareOp(std::string_view op) {
    return op == "==" || op == "!=" || op == "<" || op == "<=" || op == ">" || op == ">=";
}

bool Compare(std::string_view found, std::string_view op, std::string_view want) {
    if (!IsCompareOp(op)) return false;
    std::int64_t fi = 0, wi = 0;
    // Integers go first because doubles would merge large neighbours: 9007199254740993 and
    // 9007199254740992 become the same double.
    if (IsIntegerText(found) && IsIntegerText(want) && ParseInteger(found, fi) && ParseInteger(want, wi))
        return Apply(op, fi, wi, fi == wi);
    // A boolean stands for a number only against a number, so "true" == "true" stays text.
    double fd = 0, wd = 0;
    // Each side may be a boolean only if the other is a number. For "true" == "1", wantNum lets
    // `found` become 1 and the two are equal; "abc" against "1" fails the conversion and falls
    // through to text.
    bool foundNum = ParseNumber(found, fd), wantNum = ParseNumber(want, wd);
    if ((foundNum || wantNum) && NumericValue(found, wantNum, fd) && NumericValue(want, foundNum, wd))
        return Apply(op, fd, wd, NearlyEqual(fd, wd));
    // Text is ordered character by character, so "10px" < "9px" holds.
    return Apply(op, found, want, found == want);
}

// Takes the first match in the order of World::Objects, passing over objects that are inactive or
// being destroyed.
Behaviour* FindComponentByClass(std::string_view className) {
    for (Object* o : World::Objects()) {
        if (!o->activeInHierarchy() || o->IsDestroying()) continue;
        if (Behaviour* b = reflect::ComponentOn(o, className)) return b;
    }
    return nullptr;
}

Object* ResolveObject(std::string_view objName) {
    Target t;
    std::string error;
    if (!Lookup(objName, t, error)) return nullptr;
    return ObjectOf(t);
}

Object* ResolveObject(std::string_view objName, std::string& error) {
    Target t;
    if (!Lookup(objName, t, error)) return nullptr;
    Object* o = ObjectOf(t);
    // Lookup can succeed on a plain value or a handle that holds nothing, and sets no reason for
    // that, so it is given here.
    if (!o) error = "\"" + std::string(objName) + "\" names no object";
    return o;
}

}  // namespace engine::script
