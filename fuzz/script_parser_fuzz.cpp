// Fuzzes the scenario script parser, engine::script::ParseScript: any bytes must split
// into numbered lines of words without a crash, hang, leak or undefined behaviour, and a
// line that could not be split (an open quote) has no words.
//   corpus: fuzz/corpus/script_parser
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/script/script_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    int expected = 0;
    for (const auto& line : engine::script::ParseScript(text)) {
        if (line.number != ++expected) std::abort();
        if (!line.error.empty() && !line.words.empty()) std::abort();
    }
    return 0;
}
