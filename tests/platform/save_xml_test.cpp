/*
 * Checks how records become XML text and files and are read back. The sample structs supply a root
 * name and a field list, and the xml functions work from those two. A bad element costs just its
 * own value and one error line, while a damaged file is refused whole, moved aside under a new
 * name and logged. The fixture empties the shared log and brings a new scratch folder for each
 * test, so counts of lines and files start from nothing.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "platform/core/log.h"
#include "platform/save/atomic_file.h"
#include "platform/save/xml_record.h"
#include "save_test_support.h"

namespace engine {
namespace {

using engine::testing::TempDir;

struct QuestData1 {
    static constexpr const char* kRoot = "QuestData1";
    int backInd = 0;
    int headerTextInd = 0;
    std::optional<std::string> headerText;
    int spriteInd = 0;
    std::optional<std::string> weedTypeNeed;
    int needCount = 0;
    bool isTaken = false;

    // Pairs each element name with the member it fills. The order here is the order of the
    // elements in the written text, so moving an entry changes the expected output below.
    static constexpr auto Fields() {
        return RecordFields(
            Field("backInd", &QuestData1::backInd), Field("headerTextInd", &QuestData1::headerTextInd),
            Field("headerText", &QuestData1::headerText), Field("spriteInd", &QuestData1::spriteInd),
            Field("weedTypeNeed", &QuestData1::weedTypeNeed), Field("needCount", &QuestData1::needCount),
            Field("isTaken", &QuestData1::isTaken));
    }
};

// The same fields under another root: a field list can be shared through a base class.
struct QuestData2 : QuestData1 {
    // Hides the inherited root name. The inherited Fields() points at QuestData1 members, which
    // also work on an object of this derived type.
    static constexpr const char* kRoot = "QuestData2";
};

// The numbers and Note start at values other than zero and empty, so a test can tell a kept
// constructor value from one that was reset.
struct UserData {
    static constexpr const char* kRoot = "UserData";
    std::vector<std::string> AllPosters;
    int ElectricShield = 1;
    int Conditioner = 1;
    float Gauge = 0.5f;
    std::string Note = "constructor";

    static constexpr auto Fields() {
        return RecordFields(Field("AllPosters", &UserData::AllPosters),
                            Field("ElectricShield", &UserData::ElectricShield),
                            Field("Conditioner", &UserData::Conditioner), Field("Gauge", &UserData::Gauge),
                            Field("Note", &UserData::Note));
    }
};

class XmlTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }
    TempDir dir;
};

// Each comparison adds 0 or 1, so lines of other levels don't count.
std::size_t ErrorLines() {
    std::size_t n = 0;
    for (const auto& l : Log::Lines()) n += l.level == LogLevel::Error;
    return n;
}

TEST_F(XmlTest, WritesTheExactFileForm) {
    QuestData1 q;
    q.backInd = -1;
    q.headerText = "Joe's <Bakery> & Co";
    q.needCount = 35;
    q.isTaken = true;
    // weedTypeNeed was never set, so no element stands between spriteInd and needCount. The
    // apostrophe stays as it is, while the angle brackets and the ampersand are escaped.
    EXPECT_EQ(xml::ToText(q),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<QuestData1>\n"
              "  <backInd>-1</backInd>\n"
              "  <headerTextInd>0</headerTextInd>\n"
              "  <headerText>Joe's &lt;Bakery&gt; &amp; Co</headerText>\n"
              "  <spriteInd>0</spriteInd>\n"
              "  <needCount>35</needCount>\n"
              "  <isTaken>true</isTaken>\n"
              "</QuestData1>\n");

    UserData u;
    u.AllPosters = {"a", "b"};
    // 0.1f is really about 0.10000000149; the text must be the short 0.1, not those digits.
    u.Gauge = 0.1f;
    // Note is a plain string, not an optional, so an empty one is still written as an element.
    u.Note = "";
    EXPECT_EQ(xml::ToText(u),
              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n"
              "<UserData>\n"
              "  <AllPosters>\n"
              "    <string>a</string>\n"
              "    <string>b</string>\n"
              "  </AllPosters>\n"
              "  <ElectricShield>1</ElectricShield>\n"
              "  <Conditioner>1</Conditioner>\n"
              "  <Gauge>0.1</Gauge>\n"
              "  <Note></Note>\n"
              "</UserData>\n");
}

TEST_F(XmlTest, FileRoundTripKeepsAbsentApartFromEmptyAndListsInOrder) {
    QuestData2 q;
    q.backInd = 3;
    q.headerText = "";              // present but empty
    q.weedTypeNeed = std::nullopt;  // absent
    ASSERT_TRUE(xml::Write(q, dir / "questData2.xml"));
    auto back = xml::Read<QuestData2>(dir / "questData2.xml");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->backInd, 3);
    EXPECT_EQ(back->headerText, std::optional<std::string>(""));
    EXPECT_EQ(back->weedTypeNeed, std::nullopt);

    UserData u;
    // These entries are easy to lose: non-ASCII letters, outer blanks, an empty string and a
    // carriage return, which XML line-end rules would fold into the line feed if it were written
    // raw.
    u.AllPosters = {"Grüße", "  two spaces  ", "", "line\r\nbreak", "a & <b>"};
    // The largest finite float: text rounded upwards would no longer fit when read back.
    u.Gauge = 3.4028235e38f;
    u.Note = "   ";
    ASSERT_TRUE(xml::Write(u, dir / "user.xml"));
    auto ub = xml::Read<UserData>(dir / "user.xml");
    ASSERT_TRUE(ub);
    EXPECT_EQ(ub->AllPosters, u.AllPosters);
    EXPECT_EQ(ub->Gauge, u.Gauge);
    EXPECT_EQ(ub->Note, "   ");

    // Writes over the existing file, so the old entries must be gone as well.
    u.AllPosters.clear();
    ASSERT_TRUE(xml::Write(u, dir / "user.xml"));
    EXPECT_TRUE(xml::Read<UserData>(dir / "user.xml")->AllPosters.empty());
    EXPECT_EQ(ErrorLines(), 0u);
    // The exact listing also shows that writing leaves no temporary file behind and reading sets
    // no damaged copy aside.
    EXPECT_EQ(dir.Names(), (std::vector<std::string>{"questData2.xml", "user.xml"}));
}

TEST_F(XmlTest, ReadsAFileOfAnEarlierRun) {
    auto q = xml::Read<QuestData1>(std::string(KELVAROTH_TEST_DIR) + "/fixtures/save/quest_sample.xml");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->headerTextInd, 4);
    EXPECT_EQ(q->headerText, "Northpole Nursing Home");
    EXPECT_EQ(q->weedTypeNeed, "BubbleGum");
    EXPECT_EQ(q->needCount, 35);
    EXPECT_TRUE(q->isTaken);
}

TEST_F(XmlTest, MissingOrUnparsableElementsKeepTheConstructorValue) {
    // Extra matches no field and three fields have no element; neither counts as an error.
    auto u = xml::FromText<UserData>("<UserData><Conditioner>4</Conditioner><Extra>9</Extra></UserData>");
    ASSERT_TRUE(u);
    EXPECT_EQ(u->Conditioner, 4);
    EXPECT_EQ(u->ElectricShield, 1);
    EXPECT_EQ(u->Note, "constructor");
    EXPECT_TRUE(u->AllPosters.empty());
    EXPECT_EQ(ErrorLines(), 0u);

    struct Case {
        const char* element;
        const char* text;
    };
    // One bad value per round: letters, a number above the int limit of 2,147,483,647, digits with
    // a tail, nothing at all, and a word for a float. The blanks around the neighbouring 7 are
    // accepted.
    for (Case c : {Case{"ElectricShield", "abc"}, Case{"ElectricShield", "99999999999"},
                   Case{"ElectricShield", "3x"}, Case{"ElectricShield", ""}, Case{"Gauge", "half"}}) {
        SCOPED_TRACE(std::string(c.element) + "=" + c.text);
        Log::Clear();
        std::string text = std::string("<UserData><") + c.element + ">" + c.text + "</" + c.element +
                           "><Conditioner> 7 </Conditioner></UserData>";
        auto r = xml::FromText<UserData>(text);
        ASSERT_TRUE(r);
        EXPECT_EQ(r->ElectricShield, 1);
        EXPECT_EQ(r->Gauge, 0.5f);
        EXPECT_EQ(r->Conditioner, 7);  // its neighbours still read
        EXPECT_EQ(ErrorLines(), 1u);
        EXPECT_TRUE(Log::Contains(std::string("<") + c.element + ">"));
    }

    Log::Clear();
    auto q =
        xml::FromText<QuestData1>("<QuestData1><isTaken>yes</isTaken><needCount>-4</needCount></QuestData1>");
    // isTaken is false by default, so the value alone can't show that "yes" was rejected; the
    // single error line does.
    ASSERT_TRUE(q);
    EXPECT_FALSE(q->isTaken);
    EXPECT_EQ(q->needCount, -4);
    EXPECT_EQ(ErrorLines(), 1u);
}

TEST_F(XmlTest, EntitiesAreNeverExpanded) {
    // Without a DOCTYPE an unknown entity stays text; with one, the file is refused.
    auto q = xml::FromText<QuestData1>("<QuestData1><headerText>&xxe;&amp;</headerText></QuestData1>");
    ASSERT_TRUE(q);
    EXPECT_EQ(q->headerText, "&xxe;&");
    auto text = ReadFile(std::string(KELVAROTH_TEST_DIR) + "/fixtures/save/doctype_entity.xml");
    ASSERT_TRUE(text);
    EXPECT_FALSE(xml::FromText<QuestData1>(*text));
    EXPECT_TRUE(Log::Contains("document type declaration"));
}

class XmlDamagedTest : public XmlTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(XmlDamagedTest, ReadsAsMissingIsKeptAsideAndLogged) {
    const std::string fixture = GetParam();
    // "empty" names no fixture file but stands for zero bytes. The assertion below tests that the
    // optional holds a value, so an empty string passes it.
    auto bytes = fixture == "empty" ? std::optional<std::string>("")
                                    : ReadFile(std::string(KELVAROTH_TEST_DIR) + "/fixtures/save/" + fixture);
    ASSERT_TRUE(bytes);
    const auto file = dir / "questData1.xml";
    ASSERT_TRUE(WriteFileAtomic(file, *bytes));

    // The read itself renames the bad file, so the checks that follow depend on this call.
    EXPECT_FALSE(xml::Read<QuestData1>(file));
    EXPECT_EQ(ErrorLines(), 1u);
    EXPECT_TRUE(Log::Contains("kept as questData1.xml.damaged-"));
    EXPECT_FALSE(std::filesystem::exists(file));
    // The end of the new name isn't fixed, so the copy is found by its prefix and then compared
    // byte for byte with what was written.
    auto kept = dir.Names("questData1.xml.damaged-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_EQ(ReadFile(dir / kept[0]), bytes);

    // The caller writes a new file, which then reads normally.
    QuestData1 fresh;
    // Differs from the default 0, so the last check proves the value came from the new file.
    fresh.backInd = -1;
    ASSERT_TRUE(xml::Write(fresh, file));
    EXPECT_EQ(xml::Read<QuestData1>(file)->backInd, -1);
}

INSTANTIATE_TEST_SUITE_P(Files, XmlDamagedTest,
                         ::testing::Values("truncated.xml", "garbage.bin", "doctype_entity.xml",
                                           "wrong_root.xml", "empty"),
                         [](const auto& info) {
                             // Test names can't contain a dot, so "garbage.bin" becomes "garbage".
                             // "empty" has none: find gives npos and substr keeps the whole name.
                             // Two fixtures differing just in extension would clash.
                             std::string n = info.param;
                             return n.substr(0, n.find('.'));
                         });

// An absent file is a normal state, unlike a damaged one: no log line, and the folder stays empty.
TEST_F(XmlTest, MissingFileReadsAsMissingSilently) {
    EXPECT_FALSE(xml::Read<QuestData1>(dir / "questData5.xml"));
    EXPECT_TRUE(Log::Lines().empty());
    EXPECT_TRUE(dir.Names().empty());
}

}  // namespace
}  // namespace engine
