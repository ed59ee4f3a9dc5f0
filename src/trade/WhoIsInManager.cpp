/*
 * Runs one visit at the door, by a customer with an order or by the police, from
 * Globals::ShowCharacter becoming 1 until the state is cleared for the next caller. OnFixedStep
 * starts the visit, StartVisit picks its kind, and the answer buttons' methods carry out the sale,
 * the refusal or the dealings with the police. A customer's visit ends in AllowNextCustomerArrive,
 * a police visit in AfterCopGo; both must reset the same flags, or no later visit can start. The
 * open order, the cash, the stash and the police interest live in the preferences, shared with
 * other code.
 */
#include "trade/WhoIsInManager.h"

#include <algorithm>
#include <string>

#include "growroom/GrowroomRecords.h"
#include "growroom/InfoClickManager.h"
#include "growroom/SmellManager.h"
#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/random.h"
#include "platform/core/world.h"
#include "platform/media/animation.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "platform/script/event_registry.h"
#include "platform/services/services.h"
#include "platform/ui/button.h"
#include "platform/ui/tween.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/RemoteValues.h"
#include "shell/ScreenMessageCtrl.h"
#include "shell/TextsHolder.h"
#include "trade/DoorManager.h"
#include "trade/PriceManagerPlax.h"
#include "trade/PricePlusMinusPlax.h"
#include "trade/ReputationController.h"
#include "trade/ReputationCore.h"
#include "trade/TradeKeys.h"
#include "tutorial/TutorialManager.h"

using engine::Prefs;

namespace {

constexpr std::string_view kCopAdEvent = "VorneAds.OnWatchCopRewAd";
constexpr std::string_view kFirstPlayKey = "FirstPlay";

// The helpers below skip a null target, so a room that lacks some widget still runs the visit
// without it.
void Show(engine::Object* o, bool on) {
    if (o) o->SetActive(on);
}
void Show(const engine::Ref<engine::Object>& o, bool on) {
    Show(o.Get(), on);
}
template <class W>
void ShowWidget(const engine::Ref<W>& w, bool on) {
    if (W* widget = w.Get()) widget->gameObject()->SetActive(on);
}
// Changes only whether the button reacts; unlike ShowWidget it leaves the object visible.
template <class W>
void Enable(const engine::Ref<W>& w, bool on) {
    if (W* b = w.Get()) b->isEnabled = on;
}
void SetText(const engine::Ref<engine::UILabel>& l, const std::string& text) {
    if (engine::UILabel* label = l.Get()) label->text = text;
}
// False for a null reference, and also when the object itself is on but a parent is hidden.
bool Shown(const engine::Ref<engine::Object>& o) {
    return o && o->activeInHierarchy();
}

// The unlock line of a person in a district (district 1's own, every other district's
// the district-2 column); "" for person 9 and anything else.
std::string UnlockLine(int personNum, int district) {
    using T = TextsHolder;
    // The tables hold pointers to the texts, not copies, so a call returns the text the holder has
    // at that moment. The index is the person number, 0 to 8.
    static const std::string* const d1[9] = {
        &T::reputToNewCustomerText_Invalid,      &T::reputToNewCustomerText_DropperGuy,
        &T::reputToNewCustomerText_DrunkCowgirl, &T::reputToNewCustomerText_Granny,
        &T::reputToNewCustomerText_Mafioso,      &T::reputToNewCustomerText_SuperHero,
        &T::reputToNewCustomerText_Hindu,        &T::reputToNewCustomerText_DogDude,
        &T::reputToNewCustomerText_JapanRobot};
    static const std::string* const d2[9] = {
        &T::reputToNewCustomerText_ChickenMan, &T::reputToNewCustomerText_Lamb,
        &T::reputToNewCustomerText_Housemaid,  &T::reputToNewCustomerText_Ninja,
        &T::reputToNewCustomerText_Cosmonaut,  &T::reputToNewCustomerText_RockerGirl,
        &T::reputToNewCustomerText_Mime,       &T::reputToNewCustomerText_Gnome,
        &T::reputToNewCustomerText_BuilderGirl};
    if (personNum < 0 || personNum >= 9) return "";
    return *(district == 1 ? d1 : d2)[personNum];
}

}  // namespace

// Collects what the visit needs from the settings, the hub and the district. The strain list must
// be filled here before any order is made, since MakeOrder and MakeAweragePrice index and search
// it.
void WhoIsInManager::OnStart() {
    leader_weedMarvek = engine::ServiceSettings::GetString(engine::setting::kBoardWeedMarvek);
    leader_bestSeller = engine::ServiceSettings::GetString(engine::setting::kBoardBestSeller);
    weedTypeList = PricePlusMinusPlax::StrainNames();
    // The top bar is built beside the visit in the room's UI root, after it.
    if (!sliderPolice)
        if (engine::Object* root = gameObject()->parent()) sliderPolice = root->FindPath("TopBar/Police");
    // The interest is stored, so a blink earned earlier is switched on again at the start. 15 is
    // the first value that blinks, the same threshold as in AfterInterestRise.
    if (Prefs::GetInt(trade::key::kCopsInterest) > 14) SetBlink(true);
    if (InfoClickManager* hub = infoClickManager.Get()) {
        // The reputation controller is taken from the hub in any case; the door and the message
        // controller are taken only if they were not set already.
        reputationController = hub->reputationController.Get();
        if (!doorManager) doorManager = hub->doorManager.Get();
        if (!screenMessageCtrl) screenMessageCtrl = hub->screenMessageCtrl.Get();
    }
    // The list is indexed by person number, not by the position in the list of available persons;
    // WhosIn converts between the two.
    customers = CustomerBase::DistrictCharacters(Globals::curDistrictNum);
    if (engine::Event* ad = engine::Events::Find(kCopAdEvent))
        ad->Add(this, &WhoIsInManager::OnCopWatchedAd);
    else
        engine::Log::Info("WhoIsInManager: no cop ad event to hear");
}

// Undoes what outlives the object: the event keeps a handler on `this`, and the sweep flag is
// global.
void WhoIsInManager::OnDestroy() {
    if (engine::Event* ad = engine::Events::Find(kCopAdEvent))
        ad->Remove(this, &WhoIsInManager::OnCopWatchedAd);
    // A sweep cut short by the end of the room must not empty the pots of the next one.
    if (sweeping_) Globals::takeAllWeeds = false;
    sweeping_ = false;
}

// Does nothing if the slider, its background child or the tween is missing.
void WhoIsInManager::SetBlink(bool on) {
    engine::Object* slider = sliderPolice.Get();
    engine::Object* bg = slider ? slider->FindChild("PoliceSliderBg") : nullptr;
    if (auto* blink = bg ? bg->GetComponent<engine::TweenAlpha>() : nullptr) blink->enabled = on;
}

namespace {
// The finger's sound once the camera reaches the door, out of line so that the step without
// the finger stays a few loads.
[[gnu::noinline]] void HearFinger(WhoIsInManager& visit, engine::Object& finger) {
    // The finger can be showing before the camera gets to the door, so the position is checked on
    // each step. oneSound limits the sound to one per showing of the finger; OnFixedStep clears it
    // once the finger is hidden.
    engine::Object* cam = visit.MainCamera.Get();
    if (cam && cam->position().x <= -23.1f && !visit.oneSound) {
        if (auto* sound = finger.GetComponent<engine::AudioSource>()) sound->Play();
        visit.oneSound = true;
    }
}
}  // namespace

// Starts a visit when a character is due and none is running, and otherwise rests when there is
// nothing to watch. While the finger shows it must keep stepping, because the camera position is
// polled. After the finger is hidden one more step runs, which clears oneSound before the rest.
void WhoIsInManager::OnFixedStep() {
    bool listening = false;
    if (engine::Object* finger = Finger.Get()) {
        if (finger->activeInHierarchy()) {
            listening = true;
            HearFinger(*this, *finger);
        } else {
            oneSound = false;
        }
    }
    if (Globals::ShowCharacter == 1 && CycleOnce == 0)
        StartVisit();
    else if (!listening)
        Rest();  // the finger showing, a visitor or its own reset wakes it
}

// Sets up either kind of visit. CycleOnce goes to 1 first, so the following steps do not start the
// same visit again; it stays 1 until AllowNextCustomerArrive or AfterCopGo clears it.
void WhoIsInManager::StartVisit() {
    Globals::whaitForTalk = true;
    CycleOnce = 1;
    Globals::FreezeCam = 1;
    // A licence turns the police away only while the smell is low: with a licence and a smell of 2
    // or less, or no smell manager, the flag is dropped. With a stronger smell, or without a
    // licence, it stays as it was set elsewhere.
    if (Prefs::GetInt(trade::key::kLicense) > 0) {
        SmellManager* smell = infoClickManager ? infoClickManager->smellManager.Get() : nullptr;
        if (!smell || smell->deltaSmell <= 2) Globals::cops = false;
    }
    if (Globals::cops) {
        OpenCopVisit();
        return;
    }
    Show(CharacterContainer, true);
    Show(yesButtonGO, true);
    Show(noButtonGO, true);
    Show(pricePanelGO, true);
    // On false, WhosIn has already hidden the answers and reset the state, so nothing more may be
    // set up here.
    if (!WhosIn()) return;
    // Both conditions are needed for a random order: the first visit must be over and the tutorial
    // stage must be 100.
    if (Prefs::GetInt(kFirstPlayKey) > 0 && Globals::TutorialStage == 100) {
        MakeOrder();
    } else {
        // The first visit of a game (the tutorial drives it): a fixed order, nothing stored.
        if (auto* no = noButtonGO ? noButtonGO->GetComponent<engine::UIButton>() : nullptr)
            no->isEnabled = false;
        // CashOffered is the offer per unit, so this order is worth 2 x 10 = 20 at the offered
        // price. The no button is off until AllowNextCustomerArrive turns it on again.
        AmountNeeded = 2;
        CashOffered = 10;
        weedTypeToBuy = "Sour Diesel";
        weedTypeToBabbleText = "SD";
    }
    ShowOrder();
}

// Puts the visitor on screen. Globals::WhosIn is a position in the controller's list of available
// persons; the entry there is a sprite name, which the controller turns into a person number.
// Returns false, with the visit cleared, when the position is out of range or there is no
// controller. A person without a character still counts as a visitor and gives true, only without
// a new line of speech.
bool WhoIsInManager::WhosIn() {
    ReputationController* rep = reputationController.Get();
    const int who = Globals::WhosIn;
    if (!rep || who < 0 || who >= static_cast<int>(rep->availablePersonsList.size())) {
        engine::Log::Info("WhoIsInManager: no available person " + std::to_string(who) +
                          ", the visit is cleared");
        HideAnswers();
        Show(CharacterContainer, false);
        AllowNextCustomerArrive();
        return false;
    }
    const std::string& sprite = rep->availablePersonsList[static_cast<std::size_t>(who)];
    if (engine::Object* p = person.Get())
        if (auto* r = p->GetComponent<engine::SpriteRenderer>()) r->spriteName = sprite;
    // Kept for the whole visit: PersonNum and ShowReputPopup find the person again through this
    // name.
    curPersonName = sprite;
    Show(largeSpeechGO, true);
    const int n = rep->GetPersonNumByName(sprite);
    if (n >= 0 && n < static_cast<int>(customers.size()) && customers[static_cast<std::size_t>(n)]) {
        customers[static_cast<std::size_t>(n)]->DisplayLargeText();
        // The wrapping has to follow DisplayLargeText, because it rewrites the text the label
        // holds at that time.
        WrapLargeText();
    } else
        engine::Log::Info("WhoIsInManager: no character for person " + std::to_string(n));
    engine::Log::Info("!!!personTextNum: " + std::to_string(n));
    engine::Log::Info("!!!Globals.WhosIn: " + std::to_string(who));
    return true;
}

// Gives the inclusive range of units a person may ask for. Persons 0 to 8 fall into three groups
// by personNum % 3, person 9 has a row of its own, and any other number uses row 0. The bands
// change at reputation 70 and 300. Person 4 with reputation 120 gives group 1 and band 1, so 14 to
// 19 units.
std::pair<int, int> WhoIsInManager::AmountRange(int personNum, int reputation) {
    static constexpr std::pair<int, int> kTable[4][3] = {
        {{1, 5}, {7, 12}, {31, 35}},
        {{7, 12}, {14, 19}, {37, 42}},
        {{14, 19}, {21, 26}, {44, 49}},
        {{51, 56}, {57, 64}, {81, 86}},
    };
    const int group = personNum == 9 ? 3 : (personNum >= 0 && personNum < 9 ? personNum % 3 : 0);
    const int band = reputation < 70 ? 0 : (reputation < 300 ? 1 : 2);
    return kTable[group][band];
}

// Fills in the amount, the strain and the price. Amount and strain are stored, and stored values
// are used again, so an order that is still open does not change when it is set up a second time.
// The price is not stored but looked up anew.
void WhoIsInManager::MakeOrder() {
    ReputationController* rep = reputationController.Get();
    // 0 stands for no stored amount, which is what the end of a visit writes.
    const int stored = Prefs::GetInt(kAmountNeededKey);
    if (stored != 0) {
        AmountNeeded = stored;
    } else {
        const int n = PersonNum();
        const int reput = rep ? rep->GetPeopleReputation(n) : 0;
        // One extra unit for each full 10 points of reputation, nothing for zero or below.
        // Reputation 120 adds 12, so person 4's range of 14 to 19 becomes 26 to 31; 9 points add
        // nothing.
        const int surcharge = reput > 0 ? reput / 10 : 0;
        if (Globals::curDistrictNum == 1 && hinduLevitationTP) {
            engine::TweenPosition* lev = hinduLevitationTP.Get();
            engine::TweenScale* shadow = shadowCharacterTS.Get();
            // Only person 6 of district 1 floats. Visitors share one figure whose sprite is
            // swapped, so for anybody else the tweens are stopped and the figure and its shadow
            // put back to their starting values.
            if (n == 6) {
                lev->PlayForward();
                if (shadow) shadow->PlayForward();
            } else {
                lev->enabled = false;
                lev->gameObject()->localPosition = lev->from;
                if (shadow) {
                    shadow->enabled = false;
                    shadow->gameObject()->localScale = shadow->from;
                }
            }
        }
        const auto [lo, hi] = AmountRange(n, reput);
        const int base = engine::Random::RangeInclusive(lo, hi);
        engine::Log::Info("Amount needed before: " + std::to_string(base) +
                          " + Reputation Surcharge added: " + std::to_string(surcharge));
        AmountNeeded = base + surcharge;
        Prefs::SetInt(kAmountNeededKey, AmountNeeded);
    }

    std::string strain = Prefs::GetString(kWeedTypeToBuyKey, "");
    // StrainNumber gives 0 for a name it does not know. Such a name would match no price in
    // MakeAweragePrice, so it is dropped and a new strain is drawn.
    if (!strain.empty() && growroom::StrainNumber(strain) == 0) {
        engine::Log::Info("WhoIsInManager: stored strain \"" + strain + "\" is unknown, a new one is chosen");
        strain.clear();
    }
    if (!strain.empty()) {
        weedTypeToBuy = strain;
    } else {
        // The best of the five pots decides which strains are asked for; a pot without a stored
        // level counts as 0.
        int best = 0;
        for (int slot = 1; slot <= 5; ++slot)
            best = std::max(best, Prefs::GetInt(growroom::PotLevelKey("Pots" + std::to_string(slot)), 0));
        const int tier = best < 5 ? 0 : best < 10 ? 1 : best < 15 ? 2 : 3;
        // Both ends are included, so there are 101 values and 6 of them, 0 to 5, lead to the rare
        // pick.
        const int r = engine::Random::RangeInclusive(0, 100);
        // The rare pick lies one above the tier and so reaches index 4 at most, the last of five
        // strains. With a best pot of 12 the tier is 2: usually one of the indices 0 to 2, rarely
        // 3.
        int pick = tier + 1;  // the rare pick
        if (r > 5) pick = tier == 0 ? 0 : engine::Random::RangeInclusive(0, tier);
        weedTypeToBuy = weedTypeList[static_cast<std::size_t>(pick)];
        Prefs::SetString(kWeedTypeToBuyKey, weedTypeToBuy);
    }
    // Runs for stored orders too, since the offer and the short name depend on the strain and are
    // not kept with it.
    MakeAweragePrice();
}

// Looks up the offer per unit and the short name of the chosen strain. The strain names, the short
// codes and the price functions are matched by index, so all three must keep the same order. A
// strain that is not in the list leaves the offer and the short name unchanged.
void WhoIsInManager::MakeAweragePrice() {
    // Only districts 1 and 2 are asked for; every other district uses the prices of district 1.
    const int district = Globals::curDistrictNum == 2 ? 2 : 1;
    using R = RemoteValuesHolder;
    int (*const prices[5])(int) = {&R::WeedSellingPrice_WeedType1, &R::WeedSellingPrice_WeedType2,
                                   &R::WeedSellingPrice_WeedType3, &R::WeedSellingPrice_WeedType4,
                                   &R::WeedSellingPrice_WeedType5};
    for (std::size_t k = 0; k < weedTypeList.size(); ++k) {
        if (weedTypeList[k] != weedTypeToBuy) continue;
        CashOffered = prices[k](district);
        weedTypeToBabbleText = WeedName(PricePlusMinusPlax::StrainCodes()[k]);
        return;
    }
}

// Turns a district 1 code into the one shown in the current district: "LS" stays "LS" in district
// 1 and becomes "GDP" in district 2. An unknown code in district 2, or any other district, gives
// an empty text.
std::string WhoIsInManager::WeedName(std::string name) {
    if (Globals::curDistrictNum == 1) return name;
    if (Globals::curDistrictNum != 2) return "";
    static constexpr std::pair<std::string_view, std::string_view> kD2[5] = {
        {"SD", "BD"}, {"LS", "GDP"}, {"BG", "OGK"}, {"SEN", "GC"}, {"PH", "GSC"}};
    for (const auto& [d1, d2] : kD2)
        if (name == d1) return std::string(d2);
    return "";
}

void WhoIsInManager::WrapLargeText() {
    // Labels draw lines as given: the person's line is broken to the bubble's width.
    if (engine::UILabel* label = LargeText.Get()) label->text = reputation::WrapWords(label->text, 46);
}

// Writes the order into the bubble and chooses the answers. It must come after the amount, strain
// and offer are set, as all three are read here.
void WhoIsInManager::ShowOrder() {
    SetText(CountText, std::to_string(AmountNeeded));
    SetText(WeedTypeText, weedTypeToBabbleText);
    engine::Log::Info("weedTypeToBabbleText: " + weedTypeToBabbleText);
    // The widget starts at the customer's offer; YesToThat later reads the price back from it.
    if (PriceManagerPlax* widget = thePrice.Get()) widget->price = CashOffered;
    // Only a stash that covers the whole amount brings up yes, no and the price; otherwise the
    // no-stock button is the one shown. The sale relies on this check when it takes the units from
    // the stash.
    const bool enough = Prefs::GetInt(growroom::StashKey(weedTypeToBuy), 0) >= AmountNeeded;
    Show(yesButtonGO, enough);
    Show(noButtonGO, enough);
    Show(pricePanelGO, enough);
    Show(noWeedButtonGO, !enough);
}

// Also hides the speech bubble, but not the person, who may have to stay while a reputation popup
// is open.
void WhoIsInManager::HideAnswers() {
    Show(yesButtonGO, false);
    Show(noButtonGO, false);
    Show(noWeedButtonGO, false);
    Show(pricePanelGO, false);
    Show(largeSpeechGO, false);
}

// Without a controller this gives 0, which is also a valid person number, so the callers that
// change reputation test the controller themselves.
int WhoIsInManager::PersonNum() {
    ReputationController* rep = reputationController.Get();
    return rep ? rep->GetPersonNumByName(curPersonName) : 0;
}

// Records that the first visit is over and moves the guide on. It acts once: after the flag is
// stored, later calls return at the top.
void WhoIsInManager::FirstVisitMarker() {
    if (Prefs::GetInt(kFirstPlayKey) != 0) return;
    Prefs::SetInt(kFirstPlayKey, 1);
    Globals::brokenPotAndPoliceStage = 4;
    TutorialManager::guideStageChange = true;
}

// The yes button. The price is first weighed against the offer plus a small random margin, which
// ends in a warning, in the customer leaving or in the sale. Does nothing during a police visit.
void WhoIsInManager::YesToThat() {
    if (Globals::cops) return;
    ReputationController* rep = reputationController.Get();
    const int price = thePrice ? thePrice->price : CashOffered;
    // The margin is 0, 1 or 2 and is drawn anew on each press. With an offer of 10, a price of 10
    // passes and 13 is refused whatever the draw; 11 and 12 depend on it.
    const int r = engine::Random::RangeInclusive(0, 2);
    if (price > CashOffered + r) {
        // The first price that is too high costs only a warning: the visit stays open and the
        // player may change the price. The flag is stored, so the next refusal takes the path
        // below.
        if (Prefs::GetInt(trade::key::kPriceTry) == 0) {
            SetText(LargeText, TextsHolder::customerYourPriceTooHighText);
            WrapLargeText();
            Prefs::SetInt(trade::key::kPriceTry, 1);
            return;
        }
        if (Prefs::GetInt(kFirstPlayKey) == 0) {
            Globals::FreezeCam = 0;
            Globals::whaitForTalk = false;
            engine::Log::Info("2nd wrong high price");
            FirstVisitMarker();
        }
        Show(Finger, true);
        // The finger is hidden again after 1.2 seconds, while the rest of the visit ends at once.
        CallLater("BackToNormal", 1.2, [this] { BackToNormal(); });
        HideAnswers();
        Prefs::SetInt(trade::key::kPriceTry, 0);
        Globals::FreezeCam = 0;
        const int change = RemoteValuesHolder::p_customer_leave_price;
        if (rep) rep->AddPeopleReputation(PersonNum(), change);
        ShowReputMsg(change, false);
        // With a popup due the person stays on screen and the visit is not ended here. The popup's
        // OK button leads to the controller's HideReputationPopup.
        if (rep && rep->showReputPopup != 0) {
            ShowReputPopup();
            return;
        }
        Show(CharacterContainer, false);
        AllowNextCustomerArrive();
        return;
    }

    // The sale.
    Prefs::SetInt(trade::key::kPriceTry, 0);
    // The number is taken before the visit is reset and used for this person's reputation.
    const int n = PersonNum();
    // A price above the offer got here only through the random margin, so it is at most 2 higher.
    // It has its own reputation change and is reported as not positive, unlike a price at or below
    // the offer.
    const int change = price > CashOffered    ? RemoteValuesHolder::p_customer_high_price
                       : price == CashOffered ? RemoteValuesHolder::p_customer_standart_price
                                              : RemoteValuesHolder::p_customer_low_price;
    if (rep) rep->AddPeopleReputation(n, change);
    ShowReputMsg(change, price <= CashOffered);
    // Comes after the reputation was added, so the unlock check sees the new value.
    if (rep) rep->CheckForUnlockNewPerson();
    FirstVisitMarker();

    // One licence is used per sale. With 1 left it drops to 0 and the interest does not rise; with
    // 0 it drops to -1 and the interest rises; from then on it stays at -1 and each sale raises
    // the interest.
    const int licences = Prefs::GetInt(trade::key::kLicense);
    if (licences >= 0) Prefs::SetInt(trade::key::kLicense, licences - 1);
    if (licences <= 0) AfterInterestRise(Prefs::GetInt(trade::key::kCopsInterest));

    // Price times amount is formed in 64 bits, so the product itself cannot overflow an int; it is
    // narrowed where it is added to the stored values.
    const long long total = static_cast<long long>(price) * AmountNeeded;
    engine::GameService& games = engine::Services::Games();
    const int marvek = Prefs::GetInt(trade::key::kWeedMarvek) + static_cast<int>(total);
    Prefs::SetInt(trade::key::kWeedMarvek, marvek);
    // Widened before the multiplication, as a million times the stored sum would soon exceed an
    // int.
    games.ReportScore(static_cast<long long>(marvek) * 1000000LL, leader_weedMarvek);
    const int sold = Prefs::GetInt(trade::key::kBestSeller) + AmountNeeded;
    Prefs::SetInt(trade::key::kBestSeller, sold);
    games.ReportScore(sold, leader_bestSeller);

    Prefs::SetInt(trade::key::kCash, Prefs::GetInt(trade::key::kCash) + static_cast<int>(total));
    const std::string stash = growroom::StashKey(weedTypeToBuy);
    Prefs::SetInt(stash, Prefs::GetInt(stash, 0) - AmountNeeded);
    if (auto* sound = gameObject()->GetComponent<engine::AudioSource>()) sound->Play();

    const bool popup = rep && rep->showReputPopup != 0;
    if (popup) {
        HideAnswers();
        ShowReputPopup();
    } else {
        // The person leaves, and with the person the order's answers.
        Show(CharacterContainer, false);
        HideAnswers();
    }
    if (ScreenMessageCtrl* messages = screenMessageCtrl.Get())
        messages->CreateMessageDollarIcon("+ " + std::to_string(total), engine::Color{0, 1, 0, 1});
    Show(largeSpeechGO, false);
    Globals::FreezeCam = 0;
    // The flag is read again because ShowReputPopup has called into the controller since `popup`
    // was set. If a popup is still due, the visit stays open behind it.
    if (rep && rep->showReputPopup != 0) return;
    AllowNextCustomerArrive();
}

// Takes the interest as it was before the sale. Below 20 it grows by 7, otherwise it is set to 20:
// 8 becomes 15, 19 becomes 26, and 26 becomes 20.
void WhoIsInManager::AfterInterestRise(int interestBefore) {
    const int after = interestBefore < 20 ? interestBefore + 7 : 20;
    Prefs::SetInt(trade::key::kCopsInterest, after);
    if (Shown(sliderPolice)) {
        // The blink is stopped before the slider's animation plays and is switched on again below
        // if the interest is above 14: from 7 it reaches 14 and stays still, from 8 it reaches 15
        // and blinks.
        SetBlink(false);
        if (auto* anim = sliderPolice->GetComponent<engine::Animation>()) anim->Play("SliderPolice");
    }
    if ((interestBefore < 20 ? interestBefore + 7 : interestBefore) > 14) SetBlink(true);
}

// Sends the customer away without a sale. With isFinger the finger shows for 1.2 seconds and the
// refusal by the player sets the reputation change; without it the change for missing stock
// applies. During a police visit no reputation is touched.
void WhoIsInManager::NoToThat(bool isFinger) {
    if (Prefs::GetInt(kFirstPlayKey) == 0) {
        FirstVisitMarker();
        Globals::whaitForTalk = false;
        Globals::FreezeCam = 0;
    }
    ReputationController* rep = reputationController.Get();
    if (!Globals::cops) {
        int change = RemoteValuesHolder::p_customer_leave_weed;
        if (isFinger) {
            Show(Finger, true);
            CallLater("BackToNormal", 1.2, [this] { BackToNormal(); });
            change = RemoteValuesHolder::p_customer_leave_user;
        }
        if (rep) rep->AddPeopleReputation(PersonNum(), change);
        if (rep && rep->showReputPopup != 0)
            ShowReputPopup();
        else
            Show(CharacterContainer, false);
        Globals::FreezeCam = 0;
        HideAnswers();
    }
    // With a popup due the visit is left open, as in YesToThat.
    if (!rep || rep->showReputPopup == 0) AllowNextCustomerArrive();
}

// Shows the popup that matches the controller's showReputPopup: 1 for a point gained, 2 for a
// point lost, 3 for a newly unlocked person. Other values show nothing.
void WhoIsInManager::ShowReputPopup() {
    ReputationController* rep = reputationController.Get();
    if (!rep) return;
    switch (rep->showReputPopup) {
        case 1:
            // Passed as a string because the same call also accepts a person number, as in case 3.
            rep->ShowReputationPopup(TextsHolder::reputationText1, std::string("+1"));
            break;
        case 2:
            rep->ShowReputationPopup(TextsHolder::reputationText2, std::string("-1"));
            break;
        case 3: {
            const int n = rep->GetPersonNumByName(curPersonName);
            // The line is empty when no person is set, and for person 9, who has no unlock text.
            const std::string line = curPersonName.empty() ? "" : UnlockLine(n, Globals::curDistrictNum);
            if (line.empty()) {
                // No line to show: the visit ends as if the popup had been shown and closed.
                rep->HideReputationPopup();
                break;
            }
            rep->ShowReputationPopup(line, n);
            break;
        }
        default:
            break;
    }
}

// Ends a customer's visit and makes room for the next. OnFixedStep needs CycleOnce at 0 and a new
// ShowCharacter of 1 to start again, and the door has its own CycleOnce that must be cleared as
// well. Calling it twice does no harm, since it only writes fixed values.
void WhoIsInManager::AllowNextCustomerArrive() {
    Globals::FreezeCam = 0;
    Globals::whaitForTalk = false;
    if (auto* no = noButtonGO ? noButtonGO->GetComponent<engine::UIButton>() : nullptr) no->isEnabled = true;
    Prefs::SetInt(kWhichPersonKey, 10);
    CycleOnce = 0;
    Globals::ShowCharacter = 0;
    if (DoorManager* door = doorManager.Get()) {
        door->CycleOnce = 0;
        door->WhichPerson = 0;
    }
    Globals::DoorKnocking = 0;
    // 0 and the empty name are what MakeOrder takes as "no order stored", so the next customer
    // gets a new draw.
    Prefs::SetInt(kAmountNeededKey, 0);
    Prefs::SetString(kWeedTypeToBuyKey, "");
}

void WhoIsInManager::ShowReputMsg(int reputAmount, bool isPositiveReput) {
    // A plus sign is added only above zero; negative numbers bring their own sign, so 5 gives
    // "+5", -3 gives "-3" and 0 gives "0".
    const std::string text = (reputAmount > 0 ? "+" : "") + std::to_string(reputAmount);
    // The text is captured by value, because the local string is gone by the time the message
    // appears a second later.
    CallLater("ShowReputMsg", 1.0, [this, text, isPositiveReput] {
        if (ScreenMessageCtrl* messages = screenMessageCtrl.Get())
            messages->CreateMessageReputIcon(text, isPositiveReput);
    });
}

void WhoIsInManager::BackToNormal() {
    Show(Finger, false);
}

// ---- the cop visit -------------------------------------------------------------------

engine::Object* WhoIsInManager::CopBubblePlax_GO() {
    if (copBubblePlax_GO) return copBubblePlax_GO.Get();
    return engine::World::FindPath("GameMenu/CenterAnchor/CopBubble");
}

engine::Object* WhoIsInManager::POLICE_MAN_GO() {
    if (PoliceMan) return PoliceMan.Get();
    return engine::World::FindPath("Characters/Police-man");
}

// Sets the two sums by licence, 150 and 250 without one, 50 and 150 with one, and opens the
// bubble. A button whose sum the cash does not cover is shown but disabled: with a licence and a
// cash of 100 the bribe can be chosen and the fine cannot. The do-nothing button needs no cash, so
// there is an answer even at 0.
void WhoIsInManager::OpenCopVisit() {
    const int cash = Prefs::GetInt(trade::key::kCash);
    if (Prefs::GetInt(trade::key::kLicense) < 1) {
        bribeAmount = 150;
        penaltyAmount = 250;
        SetText(copsBubblePlax_Lbl, TextsHolder::copsTextSoldWithoutLicense);
    } else {
        bribeAmount = 50;
        penaltyAmount = 150;
        SetText(copsBubblePlax_Lbl, TextsHolder::copsTextNeighboursFeelSmell);
    }
    SetText(copsBribeBtnLbl, TextsHolder::bribeText + std::to_string(bribeAmount));
    SetText(copsPenaltyBtnLbl, TextsHolder::fineText + std::to_string(penaltyAmount));
    Enable(copsBribePlax_Btn, cash >= bribeAmount);
    Enable(copsPenaltyPlax_Btn, cash >= penaltyAmount);
    ShowWidget(copsWatchRewVideoPlax_Btn, false);
    ShowWidget(doNothingPlax_Btn, true);
    engine::Object* bubble = CopBubblePlax_GO();
    engine::Object* officer = POLICE_MAN_GO();
    if (!bubble || !officer) {
        // Without the bubble nobody could answer the police: the visit ends unanswered.
        engine::Log::Info("WhoIsInManager: no cop bubble or officer, the police visit is cleared");
        // AfterCopGo also lets go of the camera and the door, which would otherwise stay held by a
        // visit nobody can close.
        AfterCopGo();
        return;
    }
    Show(bubble, true);
    ShowWidget(copsBribePlax_Btn, true);
    ShowWidget(copsPenaltyPlax_Btn, true);
    Show(officer, true);
}

void WhoIsInManager::GiveBribeBtn() {
    // The bubble's buttons were enabled by the cash at the opening; money spent since must
    // not make the payment go below 0.
    if (Prefs::GetInt(trade::key::kCash) < bribeAmount) {
        engine::Log::Info("WhoIsInManager: the cash no longer covers the bribe");
        return;
    }
    // The draw runs from 1 to 101, and 1 to 50 covers 49 of those 100 units, so the bribe is taken
    // in a little under half of the tries.
    if (engine::Random::Range(1.0f, 101.0f) <= 50.0f)
        YesToBribePlax();
    else
        NoToBribePlax();
    // The interest is cleared whether or not the bribe was accepted. When the cash falls short the
    // method has already returned, and the visit stays open for another answer.
    Prefs::SetInt(trade::key::kCopsInterest, 0);
}

void WhoIsInManager::YesToBribePlax() {
    SetText(copsBubblePlax_Lbl, TextsHolder::copsTextGotBribe);
    ShowWidget(copsBribePlax_Btn, false);
    ShowWidget(copsPenaltyPlax_Btn, false);
    ShowWidget(copsWatchRewVideoPlax_Btn, false);
    ShowWidget(doNothingPlax_Btn, false);
    // Taken at once, while the cash is known to cover it; the officer leaves 3 s later.
    Prefs::SetInt(trade::key::kCash, Prefs::GetInt(trade::key::kCash) - bribeAmount);
    CallLater("YesToBribePlax", 3.0, [this] { AfterCopGo(); });
}

// The refused bribe is not charged, but the stash, the pots and the cash above the strongbox limit
// are lost. The buttons are hidden first, so no second answer can be given in the 3 seconds before
// the officer leaves.
void WhoIsInManager::NoToBribePlax() {
    SetText(copsBubblePlax_Lbl, TextsHolder::copsTextDontGotBribe);
    ShowWidget(copsBribePlax_Btn, false);
    ShowWidget(copsPenaltyPlax_Btn, false);
    ShowWidget(copsWatchRewVideoPlax_Btn, false);
    ShowWidget(doNothingPlax_Btn, false);
    EmptyStock();
    takeAllWeeds();
    // Must run while Globals::cops is still set; AfterCopGo clears that flag 3 seconds later.
    SafeCheck();
    CallLater("NoToBribePlax", 3.0, [this] { AfterCopGo(); });
}

// Pays the fine and ends the visit at once; stash, pots and strongbox are left alone.
void WhoIsInManager::GivePenaltyBtn() {
    if (Prefs::GetInt(trade::key::kCash) < penaltyAmount) {
        engine::Log::Info("WhoIsInManager: the cash no longer covers the fine");
        return;
    }
    Prefs::SetInt(trade::key::kCash, Prefs::GetInt(trade::key::kCash) - penaltyAmount);
    AfterCopGo();
    Prefs::SetInt(trade::key::kCopsInterest, 0);
}

// Costs what a refused bribe costs, but the officer leaves immediately. SafeCheck has to come
// before AfterCopGo, because it does nothing once Globals::cops is false.
void WhoIsInManager::DoNothingBtn() {
    SafeCheck();
    EmptyStock();
    Prefs::SetInt(trade::key::kCopsInterest, 0);
    AfterCopGo();
    takeAllWeeds();
}

void WhoIsInManager::OnCopWatchedAd() {
    // Only a door cop visit that is open may be ended by the ad; any other raise would end
    // a customer's visit and clear the interest for nothing.
    engine::Object* bubble = CopBubblePlax_GO();
    if (!Globals::cops || !bubble || !bubble->activeInHierarchy()) return;
    Prefs::SetInt(trade::key::kCopsInterest, 0);
    AfterCopGo();
}

// Sets the stored stash of every strain in the list to 0.
void WhoIsInManager::EmptyStock() {
    for (const std::string& strain : weedTypeList) Prefs::SetInt(growroom::StashKey(strain), 0);
}

// Raises a global flag for one second and then drops it. sweeping_ marks that this object raised
// it, so OnDestroy can drop it if the room ends before the second is over.
void WhoIsInManager::takeAllWeeds() {
    Globals::takeAllWeeds = true;
    sweeping_ = true;
    CallLater("takeAllWeeds", 1.0, [this] {
        Globals::takeAllWeeds = false;
        sweeping_ = false;
    });
}

// The cash that a strongbox level protects: nothing at level 0, up to 5000 at level 4. For any
// other level the result is -1, which means no limit.
int WhoIsInManager::SafeCap(int safeLevel) {
    switch (safeLevel) {
        case 0:
            return 0;
        case 1:
            return 500;
        case 2:
            return 1000;
        case 3:
            return 3000;
        case 4:
            return 5000;
        default:
            return -1;
    }
}

// Cuts the cash down to what the strongbox protects, during a police visit only. At level 2 a cash
// of 1700 becomes 1000, while 800 stays 800; at level 0 all of it goes, and a limit of -1 changes
// nothing.
void WhoIsInManager::SafeCheck() {
    if (!Globals::cops) return;
    const int cap = SafeCap(Prefs::GetInt(trade::key::kSafeLevel));
    if (cap == 0) {
        Prefs::SetInt(trade::key::kCash, 0);
    } else if (cap > 0 && Prefs::GetInt(trade::key::kCash) >= cap) {
        Prefs::SetInt(trade::key::kCash, cap);
    }
}

// Ends a police visit. It repeats the resets of AllowNextCustomerArrive, so a flag added to one
// probably belongs in the other, and in addition drops Globals::cops and hides the officer and the
// bubble. The police interest is not touched here; the answers clear it themselves.
void WhoIsInManager::AfterCopGo() {
    Globals::cops = false;
    Globals::FreezeCam = 0;
    Globals::whaitForTalk = false;
    Prefs::SetInt(kWhichPersonKey, 10);
    CycleOnce = 0;
    Globals::ShowCharacter = 0;
    Globals::DoorKnocking = 0;
    if (DoorManager* door = doorManager.Get()) {
        door->CycleOnce = 0;
        door->WhichPerson = 0;
    }
    // An order stored before the police came is dropped too, so the next customer starts with a
    // new one.
    Prefs::SetInt(kAmountNeededKey, 0);
    Prefs::SetString(kWeedTypeToBuyKey, "");
    Show(POLICE_MAN_GO(), false);
    Show(CopBubblePlax_GO(), false);
}

// Publishes the fields and methods under string names. Handlers are bound by such names, as the
// click handlers in AddTradeObjects are, so changing a string here breaks whoever still uses the
// old one.
void WhoIsInManager::Register() {
    using C = WhoIsInManager;
    using engine::Bindings;
    Bindings::Field<&C::infoClickManager>("infoClickManager");
    Bindings::Field<&C::doorManager>("doorManager");
    Bindings::Field<&C::sliderPolice>("sliderPolice");
    Bindings::Field<&C::CharacterContainer>("CharacterContainer");
    Bindings::Field<&C::personList>("personList");
    Bindings::Field<&C::hinduLevitationTP>("hinduLevitationTP");
    Bindings::Field<&C::shadowCharacterTS>("shadowCharacterTS");
    Bindings::Field<&C::copBubblePlax_GO>("copBubblePlax_GO");
    Bindings::Field<&C::copsBubblePlax_Lbl>("copsBubblePlax_Lbl");
    Bindings::Field<&C::copsBribePlax_Btn>("copsBribePlax_Btn");
    Bindings::Field<&C::copsBribeBtnLbl>("copsBribeBtnLbl");
    Bindings::Field<&C::copsPenaltyPlax_Btn>("copsPenaltyPlax_Btn");
    Bindings::Field<&C::copsPenaltyBtnLbl>("copsPenaltyBtnLbl");
    Bindings::Field<&C::copsWatchRewVideoPlax_Btn>("copsWatchRewVideoPlax_Btn");
    Bindings::Field<&C::doNothingPlax_Btn>("doNothingPlax_Btn");
    Bindings::Field<&C::person>("person");
    Bindings::Field<&C::MainCamera>("MainCamera");
    Bindings::Field<&C::Finger>("Finger");
    Bindings::Field<&C::PoliceMan>("PoliceMan");
    Bindings::Field<&C::largeSpeechGO>("largeSpeechGO");
    Bindings::Field<&C::yesButtonGO>("yesButtonGO");
    Bindings::Field<&C::noButtonGO>("noButtonGO");
    Bindings::Field<&C::noWeedButtonGO>("noWeedButtonGO");
    Bindings::Field<&C::pricePanelGO>("pricePanelGO");
    Bindings::Field<&C::CycleOnce>("CycleOnce");
    Bindings::Field<&C::AmountNeeded>("AmountNeeded");
    Bindings::Field<&C::CashOffered>("CashOffered");
    Bindings::Field<&C::LargeText>("LargeText");
    Bindings::Field<&C::WeedTypeText>("WeedTypeText");
    Bindings::Field<&C::CountText>("CountText");
    Bindings::Field<&C::oneSound>("oneSound");
    Bindings::Field<&C::customers>("customers");
    Bindings::Field<&C::weedTypeList>("weedTypeList");
    Bindings::Field<&C::weedTypeToBuy>("weedTypeToBuy");
    Bindings::Field<&C::weedTypeToBabbleText>("weedTypeToBabbleText");
    Bindings::Field<&C::thePrice>("thePrice");
    Bindings::Field<&C::leader_weedMarvek>("leader_weedMarvek");
    Bindings::Field<&C::leader_bestSeller>("leader_bestSeller");
    Bindings::Field<&C::reputationController>("reputationController");
    Bindings::Field<&C::bribeAmount>("bribeAmount");
    Bindings::Field<&C::penaltyAmount>("penaltyAmount");
    Bindings::Field<&C::curPersonName>("curPersonName");
    Bindings::Field<&C::screenMessageCtrl>("screenMessageCtrl");
    // These two go through their getters rather than a field, so a reader gets the object found by
    // path when no reference was set.
    Bindings::ObjectField("WhoIsInManager.CopBubblePlax_GO",
                          [](engine::Behaviour& b) { return static_cast<C&>(b).CopBubblePlax_GO(); });
    Bindings::ObjectField("WhoIsInManager.POLICE_MAN_GO",
                          [](engine::Behaviour& b) { return static_cast<C&>(b).POLICE_MAN_GO(); });
    Bindings::Method<&C::WhosIn>("WhosIn");
    Bindings::Method<&C::MakeAweragePrice>("MakeAweragePrice");
    Bindings::Method<&C::WeedName>("WeedName");
    Bindings::Method<&C::YesToThat>("YesToThat");
    Bindings::Method<&C::NoToThat>("NoToThat");
    Bindings::Method<&C::NoToThat_True>("NoToThat_True");
    Bindings::Method<&C::NoToThat_False>("NoToThat_False");
    Bindings::Method<&C::ShowReputPopup>("ShowReputPopup");
    Bindings::Method<&C::AllowNextCustomerArrive>("AllowNextCustomerArrive");
    Bindings::Method<&C::ShowReputMsg>("ShowReputMsg");
    Bindings::Method<&C::BackToNormal>("BackToNormal");
    Bindings::Method<&C::OpenCopVisit>("OpenCopVisit");
    Bindings::Method<&C::GiveBribeBtn>("GiveBribeBtn");
    Bindings::Method<&C::GivePenaltyBtn>("GivePenaltyBtn");
    Bindings::Method<&C::DoNothingBtn>("DoNothingBtn");
    Bindings::Method<&C::OnCopWatchedAd>("OnCopWatchedAd");
    Bindings::Method<&C::YesToBribePlax>("YesToBribePlax");
    Bindings::Method<&C::NoToBribePlax>("NoToBribePlax");
    Bindings::Method<&C::takeAllWeeds>("takeAllWeeds");
    Bindings::Method<&C::SafeCheck>("SafeCheck");
    Bindings::Method<&C::AfterCopGo>("AfterCopGo");
}
