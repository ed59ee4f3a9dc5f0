/*
 * Checks the text side of scripts: cutting one line into words, turning a whole script into
 * numbered lines, and comparing two values held as text. The tests share no state and feed
 * literals straight to the functions, mostly from tables where one row is one rule. SplitWords
 * answers with its return value, a word list and an error text; ParseScript is expected to give
 * words and an error for each line. The tables for Compare and ParseNumber belong together: a text
 * such as "inf" that ParseNumber refuses is compared by Compare as plain text, so a new number
 * shape affects both.
 */
#include "platform/script/script_parser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/script/script_registry.h"

using namespace engine::script;
using W = std::vector<std::string>;

TEST(ScriptParser, SplitsWordsQuotesCommentsAndEscapes) {
    struct Case {
        const char* line;
        W words;
    } cases[] = {
        {"", {}},
        {"   \t  ", {}},
        {"# only a comment", {}},
        {"set int Coins 5", {"set", "int", "Coins", "5"}},
        {"  set\tint  Coins   5  ", {"set", "int", "Coins", "5"}},
        {"expect pref Coins == 5  # trailing comment", {"expect", "pref", "Coins", "==", "5"}},
        {"write a.txt \"two words\"", {"write", "a.txt", "two words"}},
        {"expect log \"# not a comment\"", {"expect", "log", "# not a comment"}},
        {"tag#1 x", {"tag#1", "x"}},  // '#' inside a word is text
        {"set string \"\" \"\"", {"set", "string", "", ""}},
        {"say \"a \\\"quoted\\\" word\"", {"say", "a \"quoted\" word"}},
        {"say \"back\\\\slash\"", {"say", "back\\slash"}},
        {"say \"line\\nbreak\\ttab\"", {"say", "line\nbreak\ttab"}},
        {"say \"C:\\dir\"", {"say", "C:\\dir"}},  // an unknown escape stays as written
        {"say C:\\dir\\", {"say", "C:\\dir\\"}},  // no escapes outside quotes
        {"say a\"b c\"d", {"say", "ab cd"}},
        {"say \"a\"\"b\"", {"say", "ab"}},
        {"call Shop.Buy \"Green Pot\" 3", {"call", "Shop.Buy", "Green Pot", "3"}},
        {"set int K 1\r", {"set", "int", "K", "1"}},
    };
    // Each check prints its input line, because a failure inside the loop would otherwise not tell
    // which row broke.
    for (const Case& c : cases) {
        W words;
        std::string error;
        EXPECT_TRUE(SplitWords(c.line, words, error)) << c.line;
        EXPECT_EQ(words, c.words) << c.line;
        EXPECT_EQ(error, "") << c.line;
    }
}

TEST(ScriptParser, AnOpenQuoteIsAnErrorWithItsColumn) {
    for (const char* line : {"write f \"no end", "say \"escaped end\\\"", "\""}) {
        // The list starts with an old word, so the emptiness check below proves that a failed
        // split clears its output instead of leaving earlier or half-read words.
        W words{"stale"};
        std::string error;
        EXPECT_FALSE(SplitWords(line, words, error)) << line;
        EXPECT_TRUE(words.empty()) << line;
        EXPECT_NE(error.find("not closed"), std::string::npos) << line;
    }
    W words;
    std::string error;
    // The column counts from 1 and points at the opening quote, not at the end of the line:
    // "write" fills 1 to 5, "f" is 7, the quote is 9.
    SplitWords("write f \"x", words, error);
    EXPECT_NE(error.find("column 9"), std::string::npos) << error;
}

TEST(ScriptParser, ScriptKeepsLineNumbersAcrossBlanksCommentsAndCrLf) {
    // The text starts with a UTF-8 byte order mark, which must not hide the "#" of the first
    // comment, and it mixes CRLF with plain line feeds.
    auto lines =
        ParseScript("\xEF\xBB\xBF# header\r\n\r\nset int A 1\r\n  expect pref A == 1  \nbad \"quote\n");
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_TRUE(lines[0].words.empty());
    EXPECT_TRUE(lines[1].words.empty());
    EXPECT_EQ(lines[2].number, 3);
    EXPECT_EQ(lines[2].words, (W{"set", "int", "A", "1"}));
    EXPECT_EQ(lines[3].number, 4);
    // The stored text has lost its indentation, its trailing spaces and the carriage return.
    EXPECT_EQ(lines[3].text, "expect pref A == 1");
    EXPECT_EQ(lines[4].number, 5);
    // A bad line carries its own error while the lines before it are still parsed.
    EXPECT_FALSE(lines[4].error.empty());

    EXPECT_EQ(ParseScript("a\nb").size(), 2u);  // no final line break
    EXPECT_EQ(ParseScript("").size(), 1u);
}

TEST(ScriptCompare, NumbersAsNumbersTextAsText) {
    struct Case {
        const char* found;
        const char* op;
        const char* want;
        bool holds;
    } cases[] = {
        {"5", "==", "5", true},
        {"5", "==", "5.0", true},
        {"10", ">", "9", true},  // as text "10" < "9"
        {"10", "<", "9", false},
        {"-3", "<", "2", true},
        {"+4", "==", "4", true},
        {"1e3", "==", "1000", true},
        {"0.1", "==", ".1", true},
        {"0.33333334", "==", "0.3333333", true},  // a float's precision
        {"0.3334", "==", "0.3333", false},
        {"2.5", "<=", "2.5", true},
        {"2.5", "<", "2.5", false},
        {"2.5", ">=", "2.4", true},
        {"2.5", "!=", "2.5", false},
        // Integers compare exactly, even beyond a float's precision.
        {"16777217", "==", "16777216", false},
        {"9007199254740993", ">", "9007199254740992", true},
        {"true", "==", "1", true},
        {"false", "==", "0", true},
        {"true", "==", "true", true},
        {"true", "==", "false", false},
        {"abc", "==", "abc", true},
        {"abc", "!=", "abd", true},
        {"abc", "<", "abd", true},
        {"", "==", "", true},
        {"", "==", "0", false},
        {"5 apples", "==", "5", false},
        {"inf", "==", "inf", true},  // not a number here: plain text
        {"nan", "!=", "nan", false},
        {"5", "=", "5", false},  // unknown operator
        {"5", "", "5", false},
    };
    // The rows at 16777217 (2^24 + 1) and 9007199254740993 (2^53 + 1) are the first integers that
    // a float and a double cannot hold, so comparing through either type would fail one of them.
    for (const Case& c : cases)
        EXPECT_EQ(Compare(c.found, c.op, c.want), c.holds) << c.found << " " << c.op << " " << c.want;
}

TEST(ScriptCompare, NumberShapes) {
    double v = 0;
    for (const char* ok : {"0", "-1", "+2", "3.", ".5", "1e-3", "2E+2", "007"})
        EXPECT_TRUE(ParseNumber(ok, v)) << ok;
    // The whole text must be a number: spaces around it, a decimal comma or an exponent without
    // digits refuse it.
    for (const char* bad : {"", "-", ".", "1e", "e5", "1.2.3", "0x10", "inf", "nan", " 1", "1 ", "1,5"})
        EXPECT_FALSE(ParseNumber(bad, v)) << bad;
    ASSERT_TRUE(ParseNumber("-2.5e1", v));
    // Exact equality is fine here, as -2.5 times 10 is -25, which a double holds exactly.
    EXPECT_EQ(v, -25.0);
    // The nearest float to 0.1 is about 0.10000000149, so printing it with a double's digits would
    // show the tail.
    EXPECT_EQ(FormatFloat(0.1f), "0.1");
    EXPECT_EQ(FormatFloat(3.0f), "3");
}
