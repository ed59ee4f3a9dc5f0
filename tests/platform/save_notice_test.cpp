// The player is told on screen when the store cannot be opened or written.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <cerrno>
#include <string>

#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/services/overlays.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "save_test_support.h"

namespace engine {
namespace {

class SaveNoticeTest : public ::testing::Test {
protected:
    void SetUp() override {
        World::Reset();
        Log::Clear();
        Prefs::ResetForTests();
        DataFolder::Set(dir.Path());
        // With true the alerts can be answered through Services::Test(); the desktop test switches
        // to false, which is why TearDown installs true again.
        InstallServices(true);
    }
    void TearDown() override {
        Prefs::ResetForTests();
        World::Reset();
        InstallServices(true);
        DataFolder::Set(".");
    }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) World::Frame(1.0 / 60);
    }
    // Counts the save notices among the alerts shown so far. Answered ones stay in that list, so
    // an unchanged count means that no new notice appeared.
    static int Notices() {
        int n = 0;
        for (const auto& line : Services::Alerts().Shown()) n += line.rfind(kSaveNoticeTitle, 0) == 0;
        return n;
    }
    engine::testing::TempDir dir;
};

TEST_F(SaveNoticeTest, OneNoticeWithTheReasonForEachTrouble) {
    // The SQLite code alone reports a failed write; ENOSPC is what turns the reason into a full
    // disk.
    Prefs::InjectFaultForTests({.open = SQLITE_IOERR_WRITE, .write = 0, .sysErrno = ENOSPC});
    EXPECT_FALSE(Prefs::Open(dir / "prefs.db"));
    Frames(5);
    ASSERT_EQ(Notices(), 1);
    const AlertRequest* open = Services::Alerts().Current();
    ASSERT_NE(open, nullptr);
    EXPECT_NE(open->message.find("the disk is full"), std::string::npos) << open->message;
    ASSERT_EQ(open->actions.size(), 1u);
    EXPECT_EQ(open->actions[0].title, "OK");

    // Answered, it stays away while the same trouble lasts.
    Services::Test().alertAnswer = "OK";
    // The trouble still lasts during these frames, so a notice raised per frame instead of per
    // trouble would push the count above 1.
    Frames(5);
    EXPECT_FALSE(Services::Alerts().IsShowing());
    EXPECT_EQ(Notices(), 1);

    // A store that opens, then fails to save: a second trouble, a second notice.
    Prefs::InjectFaultForTests({});
    ASSERT_TRUE(Prefs::Open(dir / "prefs.db"));
    // A zero for open lets the store stay open and makes just the saving fail, with a reason
    // different from the first notice.
    Prefs::InjectFaultForTests({.open = 0, .write = SQLITE_BUSY, .sysErrno = 0});
    Prefs::SetInt("Cash", 1);
    EXPECT_FALSE(Prefs::Save());
    Services::Test().alertAnswer = "none";
    Frames(2);
    EXPECT_EQ(Notices(), 2);
    EXPECT_NE(Services::Alerts().Shown().back().find("another program"), std::string::npos);
}

TEST_F(SaveNoticeTest, TheDesktopNoticeIsTheInGameModal) {
    InstallUi();
    InstallServices(false);
    Prefs::InjectFaultForTests({.open = SQLITE_READONLY, .write = 0, .sysErrno = 0});
    EXPECT_FALSE(Prefs::Open(dir / "prefs.db"));
    Frames(2);
    Object* modal = World::Find("AlertModal");
    ASSERT_NE(modal, nullptr);
    EXPECT_EQ(modal->GetComponent<AlertModal>()->title, kSaveNoticeTitle);
    EXPECT_NE(modal->GetComponent<AlertModal>()->message.find("read-only"), std::string::npos);

    // The reason is a long sentence: it is broken into lines that fit the panel.
    Object* text = World::FindPath("AlertModal/Panel/Message");
    ASSERT_NE(text, nullptr);
    // Reads the label on the panel and not the modal's message, because the line breaks are looked
    // for in the displayed text.
    const std::string shown = text->GetComponent<UILabel>()->text;
    EXPECT_NE(shown.find('\n'), std::string::npos) << shown;
    // Measures each stretch that ends in a newline. With breaks at 50 and 101 the lengths are 50 -
    // 0 = 50 and 101 - 51 = 50, both within the limit of 52.
    std::size_t start = 0;
    for (std::size_t nl; (nl = shown.find('\n', start)) != std::string::npos; start = nl + 1)
        EXPECT_LE(nl - start, 52u) << shown;
}

}  // namespace
}  // namespace engine
