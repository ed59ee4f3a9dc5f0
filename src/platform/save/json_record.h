#pragma once
// Lists of records as JSON text, kept inside preference strings:
//
//   {"Items":[{"ovenLvl":0,"ovenWorkTime":12.5,"needRepair":false},{...}]}
//
// Compact, members in the record's declaration order, ints and floats as numbers,
// bools as true/false, strings as strings, a list of strings as an array. Floats are
// written in their shortest form that reads back to the same float (std::to_chars), so
// 3.0f is written 3 (and -0.0f as -0.0, to keep its sign); a NaN or infinite float is
// written null and reads back as the record's default. An absent optional string is
// written as "" (the list form has no absent member), so it reads back as the empty
// string; null also reads as absent.
#include <cstddef>
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/save/record.h"

namespace engine::json {

namespace detail {

// Numbers with a fraction are parsed straight to float, so a float written in its
// shortest form reads back bit for bit.
using Doc =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, float>;

class Writer {
public:
    explicit Writer(bool pretty) : pretty_(pretty) {}
    void BeginObject();
    void EndObject();
    void BeginArray();
    void EndArray();
    void Key(std::string_view name);
    void Int(int v);
    void Float(float v);
    void Bool(bool v);
    void String(std::string_view v);
    std::string Take() { return std::move(out_); }

private:
    void BeforeValue();
    void NewLine();
    void AppendQuoted(std::string_view v);
    std::string out_;
    std::vector<int> counts_;  // members or elements written, per open object or array
    bool pretty_;
    bool afterKey_ = false;
};

// Parses text of the form {"Items":[...]} and returns the Items array inside `doc`,
// or nullptr after one error line naming `source`.
const Doc* ParseItems(std::string_view text, std::string_view source, Doc& doc);

// Each read leaves `out` untouched and returns false when the value has another type.
bool ReadValue(const Doc& v, int& out);
bool ReadValue(const Doc& v, float& out);
bool ReadValue(const Doc& v, bool& out);
bool ReadValue(const Doc& v, std::string& out);
bool ReadValue(const Doc& v, std::optional<std::string>& out);
bool ReadValue(const Doc& v, std::vector<std::string>& out);

// Gathers the members of one read that had the wrong type, for a single log line.
class Problems {
public:
    void Note(std::size_t item, const char* member);
    void Flush(std::string_view source) const;

private:
    std::size_t count_ = 0;
    std::string first_;
};

void LogNotObject(std::string_view source, std::size_t item);

template <class M>
void WriteValue(Writer& w, const M& value) {
    if constexpr (std::is_same_v<M, int>) {
        w.Int(value);
    } else if constexpr (std::is_same_v<M, float>) {
        w.Float(value);
    } else if constexpr (std::is_same_v<M, bool>) {
        w.Bool(value);
    } else if constexpr (std::is_same_v<M, std::string>) {
        w.String(value);
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        w.String(value ? std::string_view(*value) : std::string_view());
    } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
        w.BeginArray();
        for (const std::string& s : value) w.String(s);
        w.EndArray();
    }
}

}  // namespace detail

template <Record T>
std::string ToJsonItems(std::span<const T> items, bool prettyPrint = false) {
    detail::Writer w(prettyPrint);
    w.BeginObject();
    w.Key("Items");
    w.BeginArray();
    for (const T& record : items) {
        w.BeginObject();
        ForEachField<T>([&](const auto& field) {
            w.Key(field.name);
            detail::WriteValue(w, record.*(field.member));
        });
        w.EndObject();
    }
    w.EndArray();
    w.EndObject();
    return w.Take();
}

template <Record T>
std::string ToJsonItems(const std::vector<T>& items, bool prettyPrint = false) {
    return ToJsonItems(std::span<const T>(items), prettyPrint);
}

// The records of a {"Items":[...]} text, in order. Malformed or empty text, a missing
// or non-array "Items", or an item that is not an object gives nullopt and one error
// line naming `source` (e.g. the preference key). A member that is missing keeps the
// record's constructor value; one of the wrong type does too, and is logged (one line
// for the whole text). Unknown members are ignored.
template <Record T>
std::optional<std::vector<T>> FromJsonItems(std::string_view text, std::string_view source = "JSON text") {
    detail::Doc doc;
    const detail::Doc* items = detail::ParseItems(text, source, doc);
    if (items == nullptr) return std::nullopt;
    std::vector<T> out;
    out.reserve(items->size());
    detail::Problems problems;
    for (std::size_t i = 0; i < items->size(); ++i) {
        const detail::Doc& object = (*items)[i];
        if (!object.is_object()) {
            detail::LogNotObject(source, i);
            return std::nullopt;
        }
        T record{};
        ForEachField<T>([&](const auto& field) {
            auto it = object.find(field.name);
            if (it != object.end() && !detail::ReadValue(*it, record.*(field.member)))
                problems.Note(i, field.name);
        });
        out.push_back(std::move(record));
    }
    problems.Flush(source);
    return out;
}

}  // namespace engine::json
