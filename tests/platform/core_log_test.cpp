// The log's echo on standard error: every line is kept, a repeat is not echoed again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>

#include "platform/core/log.h"
#include "save_test_support.h"

namespace engine {
namespace {

// What the calls in fn echo on standard error.
template <class F>
std::string Echoed(F&& fn) {
    engine::testing::TempDir dir;
    const auto file = dir / "stderr.txt";
    std::fflush(stderr);
    int saved = ::dup(STDERR_FILENO);
    int out = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    ::dup2(out, STDERR_FILENO);
    Log::SetEcho(true);
    fn();
    Log::SetEcho(false);
    std::fflush(stderr);
    ::dup2(saved, STDERR_FILENO);
    ::close(saved);
    ::close(out);
    std::ifstream in(file);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

TEST(LogTest, ARepeatedLineIsKeptButEchoedOnce) {
    Log::Clear();
    std::string echoed = Echoed([] {
        Log::Info("Level up");
        Log::Info("Level up");
        Log::Info("Level up");
        Log::Error("Level up");  // another level: a line of its own
        Log::Info("Cash 740");
        Log::Info("Level up");  // not a repeat of the line just echoed
    });
    EXPECT_EQ(echoed, "Level up\n[error] Level up\nCash 740\nLevel up\n");
    EXPECT_EQ(Log::Count("Level up"), 5u);
    Log::Clear();
}

}  // namespace
}  // namespace engine
