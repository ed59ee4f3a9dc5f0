#pragma once
// The program: its command line, its start and its two ways to run (window or headless).
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace engine::app {

struct Options {
    std::optional<std::filesystem::path> dataDir;
    std::optional<std::uint64_t> seed;
    bool mute = false;
    int width = 1280;
    int height = 720;
    bool windowGiven = false;  // --window was given: it sizes headless and script screenshots too
    bool headless = false;
    std::optional<std::filesystem::path> script;
    std::optional<std::string> screenshot;
    double after = 0;  // seconds of game time before the screenshot
    bool version = false;
    bool help = false;
};

// Reads the options after the program name; nullopt with the reason in `error` for an
// unknown option, a missing value or a value out of its range.
std::optional<Options> ParseOptions(const std::vector<std::string>& args, std::string& error);

std::string UsageText();

// The whole program; returns the exit status.
int Main(int argc, char** argv);

}  // namespace engine::app
