/*
 * Fills one newspaper ad with a random company, strain and unit count, or shows the ad already
 * saved for it. OnStart chooses: a record that HoldsAd accepts goes to SetData, a rejected one
 * goes through Generation and a short wait in HeaderGenerator to GetHeader, which sets the labels
 * and ends in SaveData. The ad's record has to be in place before OnStart for a saved ad to
 * appear. Strains are kept as an index into kStrains and become a district's display name only
 * when a label is set.
 */
#include "trade/QuestGenerator.h"

#include <algorithm>
#include <array>

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/TextsHolder.h"
#include "trade/NewspaperController.h"
#include "trade/ReputationController.h"
#include "trade/TradeKeys.h"

namespace {
// The position is what a record stores as spriteInd, so a new order would change the strain of ads
// already saved. kStrainsD2 has to keep the same order.
constexpr std::array<const char*, 5> kStrains{"Sour Diesel", "Lemon Skunk", "Bubble Gum", "Sensi Star",
                                              "Purple Haze"};
constexpr std::array<const char*, 5> kStrainsD2{"Blue Dream", "Grand daddy Purple", "OG Kush", "Green Crack",
                                                "Girl Scout Cookies"};
constexpr int kBaseUnits = 10;
constexpr int kMaxUnits = 50;
// A header is drawn again while it is shown; past this many draws the list cannot offer
// a free name (a damaged table) and the last draw stands.
constexpr int kMaxHeaderDraws = 1000;

template <int N>
bool WriteAs(const QuestDataBase& record) {
    // Copies the shared fields into the numbered type, since Serialize works on the type it is
    // given. N must be known at compile time, which is why WriteQuestRecord needs a switch to get
    // here from a run-time number.
    QuestDataN<N> out;
    static_cast<QuestDataBase&>(out) = record;
    return XMLOp::Serialize(out, engine::DataFolder::File(trade::QuestFileName(N)));
}
}  // namespace

namespace trade {

std::string QuestFileName(int n) {
    return "questData" + std::to_string(n) + ".xml";
}

bool WriteQuestRecord(int n, const QuestDataBase& record) {
    switch (n) {
        case 1:
            return WriteAs<1>(record);
        case 2:
            return WriteAs<2>(record);
        case 3:
            return WriteAs<3>(record);
        case 4:
            return WriteAs<4>(record);
        case 5:
            return WriteAs<5>(record);
        case 6:
            return WriteAs<6>(record);
        case 7:
            return WriteAs<7>(record);
        case 8:
            return WriteAs<8>(record);
        default:
            return false;
    }
}

// A backInd of -1 marks a record without an ad, whatever its other fields hold. The upper bounds
// are exclusive: with five strains a spriteInd of 4 passes and 5 fails.
bool HoldsAd(const QuestDataBase& record) {
    return record.backInd != -1 && record.headerTextInd >= 0 &&
           record.headerTextInd < static_cast<int>(kCompanyNames.size()) && record.spriteInd >= 0 &&
           record.spriteInd < static_cast<int>(kStrains.size());
}

}  // namespace trade

std::string QuestGenerator::WeedTypeNeed(int index) {
    if (index < 0 || index >= static_cast<int>(kStrains.size())) return "";
    return kStrains[static_cast<std::size_t>(index)];
}

// Matches the internal name exactly: "Lemon Skunk" stays as it is in district 1 and becomes "Grand
// daddy Purple" in district 2. Passing a name that is already a district 2 one finds no match and
// gives "".
std::string QuestGenerator::ShowWeedNameDepDistrNum(const std::string& name) {
    for (std::size_t i = 0; i < kStrains.size(); ++i) {
        if (name != kStrains[i]) continue;
        if (Globals::curDistrictNum == 1) return name;
        if (Globals::curDistrictNum == 2) return kStrainsD2[i];
        return "";
    }
    return "";
}

// "Quest3" gives 3. The 0 for a missing digit is harmless further on, because RecordOf answers it
// with null and SaveData refuses it.
int QuestGenerator::AdNumber() const {
    const std::string& n = gameObject()->name;
    if (n.empty() || n.back() < '0' || n.back() > '9') return 0;
    return n.back() - '0';
}

// Runs at each enabling, with two separate reasons to draw: the ad still has noData set, or the
// stored tutorial stage is -1. The second replaces even a saved ad, and checks the company list
// first because GetHeader gives up without one.
void QuestGenerator::OnEnable() {
    if (noData) CallLater("Generation", 0.2, [this] { Generation(); });
    const std::string_view stageKey = trade::key::kNewspaperTutorStage;
    NewspaperController* paper = newspaperCtrl.Get();
    if (engine::Prefs::HasKey(stageKey) && engine::Prefs::GetInt(stageKey, 0) == -1 && paper &&
        !paper->headerTextList.empty())
        Generation();
}

// The button is set from the record first, since Generation may enable it again afterwards. A null
// record is not treated as noData: it falls to SetData, which returns and leaves the labels alone.
void QuestGenerator::OnStart() {
    isButtonActive();
    const int n = AdNumber();
    std::shared_ptr<QuestDataBase> own = RecordOf(n);
    if (own && !trade::HoldsAd(*own))
        noData = true;
    else
        SetData(n);
    // Also catches a noData that was already set before the start, in which case SetData may have
    // shown the old ad for a moment.
    if (noData) Generation();
}

// Clears noData first so that a later OnEnable does not ask for the same draw again.
void QuestGenerator::Generation() {
    noData = false;
    isButtonActive(true);
    // Anything but -1 makes the record count as an ad in HoldsAd; the value reaches the record
    // when GetHeader calls SaveData.
    backInd = 0;
    // On an ad whose object is hidden the routine does not start: it is drawn when shown.
    StartHeaderGenerator(AdNumber());
}

engine::Routine QuestGenerator::HeaderGenerator(int delay) {
    // Generation passes the ad number as the delay, so ad 1 waits 0.01 s and ad 8 waits 0.08 s.
    // Ads started together thus draw in turn, and a later one can see the company names the
    // earlier ones have put on their labels.
    co_await engine::WaitSeconds(static_cast<double>(delay) / 100.0);
    GetHeader();
}

void QuestGenerator::StartHeaderGenerator(int delay) {
    StartRoutine(HeaderGenerator(delay));
}

// Favours the strains up to pot type t: half the draws pick among the first t, the other half
// among all five. With even draws and t = 3, strains 0 to 2 come up about 26.7% each (1/6 + 1/10)
// and the other two 10% each; with t = 1, strain 0 gets 60%. A t outside 1..5, such as the 0 used
// when there is no hub, keeps the current spriteInd.
int QuestGenerator::DrawStrain(int t) const {
    using engine::Random;
    const int all = static_cast<int>(kStrains.size());
    if (t == 1) return Random::RangeExclusive(0, 2) == 0 ? 0 : Random::RangeExclusive(0, all);
    if (t >= 2 && t <= 4)
        return Random::RangeExclusive(0, 2) == 0 ? Random::RangeExclusive(0, t)
                                                 : Random::RangeExclusive(0, all);
    if (t == 5) return Random::RangeExclusive(0, all);
    return spriteInd;
}

void QuestGenerator::GetHeader() {
    NewspaperController* paper = newspaperCtrl.Get();
    // Leaves before anything is changed, so labels and record keep their old ad.
    if (!paper || paper->headerTextList.empty()) return;
    const std::vector<std::string>& names = paper->headerTextList;
    // Compares with the texts now on the labels, not with the records, so a name counts as taken
    // as soon as its ad shows it.
    auto shown = [&](const std::string& name) {
        for (auto& ref : paper->headerTextLblArr)
            if (engine::UILabel* l = ref.Get(); l && l->text == name) return true;
        return false;
    };
    int h = 0;
    for (int tries = 0; tries < kMaxHeaderDraws; ++tries) {
        h = engine::Random::RangeExclusive(0, static_cast<int>(names.size()));
        if (!shown(names[static_cast<std::size_t>(h)])) break;
    }
    engine::UILabel* header = headerText.Get();
    if (header) header->text = names[static_cast<std::size_t>(h)];

    ReputationController* rep = reputationController.Get();
    // The surcharge depends on the company, so it can be looked up only after the name is settled.
    const int surcharge =
        rep ? rep->GetAdditReputNeedAmountByCustName(names[static_cast<std::size_t>(h)]) : 0;
    // A surcharge of 15 asks for 25 units; one of 45 would make 55 and is held at 50.
    needCount = std::min(kMaxUnits, kBaseUnits + surcharge);
    engine::Log::Info("Business reputation Surcharge added: " + std::to_string(surcharge));

    InfoClickManager* hub = infoClickManager.Get();
    // Has to come before the labels and SaveData, which both use the new spriteInd.
    spriteInd = DrawStrain(hub ? hub->GetMaxPotsType() : 0);
    if (engine::UILabel* l = needText.Get()) l->text = ShowWeedNameDepDistrNum(WeedTypeNeed(spriteInd));
    if (engine::UILabel* l = needCountText.Get()) l->text = std::to_string(needCount);
    SaveData(std::to_string(AdNumber()), backInd, h, spriteInd, needCount);
}

// Looks the company up again by its saved index and does not use the saved headerText, so the list
// must keep its order between runs. An index outside the list blanks the header but still shows
// count and strain.
void QuestGenerator::SetData(int questId) {
    std::shared_ptr<QuestDataBase> rec = RecordOf(questId);
    if (!rec) return;
    NewspaperController* paper = newspaperCtrl.Get();
    // Must outlive names, which is a reference to this list when there is no newspaper controller.
    const std::vector<std::string> fallback = NewspaperController::HeaderTexts();
    const std::vector<std::string>& names = paper ? paper->headerTextList : fallback;
    if (engine::UILabel* l = headerText.Get())
        l->text = rec->headerTextInd >= 0 && rec->headerTextInd < static_cast<int>(names.size())
                      ? names[static_cast<std::size_t>(rec->headerTextInd)]
                      : "";
    if (engine::UILabel* l = needCountText.Get()) l->text = std::to_string(rec->needCount);
    if (engine::UILabel* l = needText.Get()) l->text = ShowWeedNameDepDistrNum(WeedTypeNeed(rec->spriteInd));
}

void QuestGenerator::SaveData(std::string Id, int backInd_, int headerTextInd, int spriteInd_,
                              int needCount_) {
    // Takes a single character '1' to '8'; the "0" of an object without an ad number stops here
    // and nothing is written.
    if (Id.size() != 1 || Id[0] < '1' || Id[0] > '8') return;
    const int n = Id[0] - '0';
    std::shared_ptr<QuestDataBase> rec = RecordOf(n);
    if (!rec) return;
    rec->backInd = backInd_;
    rec->headerTextInd = headerTextInd;
    engine::UILabel* header = headerText.Get();
    // Copied from the label, so GetHeader has to set the label before it saves.
    rec->headerText = header ? header->text.str() : std::string();
    rec->spriteInd = spriteInd_;
    rec->needCount = needCount_;
    rec->weedTypeNeed = WeedTypeNeed(spriteInd_);
    // The shared record was already changed above, so other holders of the pointer see the new ad
    // whether or not the write succeeds.
    trade::WriteQuestRecord(n, *rec);
}

void QuestGenerator::isButtonActive(bool isActive) {
    if (engine::UIButton* b = myUIButton.Get()) b->isEnabled = isActive;
    if (engine::UILabel* l = myUIButtonText.Get())
        l->text = isActive ? TextsHolder::addContactText : TextsHolder::addedText;
}

void QuestGenerator::isButtonActive() {
    std::shared_ptr<QuestDataBase> own = RecordOf(AdNumber());
    // A missing record counts as not taken and leaves the button enabled.
    isButtonActive(!(own && own->isTaken));
}

std::shared_ptr<QuestDataBase> QuestGenerator::RecordOf(int n) const {
    switch (n) {
        case 1:
            return questData1;
        case 2:
            return questData2;
        case 3:
            return questData3;
        case 4:
            return questData4;
        case 5:
            return questData5;
        case 6:
            return questData6;
        case 7:
            return questData7;
        case 8:
            return questData8;
        default:
            return nullptr;
    }
}

// Goes by slot, while the drawing and saving code goes by AdNumber; the two agree only if
// SetRecord was given this ad's own number.
std::shared_ptr<QuestDataBase> QuestGenerator::Record() const {
    return RecordOf(slot);
}

void QuestGenerator::SetRecord(int slotNumber, std::shared_ptr<QuestDataBase> record) {
    // Changed even for a number outside 1..8; the record is then dropped and Record gives null.
    slot = slotNumber;
    switch (slotNumber) {
        case 1:
            questData1 = std::move(record);
            break;
        case 2:
            questData2 = std::move(record);
            break;
        case 3:
            questData3 = std::move(record);
            break;
        case 4:
            questData4 = std::move(record);
            break;
        case 5:
            questData5 = std::move(record);
            break;
        case 6:
            questData6 = std::move(record);
            break;
        case 7:
            questData7 = std::move(record);
            break;
        case 8:
            questData8 = std::move(record);
            break;
        default:
            break;
    }
}

void QuestGenerator::Register() {
    using C = QuestGenerator;
    using engine::Bindings;
    Bindings::Field<&C::headerText>("headerText");
    Bindings::Field<&C::needCountText>("needCountText");
    Bindings::Field<&C::needText>("needText");
    Bindings::Field<&C::questData1>("questData1");
    Bindings::Field<&C::questData2>("questData2");
    Bindings::Field<&C::questData3>("questData3");
    Bindings::Field<&C::questData4>("questData4");
    Bindings::Field<&C::questData5>("questData5");
    Bindings::Field<&C::questData6>("questData6");
    Bindings::Field<&C::questData7>("questData7");
    Bindings::Field<&C::questData8>("questData8");
    Bindings::Field<&C::noData>("noData");
    Bindings::Field<&C::backInd>("backInd");
    Bindings::Field<&C::needCount>("needCount");
    Bindings::Field<&C::spriteInd>("spriteInd");
    Bindings::Field<&C::infoClickManager>("infoClickManager");
    Bindings::Field<&C::reputationController>("reputationController");
    Bindings::Field<&C::newspaperCtrl>("newspaperCtrl");
    Bindings::Field<&C::myUIButton>("myUIButton");
    Bindings::Field<&C::myUIButtonText>("myUIButtonText");
    Bindings::Method<&C::Generation>("Generation");
    Bindings::Method<&C::GetHeader>("GetHeader");
    Bindings::Method<&C::SetData>("SetData");
    Bindings::Method<&C::SaveData>("SaveData");
    // The cast picks the overload with the bool, as the bare name would be ambiguous.
    Bindings::Method<static_cast<void (C::*)(bool)>(&C::isButtonActive)>("isButtonActive");
    // Bound under the routine's name but to the wrapper, because calling HeaderGenerator itself
    // only creates the routine and StartRoutine is needed to run it.
    Bindings::Method<&C::StartHeaderGenerator>("HeaderGenerator");
    Bindings::StaticMethod("QuestGenerator.WeedTypeNeed", [](int index) { return WeedTypeNeed(index); });
    Bindings::StaticMethod("QuestGenerator.ShowWeedNameDepDistrNum",
                           [](std::string name) { return ShowWeedNameDepDistrNum(name); });
}
