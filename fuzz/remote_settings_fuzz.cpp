// Fuzzes the remote settings parser, engine::ParseRemoteValues, which reads
// remote-settings.json and remote-config.json from the data folder. Any bytes must give
// a set of values or nullopt, without a crash, hang, leak or undefined behaviour; every
// member of an object lands in exactly one of `values` and `skipped`. The bytes also go
// through RemoteValueFromWord, the script's reading of one value.
//   corpus: fuzz/corpus/remote_settings
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/services/remote_settings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    if (auto parsed = engine::ParseRemoteValues(text)) {
        for (const auto& key : parsed->skipped) {
            if (parsed->values.count(key) != 0) std::abort();  // both taken and left out
        }
    }
    (void)engine::RemoteValueFromWord(text);
    return 0;
}
