// Fuzzes the JSON list reader, engine::json::FromJsonItems, with the game's own records
// (UserData, GottenQuests, QuestData1) and one record holding every field kind. Any
// bytes must read as a list or as nullopt, without a crash, hang, leak or undefined
// behaviour; a list that was read must also write out and read back unchanged (apart
// from what the list form cannot hold: an absent string comes back "", and a float that
// is not finite comes back as the default).
//   corpus: fuzz/corpus/json_record
#include <bit>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "all_kinds_record.h"
#include "platform/core/log.h"
#include "platform/save/json_record.h"
#include "shell/SaveRecords.h"

namespace {

// Equal as the list form keeps them: see the comment at the top.
template <class T>
bool SameRecord(const T& a, const T& b) {
    bool same = true;
    const T fresh{};
    engine::ForEachField<T>([&](const auto& field) {
        const auto& x = a.*(field.member);
        const auto& y = b.*(field.member);
        using M = std::decay_t<decltype(x)>;
        if constexpr (std::is_same_v<M, float>) {
            const float want = std::isfinite(x) ? x : fresh.*(field.member);
            same = same && std::bit_cast<std::uint32_t>(want) == std::bit_cast<std::uint32_t>(y);
        } else if constexpr (std::is_same_v<M, std::optional<std::string>>) {
            same = same && y.has_value() && x.value_or("") == *y;
        } else {
            same = same && x == y;
        }
    });
    return same;
}

template <class T>
void Check(std::string_view text) {
    std::optional<std::vector<T>> items = engine::json::FromJsonItems<T>(text, "fuzz");
    if (!items) return;
    std::optional<std::vector<T>> again =
        engine::json::FromJsonItems<T>(engine::json::ToJsonItems(*items), "fuzz again");
    if (!again || again->size() != items->size()) std::abort();
    for (std::size_t i = 0; i < items->size(); ++i) {
        if (!SameRecord((*items)[i], (*again)[i])) std::abort();  // a value lost on the way back
    }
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
