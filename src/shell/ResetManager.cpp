/*
 * Runs the settings panel from its button handlers: paging, sound, outside links, the
 * data-settings popup and the new-game reset. Opening and closing share Globals::PlaxOpened and
 * Globals::FreezeCam, so OpenSettings and PlayCloseTweensSettPanel must stay a matching pair. The
 * sound state lives in the "IsSoundON" key, which the handlers read again at each tap. Links from
 * remote sources pass through WebLinkOr before they open, and the reset runs as a routine that
 * ends by loading the map.
 */
#include "shell/ResetManager.h"

#include <algorithm>
#include <cctype>

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/time.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/media/audio.h"
#include "platform/save/prefs.h"
#include "platform/services/services.h"
#include "platform/ui/ui.h"
#include "shell/Globals.h"
#include "shell/MapController.h"
#include "shell/QeltGDPR.h"
#include "shell/RemoteConfig.h"
#include "shell/RemoteValues.h"
#include "trade/ReputationController.h"

using engine::Object;
using engine::Prefs;
using engine::World;

namespace {
// Show and Hide accept null, so callers can pass Ref::Get() straight in and an unset panel is
// simply skipped.
void Show(Object* o) {
    if (o) engine::UiShow(o);
}
void Hide(Object* o) {
    if (o) engine::UiHide(o);
}
void OpenLink(const std::string& link) {
    engine::Services::Links().Open(link);
}
}  // namespace

bool ResetManager::IsWebLink(std::string_view link) {
    std::string head(link.substr(0, 8));
    std::transform(head.begin(), head.end(), head.begin(), [](unsigned char c) { return std::tolower(c); });
    const bool web = head.rfind("http://", 0) == 0 || head.rfind("https://", 0) == 0;
    return web && engine::IsOpenableLink(link);
}

std::string ResetManager::WebLinkOr(std::string_view link, std::string_view settingKey) {
    if (IsWebLink(link)) return std::string(link);
    // An empty link means nothing was configured and falls back without a log line; only a
    // non-empty link that was refused is reported, by its setting key.
    if (!link.empty())
        engine::Log::Info("The configured link is not a web link; the built-in link " +
                          std::string(settingKey) + " opens instead");
    return engine::ServiceSettings::GetString(settingKey);
}

void ResetManager::OnCreate() {
    instance = this;
}

void ResetManager::OnStart() {
    // A store without the key plays sound and gets the key; 1 is on, any other value turns
    // sound off as the button does, so the key then reads 0.
    SetSound(!Prefs::HasKey("IsSoundON") || Prefs::GetInt("IsSoundON", 1) == 1);
}

void ResetManager::ApplySound(bool on) {
    // The volume is set before the button is looked up, so a panel without a sound button still
    // switches the sound.
    engine::AudioListener::volume = on ? 1.0f : 0.0f;
    if (engine::UIButton* b = soundBtn.Get()) b->SetNormalSprite(on ? "Sound_on" : "Sound_off");
}

void ResetManager::SetSound(bool on) {
    ApplySound(on);
    Prefs::SetInt("IsSoundON", on ? 1 : 0);
}

void ResetManager::SetPanelInput(bool on) {
    for (auto& c : buttonsColliders)
        if (engine::BoxCollider* collider = c.Get()) collider->enabled = on;
    if (Object* dark = darkPanel.Get())
        if (auto* collider = dark->GetComponent<engine::BoxCollider>()) collider->enabled = on;
}

void ResetManager::OpenSettings() {
    // PlaxOpened doubles as the guard against a second opening: while it is true the tweens, pages
    // and camera flag are left alone.
    if (Globals::PlaxOpened) return;
    Globals::PlaxOpened = true;

    // The panel opens on its button page, fully visible even if it was last closed by
    // its fading tween.
    if (Object* dark = darkPanel.Get()) {
        for (auto* player : dark->GetComponents<engine::UIPlayTween>())
            for (engine::UITweener* t : player->Tweens()) {
                // The order counts: the tween is set to forward, rewound to its start and stopped
                // last, so it rests in its starting state instead of running the close again.
                t->Play(true);
                t->ResetToBeginning();
                t->Stop();
            }
        // Shown only after the rewind, so the panel does not appear in the state its last close
        // left behind.
        Show(dark);
    }
    Back();

    // From here on only the room behind the panel is tidied. Without an active NewShopScene the
    // panel is already open and the camera flag stays as it was.
    Object* shop = NewShopScene.Get();
    if (!shop || !shop->activeInHierarchy()) return;
    for (Object* o : World::FindAllWithTag("destroytext"))
        if (auto* text = o->GetComponent<engine::Text>()) text->text.clear();
    Globals::FreezeCam = 1;
    if (Object* power = World::FindWithTag("PowerUI")) Hide(power);
    if (Object* icons = World::Find("Icons"); icons && icons->activeInHierarchy()) Hide(icons);
}

void ResetManager::PlayCloseTweensSettPanel() {
    Object* dark = darkPanel.Get();
    if (dark) {
        // With tween players the panel fades and this method returns without waiting for the end;
        // with none, nothing would close it, so it is hidden directly.
        auto players = dark->GetComponents<engine::UIPlayTween>();
        for (auto* player : players) player->PlayForward();
        if (players.empty()) Hide(dark);
        // The dark background's flag component answers this when the scene gives it one.
        dark->SendMessage("SetGlobalsPlaxOpenedFalse");
    }
    // Cleared here as well as by the message, so OpenSettings works again even when no component
    // answers or darkPanel is unset.
    Globals::PlaxOpened = false;
    // The settings own the camera freeze while they are open.
    Globals::FreezeCam = 0;
}

void ResetManager::AboutUs() {
    Hide(ButtonsPanel.Get());
    Show(AboutUsPanel.Get());
}

void ResetManager::OpenLangPanel() {
    Hide(ButtonsPanel.Get());
    Show(LanguagePanel.Get());
}

void ResetManager::Back() {
    Show(ButtonsPanel.Get());
    Hide(AboutUsPanel.Get());
    Hide(LanguagePanel.Get());
}

void ResetManager::ChooseLanguage() {
    // The game has one language; choosing any closes the panel.
    Back();
    PlayCloseTweensSettPanel();
}

void ResetManager::SoundBtn() {
    // The stored key decides, not the button's sprite. Switching on is immediate, while switching
    // off goes through the delayed routine below.
    if (Prefs::GetInt("IsSoundON", 1) != 1) {
        SetSound(true);
        return;
    }
    // A second tap while the switch-off is pending takes it back: sound stays on.
    if (pendingSoundOff && IsRunning(pendingSoundOff)) {
        StopRoutine(pendingSoundOff);
        pendingSoundOff = {};
        return;
    }
    pendingSoundOff = StartRoutine(SoundOffSoon());
}

engine::Routine ResetManager::SoundOffSoon() {
    // An unscaled wait, so the switch-off also finishes while the game's time scale is 0.
    co_await engine::WaitUnscaled(0.1);
    // Forget the id before acting, so a later tap does not take this finished routine for a
    // pending one. The key is then read again, because it may have changed during the wait.
    pendingSoundOff = {};
    if (Prefs::GetInt("IsSoundON", 1) == 1) SetSound(false);
}

void ResetManager::MoreApps() {
    engine::Time::SetTimeScale(1);
    // This link comes from the service settings, so it skips the WebLinkOr check that ToFBPage
    // applies to its remote value.
    OpenLink(engine::ServiceSettings::GetString(engine::setting::kLinkMoreApps));
}

void ResetManager::OurWebsite() {
    engine::Time::SetTimeScale(1);
}

void ResetManager::ToFBPage() {
    engine::Time::SetTimeScale(1);
    // Asked anew at each tap. The empty default makes WebLinkOr choose the built-in link without
    // logging.
    const std::string remote = engine::Services::RemoteSettings().GetString("ToFBPage", "");
    OpenLink(WebLinkOr(remote, engine::setting::kLinkSocialPage));
}

void ResetManager::OnTermsClick() {
    // A non-empty address is kept in the field and reused; while it is empty, each tap asks again,
    // so an address that arrives late is still picked up. The field keeps the raw value and
    // WebLinkOr checks it at every tap.
    if (termsUrl.empty()) termsUrl = RemoteConfigController::TermsUrl();
    OpenLink(WebLinkOr(termsUrl, engine::setting::kLinkTerms));
}

void ResetManager::OnPrivacyClick() {
    // Same path as the terms link, with its own field and fallback setting.
    if (privacyUrl.empty()) privacyUrl = RemoteConfigController::PrivacyUrl();
    OpenLink(WebLinkOr(privacyUrl, engine::setting::kLinkPrivacy));
}

void ResetManager::OnDataSettingsClick() {
    QeltGDPR* consent = QeltGDPR::instance.Get();
    if (!consent) {
        // Nothing would give the input back: the panel stays usable.
        engine::Log::Info("ResetManager: no consent object; the data settings cannot open");
        return;
    }
    // Input goes off before the popup opens; in the other order, a popup that gave the input back
    // at once would have that undone here.
    SetPanelInput(false);
    consent->OpenDataSettings();
}

void ResetManager::ResetGame() {
    engine::Time::SetTimeScale(1);
    // Refuses a second tap during the routine's wait as well as a reset while another scene change
    // is pending. The flag is set before the routine starts and is not cleared in this class,
    // since the routine ends by leaving the scene.
    if (resetting || World::SceneChangePending()) return;
    resetting = true;
    StartRoutine(ResetRoutine());
}

void ResetManager::ExitSettings() {
    // Putting the time scale back to 1 is what this adds to PlayCloseTweensSettPanel, which clears
    // the camera flag itself.
    engine::Time::SetTimeScale(1);
    Globals::FreezeCam = 0;
    PlayCloseTweensSettPanel();
}

engine::Routine ResetManager::ResetRoutine() {
    engine::Time::SetTimeScale(1);
    Prefs::SetInt("FirstPlay", 0);

    Prefs::DeleteKey("TutorComplete");
    Prefs::DeleteKey("TutorNewspaperComplete");
    Prefs::DeleteKey("ItemsTutorialShown");
    Prefs::DeleteKey("IsFirstHandShowed");

    Globals::isSkiped = false;
    Globals::newsPaperTutorialStage = 0;
    Globals::ClearVisitAndPanelFlags();
    Globals::FreezeCam = 0;
    Globals::TutorialStage = 0;

    Prefs::DeleteKey("NewspaperTutorStage");
    Globals::PlaxOpened = false;
    Prefs::DeleteKey("TutorHighTemperComplete");

    // Clears pots 1 to 5 and lamps 0 to 4 in each of the five districts, 50 keys in all. The
    // number comes before the district with no separator: n = 2, j = 3 gives "Pots2Type3", and s =
    // 0, j = 3 gives "LampLvl_03". These formats must match the code that saves the keys.
    for (int j = 1; j <= 5; ++j) {
        const std::string district = std::to_string(j);
        for (int n = 1; n <= 5; ++n) Prefs::DeleteKey("Pots" + std::to_string(n) + "Type" + district);
        for (int s = 0; s <= 4; ++s) Prefs::DeleteKey("LampLvl_" + std::to_string(s) + district);
    }

    // One suffix for the keys below, so unlike the loop above they are cleared for a single
    // district.
    const std::string d = Globals::D();
    Prefs::DeleteKey("VentilationLvl" + d);
    Prefs::DeleteKey("ElShieldLvl" + d);
    Prefs::DeleteKey("ConditionerLvl" + d);
    Prefs::DeleteKey("TvUnlocked" + d);

    // The district's starting persons get the start reputation, the others lose theirs.
    auto resetPersons = [&](int count, std::initializer_list<int> starters) {
        // For count 10 and starters {0, 6}, persons 0 and 6 are set to p_start_reputation, while 1
        // to 5 and 7 to 9 lose their keys. Person numbers start at 0, so count is one past the
        // last.
        for (int p = 0; p < count; ++p) {
            const std::string key = "ReputPeoplePerson" + std::to_string(p) + d;
            if (std::find(starters.begin(), starters.end(), p) != starters.end())
                Prefs::SetInt(key, RemoteValuesHolder::p_start_reputation);
            else
                Prefs::DeleteKey(key);
        }
    };
    // Each district has its own head count and starters; when curDistrictNum is neither 1 nor 2,
    // no person's key is touched.
    if (Globals::curDistrictNum == 1) resetPersons(10, {0, 6});
    if (Globals::curDistrictNum == 2) resetPersons(13, {0, 4, 8});

    if (Object* decor = roomPanelManagerGO.Get()) decor->SendMessage("ResetAllItems");

    // Starts at 2, so the unlock key of district 1 is not touched.
    for (int n = 2; n <= 5; ++n) {
        const std::string key = MapController::UnlockKey(n);
        if (Prefs::HasKey(key)) Prefs::DeleteKey(key);
    }

    if (ReputationController* reputation = reputationController.Get())
        reputation->DeleteAllBusinessReputation();

    Prefs::DeleteKey("WaitForReview");

    // The routine's only suspension point: the changes above run in one go, so other code does not
    // get to run between them. The map loads only after all of them are made.
    co_await engine::WaitSeconds(0.1);
    World::LoadScene("Map");
}

void ResetManager::Register() {
    using engine::Bindings;
    // The bound name is a string separate from the member, so renaming a member here does not
    // change the name that outside users look up.
    Bindings::Field<&ResetManager::reputationController>("reputationController");
    Bindings::Field<&ResetManager::roomPanelManagerGO>("roomPanelManagerGO");
    Bindings::Field<&ResetManager::ButtonsPanel>("ButtonsPanel");
    Bindings::Field<&ResetManager::AboutUsPanel>("AboutUsPanel");
    Bindings::Field<&ResetManager::LanguagePanel>("LanguagePanel");
    Bindings::Field<&ResetManager::darkPanel>("darkPanel");
    Bindings::Field<&ResetManager::NewShopScene>("NewShopScene");
    Bindings::Field<&ResetManager::soundBtn>("soundBtn");
    Bindings::Field<&ResetManager::buttonsColliders>("buttonsColliders");
    Bindings::Field<&ResetManager::termsUrl>("termsUrl");
    Bindings::Field<&ResetManager::privacyUrl>("privacyUrl");
    // Reads "set" while an instance runs, "" otherwise.
    Bindings::Static(
        "ResetManager.instance", [] { return std::string(instance ? "set" : ""); },
        [](std::string_view) { return false; }, [] { instance.Reset(); });
    // Only the button handlers are bound as methods; helpers such as SetSound, ApplySound and
    // SetPanelInput are reachable from C++ alone.
    Bindings::Method<&ResetManager::OpenSettings>("OpenSettings");
    Bindings::Method<&ResetManager::PlayCloseTweensSettPanel>("PlayCloseTweensSettPanel");
    Bindings::Method<&ResetManager::AboutUs>("AboutUs");
    Bindings::Method<&ResetManager::OpenLangPanel>("OpenLangPanel");
    Bindings::Method<&ResetManager::Back>("Back");
    // The nine language names stay separate bindings although they all end in ChooseLanguage, so
    // each button can keep its own handler name.
    Bindings::Method<&ResetManager::ChangeToEngLang>("ChangeToEngLang");
    Bindings::Method<&ResetManager::ChangeToRusLang>("ChangeToRusLang");
    Bindings::Method<&ResetManager::ChangeToSpanLang>("ChangeToSpanLang");
    Bindings::Method<&ResetManager::ChangeToFrLang>("ChangeToFrLang");
    Bindings::Method<&ResetManager::ChangeToGerLang>("ChangeToGerLang");
    Bindings::Method<&ResetManager::ChangeToPortLang>("ChangeToPortLang");
    Bindings::Method<&ResetManager::ChangeToPolLang>("ChangeToPolLang");
    Bindings::Method<&ResetManager::ChangeToItalLang>("ChangeToItalLang");
    Bindings::Method<&ResetManager::ChangeToChinLang>("ChangeToChinLang");
    Bindings::Method<&ResetManager::SoundBtn>("SoundBtn");
    Bindings::Method<&ResetManager::MoreApps>("MoreApps");
    Bindings::Method<&ResetManager::OurWebsite>("OurWebsite");
    Bindings::Method<&ResetManager::ToFBPage>("ToFBPage");
    Bindings::Method<&ResetManager::OnTermsClick>("OnTermsClick");
    Bindings::Method<&ResetManager::OnPrivacyClick>("OnPrivacyClick");
    Bindings::Method<&ResetManager::OnDataSettingsClick>("OnDataSettingsClick");
    Bindings::Method<&ResetManager::ResetGame>("ResetGame");
    Bindings::Method<&ResetManager::ExitSettings>("ExitSettings");
}
