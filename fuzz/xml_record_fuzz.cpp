// Fuzzes the XML save-record reader, engine::xml::FromText, with the game's own records
// (UserData, GottenQuests, QuestData1) and one record holding every field kind. Any
// bytes must read as a record or as nullopt, without a crash, hang, leak or undefined
// behaviour; a record that was read must also write out and read back unchanged.
//   corpus: fuzz/corpus/xml_record (one small file per root, plus damaged ones)
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "all_kinds_record.h"
#include "platform/core/log.h"
#include "platform/save/xml_record.h"
#include "shell/SaveRecords.h"

namespace {

// Member-wise equality over the field list; floats by bits, so NaN equals itself.
template <class T>
bool SameRecord(const T& a, const T& b) {
    bool same = true;
    engine::ForEachField<T>([&](const auto& field) {
        const auto& x = a.*(field.member);
        const auto& y = b.*(field.member);
        if constexpr (std::is_same_v<std::decay_t<decltype(x)>, float>) {
            same = same && std::bit_cast<std::uint32_t>(x) == std::bit_cast<std::uint32_t>(y);
        } else {
            same = same && x == y;
        }
    });
    return same;
}

template <class T>
void Check(std::string_view text) {
    std::optional<T> record = engine::xml::FromText<T>(text, "fuzz");
    if (!record) return;
    std::optional<T> again = engine::xml::FromText<T>(engine::xml::ToText(*record), "fuzz again");
    if (!again || !SameRecord(*record, *again)) std::abort();  // a value lost on the way back
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    Check<UserData>(text);
    Check<GottenQuests>(text);
    Check<QuestData1>(text);
    Check<AllKinds>(text);
    engine::Log::Clear();
    return 0;
}
