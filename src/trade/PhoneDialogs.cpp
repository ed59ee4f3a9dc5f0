/*
 * Runs the phone's notebook of orders and the call that sells one of them. GetQuest copies an ad
 * into quests->questList, QuestListShow draws that list, Call opens the price talk for one entry,
 * and Yes or No ends it. The list is flat text with three strings an entry (company, count,
 * strain), so place k starts at index 3k. Whether an ad is taken is kept apart, in eight ad
 * records numbered from 1. removePlace_ carries the chosen place to RefreshQuestInfo, which
 * deletes the entry, and notClick blocks further presses while the entry shrinks.
 */
#include "trade/PhoneDialogs.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>

#include "growroom/InfoClickManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/time.h"
#include "platform/media/animation.h"
#include "platform/media/audio.h"
#include "platform/save/data_folder.h"
#include "platform/save/prefs.h"
#include "platform/services/game_service.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/SmoothFollow2D.h"
#include "shell/TextsHolder.h"
#include "trade/PriceManagerPlax.h"
#include "trade/QuestGenerator.h"
#include "trade/ReputationController.h"
#include "trade/TradeKeys.h"
#include "trade/WhoIsInManager.h"

using engine::Prefs;
namespace key = trade::key;

namespace {
constexpr const char* kCallListFile = "Quests.xml";
// The leaderboards of money earned and units sold; the game service maps them to its own.
constexpr const char* kWeedMarvekBoard = "board.weed_marvek";
constexpr const char* kBestSellerBoard = "board.best_seller";
// The notebook's places, equal to the largest cap that CheckCallListBlocksLocking returns.
constexpr int kPlaces = 9;
// The newspaper tutorial's stage at which the notebook must stay open.
constexpr int kTutorHoldStage = 4;

// The three tables share one index, so a strain has to be added or moved in all of them together.
// Index 1 is Lemon Skunk, with the code LS in district 1 and GDP in district 2.
constexpr std::array<const char*, 5> kStrains{"Sour Diesel", "Lemon Skunk", "Bubble Gum", "Sensi Star",
                                              "Purple Haze"};
constexpr std::array<const char*, 5> kCodesD1{"SD", "LS", "BG", "SEN", "PH"};
constexpr std::array<const char*, 5> kCodesD2{"BD", "GDP", "OGK", "GC", "GSC"};

// The decimal text as an int; `fallback` when it is none.
int ParseInt(const std::string& text, int fallback = 0) {
    // The whole text has to be a number: "12" gives 12, while "12a", an empty text and a value too
    // large for an int give the fallback.
    int v = 0;
    const char* end = text.data() + text.size();
    auto [p, ec] = std::from_chars(text.data(), end, v);
    return ec == std::errc() && p == end ? v : fallback;
}

// Totals are summed as long long and cut to the int range here, so a huge total stops at
// 2147483647 instead of turning negative.
int ClampToInt(long long v) {
    return static_cast<int>(std::clamp<long long>(v, INT_MIN, INT_MAX));
}

// An active object under an inactive parent counts as not shown, as does an empty reference.
bool Shown(const engine::Ref<engine::Object>& ref) {
    engine::Object* o = ref.Get();
    return o && o->activeInHierarchy();
}

void SetText(const engine::Ref<engine::UILabel>& ref, const std::string& text) {
    if (engine::UILabel* l = ref.Get()) l->text = text;
}

// False is the talk's first step and true the one after a refused price. Yes sets it to true; Call
// and CloseCall set it back, so each call starts from the first step.
void SetTalkStep2(const engine::Ref<engine::Animator>& ref, bool value) {
    if (engine::Animator* a = ref.Get()) a->SetBool("TalkStep2", value);
}

// Plays the object's tween of type T in the direction given, its completion list cleared
// (and then holding `then` of `owner` when given).
template <class T>
T* PlayTween(engine::Object* obj, bool forward, engine::Behaviour* owner = nullptr,
             const char* then = nullptr) {
    // Null comes back when the object or its tween is absent, and `then` does not run in that
    // case. Callers that depend on the follow-up test the result and call it themselves.
    T* tween = obj ? obj->template GetComponent<T>() : nullptr;
    if (!tween) return nullptr;
    // One tween serves both opening and closing, so a closing handler left in the list would run
    // at the end of the next opening.
    tween->onFinished.Clear();
    if (owner && then) tween->onFinished.Add(owner, then);
    tween->Play(forward);
    return tween;
}
}  // namespace

// The records and the call list are held by shared pointers, so changes made here are seen by
// everyone who holds the same ones. Ad n comes from questDatas[n - 1].
void PhoneDialogs::GetQuestInfo(const std::array<std::shared_ptr<QuestDataBase>, 8>& questDatas,
                                std::shared_ptr<GottenQuests> callList) {
    questData1 = questDatas[0];
    questData2 = questDatas[1];
    questData3 = questDatas[2];
    questData4 = questDatas[3];
    questData5 = questDatas[4];
    questData6 = questDatas[5];
    questData7 = questDatas[6];
    questData8 = questDatas[7];
    quests = std::move(callList);
}

// Ads are numbered 1 to 8. Any other number gives null, and so does an ad whose record is not set,
// so callers have to test the result.
std::shared_ptr<QuestDataBase> PhoneDialogs::RecordOf(int n) const {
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

// Ad n sits in slot n - 1. The bound is the array's real size, so while the array is empty every
// number gives null.
QuestGenerator* PhoneDialogs::GeneratorOf(int n) const {
    if (n < 1 || n > static_cast<int>(questGeneratorsArr.size())) return nullptr;
    return questGeneratorsArr[static_cast<std::size_t>(n - 1)].Get();
}

// Counts whole entries only: 7 strings give 7 / 3 = 2. Without a list the count is 0.
int PhoneDialogs::EntryCount() const {
    return quests ? static_cast<int>(quests->questList.size() / 3) : 0;
}

void PhoneDialogs::OnStart() {
    const std::array<engine::Ref<engine::Object>*, 8> ads{&QuestData1, &QuestData2, &QuestData3, &QuestData4,
                                                          &QuestData5, &QuestData6, &QuestData7, &QuestData8};
    const std::array<engine::Ref<QuestGenerator>*, 8> gens{
        &questGenerator1, &questGenerator2, &questGenerator3, &questGenerator4,
        &questGenerator5, &questGenerator6, &questGenerator7, &questGenerator8};
    // Cleared because the loop appends. It adds a slot even when the ad or its generator is
    // absent, so slot i stays ad i + 1, as GeneratorOf expects.
    questGeneratorsArr.clear();
    for (std::size_t i = 0; i < ads.size(); ++i) {
        engine::Object* ad = ads[i]->Get();
        QuestGenerator* gen = ad ? ad->GetComponent<QuestGenerator>() : nullptr;
        *gens[i] = gen;
        questGeneratorsArr.emplace_back(gen);
    }
    leader_weedMarvek = kWeedMarvekBoard;
    leader_bestSeller = kBestSellerBoard;
}

namespace {
// The call list's fill on the open newspaper, out of line so that the step with the
// newspaper closed stays a few loads.
[[gnu::noinline]] void CountChosenQuests(PhoneDialogs& phone) {
    const float now = engine::Time::fixedTime();
    // The fixed step calls this often, but the label is rewritten only after
    // updateNumOfChoosenQuestsDelay seconds of fixed time have passed. The cap is looked up again
    // each time, so a block unlocked meanwhile shows at the next refresh, for example as 2/6
    // instead of 2/3.
    if (!(now > phone.nextCalcNumOfChoosenQuests)) return;
    phone.maxQuestListLength = phone.CheckCallListBlocksLocking();
    SetText(phone.numOfChoosedQuests,
            std::to_string(phone.EntryCount()) + "/" + std::to_string(phone.maxQuestListLength));
    phone.nextCalcNumOfChoosenQuests = now + phone.updateNumOfChoosenQuestsDelay;
}
}  // namespace

void PhoneDialogs::OnFixedStep() {
    // Read once, since it decides both whether to count and whether the component may rest;
    // resting with the newspaper open would stop the counter.
    const bool paper = Shown(newsPaperUIGO);
    if (paper) CountChosenQuests(*this);
    if (isPhoneChatPAnelActive) {
        // Set again on each step of a call, so other code that clears the flags cannot free the
        // camera for long in the middle of the talk.
        Globals::whaitForTalk = true;
        Globals::FreezeCam = 1;
    } else if (!paper) {
        Rest();  // the newspaper shown or a call taken wakes it
    }
}

void PhoneDialogs::OnPress(bool pressed) {
    if (pressed) return;
    // Another open panel, a talk or a held camera blocks the tap, except while a newspaper
    // tutorial stage above 0 is running.
    if ((Globals::PlaxOpened || Globals::whaitForTalk || Globals::FreezeCam == 1) &&
        Globals::newsPaperTutorialStage <= 0)
        return;
    ChangeQuestList();
    if (engine::Object* book = NotebookPanel.Get()) {
        engine::UiShow(book);
        PlayTween<engine::TweenScale>(book, true);
    }
    for (engine::Object* o : {darkNotebookPanel_GO.Get(), phoneBigNotebookPanel_GO.Get()}) {
        if (!o) continue;
        engine::UiShow(o);
        PlayTween<engine::TweenAlpha>(o, true);
    }
    Globals::PlaxOpened = true;
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    // The knock bubble is put away while the notebook is open and remembered for ShowKnockAgain.
    // Only an active bubble is remembered, so one that was already hidden is not brought up on
    // closing.
    if (engine::Object* knock = knockContainerGO.Get(); knock && knock->activeSelf()) {
        knockContainerGO_Temp = knock;
        knock->SetActive(false);
    }
    // Without phoneGO this object stands in for the phone. The camera is sent to the phone's first
    // child, so with no child or no SmoothFollow2D its target is left alone.
    engine::Object* phone = phoneGO.Get() ? phoneGO.Get() : gameObject();
    engine::Object* cam = mainCamera.Get();
    if (SmoothFollow2D* follow = cam ? cam->GetComponent<SmoothFollow2D>() : nullptr;
        follow && phone->childCount() > 0) {
        follow->target = phone->GetChild(0);
        Globals::SmoothMove = true;
    }
    QuestListShow();
}

// Has an effect only while both the phone and the newspaper are on screen. It resets all eight ad
// records to untaken and saves them; the orders already in the call list are not touched.
void PhoneDialogs::ChangeQuestList() {
    engine::Log::Info("ChangeQuestList");
    if (!Shown(phoneGO) || !Shown(Newspaper)) return;
    for (auto& ref : questGeneratorsArr)
        if (QuestGenerator* gen = ref.Get()) gen->Generation();
    Globals::pauseNewspaperAnimation = false;
    for (int n = 1; n <= 8; ++n) {
        std::shared_ptr<QuestDataBase> rec = RecordOf(n);
        if (!rec) continue;
        rec->backInd = -1;
        rec->isTaken = false;
        // Set after the generators' pass above, so it holds when this method returns, whatever
        // Generation did with it.
        if (QuestGenerator* gen = GeneratorOf(n)) gen->noData = true;
        trade::WriteQuestRecord(n, *rec);
    }
}

// Hides every entry first and then fills the leading ones from the list, so a place whose order
// has gone does not stay on screen with its old text.
void PhoneDialogs::QuestListShow() {
    for (auto& ref : questsInTheNotebookArr) {
        engine::Object* entry = ref.Get();
        if (!entry) continue;
        entry->SetActive(false);
        entry->localScale = {1, 1, 0};
    }
    if (!quests) return;
    // The smallest of three limits: the orders held, the nine places and the entry objects
    // present. With 4 orders and 9 objects, 4 are shown.
    const int shown = std::min({EntryCount(), kPlaces, static_cast<int>(questsInTheNotebookArr.size())});
    const std::vector<std::string>& list = quests->questList;
    for (int k = 0; k < shown; ++k) {
        const auto i = static_cast<std::size_t>(k);
        engine::Object* entry = questsInTheNotebookArr[i].Get();
        if (!entry) continue;
        engine::UiShow(entry);
        // A removal plays this tween backwards and leaves its handler attached. The handler is
        // dropped and the factor put to the forward end, 1, so the reused entry does not keep the
        // end state of its removal.
        if (auto* tween = entry->GetComponent<engine::TweenScale>()) {
            tween->onFinished.Clear();
            tween->enabled = false;
            tween->SetTweenFactor(1);
        }
        entry->localScale = {1, 1, 0};
        // Place 2 uses string 6 for the company, 7 for the count and 8 for the strain. Each label
        // array is checked on its own, since their lengths may differ.
        const std::size_t s = 3 * i;
        if (i < headerLblsInNotebookArr.size()) SetText(headerLblsInNotebookArr[i], list[s]);
        if (i < countLblsInNotebookArr.size()) SetText(countLblsInNotebookArr[i], list[s + 1]);
        // The label gets the district's short code rather than the full name. Call later reads the
        // company, count and code back from these labels.
        if (i < needLblsInNotebookArr.size())
            SetText(needLblsInNotebookArr[i], ShortWeedTypeName(list[s + 2]));
        if (i < callBtnsInNotebookArr.size())
            if (engine::UIButton* b = callBtnsInNotebookArr[i].Get()) b->isEnabled = IsButtonActive(3 * k);
    }
}

// The eight numbered methods take no arguments, so a button can name one directly; each hands its
// ad number to GetQuest.
void PhoneDialogs::GetQuest1() {
    GetQuest(1);
}
void PhoneDialogs::GetQuest2() {
    GetQuest(2);
}
void PhoneDialogs::GetQuest3() {
    GetQuest(3);
}
void PhoneDialogs::GetQuest4() {
    GetQuest(4);
}
void PhoneDialogs::GetQuest5() {
    GetQuest(5);
}
void PhoneDialogs::GetQuest6() {
    GetQuest(6);
}
void PhoneDialogs::GetQuest7() {
    GetQuest(7);
}
void PhoneDialogs::GetQuest8() {
    GetQuest(8);
}

void PhoneDialogs::GetQuest(int n) {
    if (!quests) return;
    // Looked up again right before the test, so a newly unlocked block counts at once.
    maxQuestListLength = CheckCallListBlocksLocking();
    // With a cap of 3, a fourth order is refused and the message ends in (3/3).
    if (EntryCount() >= maxQuestListLength) {
        ReputationController* rep = reputationController.Get();
        InfoClickManager* hub = rep ? rep->infoClickManager.Get() : nullptr;
        // The hub's message control is used when the reputation controller leads to a hub, and
        // this object's own one otherwise.
        ScreenMessageCtrl* messages = hub ? hub->screenMessageCtrl.Get() : screenMessageCtrl.Get();
        const std::string cap = std::to_string(maxQuestListLength);
        if (messages)
            messages->CreateMessage(TextsHolder::sorryYourQuestListIsFullText + " (" + cap + "/" + cap + ")",
                                    {0, 1, 0, 1});
        return;
    }
    if (std::shared_ptr<QuestDataBase> rec = RecordOf(n)) {
        rec->isTaken = true;
        if (QuestGenerator* gen = GeneratorOf(n)) {
            // The ad's button is disabled as soon as the order is taken, so the same ad cannot be
            // pressed into the list twice.
            if (engine::UIButton* b = gen->myUIButton.Get()) b->isEnabled = false;
            SetText(gen->myUIButtonText, TextsHolder::inProgressText);
        }
        trade::WriteQuestRecord(n, *rec);
        // These three pushes have to stay together and in this order, because every reader steps
        // through the list by threes. An absent text is stored as an empty string so that the
        // entry keeps its length.
        quests->questList.push_back(rec->headerText.value_or(""));
        quests->questList.push_back(std::to_string(rec->needCount));
        quests->questList.push_back(rec->weedTypeNeed.value_or(""));
    }
    WriteCallList();
}

// Writes the whole list each time. Without a list the file is left as it is.
void PhoneDialogs::WriteCallList() {
    if (quests) XMLOp::Serialize(*quests, engine::DataFolder::File(kCallListFile));
}

// Relies on the notebook's buttons being direct children of their entry; another object put
// between them would make PlaceOf return -1.
engine::Object* PhoneDialogs::PressedEntry() const {
    engine::Object* button = engine::CurrentButtonObject();
    return button ? button->parent() : nullptr;
}

// Compares object identity, not texts, so two orders from one company are told apart. The result
// is -1 for null or an object that is not a notebook entry, and both callers then stop.
int PhoneDialogs::PlaceOf(engine::Object* entry) const {
    if (!entry) return -1;
    for (std::size_t k = 0; k < questsInTheNotebookArr.size(); ++k)
        if (questsInTheNotebookArr[k].Get() == entry) return static_cast<int>(k);
    return -1;
}

// Only starts the removal: the entry shrinks first, and the list changes in OnRemoveQuest when the
// tween ends. A running call, a removal in progress or the tutorial's hold stage stops it.
void PhoneDialogs::RemoveQuest() {
    if (Globals::newsPaperTutorialStage == kTutorHoldStage || notClick || isPhoneChatPAnelActive) return;
    engine::Object* entry = PressedEntry();
    const int place = PlaceOf(entry);
    if (place < 0) return;
    notClick = true;
    whatLastQuestGO = entry;
    removePlace_ = place;
    // With no tween there would be no completion, and notClick would stay set and block the
    // notebook, so the follow-up is called directly.
    if (!PlayTween<engine::TweenScale>(entry, false, this, "PhoneDialogs.OnRemoveQuest")) OnRemoveQuest();
}

// Runs after a refused call as well as after a sale, on the entry Call stored. After Yes the order
// has already left the list and removePlace_ is -1, so OnRemoveQuest deletes nothing more. After
// No removePlace_ still holds the place, and the order goes when the tween ends.
void PhoneDialogs::RemoveQuestAfterGoodDeal() {
    engine::Object* entry = whatLastQuestGO.Get();
    notClick = true;
    if (!PlayTween<engine::TweenScale>(entry, false, this, "PhoneDialogs.OnRemoveQuest")) OnRemoveQuest();
}

void PhoneDialogs::OnRemoveQuest() {
    notClick = false;
    for (std::size_t k = 0; k < callBtnsInNotebookArr.size(); ++k)
        if (engine::UIButton* b = callBtnsInNotebookArr[k].Get())
            b->isEnabled = IsButtonActive(3 * static_cast<int>(k));
    RefreshQuestInfo();
    // The second entry still shows the state from before the removal, as the notebook has not been
    // redrawn yet. With two orders on screen it is visible, so one remains and the list is drawn
    // again; with one order it is hidden, and the notebook closes.
    if (questsInTheNotebookArr.size() > 1 && Shown(questsInTheNotebookArr[1]))
        QuestListShow();
    else
        ClosePanel();
}

void PhoneDialogs::RefreshQuestInfo() {
    Globals::pauseNewspaperAnimation = false;
    if (engine::Object* book = NotebookPanel.Get()) engine::UiShow(book);
    // Taken and reset in one go, so a second call before the next removal finds -1 and deletes
    // nothing.
    const int place = removePlace_;
    removePlace_ = -1;
    if (place < 0 || !quests) return;
    // The company comes from the label at that place, which still shows the order because the
    // notebook is redrawn only later.
    const std::string h = static_cast<std::size_t>(place) < headerLblsInNotebookArr.size() &&
                                  headerLblsInNotebookArr[static_cast<std::size_t>(place)]
                              ? headerLblsInNotebookArr[static_cast<std::size_t>(place)]->text.str()
                              : std::string();
    for (int n = 1; n <= 8; ++n) {
        std::shared_ptr<QuestDataBase> rec = RecordOf(n);
        // Stops at the first record with this company name and marks it untaken. If the ads have
        // changed since the order was taken, none may match, and then only the call list gets
        // shorter.
        if (!rec || rec->headerText.value_or("") != h) continue;
        rec->backInd = -1;
        rec->isTaken = false;
        trade::WriteQuestRecord(n, *rec);
        if (QuestGenerator* gen = GeneratorOf(n)) gen->noData = true;
        break;
    }
    // Exactly the entry acted on leaves the list, whatever other orders its company holds.
    std::vector<std::string>& list = quests->questList;
    const std::size_t s = 3 * static_cast<std::size_t>(place);
    // All three strings have to exist. With 6 strings, place 1 gives s = 3, and strings 3 to 5 are
    // erased; place 2 gives s = 6, and since 8 is not below 6 nothing is erased.
    if (s + 2 < list.size())
        list.erase(list.begin() + static_cast<std::ptrdiff_t>(s),
                   list.begin() + static_cast<std::ptrdiff_t>(s + 3));
    WriteCallList();
}

void PhoneDialogs::ClosePanel() {
    if (Globals::newsPaperTutorialStage == kTutorHoldStage) return;
    // A running call holds the room's flags, so the notebook neither closes nor releases them
    // under it.
    if (!isPhoneChatPAnelActive) {
        // All three panels are hidden when the notebook's tween ends, so the two fading ones below
        // need no handler of their own. Without a notebook tween they are hidden at once.
        if (!PlayTween<engine::TweenScale>(NotebookPanel.Get(), false, this,
                                           "PhoneDialogs.OnCloseNotebookPannel"))
            OnCloseNotebookPannel();
        PlayTween<engine::TweenAlpha>(darkNotebookPanel_GO.Get(), false);
        PlayTween<engine::TweenAlpha>(phoneBigNotebookPanel_GO.Get(), false);
        Globals::PlaxOpened = false;
        Globals::whaitForTalk = false;
        Globals::FreezeCam = 0;
    }
    ShowKnockAgain();
}

void PhoneDialogs::OnCloseNotebookPannel() {
    for (engine::Object* o :
         {NotebookPanel.Get(), darkNotebookPanel_GO.Get(), phoneBigNotebookPanel_GO.Get()})
        if (o) engine::UiHide(o);
}

// The reference is cleared after use, so when ClosePanel follows CloseCall the second call finds
// nothing to show.
void PhoneDialogs::ShowKnockAgain() {
    if (engine::Object* knock = knockContainerGO_Temp.Get()) knock->SetActive(true);
    knockContainerGO_Temp = nullptr;
}

// The highest block is tested first, so block 3 gives 9 places even without block 2. Only the
// presence of a key counts, not its value.
int PhoneDialogs::CheckCallListBlocksLocking() {
    if (Prefs::HasKey(key::kCallListBlock3)) return 9;
    if (Prefs::HasKey(key::kCallListBlock2)) return 6;
    return 3;
}

// i is the index of the entry's first string, not its place: place 2 is passed as 6. The button is
// active while the district's stash of that strain covers the count, so an order for 5 needs at
// least 5. A missing stash key reads as 0, and a count that is not a number becomes INT_MAX, which
// a normal stash does not reach.
bool PhoneDialogs::IsButtonActive(int i) {
    if (!quests || i < 0) return false;
    const auto s = static_cast<std::size_t>(i);
    const std::vector<std::string>& list = quests->questList;
    if (s + 2 >= list.size()) return false;
    return Prefs::GetInt(Globals::DKey(list[s + 2]), 0) >= ParseInt(list[s + 1], INT_MAX);
}

void PhoneDialogs::Test() {
    engine::Log::Info("Test test");
}

// Lemon Skunk gives LS in district 1 and GDP in district 2. An unknown name or another district
// gives an empty text.
std::string PhoneDialogs::ShortWeedTypeName(const std::string& weedName) {
    for (std::size_t i = 0; i < kStrains.size(); ++i) {
        if (weedName != kStrains[i]) continue;
        if (Globals::curDistrictNum == 1) return kCodesD1[i];
        if (Globals::curDistrictNum == 2) return kCodesD2[i];
        return "";
    }
    return "";
}

// Turns the code on a label into the district 1 code that MakeAweragePrice recognises: in district
// 2, GDP becomes LS. In district 1 the text is returned unchanged, without a check against the
// table.
std::string PhoneDialogs::GetTrueShortWeedTypeName(const std::string& weedName) {
    if (Globals::curDistrictNum == 1) return weedName;
    if (Globals::curDistrictNum != 2) return "";
    for (std::size_t i = 0; i < kCodesD2.size(); ++i)
        if (weedName == kCodesD2[i]) return kCodesD1[i];
    return "";
}

std::string PhoneDialogs::WeedTypeNeed(int index) {
    if (index < 0 || index >= static_cast<int>(kStrains.size())) return "";
    return kStrains[static_cast<std::size_t>(index)];
}

// --- The call ---

void PhoneDialogs::Call() {
    // One call at a time, and none while an entry is still shrinking, since the places on screen
    // and in the list may not agree then.
    if (notClick || isPhoneChatPAnelActive || !quests) return;
    engine::Object* entry = PressedEntry();
    const int k = PlaceOf(entry);
    if (k < 0 || k >= EntryCount()) return;
    // A stale entry must not sell: its count above 0, one of the five strains, and the
    // stash still holding it (the list may have been shown before the stash changed).
    const std::vector<std::string>& list = quests->questList;
    const std::size_t s = 3 * static_cast<std::size_t>(k);
    // A count that cannot be read becomes 0 and stops here as well.
    if (ParseInt(list[s + 1]) <= 0) return;
    if (std::find(kStrains.begin(), kStrains.end(), list[s + 2]) == kStrains.end()) return;
    if (!IsButtonActive(static_cast<int>(s))) return;

    // The entry and its place are stored for the end of the call, when the current button is a
    // different one.
    whatLastQuestGO = entry;
    removePlace_ = k;
    if (engine::Object* panel = phoneChatPanel.Get()) engine::UiShow(panel);
    isPhoneChatPAnelActive = true;
    // The fixed step may be resting, and it has to run to keep the flags held during the talk. The
    // call flag is set before this, otherwise the step could go straight back to rest.
    Wake();
    Globals::whaitForTalk = true;
    Globals::FreezeCam = 1;
    SetTalkStep2(phoneCallAnimator, false);

    const auto i = static_cast<std::size_t>(k);
    // Gives an empty text when the array is too short or the label is absent.
    auto text = [](const std::vector<engine::Ref<engine::UILabel>>& arr, std::size_t at) {
        engine::UILabel* l = at < arr.size() ? arr[at].Get() : nullptr;
        return l ? l->text.str() : std::string();
    };
    const std::string company = text(headerLblsInNotebookArr, i);
    const std::string count = text(countLblsInNotebookArr, i);
    const std::string code = text(needLblsInNotebookArr, i);
    SetText(phoneCallPopup1Text,
            TextsHolder::hiYouCallNewspapText + " " + company + " " + TextsHolder::howCanIhalpYouNewspapText);
    SetText(phoneCallPopup2Text, "[FECA00FF]" + TextsHolder::iCallingYouRegardingNewspapText + " [FFF800FF]" +
                                     count + " " + code + "[-]");
    SetText(phoneCallPopup3Text, TextsHolder::tellMeYourPriceNewspapText);
    SetText(phoneCallPopup4Text, TextsHolder::yourPriceTooHighNewspapText);
    // The code is translated first because the price lookup knows full names and district 1 codes
    // only.
    MakeAweragePrice(GetTrueShortWeedTypeName(code));
    // Yes works from these copies. The amount stays text until it is parsed there.
    neededWeedAmountTmp = count;
    currentCustomerTmp = company;
    SetText(weedCountTextPhoneChatJar, count);
    SetText(needTextPhoneChatJar, code);
    SetText(weedHeaderTextPhoneChatJar, company);
}

// Finds the strain and sets three things for the talk: CashOffered, the customer's price for one
// unit in the current district, the strain's full name, and the price widget's starting price.
void PhoneDialogs::MakeAweragePrice(std::string weedType) {
    auto has = [&](const char* part) { return weedType.find(part) != std::string::npos; };
    const int d = Globals::curDistrictNum;
    int strain = 0;
    // These are searches for a part of the text, tried in order, so the first match decides. SD is
    // found both alone and inside a longer text.
    if (has("Sour Diesel") || has("SD"))
        strain = 1;
    else if (has("Lemon Skunk") || has("LS"))
        strain = 2;
    else if (has("Bubble Gum") || has("BG"))
        strain = 3;
    else if (has("Sensi Star") || has("SEN") || has("Sen"))
        strain = 4;
    else if (has("Purple Haze") || has("PH"))
        strain = 5;
    switch (strain) {
        case 1:
            CashOffered = RemoteValuesHolder::WeedSellingPrice_WeedType1(d);
            break;
        case 2:
            CashOffered = RemoteValuesHolder::WeedSellingPrice_WeedType2(d);
            break;
        case 3:
            CashOffered = RemoteValuesHolder::WeedSellingPrice_WeedType3(d);
            break;
        case 4:
            CashOffered = RemoteValuesHolder::WeedSellingPrice_WeedType4(d);
            break;
        case 5:
            CashOffered = RemoteValuesHolder::WeedSellingPrice_WeedType5(d);
            break;
        // An unrecognised text leaves the price and the strain as they were.
        default:
            break;
    }
    // strain counts from 1 and the table from 0, so 2 gives kStrains[1], Lemon Skunk. The full
    // name is needed because Yes builds the stash key from it.
    if (strain > 0) weedTypeToBuy = kStrains[static_cast<std::size_t>(strain - 1)];
    // The widget starts at the customer's own price, so agreeing without touching it counts as a
    // standard-price sale.
    if (PriceManagerPlax* widget = thePrice.Get()) widget->price = CashOffered;
}

// Judges the asked price, then either stays in the talk, ends it through No, or books the sale.
// The sale changes reputation, licences, police interest, the totals, cash and stash before the
// call is closed.
void PhoneDialogs::Yes() {
    if (!isPhoneChatPAnelActive) return;
    AmountNeeded = ParseInt(neededWeedAmountTmp);
    PriceManagerPlax* widget = thePrice.Get();
    const int price = widget ? widget->price : CashOffered;
    // Gives 0, 1 or 2 as the customer's tolerance. With an offer of 10 and r = 2, a price of 12 is
    // accepted and 13 refused. It is drawn again on each press, so a price of 11 or 12 may fail
    // once and pass the next time.
    const int r = engine::Random::RangeExclusive(0, 3);
    ReputationController* rep = reputationController.Get();
    const int company = rep ? rep->GetCompanyNumByName(currentCustomerTmp) : 0;

    if (price > CashOffered + r) {
        // The first refusal only moves the talk to its second step, leaving the call open for
        // another price. A refusal with the mark already set ends the call.
        if (Prefs::GetInt(key::kPriceTry, 0) == 0) {
            Prefs::SetInt(key::kPriceTry, 1);
            SetTalkStep2(phoneCallAnimator, true);
            return;
        }
        Prefs::SetInt(key::kPriceTry, 0);
        if (rep) rep->AddBusinnesReputation(company, RemoteValuesHolder::c_customer_leave_price);
        StartShowReputMsg(RemoteValuesHolder::c_customer_leave_price, false);
        // The reputation change for this ending is already made, so the flag tells No to skip its
        // own. No sets the flag back to true.
        wentWithoutDeal = false;
        No();
        return;
    }

    Prefs::SetInt(key::kPriceTry, 0);
    int reput = RemoteValuesHolder::c_customer_standart_price;
    bool positive = true;
    // Three outcomes: exactly the offer keeps the standard value, above it but within the
    // tolerance takes the high-price value with a negative message, and below it takes the
    // low-price value with a positive one.
    if (price > CashOffered) {
        reput = RemoteValuesHolder::c_customer_high_price;
        positive = false;
    } else if (price < CashOffered) {
        reput = RemoteValuesHolder::c_customer_low_price;
    }
    if (rep) rep->AddBusinnesReputation(company, reput);
    StartShowReputMsg(reput, positive);

    // The sale that uses up the last licence already draws interest.
    int licences = Prefs::GetInt(key::kLicense, 0);
    // A count of 2 drops to 1 and draws no interest, while 1 drops to 0 and does. A count already
    // below 0 is not lowered further here, but the sale still draws interest.
    if (licences >= 0) Prefs::SetInt(key::kLicense, --licences);
    if (licences <= 0) {
        const int before = Prefs::GetInt(key::kCopsInterest, 0);
        Prefs::SetInt(key::kCopsInterest, before > 19 ? 20 : before + 7);
        RaisePoliceSlider(before);
    }

    // Multiplied as long long, so a large price and amount cannot overflow before ClampToInt cuts
    // the totals.
    const long long total = static_cast<long long>(price) * AmountNeeded;
    const int earned = ClampToInt(Prefs::GetInt(key::kWeedMarvek, 0) + total);
    Prefs::SetInt(key::kWeedMarvek, earned);
    // The money board takes the total times a million, which passes the int range from 2148 on, so
    // the product is a long long.
    ReportScore(leader_weedMarvek, static_cast<long long>(earned) * 1000000LL, "Weed Marvek",
                key::kWeedMarvek);
    const int sold = ClampToInt(static_cast<long long>(Prefs::GetInt(key::kBestSeller, 0)) + AmountNeeded);
    Prefs::SetInt(key::kBestSeller, sold);
    ReportScore(leader_bestSeller, sold, "Best Seller", key::kBestSeller);
    Prefs::SetInt(key::kCash, ClampToInt(Prefs::GetInt(key::kCash, 0) + total));
    // The same key IsButtonActive checked before the call, built from the strain's full name.
    const std::string stash = Globals::DKey(weedTypeToBuy);
    Prefs::SetInt(stash, ClampToInt(static_cast<long long>(Prefs::GetInt(stash, 0)) - AmountNeeded));

    Globals::isTutorial = false;
    // The call has to be closed before the entry is removed: ClosePanel, reached through
    // OnRemoveQuest, keeps the notebook open while the call flag is set.
    CloseCall();
    // The sold order leaves the list and the file now rather than after the shrinking, so a paid
    // order does not stay in the saved list until the animation ends.
    RefreshQuestInfo();
    if (ScreenMessageCtrl* messages = screenMessageCtrl.Get())
        messages->CreateMessageDollarIcon("+ " + std::to_string(total), {0, 1, 0, 1});
    if (auto* sound = gameObject()->GetComponent<engine::AudioSource>()) sound->Play();
    RemoveQuestAfterGoodDeal();
}

// Also the ending for a price refused twice. The order is removed from the list in either case;
// wentWithoutDeal only decides whether the reputation change for a refusal by the player is added.
void PhoneDialogs::No() {
    if (!isPhoneChatPAnelActive) return;
    Globals::isTutorial = false;
    CloseCall();
    RemoveQuestAfterGoodDeal();
    if (wentWithoutDeal) {
        if (ReputationController* rep = reputationController.Get())
            rep->AddBusinnesReputation(rep->GetCompanyNumByName(currentCustomerTmp),
                                       RemoteValuesHolder::c_customer_leave_user);
        StartShowReputMsg(RemoteValuesHolder::c_customer_leave_user, false);
    }
    // Back to the normal state, so the next refusal by the player counts again.
    wentWithoutDeal = true;
}

// Both endings: the room's flags, the door order's keys, the dialog and the knock bubble.
void PhoneDialogs::CloseCall() {
    Globals::whaitForTalk = false;
    Globals::FreezeCam = 0;
    Prefs::SetInt(WhoIsInManager::kAmountNeededKey, 0);
    Prefs::SetInt(key::kCashOffered, 0);
    Prefs::SetString(WhoIsInManager::kWeedTypeToBuyKey, "");
    SetTalkStep2(phoneCallAnimator, false);
    if (engine::Object* panel = phoneChatPanel.Get()) engine::UiHide(panel);
    isPhoneChatPAnelActive = false;
    ShowKnockAgain();
}

void PhoneDialogs::RaisePoliceSlider(int interestBefore) {
    engine::Object* slider = sliderPolice.Get();
    if (!slider) return;
    engine::Object* bg = slider->FindChild("PoliceSliderBg");
    auto* blink = bg ? bg->GetComponent<engine::TweenAlpha>() : nullptr;
    if (blink) blink->enabled = false;
    if (auto* anim = slider->GetComponent<engine::Animation>()) anim->Play("SliderPolice");
    // The blink was stopped before the animation and returns only if the interest was 15 or more
    // before this sale. A rise that starts at 14 leaves it off.
    if (blink && interestBefore > 14) blink->enabled = true;
}

void PhoneDialogs::ReportScore(const std::string& board, long long score, const char* table,
                               std::string_view totalKey) {
    const std::string prefix = std::string("--GPSERV: Add result for ") + table + " table: ";
    const std::string k(totalKey);
    // The callback may run after this method has returned, so it holds its own copies of the
    // prefix and the key; totalKey is only a view. It logs the saved total, which for the money
    // board is not the multiplied score sent.
    engine::Services::Games().ReportScore(score, board, [prefix, k](bool ok) {
        engine::Log::Info(prefix + std::to_string(Prefs::GetInt(k, 0)) + " " + (ok ? "True" : "False"));
    });
}

// The arguments are taken by value because the routine goes on after its caller has returned. The
// message control is looked up after the one-second wait, not before. An amount of 5 shows as +5,
// while 0 and -5 get no added sign.
engine::Routine PhoneDialogs::ShowReputMsg(int reputAmount, bool isPositiveReput) {
    co_await engine::WaitSeconds(1);
    if (ScreenMessageCtrl* messages = screenMessageCtrl.Get())
        messages->CreateMessageReputIcon((reputAmount > 0 ? "+" : "") + std::to_string(reputAmount),
                                         isPositiveReput);
}

void PhoneDialogs::StartShowReputMsg(int reputAmount, bool isPositiveReput) {
    StartRoutine(ShowReputMsg(reputAmount, isPositiveReput));
}

// Handlers are found by these names, as with PhoneDialogs.OnRemoveQuest in PlayTween, so renaming
// a bound method means changing the strings that refer to it too.
void PhoneDialogs::Register() {
    using C = PhoneDialogs;
    using engine::Bindings;
    Bindings::Field<&C::NotebookPanel>("NotebookPanel");
    Bindings::Field<&C::QuestData1>("QuestData1");
    Bindings::Field<&C::QuestData2>("QuestData2");
    Bindings::Field<&C::QuestData3>("QuestData3");
    Bindings::Field<&C::QuestData4>("QuestData4");
    Bindings::Field<&C::QuestData5>("QuestData5");
    Bindings::Field<&C::QuestData6>("QuestData6");
    Bindings::Field<&C::QuestData7>("QuestData7");
    Bindings::Field<&C::QuestData8>("QuestData8");
    Bindings::Field<&C::darkNotebookPanel_GO>("darkNotebookPanel_GO");
    Bindings::Field<&C::phoneBigNotebookPanel_GO>("phoneBigNotebookPanel_GO");
    Bindings::Field<&C::questsInTheNotebookArr>("questsInTheNotebookArr");
    Bindings::Field<&C::headerLblsInNotebookArr>("headerLblsInNotebookArr");
    Bindings::Field<&C::countLblsInNotebookArr>("countLblsInNotebookArr");
    Bindings::Field<&C::needLblsInNotebookArr>("needLblsInNotebookArr");
    Bindings::Field<&C::callBtnsInNotebookArr>("callBtnsInNotebookArr");
    Bindings::Field<&C::questData1>("questData1");
    Bindings::Field<&C::questData2>("questData2");
    Bindings::Field<&C::questData3>("questData3");
    Bindings::Field<&C::questData4>("questData4");
    Bindings::Field<&C::questData5>("questData5");
    Bindings::Field<&C::questData6>("questData6");
    Bindings::Field<&C::questData7>("questData7");
    Bindings::Field<&C::questData8>("questData8");
    Bindings::Field<&C::quests>("quests");
    Bindings::Field<&C::questGenerator1>("questGenerator1");
    Bindings::Field<&C::questGenerator2>("questGenerator2");
    Bindings::Field<&C::questGenerator3>("questGenerator3");
    Bindings::Field<&C::questGenerator4>("questGenerator4");
    Bindings::Field<&C::questGenerator5>("questGenerator5");
    Bindings::Field<&C::questGenerator6>("questGenerator6");
    Bindings::Field<&C::questGenerator7>("questGenerator7");
    Bindings::Field<&C::questGenerator8>("questGenerator8");
    Bindings::Field<&C::questGeneratorsArr>("questGeneratorsArr");
    Bindings::Field<&C::notClick>("notClick");
    Bindings::Field<&C::Newspaper>("Newspaper");
    Bindings::Field<&C::phoneGO>("phoneGO");
    Bindings::Field<&C::newsPaperUIGO>("newsPaperUIGO");
    Bindings::Field<&C::numOfChoosedQuests>("numOfChoosedQuests");
    Bindings::Field<&C::maxQuestListLength>("maxQuestListLength");
    Bindings::Field<&C::isPhoneChatPAnelActive>("isPhoneChatPAnelActive");
    Bindings::Field<&C::knockContainerGO>("knockContainerGO");
    Bindings::Field<&C::knockContainerGO_Temp>("knockContainerGO_Temp");
    Bindings::Field<&C::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&C::reputationController>("reputationController");
    Bindings::Field<&C::mainCamera>("mainCamera");
    Bindings::Field<&C::updateNumOfChoosenQuestsDelay>("updateNumOfChoosenQuestsDelay");
    Bindings::Field<&C::nextCalcNumOfChoosenQuests>("nextCalcNumOfChoosenQuests");
    Bindings::Field<&C::whatLastQuestGO>("whatLastQuestGO");
    Bindings::Field<&C::thePrice>("thePrice");
    Bindings::Field<&C::CashOffered>("CashOffered");
    Bindings::Field<&C::AmountNeeded>("AmountNeeded");
    Bindings::Field<&C::weedTypeToBuy>("weedTypeToBuy");
    Bindings::Field<&C::phoneCallAnimator>("phoneCallAnimator");
    Bindings::Field<&C::phoneChatPanel>("phoneChatPanel");
    Bindings::Field<&C::phoneCallPopup1Text>("phoneCallPopup1Text");
    Bindings::Field<&C::phoneCallPopup2Text>("phoneCallPopup2Text");
    Bindings::Field<&C::phoneCallPopup3Text>("phoneCallPopup3Text");
    Bindings::Field<&C::phoneCallPopup4Text>("phoneCallPopup4Text");
    Bindings::Field<&C::sliderPolice>("sliderPolice");
    Bindings::Field<&C::weedCountTextPhoneChatJar>("weedCountTextPhoneChatJar");
    Bindings::Field<&C::needTextPhoneChatJar>("needTextPhoneChatJar");
    Bindings::Field<&C::weedHeaderTextPhoneChatJar>("weedHeaderTextPhoneChatJar");
    Bindings::Field<&C::wentWithoutDeal>("wentWithoutDeal");
    Bindings::Field<&C::leader_weedMarvek>("leader_weedMarvek");
    Bindings::Field<&C::leader_bestSeller>("leader_bestSeller");
    Bindings::Field<&C::neededWeedAmountTmp>("neededWeedAmountTmp");
    Bindings::Field<&C::currentCustomerTmp>("currentCustomerTmp");
    Bindings::Method<&C::ChangeQuestList>("ChangeQuestList");
    Bindings::Method<&C::QuestListShow>("QuestListShow");
    Bindings::Method<&C::GetQuest1>("GetQuest1");
    Bindings::Method<&C::GetQuest2>("GetQuest2");
    Bindings::Method<&C::GetQuest3>("GetQuest3");
    Bindings::Method<&C::GetQuest4>("GetQuest4");
    Bindings::Method<&C::GetQuest5>("GetQuest5");
    Bindings::Method<&C::GetQuest6>("GetQuest6");
    Bindings::Method<&C::GetQuest7>("GetQuest7");
    Bindings::Method<&C::GetQuest8>("GetQuest8");
    Bindings::Method<&C::GetQuest>("GetQuest");
    Bindings::Method<&C::RemoveQuest>("RemoveQuest");
    Bindings::Method<&C::RemoveQuestAfterGoodDeal>("RemoveQuestAfterGoodDeal");
    Bindings::Method<&C::OnRemoveQuest>("OnRemoveQuest");
    Bindings::Method<&C::RefreshQuestInfo>("RefreshQuestInfo");
    Bindings::Method<&C::ClosePanel>("ClosePanel");
    Bindings::Method<&C::OnCloseNotebookPannel>("OnCloseNotebookPannel");
    Bindings::Method<&C::CheckCallListBlocksLocking>("CheckCallListBlocksLocking");
    Bindings::Method<&C::IsButtonActive>("IsButtonActive");
    Bindings::Method<&C::Test>("Test");
    Bindings::Method<&C::Call>("Call");
    Bindings::Method<&C::MakeAweragePrice>("MakeAweragePrice");
    Bindings::Method<&C::Yes>("Yes");
    Bindings::Method<&C::No>("No");
    // Bound under the routine's name but to the starter, because the routine has to go through
    // StartRoutine to run.
    Bindings::Method<&C::StartShowReputMsg>("ShowReputMsg");
    // These functions belong to no object, so they are registered under their full name through
    // small wrappers.
    Bindings::StaticMethod("PhoneDialogs.ShortWeedTypeName",
                           [](std::string n) { return ShortWeedTypeName(n); });
    Bindings::StaticMethod("PhoneDialogs.GetTrueShortWeedTypeName",
                           [](std::string n) { return GetTrueShortWeedTypeName(n); });
    Bindings::StaticMethod("PhoneDialogs.WeedTypeNeed", [](int i) { return WeedTypeNeed(i); });
}
