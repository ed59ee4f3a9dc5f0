// Links: which schemes open, the argument list handed to the opener, and the desktop
// opener started without a shell.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/services/services.h"
#include "save_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// A link opens only when its scheme is one of three, compared without regard to case, and
// something usable follows it.
TEST(Links, OnlyHttpHttpsAndMailtoOpen) {
    const char* allowed[] = {"https://example.com/privacy", "http://example.com", "HTTPS://EXAMPLE.COM/x",
                             "mailto:feedback@example.com", "https://example.com/?a=1&b=2#top"};
    for (const char* url : allowed) EXPECT_TRUE(IsOpenableLink(url)) << url;

    const char* refused[] = {"file:///etc/passwd",
                             "javascript:alert(1)",
                             "JavaScript:alert(1)",
                             "ftp://example.com",
                             "data:text/html,<script>x</script>",
                             "",
                             "https://",
                             "https:///etc/passwd",
                             "http:example.com",
                             "mailto:",
                             " https://example.com",
                             "-https://example.com",
                             "https://example.com/\nfile:///etc/passwd",
                             "https://exa\tmple.com",
                             "xdg-open https://example.com",
                             "example.com"};
    for (const char* url : refused) EXPECT_FALSE(IsOpenableLink(url)) << url;
}

// Services are shared by the whole process, so TearDown puts the test forms back for whichever
// test runs next, even after a test that installed the desktop forms.
class LinkFormTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::Clear();
        InstallServices(true);
    }
    void TearDown() override { InstallServices(true); }
};

TEST_F(LinkFormTest, TestFormRecordsOpenedLinksAndRefusesOthersWithALogLine) {
    LinkService& links = Services::Links();
    EXPECT_TRUE(links.Open("https://example.com/terms"));
    EXPECT_FALSE(links.Open("file:///home/player/.ssh/id_rsa"));
    EXPECT_FALSE(links.Open("javascript:alert(1)"));
    // A refused link leaves no trace here; only the log tells of it.
    EXPECT_EQ(links.Opened(), (std::vector<std::string>{"https://example.com/terms"}));
    EXPECT_EQ(Log::Count("Link refused"), 2u);
    EXPECT_TRUE(Log::Contains("file:///home/player/.ssh/id_rsa"));

    World::Reset();  // a new run records anew
    // The reference taken before the reset is still used here, so a reset must empty the service
    // and not replace the object.
    EXPECT_TRUE(links.Opened().empty());
}

TEST_F(LinkFormTest, ShellCharactersStayInsideTheOneArgument) {
    const std::string url = "https://example.com/?q=1;rm -rf ~&x=$(reboot)|`id`>\"/tmp/x\"'";
    ASSERT_TRUE(IsOpenableLink(url));
    // The link goes in as one list element, unquoted and unescaped, because no shell will split or
    // expand it.
    EXPECT_EQ(LinkOpenerArgs(url), (std::vector<std::string>{"xdg-open", url}));
    EXPECT_TRUE(Services::Links().Open(url));
    EXPECT_EQ(Services::Links().Opened().back(), url);
}

// The desktop form starts the opener found on PATH; a stand-in opener writes down the
// arguments it got, so the test sees exactly what a real one would.
TEST_F(LinkFormTest, DesktopOpenerGetsTheLinkAsItsOnlyArgument) {
    engine::testing::TempDir dir;
    const fs::path out = dir / "argv.txt";
    const fs::path marker = dir / "marker";
    {
        std::ofstream script(dir / "xdg-open");
        // The script writes the argument count and then the first argument to a temporary name,
        // and renames it at the end. The wait loop below looks only for the final name, so it
        // cannot read a half-written file.
        script << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$1\" > '" << out.string() << ".tmp'\nmv '"
               << out.string() << ".tmp' '" << out.string() << "'\n";
    }
    fs::permissions(dir / "xdg-open", fs::perms::owner_all);
    const char* oldPath = std::getenv("PATH");
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    const std::string savedPath = oldPath ? oldPath : "";
    ::setenv("PATH", (dir.Path().string() + ":" + savedPath).c_str(), 1);

    InstallServices(false);
    // Would create the marker file if anything ran it through a shell.
    const std::string url =
        "https://example.com/a;touch " + marker.string() + "&$(touch " + marker.string() + ")";
    bool opened = Services::Links().Open(url);
    ::setenv("PATH", savedPath.c_str(), 1);
    // Asserted only after PATH is restored: a failing ASSERT leaves the test at once and would
    // otherwise leave the temporary folder on PATH for later tests.
    ASSERT_TRUE(opened);

    // The opener is a separate process, so this waits in real time, up to 500 sleeps of 10 ms or
    // about five seconds, while frames keep running.
    for (int i = 0; i < 500 && !fs::exists(out); ++i) {
        World::Frame(1.0 / 60);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_TRUE(fs::exists(out));
    std::ifstream in(out);
    std::stringstream got;
    got << in.rdbuf();
    // The "1" is the script's argument count, so a link split at its space would show up as a
    // larger number.
    EXPECT_EQ(got.str(), "1\n" + url + "\n");
    EXPECT_FALSE(fs::exists(marker));

    EXPECT_FALSE(Services::Links().Open("file:///etc/passwd"));
    // The desktop form keeps a record too; the refused link leaves it at the one entry from above.
    EXPECT_EQ(Services::Links().Opened().size(), 1u);
}

}  // namespace
}  // namespace engine
