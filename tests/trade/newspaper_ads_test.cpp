// The newspaper's eight ads: the level gate, distinct companies, units by reputation,
// strains by the best pot type, and damaged or taken records.
#include <algorithm>
#include <fstream>
#include <iterator>
#include <set>

#include "growroom/InfoClickManager.h"
#include "phone_fixture.h"
#include "platform/core/random.h"
#include "platform/save/data_folder.h"
#include "trade/ReputationController.h"

namespace {

using engine::Prefs;

// Opens the newspaper in a running room and checks how its ads are drawn, saved and restored. One
// call of GetHeader picks a company no ad is showing, sets the units by that company's reputation
// and the strain by the best pot type, and updates the ad's record. The tests force the random
// draws in the order GetHeader takes them and check that none is left over. CompanyNum turns a
// shown header back into its place in the company table, or -1 if the table lacks it.
int CompanyNum(const std::string& name) {
    auto it = std::find(kCompanyNames.begin(), kCompanyNames.end(), name);
    return it == kCompanyNames.end() ? -1 : static_cast<int>(it - kCompanyNames.begin());
}

class NewspaperAdsTest : public PhoneTest {
protected:
    // Empties every shown header, so that a forced company draw is taken at once.
    void ClearHeaders() {
        for (auto& l : paper->headerTextLblArr) l->text = "";
    }
};

TEST_F(NewspaperAdsTest, BelowLevelThreeOnlyTheMessageShows) {
    Enter(1, 2);
    Frames(30);
    paper->OnPress(false);
    Frames(1);
    EXPECT_TRUE(HasMessage("For newspaper Level 3 is required"));
    EXPECT_FALSE(paper->NewspaperPanel->activeSelf());
    // A refused tap must not leave this flag set, since it also holds back knocks at the door.
    EXPECT_FALSE(Globals::whaitForTalk);
}

TEST_F(NewspaperAdsTest, OpeningDrawsEightAdsOfDistinctCompaniesAndSavesThem) {
    Enter();
    OpenNewspaper();
    EXPECT_TRUE(paper->NewspaperPanel->activeInHierarchy());
    EXPECT_TRUE(Globals::PlaxOpened && Globals::whaitForTalk && Globals::pauseNewspaperAnimation);
    EXPECT_EQ(Globals::FreezeCam, 1);
    std::set<std::string> headers;
    for (int n = 1; n <= 8; ++n) {
        QuestGenerator* ad = Ad(n);
        ASSERT_NE(ad, nullptr);
        const std::string h = ad->headerText->text;
        EXPECT_GE(CompanyNum(h), 0) << n;
        headers.insert(h);
        auto rec = ad->Record();
        EXPECT_EQ(rec->backInd, 0);
        EXPECT_EQ(rec->headerText.value_or(""), h);
        EXPECT_EQ(rec->headerTextInd, CompanyNum(h));
        EXPECT_EQ(ad->myUIButtonText->text, "Add Contact");
        // Read back as raw text, so this proves the ad reached the disk and not just the record in
        // memory.
        std::ifstream file(engine::DataFolder::File(trade::QuestFileName(n)));
        const std::string saved((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
        EXPECT_NE(saved.find("<headerText>" + h + "</headerText>"), std::string::npos) << saved;
    }
    // A set drops duplicates, so eight entries mean eight different companies.
    EXPECT_EQ(headers.size(), 8u);
}

TEST_F(NewspaperAdsTest, ADrawSkipsEveryCompanyShownIncludingItsOwn) {
    Enter();
    OpenNewspaper();
    QuestGenerator* ad = Ad(1);
    const int own = CompanyNum(ad->headerText->text);
    const int other = CompanyNum(Ad(2)->headerText->text);
    std::set<int> shown;
    for (int n = 1; n <= 8; ++n) shown.insert(CompanyNum(Ad(n)->headerText->text));
    // Finds the lowest company number not on show: with 0, 1 and 3 taken it gives 2. At most eight
    // are taken, so it stops at 8 at the latest.
    int free = 0;
    while (shown.count(free)) ++free;
    // The first two draws must be thrown away, one for the ad's own company and one for a
    // neighbour's; the third is accepted. An empty queue afterwards proves that all three were
    // used.
    engine::Random::Force({static_cast<double>(own), static_cast<double>(other), static_cast<double>(free)});
    ad->GetHeader();
    EXPECT_EQ(ad->headerText->text, std::string(kCompanyNames[static_cast<std::size_t>(free)]));
    EXPECT_EQ(engine::Random::ForcedLeft(), 0u);
}

TEST_F(NewspaperAdsTest, UnitsRiseWithTheCompanysReputationUpToFifty) {
    struct Case {
        int reputation;
        int units;
    } cases[] = {{15, 10}, {20, 12}, {210, 50}, {5000, 50}};
    Enter();
    OpenNewspaper();
    const int company = 4;
    for (const Case& c : cases) {
        Prefs::SetInt(ReputationController::BusinessKey(company), c.reputation);
        // Ad 3 shows company 4 after the first case, so without this the only forced draw of the
        // next case would be refused.
        ClearHeaders();
        engine::Random::Force({company});
        Ad(3)->GetHeader();
        EXPECT_EQ(Ad(3)->needCount, c.units) << c.reputation;
        EXPECT_EQ(Ad(3)->needCountText->text, std::to_string(c.units));
        EXPECT_EQ(Ad(3)->Record()->needCount, c.units);
    }
}

TEST_F(NewspaperAdsTest, StrainFollowsTheBestPotType) {
    struct Case {
        int district;
        int potType;  // 0: no pot type held
        // Holds just the draws that follow the company's. With no pot type there are none and the
        // strain is 0. With type 1, a first draw of 0 settles on strain 0, while 1 asks for a
        // second draw, which is the strain. Types 2 and 3 use the second draw after either first
        // one, and type 5 needs a single draw.
        std::vector<double> strainDraws;
        int strain;
        // The name shown depends on the district too: strain 0 is Sour Diesel in district 1 and
        // Blue Dream in district 2.
        const char* shown;
    } cases[] = {
        {1, 0, {}, 0, "Sour Diesel"},
        {2, 0, {}, 0, "Blue Dream"},
        {1, 1, {0}, 0, "Sour Diesel"},
        {1, 1, {1, 3}, 3, "Sensi Star"},
        {2, 3, {0, 2}, 2, "OG Kush"},
        {1, 3, {1, 4}, 4, "Purple Haze"},
        {2, 2, {0, 1}, 1, "Grand daddy Purple"},
        {1, 5, {4}, 4, "Purple Haze"},
    };
    for (const Case& c : cases) {
        Enter(c.district);
        InfoClickManager* hub = Find<InfoClickManager>();
        ASSERT_NE(hub, nullptr);
        // Pot types stay in the prefs from case to case, and a better one left over would change
        // the strain.
        for (int p = 0; p < 5; ++p)
            Prefs::DeleteKey(InfoClickManager::PotTypeKey("Pots" + std::to_string(p + 1)));
        if (c.potType > 0) {
            hub->potsGOArray[0]->SetActive(true);
            Prefs::SetInt(InfoClickManager::PotTypeKey("Pots1"), c.potType);
        }
        // Checks the premise first, so a wrong pot type is not mistaken for a wrong strain.
        ASSERT_EQ(hub->GetMaxPotsType(), c.potType);
        paper->OnPress(false);
        Frames(1);
        ClearHeaders();
        // Keeps a routine begun by the opening from using up draws meant for the call below.
        Ad(5)->StopAllRoutines();
        // The leading 1 is the company draw, accepted at once because the headers are empty.
        std::vector<double> draws{1};
        draws.insert(draws.end(), c.strainDraws.begin(), c.strainDraws.end());
        engine::Random::Force(draws);
        Ad(5)->GetHeader();
        EXPECT_EQ(engine::Random::ForcedLeft(), 0u) << c.potType;
        EXPECT_EQ(Ad(5)->spriteInd, c.strain) << c.potType;
        EXPECT_EQ(Ad(5)->needText->text, c.shown);
        EXPECT_EQ(Ad(5)->Record()->weedTypeNeed.value_or(""), QuestGenerator::WeedTypeNeed(c.strain));
        EXPECT_TRUE(engine::Random::TakeForcedFaults().empty());
        // Values left by a failed case must not reach the next Enter.
        engine::Random::ClearForced();
    }
}

TEST_F(NewspaperAdsTest, ADamagedRecordIsDrawnAnewAndATakenOneShowsAddedOnce) {
    // A continued game whose ad 1 names no company of the table and whose ad 2 was taken.
    QuestData1 damaged;
    // No company has this number, so the record cannot be shown as it stands.
    damaged.headerTextInd = 99;
    damaged.spriteInd = 2;
    // Both files are written before Enter, so that the scene finds them as a saved game.
    XMLOp::Serialize(damaged, engine::DataFolder::File("questData1.xml"));
    QuestData2 taken;
    taken.headerTextInd = 3;
    taken.headerText = std::string(kCompanyNames[3]);
    taken.needCount = 14;
    taken.weedTypeNeed = "Lemon Skunk";
    taken.spriteInd = 1;
    taken.isTaken = true;
    XMLOp::Serialize(taken, engine::DataFolder::File("questData2.xml"));
    Enter();
    OpenNewspaper();
    EXPECT_GE(CompanyNum(Ad(1)->headerText->text), 0);
    EXPECT_TRUE(trade::HoldsAd(*Ad(1)->Record()));
    // The first opening after the scene start: drawn anew, yet its button reads as taken.
    EXPECT_EQ(Ad(2)->myUIButtonText->text, "Added");
    EXPECT_FALSE(Ad(2)->myUIButton->isEnabled);
    CloseNewspaper();
    // The taken mark lasts for one opening only; at the second, the ad can be added again.
    OpenNewspaper();
    EXPECT_EQ(Ad(2)->myUIButtonText->text, "Add Contact");
    EXPECT_TRUE(Ad(2)->myUIButton->isEnabled);
}

TEST_F(NewspaperAdsTest, AnOpenPanelOrCallRefusesTheTap) {
    Enter();
    Globals::whaitForTalk = true;
    paper->OnPress(false);
    EXPECT_FALSE(paper->NewspaperPanel->activeSelf());
    Globals::whaitForTalk = false;
    Globals::PlaxOpened = true;
    paper->OnPress(false);
    EXPECT_FALSE(paper->NewspaperPanel->activeSelf());
    // PlaxOpened is still set, so it is the tutorial that lets this tap through.
    Globals::isTutorial = true;
    paper->OnPress(false);
    EXPECT_TRUE(paper->NewspaperPanel->activeSelf());
}

}  // namespace
