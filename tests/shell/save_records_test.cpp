/*
 * Checks that saved records come back as they were written, through XML files, XML text and JSON
 * text. The XML tests write records into a scratch directory, read them back and compare fields,
 * keeping absent and empty values apart. The JSON test defines a small record of its own and also
 * feeds in broken text, which must yield an empty list and a log line.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "platform/core/log.h"
#include "shell/SaveRecords.h"

namespace {
// Scratch directory that lives as long as the object. The process id in its name keeps parallel
// test processes apart, but two objects alive in one process would share the path, and the first
// destroyed would delete the other's files.
struct TempDir {
    std::filesystem::path path;
    TempDir() {
        path = std::filesystem::temp_directory_path() / ("kv_records_" + std::to_string(::getpid()));
        // Clears what an aborted run with the same process id may have left, so each test starts
        // with an empty directory.
        std::filesystem::remove_all(path);
        std::filesystem::create_directories(path);
    }
    ~TempDir() { std::filesystem::remove_all(path); }
};
}  // namespace

TEST(SaveRecords, QuestHeaderAbsentStaysDistinctFromEmpty) {
    TempDir dir;
    QuestData2 absent;
    absent.backInd = -1;
    QuestData3 empty;
    empty.headerText = "";
    ASSERT_TRUE(XMLOp::Serialize(absent, dir.path / "questData2.xml"));
    ASSERT_TRUE(XMLOp::Serialize(empty, dir.path / "questData3.xml"));
    auto a = XMLOp::Deserialize<QuestData2>(dir.path / "questData2.xml");
    auto e = XMLOp::Deserialize<QuestData3>(dir.path / "questData3.xml");
    ASSERT_TRUE(a && e);
    EXPECT_FALSE(a->headerText.has_value());
    EXPECT_EQ(a->backInd, -1);
    ASSERT_TRUE(e->headerText.has_value());
    EXPECT_EQ(*e->headerText, "");
    // The root is named after the class.
    EXPECT_NE(engine::xml::ToText(absent).find("<QuestData2>"), std::string::npos);
}

TEST(SaveRecords, CallListOfTwoOrdersHoldsSixStringsInOrder) {
    TempDir dir;
    GottenQuests q;
    // Each order takes three consecutive strings in a flat list, so position alone gives them
    // meaning and the order must survive the round trip.
    q.questList = {"Acme", "12", "Sour Diesel", "Bolt", "3", "Purple Haze"};
    ASSERT_TRUE(XMLOp::Serialize(q, dir.path / "Quests.xml"));
    auto back = XMLOp::Deserialize<GottenQuests>(dir.path / "Quests.xml");
    ASSERT_TRUE(back);
    EXPECT_EQ(back->questList, q.questList);
    // A missing element keeps the constructor's value, not the new-file one.
    auto partial =
        engine::xml::FromText<UserData>("<?xml version=\"1.0\"?><UserData><Lamp>3</Lamp></UserData>");
    ASSERT_TRUE(partial);
    EXPECT_EQ(partial->Lamp, 3);
    EXPECT_EQ(partial->ElectricShield, 0);
}

TEST(SaveRecords, JsonHelperRoundTripAndBadText) {
    struct Item {
        int a = 0;
        float f = 0;
        std::string s;
        // Pairs each JSON key with its member. The order here is the order in the written text,
        // which the exact comparison below relies on.
        static constexpr auto Fields() {
            return engine::RecordFields(engine::Field("a", &Item::a), engine::Field("f", &Item::f),
                                        engine::Field("s", &Item::s));
        }
    };
    EXPECT_EQ(JsonHelper::ToJson(std::vector<Item>{}), "{\"Items\":[]}");
    EXPECT_TRUE(JsonHelper::FromJson<Item>("{\"Items\":[]}").empty());
    std::vector<Item> items{{1, 0.1f, "x"}, {2, 2.5f, "y"}};
    std::string text = JsonHelper::ToJson(items);
    EXPECT_EQ(text, "{\"Items\":[{\"a\":1,\"f\":0.1,\"s\":\"x\"},{\"a\":2,\"f\":2.5,\"s\":\"y\"}]}");
    auto back = JsonHelper::FromJson<Item>(text);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[1].a, 2);
    // Exact float equality is intended: the short text 0.1 must parse back to the very same float.
    EXPECT_EQ(back[0].f, 0.1f);
    for (const char* bad : {"", "{", "not json", "{\"Items\":3}"}) {
        // Cleared for each text, so a line logged for an earlier one cannot satisfy the check. The
        // last text is valid JSON whose Items is not a list.
        engine::Log::Clear();
        EXPECT_TRUE(JsonHelper::FromJson<Item>(bad).empty()) << bad;
        EXPECT_FALSE(engine::Log::Lines().empty()) << bad;
    }
}
