/*
 * Keeps the labels and buttons of the pot and boost panels in line with the saved counts. Each
 * fixed step checks which panel is visible, reads the counts again and rewrites the texts, fonts,
 * colours and sprites; with neither visible, the component rests. Within the pot panel step, later
 * blocks overwrite what earlier ones set, so their order matters. Old fertiliser keys are merged
 * when the component is created.
 */
#include "shell/AmountsManager.h"

#include "growroom/PotInfo.h"
#include "platform/core/bindings.h"
#include "platform/save/prefs.h"
#include "platform/ui/button.h"
#include "platform/ui/ui.h"
#include "platform/ui/widget.h"
#include "shell/Globals.h"
#include "shell/UIAtlasesHolder.h"

using engine::Prefs;

namespace {
const engine::Color kWhite{1, 1, 1, 1};
const engine::Color kGrey{0.5f, 0.5f, 0.5f, 1};

// An unset reference is skipped, so a component with only some of its fields linked can still run
// its steps.
void SetText(const engine::Ref<engine::Text>& t, const std::string& s) {
    if (t) t->text = s;
}
void SetFont(const engine::Ref<engine::Text>& t, int size) {
    if (t) t->fontSize = size;
}
// Null means no current pot, or one without PotInfo. Callers read that as no obstacle: the pot is
// not broken and the fertilisers are usable.
PotInfo* CurrentPotInfo() {
    engine::Object* pot = Globals::CurrentPot.Get();
    return pot ? pot->GetComponent<PotInfo>() : nullptr;
}
}  // namespace

void AmountsManager::MigrateOldFertilizerKeys() {
    // Either old key is enough to start the merge, and a missing one adds 0: "Power1" 2 and
    // "Power11" 3 give 5. Deleting both keys afterwards keeps the next start from adding them
    // again.
    if (!Prefs::HasKey("Power11") && !Prefs::HasKey("Power12")) return;
    // Added to what "Power1" already holds: a save may have both forms.
    const int total = Prefs::GetInt("Power1", 0) + Prefs::GetInt("Power11", 0) + Prefs::GetInt("Power12", 0);
    Prefs::SetInt("Power1", total);
    Prefs::DeleteKey("Power11");
    Prefs::DeleteKey("Power12");
}

void AmountsManager::OnCreate() {
    MigrateOldFertilizerKeys();
}

void AmountsManager::OnFixedStep() {
    bool shown = false;
    if (engine::Object* pot = potPanelsGO.Get(); pot && pot->activeInHierarchy()) {
        shown = true;
        PotPanelStep();
    }
    if (engine::Object* boost = powerPanelsGO.Get(); boost && boost->activeInHierarchy()) {
        shown = true;
        BoostPanelStep();
    }
    if (!shown) Rest();  // nothing to do until either panel is shown
}

// The pot panel step shows either the bottle count or the word "Seeds", and this exact parent name
// decides which. Renaming that object would turn the count into "Seeds".
bool AmountsManager::InWaterSlot() const {
    engine::Text* t = waterAmount.Get();
    engine::Object* parent = t ? t->gameObject()->parent() : nullptr;
    return parent && parent->name == "WaterPotPanel";
}

void AmountsManager::SetButtonSprite(engine::Button* button, const char* sprite) const {
    if (!button) return;
    auto* image = button->gameObject()->GetComponent<engine::SpriteWidget>();
    if (!image) return;
    UIAtlasesHolder* atlas = uiAtlasesHolder.Get();
    // Without an atlas holder the plain sprite name is used as it is.
    image->spriteName = atlas ? atlas->UI(sprite) : sprite;
}

void AmountsManager::ReShow() {
    engine::Text* t = waterAmount.Get();
    // Tests the label's own switch, not its parents', because that is the one the routine sets.
    // The step may call this several times and repeats it every fixed step, so a routine already
    // running must not be started again.
    if (!t || t->gameObject()->activeSelf() || IsRunning(reShow_)) return;
    reShow_ = StartRoutine(ReShowRoutine());
}

engine::Routine AmountsManager::ReShowRoutine() {
    SetText(waterAmount, "");
    co_await engine::WaitSeconds(0.01);
    // The label is looked up again because it may have been destroyed during the wait.
    if (engine::Text* t = waterAmount.Get()) t->gameObject()->SetActive(true);
}

void AmountsManager::PotPanelStep() {
    const bool inWater = InWaterSlot();
    const int unlimited = Prefs::GetInt("UnlimitedBottles", 0);
    const int bottles = Prefs::GetInt("Bottles", 0);

    // The starting look for a limited supply; the blocks below replace it for more than 500
    // bottles or for none.
    if (unlimited == 0) {
        SetFont(waterAmount, 30);
        SetText(waterAmount, inWater ? std::to_string(bottles) : "Seeds");
        ReShow();
    }
    if (unlimited == 1) {
        if (Water) Water->enabled = false;
        SetText(waterAmount, inWater ? "\u221E" : "Seeds");
        SetFont(waterAmount, inWater ? 50 : 30);
        ReShow();
    }
    // A large stock is shown as endless: 500 still reads "500", while 501 reads as the infinity
    // sign.
    if (bottles > 500 && unlimited == 0) {
        SetFont(waterAmount, 30);
        if (inWater) {
            SetText(Water, "\u221E");
            SetText(waterAmount, "\u221E");
        } else {
            SetText(waterAmount, "Seeds");
        }
        ReShow();
    }
    // An empty stock shows a blank label and a grey button instead of "0".
    if (bottles == 0 && inWater) {
        SetText(Water, "");
        SetText(waterAmount, "");
        SetButtonSprite(WaterButton.Get(), "waterGrey");
        ReShow();
    }
    // A broken pot takes no water, so its button is both locked and grey. The sprite is set in
    // both cases, which brings the colour back once the pot is whole or bottles arrive.
    if (bottles > 0 && Globals::TutorialStage == 100 && inWater) {
        PotInfo* pot = CurrentPotInfo();
        const bool broken = pot && pot->isCurPotBroken;
        if (WaterButton) WaterButton->interactable = !broken;
        SetButtonSprite(WaterButton.Get(), broken ? "waterGrey" : "water");
    }
    // Changes only the picture; whether the button can be pressed is left alone.
    if (Prefs::GetInt("FirstPlay", 0) == 0 && Globals::TutorialStage == 5 && inWater)
        SetButtonSprite(WaterButton.Get(), "waterGrey");
}

void AmountsManager::BoostPanelStep() {
    const int power1 = Prefs::GetInt("Power1", 0);
    const int power3 = Prefs::GetInt("Power3", 0);
    SetText(Power1, std::to_string(power1));
    SetText(Power3, std::to_string(power3));
    PotInfo* pot = CurrentPotInfo();

    if (power1 == 0) {
        SetText(Power1, "");
        SetButtonSprite(Power1Button.Get(), "Power1Grey");
    } else {
        // Only a growing plant that has not been fertilised yet takes the common fertiliser.
        const bool usable = !pot || (pot->WeedType != "None" &&
                                     Prefs::GetInt(Globals::PotKey("StashReward", pot->PotName), 0) <= 0);
        // The lock, the label colour and the sprite all follow the one flag, so the button never
        // looks ready while it refuses a press.
        if (Power1Button) Power1Button->interactable = usable;
        if (Power1) Power1->color = usable ? kWhite : kGrey;
        SetButtonSprite(Power1Button.Get(), usable ? "Power1" : "Power1Grey");
    }

    if (power3 > 0) {
        // Unlike the common fertiliser, this one does not look at "StashReward", so a plant
        // already fertilised still accepts it. Only a current pot with no plant locks it.
        const bool usable = !(pot && pot->WeedType == "None");
        if (Power3Button) Power3Button->interactable = usable;
        if (Power3) Power3->color = usable ? kWhite : kGrey;
        // The sprites for Power3 are named "Power2" and "Power2Grey". With stock left the coloured
        // one stays even when the button is locked, and the grey label shows the lock.
        SetButtonSprite(Power3Button.Get(), "Power2");
    } else {
        SetText(Power3, "");
        SetButtonSprite(Power3Button.Get(), "Power2Grey");
    }
}

// Each string is the name by which a member is bound, so renaming a member in the code alone
// leaves its bound name unchanged.
void AmountsManager::Register() {
    using engine::Bindings;
    Bindings::Field<&AmountsManager::Water>("Water");
    Bindings::Field<&AmountsManager::waterAmount>("waterAmount");
    Bindings::Field<&AmountsManager::Power1>("Power1");
    Bindings::Field<&AmountsManager::Power3>("Power3");
    Bindings::Field<&AmountsManager::WaterButton>("WaterButton");
    Bindings::Field<&AmountsManager::Power1Button>("Power1Button");
    Bindings::Field<&AmountsManager::Power3Button>("Power3Button");
    Bindings::Field<&AmountsManager::potPanelsGO>("potPanelsGO");
    Bindings::Field<&AmountsManager::powerPanelsGO>("powerPanelsGO");
    Bindings::Field<&AmountsManager::uiAtlasesHolder>("uiAtlasesHolder");
    Bindings::Field<&AmountsManager::Seeds1>("Seeds1");
    Bindings::Field<&AmountsManager::Seeds2>("Seeds2");
    Bindings::Field<&AmountsManager::Seeds3>("Seeds3");
    Bindings::Field<&AmountsManager::Seeds4>("Seeds4");
    Bindings::Field<&AmountsManager::Seeds5>("Seeds5");
    Bindings::Field<&AmountsManager::Seeds1Button>("Seeds1Button");
    Bindings::Field<&AmountsManager::Seeds2Button>("Seeds2Button");
    Bindings::Field<&AmountsManager::Seeds3Button>("Seeds3Button");
    Bindings::Field<&AmountsManager::Seeds4Button>("Seeds4Button");
    Bindings::Field<&AmountsManager::Seeds5Button>("Seeds5Button");
    Bindings::Field<&AmountsManager::seedsButtons>("seedsButtons");
    Bindings::Field<&AmountsManager::boostIcons>("boostIcons");
    Bindings::Field<&AmountsManager::localBoostIcons>("localBoostIcons");
}
