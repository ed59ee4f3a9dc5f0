#pragma once
// Records as XML files:
//
//   <?xml version="1.0" encoding="utf-8"?>
//   <QuestData1>
//     <backInd>-1</backInd>
//     <headerText>Dr. Jenkins</headerText>
//     <isTaken>false</isTaken>
//     <questList>
//       <string>first</string>
//     </questList>
//   </QuestData1>
//
// The root is the record's kRoot, then one element per field in declaration order:
// ints in decimal, floats in their shortest exact form, bools "true"/"false", strings
// as text. An absent optional string has no element at all, so it reads back absent,
// while "" is written as an empty element. A list of strings is one element holding a
// "string" element per entry.
//
// Reading: a missing element keeps the value the record's constructor gives; an element
// whose text does not parse keeps it too and is logged. Entities and document types are
// never expanded: a file with a DOCTYPE is not one of ours and counts as damaged.
#include <filesystem>
#include <optional>
#include <pugixml.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/log.h"
#include "platform/save/atomic_file.h"
#include "platform/save/record.h"

namespace engine::xml {

namespace detail {

void AppendText(pugi::xml_node parent, const char* name, std::string_view text);
std::string ElementText(pugi::xml_node element);
std::string FormatInt(int v);
std::string FormatFloat(float v);
bool ParseInt(std::string_view text, int& out);
bool ParseFloat(std::string_view text, float& out);
bool ParseBool(std::string_view text, bool& out);
void LogBadValue(std::string_view source, const char* field, std::string_view text);
std::string ToText(const pugi::xml_document& doc);
pugi::xml_node NewDocument(pugi::xml_document& doc, const char* root);

// Parses text as a record document with the given root. On failure returns a null node
// and sets `why`.
pugi::xml_node ParseDocument(pugi::xml_document& doc, std::string_view text, const char* root,
                             std::string& why);

// Reads and parses a record file. Missing file: null node, `missing` set, nothing
// logged. Unreadable or malformed file: moved aside, one error line, null node.
pugi::xml_node LoadFile(pugi::xml_document& doc, const std::filesystem::path& file, const char* root,
                        bool& missing);

template <class M>
void WriteValue(pugi::xml_node root, const char* name, const M& value) {
    if constexpr (std::is_same_v<M, int>) {
        AppendText(root, name, FormatInt(value));
    } else if constexpr (std::is_same_v<M, float>) {
        AppendText(root, name, FormatFloat(value));
    } else if constexpr (std::is_same_v<M, bool>) {
        AppendText(root, name, value ? "true" : "false");
    } else if constexpr (std::is_same_v<M, std::string>) {
        AppendText(root, name, value);
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        if (value) AppendText(root, name, *value);
    } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
        pugi::xml_node list = root.append_child(name);
        for (const std::string& entry : value) AppendText(list, "string", entry);
    }
}

template <class M>
void ReadValue(pugi::xml_node element, std::string_view source, const char* name, M& value) {
    if constexpr (std::is_same_v<M, std::string>) {
        value = ElementText(element);
    } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
        value = ElementText(element);
    } else if constexpr (std::is_same_v<M, std::vector<std::string>>) {
        value.clear();
        for (pugi::xml_node entry : element.children("string")) value.push_back(ElementText(entry));
    } else {
        const std::string text = ElementText(element);
        bool ok = false;
        if constexpr (std::is_same_v<M, int>) ok = ParseInt(text, value);
        if constexpr (std::is_same_v<M, float>) ok = ParseFloat(text, value);
        if constexpr (std::is_same_v<M, bool>) ok = ParseBool(text, value);
        if (!ok) LogBadValue(source, name, text);
    }
}

template <XmlRecordType T>
T FromRoot(pugi::xml_node root, std::string_view source) {
    T record{};
    ForEachField<T>([&](const auto& field) {
        pugi::xml_node element = root.child(field.name);
        if (element) ReadValue(element, source, field.name, record.*(field.member));
    });
    return record;
}

}  // namespace detail

template <XmlRecordType T>
std::string ToText(const T& record) {
    pugi::xml_document doc;
    pugi::xml_node root = detail::NewDocument(doc, T::kRoot);
    ForEachField<T>([&](const auto& field) { detail::WriteValue(root, field.name, record.*(field.member)); });
    return detail::ToText(doc);
}

// Parses a record from text; malformed text or another root gives nullopt and one
// error line naming `source`.
template <XmlRecordType T>
std::optional<T> FromText(std::string_view text, std::string_view source = "XML text") {
    pugi::xml_document doc;
    std::string why;
    pugi::xml_node root = detail::ParseDocument(doc, text, T::kRoot, why);
    if (!root) {
        Log::Error(std::string(source) + " cannot be read (" + why + ")");
        return std::nullopt;
    }
    return detail::FromRoot<T>(root, source);
}

// Writes the whole file atomically; false (logged) when it could not be written.
template <XmlRecordType T>
bool Write(const T& record, const std::filesystem::path& file) {
    return WriteFileAtomic(file, ToText(record));
}

// A missing file gives nullopt silently. An unreadable or malformed file gives nullopt
// too, after it is moved aside as "<name>.damaged-<unix time>" and logged: the caller
// creates it anew.
template <XmlRecordType T>
std::optional<T> Read(const std::filesystem::path& file) {
    pugi::xml_document doc;
    bool missing = false;
    pugi::xml_node root = detail::LoadFile(doc, file, T::kRoot, missing);
    if (!root) return std::nullopt;
    return detail::FromRoot<T>(root, file.filename().string());
}

}  // namespace engine::xml
