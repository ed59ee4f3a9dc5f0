#pragma once
// The platform log: plain text lines at two levels. Every line is kept in memory
// so that tests and the script driver can read back what was logged.
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class LogLevel { Info, Error };

struct LogLine {
    LogLevel level;
    std::string text;
};

class Log {
public:
    static void Info(std::string_view text);
    static void Error(std::string_view text);
    // Debug lines go to the echo stream only when verbose is on; they are kept too.
    static void Debug(std::string_view text);

    static const std::vector<LogLine>& Lines();
    static bool Contains(std::string_view text);
    static std::size_t Count(std::string_view text);
    static void Clear();

    // Echo lines to stderr as they come (on by default in the program, off in unit tests).
    // A line that repeats the one just echoed is kept but not echoed again.
    static void SetEcho(bool on);
    static void SetVerbose(bool on);
};

}  // namespace engine
