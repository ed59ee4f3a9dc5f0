#pragma once
// Record field lists: a record class names its fields once, and the XML and JSON
// mappings both walk that one list.
//
//   struct QuestData1 {
//       static constexpr const char* kRoot = "QuestData1";   // XML root element
//       int backInd = -1;
//       std::optional<std::string> headerText;
//       bool isTaken = false;
//       static constexpr auto Fields() {
//           return engine::RecordFields(engine::Field("backInd", &QuestData1::backInd),
//                                       engine::Field("headerText", &QuestData1::headerText),
//                                       engine::Field("isTaken", &QuestData1::isTaken));
//       }
//   };
//
// The kind of a field follows from its member type; a type outside FieldValue is a
// compile error at the Field() line. A member pointer of a base class is fine, so
// several record classes can share one field list and differ only in kRoot.
#include <concepts>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

namespace engine {

// The member types a record field may have.
// std::optional<std::string>: an absent string, distinct from the empty one.
template <class M>
concept FieldValue =
    std::same_as<M, int> || std::same_as<M, float> || std::same_as<M, bool> || std::same_as<M, std::string> ||
    std::same_as<M, std::optional<std::string>> || std::same_as<M, std::vector<std::string>>;

template <class T, FieldValue M>
struct Field {
    using Record = T;
    using Value = M;

    constexpr Field(const char* fieldName, M T::*fieldMember) : name(fieldName), member(fieldMember) {}

    const char* name;
    M T::*member;
};

template <class... F>
constexpr auto RecordFields(F... fields) {
    return std::tuple<F...>(fields...);
}

template <class T>
concept Record = std::default_initializable<T> && requires {
    T::Fields();
};

// A record that can be an XML file: it also names its root element.
template <class T>
concept XmlRecordType = Record<T> && requires {
    { T::kRoot } -> std::convertible_to<const char*>;
};

// Calls fn(field) for each field of T, in declaration order.
template <Record T, class Fn>
constexpr void ForEachField(Fn&& fn) {
    std::apply([&](const auto&... field) { (fn(field), ...); }, T::Fields());
}

}  // namespace engine
