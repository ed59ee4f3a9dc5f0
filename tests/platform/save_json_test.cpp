/*
 * Checks the JSON list format of the save records, an object with one "Items" array, in both
 * directions. Two sample records name their members in Fields(), and json::ToJsonItems and
 * json::FromJsonItems work from that description. Writing is compared with exact text and by round
 * trip. Reading has two levels of failure: text that is not a proper list gives no result, while a
 * bad member inside a good item keeps its default. Either way one error line is expected per call,
 * so the fixture clears the log first.
 */
#include <gtest/gtest.h>

#include <bit>
#include <climits>
#include <cmath>
#include <cstdint>
#include <limits>

#include "platform/core/log.h"
#include "platform/save/json_record.h"

namespace engine {
namespace {

// The default of 1000 for ovenLvl lets a test tell a member that kept its initial value from one
// that was set to zero.
struct Oven {
    int ovenLvl = 1000;
    float ovenWorkTime = 0.0f;
    bool needRepair = false;
    bool isProdInCurOven = false;
    int bakingProdID = 0;
    float bakingTime = 0.0f;

    // The order of this list is the order of the members in the text, and its strings are the JSON
    // names, so changing either changes the saved format.
    static constexpr auto Fields() {
        return RecordFields(
            Field("ovenLvl", &Oven::ovenLvl), Field("ovenWorkTime", &Oven::ovenWorkTime),
            Field("needRepair", &Oven::needRepair), Field("isProdInCurOven", &Oven::isProdInCurOven),
            Field("bakingProdID", &Oven::bakingProdID), Field("bakingTime", &Oven::bakingTime));
    }
};

// Covers the kinds Oven lacks: a string, an optional string and a list of strings.
struct CustomerPers {
    int ID = 0;
    int reput = -1;
    std::string spriteName;
    std::optional<std::string> note;
    std::vector<std::string> tags;

    static constexpr auto Fields() {
        return RecordFields(Field("ID", &CustomerPers::ID), Field("reput", &CustomerPers::reput),
                            Field("spriteName", &CustomerPers::spriteName),
                            Field("note", &CustomerPers::note), Field("tags", &CustomerPers::tags));
    }
};

class JsonTest : public ::testing::Test {
protected:
    void SetUp() override { Log::Clear(); }
};

std::size_t ErrorLines() {
    std::size_t n = 0;
    for (const auto& l : Log::Lines()) n += l.level == LogLevel::Error;
    return n;
}

TEST_F(JsonTest, CompactTextInDeclarationOrder) {
    Oven a;
    a.ovenLvl = 0;
    a.ovenWorkTime = 12.5f;
    a.isProdInCurOven = true;
    a.bakingProdID = 3;
    a.bakingTime = 0.1f;
    Oven b;
    b.needRepair = true;
    b.ovenWorkTime = 3.0f;
    // Floats come out in short form: 0.1f as 0.1, and 3.0f and 0.0f without a decimal point. The
    // second oven shows that members left at their defaults are written as well.
    EXPECT_EQ(json::ToJsonItems(std::vector<Oven>{a, b}),
              R"({"Items":[{"ovenLvl":0,"ovenWorkTime":12.5,"needRepair":false,"isProdInCurOven":true,)"
              R"("bakingProdID":3,"bakingTime":0.1},{"ovenLvl":1000,"ovenWorkTime":3,"needRepair":true,)"
              R"("isProdInCurOven":false,"bakingProdID":0,"bakingTime":0}]})");

    CustomerPers p;
    p.spriteName = "say \"hi\"\n\\";
    p.tags = {"a", "b"};
    EXPECT_EQ(json::ToJsonItems(std::vector<CustomerPers>{p}),
              R"({"Items":[{"ID":0,"reput":-1,"spriteName":"say \"hi\"\n\\","note":"","tags":["a","b"]}]})");
}

TEST_F(JsonTest, RoundTripIsExact) {
    std::vector<Oven> ovens(6);
    // One more float than there are ovens, because bakingTime takes the entry after ovenWorkTime:
    // oven 5 gets entries 5 and 6. The values include the largest float, the smallest denormal,
    // negative zero, and 16777217, which a float can only hold as 16777216.
    const float floats[] = {0.1f, 1e-7f, 3.4028235e38f, 1e-45f, -0.0f, 16777217.0f, 123456.789f};
    const int ints[] = {INT_MIN, INT_MAX, -1, 0, 7, 1000};
    for (std::size_t i = 0; i < ovens.size(); ++i) {
        ovens[i].ovenLvl = ints[i];
        ovens[i].ovenWorkTime = floats[i];
        ovens[i].bakingTime = floats[i + 1];
        ovens[i].needRepair = i % 2 == 0;
    }
    for (bool pretty : {false, true}) {
        auto back = json::FromJsonItems<Oven>(json::ToJsonItems(ovens, pretty));
        ASSERT_TRUE(back);
        ASSERT_EQ(back->size(), ovens.size());
        for (std::size_t i = 0; i < ovens.size(); ++i) {
            EXPECT_EQ((*back)[i].ovenLvl, ovens[i].ovenLvl);
            // Compares bits, since == would accept 0.0f for -0.0f.
            EXPECT_EQ(std::bit_cast<std::uint32_t>((*back)[i].ovenWorkTime),
                      std::bit_cast<std::uint32_t>(ovens[i].ovenWorkTime));
            EXPECT_EQ(std::bit_cast<std::uint32_t>((*back)[i].bakingTime),
                      std::bit_cast<std::uint32_t>(ovens[i].bakingTime));
            EXPECT_EQ((*back)[i].needRepair, ovens[i].needRepair);
        }
    }

    std::vector<CustomerPers> people(2);
    people[0].spriteName = "person03 \"Grüße\" \t\x01";
    people[0].note = "n";
    people[0].tags = {"", "x"};
    people[1].spriteName = "bad \xff utf-8";  // not UTF-8: replaced, but the list still reads
    auto back = json::FromJsonItems<CustomerPers>(json::ToJsonItems(people));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].spriteName, people[0].spriteName);
    EXPECT_EQ((*back)[0].note, "n");
    EXPECT_EQ((*back)[0].tags, people[0].tags);
    // The single byte 0xFF comes back as EF BF BD, the UTF-8 form of the replacement character
    // U+FFFD.
    EXPECT_EQ((*back)[1].spriteName, "bad \xEF\xBF\xBD utf-8");
    EXPECT_EQ((*back)[1].note, std::optional<std::string>(""));  // an absent note is written as ""
    EXPECT_EQ(ErrorLines(), 0u);
}

TEST_F(JsonTest, EmptyListBothWays) {
    EXPECT_EQ(json::ToJsonItems(std::vector<Oven>{}), R"({"Items":[]})");
    EXPECT_EQ(json::ToJsonItems(std::vector<Oven>{}, true), "{\n    \"Items\": []\n}");
    auto back = json::FromJsonItems<Oven>(R"({"Items":[]})");
    ASSERT_TRUE(back);
    EXPECT_TRUE(back->empty());
}

TEST_F(JsonTest, PrettyPrintIsIndented) {
    CustomerPers p;
    p.ID = 3;
    EXPECT_EQ(json::ToJsonItems(std::vector<CustomerPers>{p}, true),
              "{\n"
              "    \"Items\": [\n"
              "        {\n"
              "            \"ID\": 3,\n"
              "            \"reput\": -1,\n"
              "            \"spriteName\": \"\",\n"
              "            \"note\": \"\",\n"
              "            \"tags\": []\n"
              "        }\n"
              "    ]\n"
              "}");
}

TEST_F(JsonTest, MalformedTextGivesNoListAndOneLine) {
    // One bad spot rejects the whole text, even after good items: a string as the second item, a
    // trailing comma, a missing closing brace or a stray byte after the end. "Items" is matched by
    // case, so "items" fails too.
    for (const char* text : {"", "   ", "{", "[]", "null", "42", "{}", R"({"items":[]})", R"({"Items":5})",
                             R"({"Items":{}})", R"({"Items":[1]})", R"({"Items":[{}, "x"]})",
                             R"({"Items":[{"ID":1}])", "{\"Items\":[]}\x01", R"({"Items":[{"ID":1},]})"}) {
        SCOPED_TRACE(text);
        Log::Clear();
        EXPECT_FALSE(json::FromJsonItems<CustomerPers>(text, "CustomPersData"));
        EXPECT_EQ(ErrorLines(), 1u);
        EXPECT_TRUE(Log::Contains("CustomPersData"));
    }
}

TEST_F(JsonTest, MissingOrIllTypedMembersKeepConstructorValues) {
    // Item 0 has an unknown member, which is skipped without an error. Item 1 has five bad ones:
    // text for an int, a bool for a float, a number for a bool, 3000000000, which is above the int
    // maximum of 2147483647, and null for a float. Item 2 shows what is accepted: 5.0 for an int
    // and 4 for a float.
    auto back = json::FromJsonItems<Oven>(
        R"({"Items":[{"ovenLvl":2,"unknown":[1,2]},)"
        R"({"ovenLvl":"2","ovenWorkTime":true,"needRepair":1,"bakingProdID":3000000000,"bakingTime":null},)"
        R"({"ovenLvl":5.0,"bakingProdID":-7,"bakingTime":4}]})",
        "OvensData");
    ASSERT_TRUE(back);
    ASSERT_EQ(back->size(), 3u);
    EXPECT_EQ((*back)[0].ovenLvl, 2);
    EXPECT_EQ((*back)[0].ovenWorkTime, 0.0f);
    EXPECT_EQ((*back)[1].ovenLvl, 1000);
    EXPECT_EQ((*back)[1].ovenWorkTime, 0.0f);
    EXPECT_FALSE((*back)[1].needRepair);
    EXPECT_EQ((*back)[1].bakingProdID, 0);
    EXPECT_EQ((*back)[2].ovenLvl, 5);
    EXPECT_EQ((*back)[2].bakingProdID, -7);
    EXPECT_EQ((*back)[2].bakingTime, 4.0f);
    EXPECT_EQ(ErrorLines(), 1u);  // five bad members, one line
    // The first bad member is named and the others are counted, 1 + 4 = 5; items are numbered from
    // 0.
    EXPECT_TRUE(Log::Contains("OvensData: member \"ovenLvl\" of item 1 and 4 more"));

    Log::Clear();
    auto people = json::FromJsonItems<CustomerPers>(R"({"Items":[{"note":null,"tags":["a",1]}]})");
    ASSERT_TRUE(people);
    EXPECT_EQ((*people)[0].note, std::nullopt);
    // One element of the wrong type drops the whole list, so "a" is not kept either. The null note
    // is a valid absent value, which leaves tags as the cause of the one error line.
    EXPECT_TRUE((*people)[0].tags.empty());
    EXPECT_EQ(ErrorLines(), 1u);
}

TEST_F(JsonTest, NonFiniteFloatsAreWrittenNullAndReadAsDefault) {
    Oven o;
    o.ovenWorkTime = std::numeric_limits<float>::infinity();
    o.bakingTime = std::numeric_limits<float>::quiet_NaN();
    std::string text = json::ToJsonItems(std::vector<Oven>{o});
    // JSON has no number for infinity or NaN. The null written instead leaves the member at its
    // default of 0 when read back.
    EXPECT_NE(text.find(R"("ovenWorkTime":null)"), std::string::npos);
    auto back = json::FromJsonItems<Oven>(text);
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)[0].ovenWorkTime, 0.0f);
    EXPECT_EQ((*back)[0].bakingTime, 0.0f);
}

}  // namespace
}  // namespace engine
