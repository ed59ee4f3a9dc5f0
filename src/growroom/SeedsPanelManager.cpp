/*
 * Runs the seed rows of the shop: prices, buy buttons, locks and the purchases themselves. While
 * the shop is shown, OnFixedStep refreshes the rows from the saved cash and the highest pot type,
 * and UpdateNames writes the names once per opening. The BuySeeds methods share Buy, which moves
 * cash and seeds between their keys, and then show a message. Strains are numbered 1 to 5
 * throughout, and the tutorial stage decides which purchases are open.
 */
#include "growroom/SeedsPanelManager.h"

#include <string>

#include "growroom/InfoClickManager.h"
#include "growroom/ShopTabObjects.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/ScreenMessageCtrl.h"
#include "tutorial/TutorialManager.h"

using engine::Prefs;
namespace key = growroom::shoptab;

namespace {
// Seeds added by one purchase; the row's price is for the whole pack.
constexpr int kPackSize = 5;
// No tutorial runs at this stage; the legacy stages 4 and 5 have the player buy strain 1,
// which moves them to 6, where that row stays disabled.
constexpr int kNoTutorialStage = 100;
constexpr int kBuySeedsStage = 6;
}  // namespace

// The array is filled at each call, so a price field changed through the bindings takes effect at
// once. A strain outside 1 to 5 costs 0, so callers must pass a valid number.
int SeedsPanelManager::PriceOf(int strain) const {
    const int prices[] = {Seed1Price, Seed2Price, Seed3Price, Seed4Price, Seed5Price};
    return strain >= 1 && strain <= 5 ? prices[strain - 1] : 0;
}

// Null means either a number outside 1 to 5 or a button that is not set, so callers test the
// result before using it.
engine::UIButton* SeedsPanelManager::ButtonOf(int strain) const {
    const engine::Ref<engine::UIButton>* b[] = {&Seeds1Button, &Seeds2Button, &Seeds3Button, &Seeds4Button,
                                                &Seeds5Button};
    return strain >= 1 && strain <= 5 ? b[strain - 1]->Get() : nullptr;
}

engine::UILabel* SeedsPanelManager::PriceTextOf(int strain) const {
    const engine::Ref<engine::UILabel>* l[] = {&Seed1PriceText, &Seed2PriceText, &Seed3PriceText,
                                               &Seed4PriceText, &Seed5PriceText};
    return strain >= 1 && strain <= 5 ? l[strain - 1]->Get() : nullptr;
}

// Strain 1 has no lock, so the numbering is shifted: strain 2 uses Lock1 and strain 5 uses l[3],
// which is Lock4.
engine::Object* SeedsPanelManager::LockOf(int strain) const {
    const engine::Ref<engine::Object>* l[] = {&Lock1, &Lock2, &Lock3, &Lock4};
    return strain >= 2 && strain <= 5 ? l[strain - 2]->Get() : nullptr;
}

// Without a hub the answer is 0, which keeps strains 2 to 5 locked.
int SeedsPanelManager::GetMaxPotsType() const {
    return infoClickManager ? infoClickManager->GetMaxPotsType() : 0;
}

void SeedsPanelManager::OnFixedStep() {
    if (engine::Object* shopGO = newShopSceneGO.Get(); !shopGO || !shopGO->activeInHierarchy()) {
        // Clearing the flag while the shop is hidden makes UpdateNames write the names again at
        // the next opening.
        isLblsUpdated = false;
        Rest();  // nothing to do until the shop is shown
        return;
    }
    // During the tutorial the rows keep the prices, button states and locks they had.
    if (Globals::isTutorial) return;
    for (int k = 1; k <= 5; ++k)
        if (auto* label = PriceTextOf(k)) label->text = "$" + std::to_string(PriceOf(k));
    maxPotType = GetMaxPotsType();
    const int cash = Prefs::GetInt(key::kCashKey, 0);
    // Strain 1 depends on cash but on no pot type. Cash equal to the price is enough, as in Buy.
    if (auto* b = ButtonOf(1)) b->isEnabled = cash >= Seed1Price && Globals::TutorialStage != kBuySeedsStage;
    // The higher strains need a pot type at least equal to their number. With maxPotType 3,
    // strains 2 and 3 lose their locks and depend on cash alone, while 4 and 5 stay disabled
    // behind Lock3 and Lock4.
    for (int k = 2; k <= 5; ++k) {
        if (auto* b = ButtonOf(k)) b->isEnabled = cash >= PriceOf(k) && maxPotType >= k;
        if (auto* lock = LockOf(k)) lock->SetActive(maxPotType < k);
    }
}

void SeedsPanelManager::UpdateNames() {
    if (engine::Object* shopGO = newShopSceneGO.Get(); !shopGO || !shopGO->activeInHierarchy()) {
        isLblsUpdated = false;
        Rest();  // nothing to do until the shop is shown
        return;
    }
    // The names are written once per opening, unlike the prices, which OnFixedStep sets again at
    // each step.
    if (isLblsUpdated) return;
    WriteNames();
    isLblsUpdated = true;
}

// Cash is read again here, so the decision rests on the saved amount and not on the button's last
// state. With 120 cash, a price of 100 and 3 seeds held, it leaves 8 seeds and 20 cash. If cash is
// short it returns false and writes nothing.
bool SeedsPanelManager::Buy(int strain) {
    const int cash = Prefs::GetInt(key::kCashKey, 0);
    const int price = PriceOf(strain);
    if (cash < price) return false;
    const std::string seeds = key::SeedKey(strain);
    Prefs::SetInt(seeds, Prefs::GetInt(seeds, 0) + kPackSize);
    Prefs::SetInt(key::kCashKey, cash - price);
    return true;
}

// Has no stage condition, unlike the other four, because the tutorial itself asks for this
// purchase.
void SeedsPanelManager::BuySeeds1() {
    if (!Buy(1)) return;
    // Reached only after a successful purchase, so a player short of cash stays at stage 4 or 5.
    // The new stage is set before guideStageChange is raised.
    if (Globals::TutorialStage == 4 || Globals::TutorialStage == 5) {
        Globals::TutorialStage = kBuySeedsStage;
        TutorialManager::guideStageChange = true;
    }
    key::ShopBtnMessage(screenMessageCtrl.Get(), PriceTextOf(1));
}

// The stage is tested before Buy, so outside stage 100 the call ends with cash and seeds
// untouched. The message follows only a completed purchase; strains 3 to 5 work the same way.
void SeedsPanelManager::BuySeeds2() {
    if (Globals::TutorialStage != kNoTutorialStage || !Buy(2)) return;
    key::ShopBtnMessage(screenMessageCtrl.Get(), PriceTextOf(2));
}

void SeedsPanelManager::BuySeeds3() {
    if (Globals::TutorialStage != kNoTutorialStage || !Buy(3)) return;
    key::ShopBtnMessage(screenMessageCtrl.Get(), PriceTextOf(3));
}

void SeedsPanelManager::BuySeeds4() {
    if (Globals::TutorialStage != kNoTutorialStage || !Buy(4)) return;
    key::ShopBtnMessage(screenMessageCtrl.Get(), PriceTextOf(4));
}

void SeedsPanelManager::BuySeeds5() {
    if (Globals::TutorialStage != kNoTutorialStage || !Buy(5)) return;
    key::ShopBtnMessage(screenMessageCtrl.Get(), PriceTextOf(5));
}

void SeedsPanelManager::Register() {
    using engine::Bindings;
    using S = SeedsPanelManager;
    // The strings are the names used for lookup, so they have to stay as they are if a member is
    // renamed.
    Bindings::Field<&S::Seeds1Button>("Seeds1Button");
    Bindings::Field<&S::Seeds2Button>("Seeds2Button");
    Bindings::Field<&S::Seeds3Button>("Seeds3Button");
    Bindings::Field<&S::Seeds4Button>("Seeds4Button");
    Bindings::Field<&S::Seeds5Button>("Seeds5Button");
    Bindings::Field<&S::Seed1PriceText>("Seed1PriceText");
    Bindings::Field<&S::Seed2PriceText>("Seed2PriceText");
    Bindings::Field<&S::Seed3PriceText>("Seed3PriceText");
    Bindings::Field<&S::Seed4PriceText>("Seed4PriceText");
    Bindings::Field<&S::Seed5PriceText>("Seed5PriceText");
    Bindings::Field<&S::Lock1>("Lock1");
    Bindings::Field<&S::Lock2>("Lock2");
    Bindings::Field<&S::Lock3>("Lock3");
    Bindings::Field<&S::Lock4>("Lock4");
    Bindings::Field<&S::Seed1Price>("Seed1Price");
    Bindings::Field<&S::Seed2Price>("Seed2Price");
    Bindings::Field<&S::Seed3Price>("Seed3Price");
    Bindings::Field<&S::Seed4Price>("Seed4Price");
    Bindings::Field<&S::Seed5Price>("Seed5Price");
    Bindings::Field<&S::maxPotType>("maxPotType");
    Bindings::Field<&S::newShopSceneGO>("newShopSceneGO");
    Bindings::Field<&S::infoClickManager>("infoClickManager");
    Bindings::Field<&S::screenMessageCtrl>("screenMessageCtrl");
    Bindings::Field<&S::isLblsUpdated>("isLblsUpdated");
    Bindings::Method<&S::BuySeeds1>("BuySeeds1");
    Bindings::Method<&S::BuySeeds2>("BuySeeds2");
    Bindings::Method<&S::BuySeeds3>("BuySeeds3");
    Bindings::Method<&S::BuySeeds4>("BuySeeds4");
    Bindings::Method<&S::BuySeeds5>("BuySeeds5");
    Bindings::Method<&S::GetMaxPotsType>("GetMaxPotsType");
}
