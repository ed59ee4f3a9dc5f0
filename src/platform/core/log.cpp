#include "platform/core/log.h"

#include <cstdio>

namespace engine {
namespace {
struct LogState {
    std::vector<LogLine> lines;
    bool echo = false;
    bool verbose = false;
    // The last line echoed: the same line again at once is kept but not echoed again.
    std::string lastEchoed;
    LogLevel lastLevel = LogLevel::Info;
    bool echoedAny = false;
};
LogState& State() {
    static LogState state;
    return state;
}
// Keeps a soak run from growing without bound: the oldest half goes once the cap is hit.
constexpr std::size_t kMaxLines = 200000;

void Add(LogLevel level, std::string_view text, bool echo) {
    auto& s = State();
    if (s.lines.size() >= kMaxLines) s.lines.erase(s.lines.begin(), s.lines.begin() + kMaxLines / 2);
    s.lines.push_back({level, std::string(text)});
    if (s.echo && echo) {
        if (s.echoedAny && s.lastLevel == level && s.lastEchoed == text) return;
        s.echoedAny = true;
        s.lastLevel = level;
        s.lastEchoed.assign(text);
        std::fprintf(stderr, "%s%.*s\n", level == LogLevel::Error ? "[error] " : "",
                     static_cast<int>(text.size()), text.data());
    }
}
}  // namespace

void Log::Info(std::string_view text) {
    Add(LogLevel::Info, text, true);
}
void Log::Error(std::string_view text) {
    Add(LogLevel::Error, text, true);
}
void Log::Debug(std::string_view text) {
    Add(LogLevel::Info, text, State().verbose);
}
const std::vector<LogLine>& Log::Lines() {
    return State().lines;
}
bool Log::Contains(std::string_view text) {
    return Count(text) > 0;
}
std::size_t Log::Count(std::string_view text) {
    std::size_t n = 0;
    for (const auto& l : State().lines)
        if (l.text.find(text) != std::string::npos) ++n;
    return n;
}
void Log::Clear() {
    State().lines.clear();
}
void Log::SetEcho(bool on) {
    State().echo = on;
}
void Log::SetVerbose(bool on) {
    State().verbose = on;
}

}  // namespace engine
