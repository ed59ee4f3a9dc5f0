/*
 * Checks where save data goes and how single files are written there. The first fixture drives
 * DataFolder::Resolve through a given path, XDG_DATA_HOME and HOME, and plants leftovers of
 * interrupted saves for it to clear. The second covers the atomic write, the size-limited read,
 * setting a file aside, and the hold that refuses writes to a folder until it is released. The
 * data folder, the log and the environment belong to the whole process, so the fixtures clear or
 * restore what they change, and the files live in temporary folders.
 */
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>

#include "platform/core/log.h"
#include "platform/save/atomic_file.h"
#include "platform/save/data_folder.h"
#include "save_test_support.h"

namespace engine {
namespace {

namespace fs = std::filesystem;
using engine::testing::TempDir;

// Sets or unsets an environment variable for one test and puts it back afterwards.
class EnvVar {
public:
    // Keeps the pointer and not a copy of the name, so the name must outlive the object; the tests
    // pass literals. The old value is copied, because a later setenv may invalidate what getenv
    // returned.
    explicit EnvVar(const char* name) : name_(name) {
        if (const char* v = std::getenv(name)) old_ = v;
    }
    // old_ is empty when the variable did not exist, which keeps "was unset" apart from "was set
    // to an empty string".
    ~EnvVar() {
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    void Set(const std::string& value) { ::setenv(name_, value.c_str(), 1); }
    void Unset() { ::unsetenv(name_); }

private:
    const char* name_;
    std::optional<std::string> old_;
};

class DataFolderTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }
    // The chosen folder is process-wide, so it must not keep pointing into the temporary folder
    // that goes away with this fixture.
    void TearDown() override { DataFolder::Set("."); }
    TempDir dir;
    EnvVar xdg{"XDG_DATA_HOME"};
    EnvVar home{"HOME"};
};

// The folder Resolve picks, or "error: REASON".
std::string Resolved(std::optional<fs::path> dataDir) {
    std::string error;
    auto folder = DataFolder::Resolve(std::move(dataDir), error);
    return folder ? folder->string() : "error: " + error;
}

TEST_F(DataFolderTest, PicksTheFolderInOrderAndCreatesIt) {
    xdg.Set((dir / "xdg").string());
    home.Set((dir / "home").string());
    // A given folder wins although both variables are set, and its missing parents are created
    // too.
    EXPECT_EQ(Resolved(dir / "given" / "deep"), (dir / "given" / "deep").string());
    EXPECT_TRUE(fs::is_directory(dir / "given" / "deep"));
    EXPECT_EQ(DataFolder::Path(), dir / "given" / "deep");
    EXPECT_EQ(DataFolder::File("user.xml"), dir / "given" / "deep" / "user.xml");

    EXPECT_EQ(Resolved(std::nullopt), (dir / "xdg" / "kelvaroth").string());
    EXPECT_TRUE(fs::is_directory(dir / "xdg" / "kelvaroth"));

    // An empty or relative XDG_DATA_HOME is passed over as if it were unset, and the folder under
    // HOME is used.
    for (const char* ignored : {"", "relative/path"}) {
        xdg.Set(ignored);
        EXPECT_EQ(Resolved(std::nullopt), (dir / "home" / ".local" / "share" / "kelvaroth").string());
    }
    xdg.Unset();
    EXPECT_EQ(Resolved(std::nullopt), (dir / "home" / ".local" / "share" / "kelvaroth").string());
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(DataFolderTest, WithoutHomeUsesTheCurrentFolderAndSaysSo) {
    xdg.Unset();
    home.Unset();
    EXPECT_EQ(Resolved(std::nullopt), fs::current_path().string());
    EXPECT_TRUE(Log::Contains("No HOME folder"));
}

TEST_F(DataFolderTest, AFileOrAFolderThatCannotBeCreatedIsAnErrorNeverAnotherFolder) {
    std::ofstream(dir / "file") << "x";
    // Sets a known folder first, so that the last check can show that the failed calls left the
    // current one in place.
    DataFolder::Set(dir / "before");
    EXPECT_EQ(Resolved(dir / "file"), "error: " + (dir / "file").string() + " is not a folder");
    // rfind with position 0 can match only at index 0, so a result of 0 means "starts with this
    // text".
    EXPECT_EQ(Resolved(dir / "file" / "sub").rfind("error: cannot create the data folder", 0), 0u);
    xdg.Set((dir / "file").string());
    // HOME is not tried when XDG_DATA_HOME names an unusable place: falling back would silently
    // start the player in another folder.
    EXPECT_EQ(Resolved(std::nullopt).rfind("error: cannot create the data folder", 0), 0u);
    EXPECT_EQ(DataFolder::Path(), dir / "before");
}

TEST_F(DataFolderTest, TemporariesOfAnInterruptedSaveAreRemovedAtStartAndNothingElse) {
    // A process that is gone: the writer of a temporary that stayed behind.
    pid_t gone = ::fork();
    // _exit ends the child without running the exit handlers and test code it inherited. The
    // waitpid after it reaps the child; until then its process id would still exist and the writer
    // would not count as gone.
    if (gone == 0) ::_exit(0);
    ::waitpid(gone, nullptr, 0);
    const std::string dead = std::to_string(gone);
    // The form recognised as a temporary is a dot, the file name, ".tmp-", the writer's process
    // id, a dash and a number.
    const std::vector<std::string> stale = {".user.xml.tmp-" + dead + "-0",
                                            ".Quests.xml.tmp-" + dead + "-17"};
    // Each name misses the stale form in one respect. Among the last three, one has no number
    // after the process id, one has "x1" where the process id belongs, and one has no ".tmp-"
    // part.
    const std::vector<std::string> kept = {
        "user.xml",
        ".user.xml.tmp-" + std::to_string(::getpid()) + "-3",  // this process is still writing it
        "user.xml.tmp-" + dead + "-0",                         // not one of our names
        ".user.xml.tmp-" + dead,
        ".user.xml.tmp-x1-2",
        ".notes.bak",
    };
    for (const auto& name : stale) std::ofstream(dir / name) << "half";
    for (const auto& name : kept) std::ofstream(dir / name) << "keep";
    // The name fits the form but it is a folder, so the cleanup must leave it and must not count
    // it among the 2 removed.
    fs::create_directory(dir / (".folder.tmp-" + dead + "-1"));

    EXPECT_EQ(Resolved(dir.Path()), dir.Path().string());
    for (const auto& name : stale) EXPECT_FALSE(fs::exists(dir / name)) << name;
    for (const auto& name : kept) EXPECT_TRUE(fs::exists(dir / name)) << name;
    EXPECT_TRUE(fs::is_directory(dir / (".folder.tmp-" + dead + "-1")));
    EXPECT_TRUE(Log::Contains("Removed 2 temporary file(s) left by an interrupted save"));
}

class AtomicFileTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }
    TempDir dir;
};

TEST_F(AtomicFileTest, WritesAndReplacesWholeFilesLeavingNoTemporaries) {
    const auto file = dir / "Quests.xml";
    ASSERT_TRUE(WriteFileAtomic(file, "first"));
    EXPECT_EQ(ReadFile(file), "first");
    // Going from 5 bytes to 200000 and then to none shows that each write replaces the whole
    // content, with no tail of a longer earlier one.
    const std::string big(200000, 'z');
    ASSERT_TRUE(WriteFileAtomic(file, big));
    EXPECT_EQ(ReadFile(file), big);
    ASSERT_TRUE(WriteFileAtomic(file, ""));
    EXPECT_EQ(ReadFile(file), "");
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"Quests.xml"});
    EXPECT_TRUE(Log::Lines().empty());
}

TEST_F(AtomicFileTest, AFailedWriteLeavesTheOldContentAndNoTemporary) {
    // A folder in the way of the rename: the write fails after the temporary is written.
    fs::create_directories(dir / "user.xml" / "inside");
    EXPECT_FALSE(WriteFileAtomic(dir / "user.xml", "new"));
    EXPECT_TRUE(fs::is_directory(dir / "user.xml" / "inside"));
    EXPECT_EQ(dir.Names(), std::vector<std::string>{"user.xml"});

    // A missing parent folder is not created for the caller; the write fails and logs its own
    // line, which makes the count below 2.
    EXPECT_FALSE(WriteFileAtomic(dir / "missing" / "user.xml", "new"));
    EXPECT_EQ(Log::Count("Cannot write"), 2u);
}

TEST_F(AtomicFileTest, ReadFileRefusesWhatIsNotARegularFile) {
    EXPECT_FALSE(ReadFile(dir / "none"));
    EXPECT_FALSE(ReadFile(dir.Path()));
    ASSERT_TRUE(WriteFileAtomic(dir / "big", std::string(100, 'x')));
    // The second argument is an inclusive size limit: 100 bytes are refused at 99 and read at 100.
    EXPECT_FALSE(ReadFile(dir / "big", 99));
    EXPECT_TRUE(ReadFile(dir / "big", 100));
}

TEST_F(AtomicFileTest, MoveAsideNeverOverwritesAnEarlierKeptFile) {
    const auto file = dir / "user.xml";
    std::vector<fs::path> kept;
    // Sets the same file name aside three times in quick succession, so each kept file needs a
    // name of its own; reading all three back afterwards proves that none was overwritten.
    for (const char* content : {"one", "two", "three"}) {
        ASSERT_TRUE(WriteFileAtomic(file, content));
        auto aside = MoveAside(file, "damaged");
        ASSERT_TRUE(aside);
        EXPECT_EQ(aside->parent_path(), dir.Path());
        EXPECT_EQ(aside->filename().string().rfind("user.xml.damaged-", 0), 0u);
        kept.push_back(*aside);
    }
    EXPECT_FALSE(fs::exists(file));
    EXPECT_EQ(ReadFile(kept[0]), "one");
    EXPECT_EQ(ReadFile(kept[1]), "two");
    EXPECT_EQ(ReadFile(kept[2]), "three");
    EXPECT_FALSE(MoveAside(dir / "absent.xml", "damaged"));
}

TEST_F(AtomicFileTest, HeldWritesChangeNothingInTheirFolderAndAreWrittenOrForgottenAtRelease) {
    TempDir other;
    ASSERT_TRUE(WriteFileAtomic(dir / "user.xml", "player"));
    HoldWrites(dir.Path());
    EXPECT_FALSE(WriteFileAtomic(dir / "user.xml", "new game"));
    EXPECT_FALSE(WriteFileAtomic(dir / "Quests.xml", "quests"));
    EXPECT_FALSE(WriteFileAtomic(dir / "user.xml", "later"));
    EXPECT_FALSE(MoveAside(dir / "user.xml", "damaged"));
    EXPECT_TRUE(WriteFileAtomic(other / "elsewhere.txt", "free"));  // another folder
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"user.xml"}));
    EXPECT_EQ(ReadFile(dir / "user.xml"), "player");
    // Counts files, not attempts: three writes were refused, but two of them were for user.xml,
    // where "later" replaced "new game".
    EXPECT_EQ(RefusedWrites(), 2u);

    // Passing true writes the remembered contents on release, while false, further down, drops
    // them and leaves the files as they were.
    ReleaseWrites(true);
    EXPECT_FALSE(WritesHeld());
    EXPECT_EQ(ReadFile(dir / "user.xml"), "later");
    EXPECT_EQ(ReadFile(dir / "Quests.xml"), "quests");

    HoldWrites(dir.Path());
    EXPECT_FALSE(WriteFileAtomic(dir / "user.xml", "dropped"));
    ReleaseWrites(false);
    EXPECT_EQ(ReadFile(dir / "user.xml"), "later");
    EXPECT_TRUE(WriteFileAtomic(dir / "user.xml", "again"));
}

}  // namespace
}  // namespace engine
