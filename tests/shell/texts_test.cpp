/*
 * Pins down the game's fixed texts, by exact wording for some and by pattern for larger groups.
 * The tests reach a text either as a static member of TextsHolder or by its field name through
 * Find, and one of them requires both ways to lead to the same string object. Field names are
 * often put together from a prefix and a number, so renaming a field breaks these tests even when
 * its text is unchanged. The tests read shared strings and change nothing, so their order does not
 * matter.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "shell/TextsHolder.h"

namespace {

// Turns a failed lookup into a readable mismatch instead of a null dereference. The fallback is
// static because the function returns a reference, which must stay valid after the call.
const std::string& TextOf(std::string_view field) {
    static const std::string none = "<no such field>";
    const std::string* text = TextsHolder::Find(field);
    return text == nullptr ? none : *text;
}

// Texts that other parts of the game quote, letter for letter: typos, markup, line breaks,
// typographic quotes and spaces at either end included.
TEST(TextsHolderTest, QuotedTextsAreExact) {
    const std::vector<std::pair<std::string_view, std::string>> cases = {
        {"repairDollarText", "Repair $"},
        {"buyDollarText", "Buy $"},
        {"maxLvlText", "Max level"},
        {"_1OGKFertShopText", "GK Fertilizer"},
        {"Sen_SeedsShopText", "Sensi star Seeds"},
        {"openedSeedTypeText_Sen", "Unlocked Sensi Star"},
        {"ultraPlastPotReqText", "UltraPlast Pot required"},
        {"sorryYourQuestListIsFullText", "Sorry, your quest list is full"},
        {"howCanIhalpYouNewspapText", ". How can I help you?"},
        {"customerYourPriceTooHighText",
         "Your price is too high, i can't afford it. Maybe you can make a discount for me?"},
        {"copsTextDontGotBribe",
         "You bribe me? I cannot be sold out! \n We will take everything we would find"},
        {"copsTextGotBribe", "Ah! I made a mistake everything is fine there, see you!"},
        {"tutorialTextStep12", "[F1FF00]Now tap the Seeds icon[-]."},
        {"tutorialTextStep36", "[F1FF00]Click on \u201CAdd Contact\u201D[-]"},
        {"tutorialTextStep18", "Here we see all boosters available, [F1FF00]tap \"Instant Grow Bag\"[-]."},
        {"tutorialTextStep0",
         "Hi buddy, welcome to Kelvaroth! It is time to take over this city and become Weed Marvek!"},
        {"deathText2", "Don\u2019t be scared, chicken, I came for my stuff, not for you. I need..."},
        {"doctorText2",
         "I need some marijuana cookies for my patients,\nthe bake you sell is so good. I need..."},
        {"fairyText2",
         "Mmm. what a great smell. Your pot is a real magic for me, that's why I always come back "},
        {"dogDudeText2", "Woof, woof, Weed. Woof woof!"},
        {"reputToNewCustomerText_DogDude", "Woof, woof. Woof woof!"},
        {"reviewText", "We want to know what you think...\nSo leave us a review!"},
        {"strBoxCapacityUnlimShopText", "Capacity: Unlimited"},
        {"LEVELText", "LEVEL"},
        {"congratulatText", "Congratulations!!!"},
        {"forNewspapLvl3ReqText", "For newspaper Level 3 is required"},
    };
    // EXPECT_EQ does not stop the loop, so one run reports every text that differs, each with its
    // field name.
    for (const auto& [field, text] : cases) EXPECT_EQ(TextOf(field), text) << field;

    EXPECT_EQ(TextsHolder::repairDollarText, "Repair $");
    // Compares addresses: Find must hand out the member itself, not a copy with equal content.
    EXPECT_EQ(TextsHolder::Find("repairDollarText"), &TextsHolder::repairDollarText);
}

TEST(TextsHolderTest, ShortRulesStartWithBoldTitleAndHoldTenNumberedRules) {
    const std::string& rules = TextsHolder::tutorialTextShortTutorText;
    // rfind with position 0 can match only at the very start, so a result of 0 means "begins
    // with". The prefix also covers rule 1, which is why the loop starts at 2.
    EXPECT_EQ(rules.rfind("[F1FF00][b]Let me remind you the main rules:[/b][-]\n1. ", 0), 0u);
    for (int n = 2; n <= 10; ++n) {
        // The line break in front ties the number to the start of a line, and the ". " behind it
        // keeps rule 1 from matching rule 10.
        EXPECT_NE(rules.find("\n" + std::to_string(n) + ". "), std::string::npos) << n;
    }
    EXPECT_EQ(rules.find("\n11. "), std::string::npos);
}

TEST(TextsHolderTest, MarkupSitsInExactlyTheWrittenTutorialSteps) {
    // Within 0 to 40 this leaves 0, 5, 15, 20, 24 to 35 and 37 to 40 as steps that must not carry
    // the colour tag.
    const std::vector<int> marked = {1,  2,  3,  4,  6,  7,  8,  9,  10, 11, 12,
                                     13, 14, 16, 17, 18, 19, 21, 22, 23, 36};
    for (int step = 0; step <= 40; ++step) {
        const std::string field = "tutorialTextStep" + std::to_string(step);
        const std::string* text = TextsHolder::Find(field);
        // Must be an ASSERT because the pointer is dereferenced next. It also requires all 41 step
        // fields, 0 to 40, to exist.
        ASSERT_NE(text, nullptr) << field;
        const bool hasMarkup = text->find("[F1FF00]") != std::string::npos;
        const bool expected = std::find(marked.begin(), marked.end(), step) != marked.end();
        EXPECT_EQ(hasMarkup, expected) << field;
        if (hasMarkup) {
            // A colour that is opened must also be closed somewhere in the same text.
            EXPECT_NE(text->find("[-]"), std::string::npos) << field;
        }
    }
}

TEST(TextsHolderTest, LineBreaksSitInTheWrittenVisitorLines) {
    const std::vector<std::string_view> broken = {
        "bisinessmanText1", "deathText1", "farmerText1",   "hippyText1",    "nurceText1",
        "rapperText1",      "rastaText1", "discoManText1", "mafioManText1", "doctorText2"};
    // Whether a line breaks cannot be told from its name: deathText1 does and deathText2 does not,
    // while for the doctor it is the other way round. Both lists therefore have to be kept by
    // hand.
    const std::vector<std::string_view> whole = {
        "alienText1",       "doctorText1", "oldmanText1", "prostituteText1", "alienText2",
        "bisinessmanText2", "deathText2",  "farmerText2", "mafioManText2",   "lambText2"};
    for (std::string_view field : broken) EXPECT_NE(TextOf(field).find('\n'), std::string::npos) << field;
    for (std::string_view field : whole) EXPECT_EQ(TextOf(field).find('\n'), std::string::npos) << field;
}

TEST(TextsHolderTest, NumberedFieldsCarryTheNumberOfTheirName) {
    for (int level : {3, 4, 5, 6, 10, 15, 20, 25, 30}) {
        const std::string n = std::to_string(level);
        EXPECT_EQ(TextOf("lvl" + n + "RequiredText"), "Level " + n + " required");
    }
    // Shorter than the list above: 4 and 5 are checked for a "required" text but not for a waiting
    // text. Level 15, for example, must read "Or wait for Lvl 15".
    for (int level : {3, 6, 10, 15, 20, 25, 30}) {
        const std::string n = std::to_string(level);
        EXPECT_EQ(TextOf("orWaitForLvl" + n + "Text"), "Or wait for Lvl " + n);
    }
}

TEST(TextsHolderTest, RepeatedTextsMatchTheirOriginals) {
    // The pairs are compared by content, so they may be separate strings, but an edit to one of
    // them has to be made in the other too.
    EXPECT_EQ(TextsHolder::policemanTextYouBreakTheLaw, TextsHolder::copsTextSoldWithoutLicense);
    EXPECT_EQ(TextsHolder::policemanTextImadeMistake, TextsHolder::copsTextGotBribe);
    EXPECT_EQ(TextsHolder::policemanTextIcannotBeSoldOut, TextsHolder::copsTextDontGotBribe);
    EXPECT_EQ(TextsHolder::personTextPriceIsTooHigh, TextsHolder::customerYourPriceTooHighText);
}

TEST(TextsHolderTest, PersonsTextsD3FollowsPersonNumbers) {
    const std::vector<const std::string*> expected = {
        &TextsHolder::rapperText2, &TextsHolder::oldmanText2, &TextsHolder::prostituteText2,
        &TextsHolder::nurceText2,  &TextsHolder::doctorText2, &TextsHolder::bisinessmanText2,
        &TextsHolder::hippyText2,  &TextsHolder::rastaText2,  &TextsHolder::farmerText2,
        &TextsHolder::deathText2};
    // The loop runs over the size of `expected`, so the sizes must agree before the array is
    // indexed.
    ASSERT_EQ(TextsHolder::personsTextsD3.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        ASSERT_NE(TextsHolder::personsTextsD3[i], nullptr) << i;
        // Pointer equality requires the array to refer to the fields themselves, in this order.
        // The two literal checks after the loop pin the text at both ends, indexes 0 and 9.
        EXPECT_EQ(TextsHolder::personsTextsD3[i], expected[i]) << i;
    }
    EXPECT_EQ(*TextsHolder::personsTextsD3[0], "Got a gig tonight bro, need some bake, give me..");
    EXPECT_EQ(*TextsHolder::personsTextsD3[9],
              "Don\u2019t be scared, chicken, I came for my stuff, not for you. I need...");
}

TEST(TextsHolderTest, FindKnowsOnlyTextFields) {
    EXPECT_EQ(TextsHolder::Find("_1GSCFertShopText"), &TextsHolder::_1GSCFertShopText);
    EXPECT_EQ(TextsHolder::Find("callText"), &TextsHolder::callText);
    // Lookups must match the whole name. An empty name, another case of the first letter and a
    // trailing space all give null, and so does personsTextsD3, which exists but is an array of
    // texts.
    EXPECT_EQ(TextsHolder::Find(""), nullptr);
    EXPECT_EQ(TextsHolder::Find("personsTextsD3"), nullptr);
    EXPECT_EQ(TextsHolder::Find("RepairDollarText"), nullptr);
    EXPECT_EQ(TextsHolder::Find("repairDollarText "), nullptr);
}

}  // namespace
