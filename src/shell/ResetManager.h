#pragma once
// The settings panel of a room: sound, languages, the about page, the maker's links, the
// terms and privacy documents, the data-settings popup and the new-game reset. The reset
// does not empty the store: it clears what the map and the tutorials depend on, sets
// "FirstPlay" to 0 and goes to the map, so the next room start wipes the store.
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class BoxCollider;
class UIButton;
}  // namespace engine
class ReputationController;

class ResetManager : public engine::Behaviour {
    KV_CLASS(ResetManager)
    static void Register();

public:
    engine::Ref<ReputationController> reputationController;
    // Receives "ResetAllItems" at the reset (the room's decor panel).
    engine::Ref<engine::Object> roomPanelManagerGO;
    // The panel's three pages.
    engine::Ref<engine::Object> ButtonsPanel;
    engine::Ref<engine::Object> AboutUsPanel;
    engine::Ref<engine::Object> LanguagePanel;
    // The panel's dark background and root: the closing tweens, a collider blocking the
    // room, and the component that clears the panel flag.
    engine::Ref<engine::Object> darkPanel;
    // The room's panel object; opening the settings tidies the room only while it shows.
    engine::Ref<engine::Object> NewShopScene;
    engine::Ref<engine::UIButton> soundBtn;
    std::vector<engine::Ref<engine::BoxCollider>> buttonsColliders;
    // The document links once fetched.
    std::string termsUrl;
    std::string privacyUrl;

    // The last settings panel created; the data-settings popup gives it its input back.
    static inline engine::Ref<ResetManager> instance;

    void OnCreate() override;
    void OnStart() override;

    // Button handlers.
    void OpenSettings();
    void PlayCloseTweensSettPanel();
    void AboutUs();
    void OpenLangPanel();
    void Back();
    void ChangeToEngLang() { ChooseLanguage(); }
    void ChangeToRusLang() { ChooseLanguage(); }
    void ChangeToSpanLang() { ChooseLanguage(); }
    void ChangeToFrLang() { ChooseLanguage(); }
    void ChangeToGerLang() { ChooseLanguage(); }
    void ChangeToPortLang() { ChooseLanguage(); }
    void ChangeToPolLang() { ChooseLanguage(); }
    void ChangeToItalLang() { ChooseLanguage(); }
    void ChangeToChinLang() { ChooseLanguage(); }
    void SoundBtn();
    void MoreApps();
    void OurWebsite();
    void ToFBPage();
    void OnTermsClick();
    void OnPrivacyClick();
    void OnDataSettingsClick();
    void ResetGame();
    void ExitSettings();

    // Sound on or off: listener volume, "IsSoundON" and the button's sprite.
    void SetSound(bool on);
    // The listener volume and the button's sprite only.
    void ApplySound(bool on);

    // The panel's colliders (its buttons and the dark background) on or off.
    void SetPanelInput(bool on);

    // A link that came from outside the build is opened only when it is a web link;
    // anything else gives the built-in default of the setting.
    static bool IsWebLink(std::string_view link);
    static std::string WebLinkOr(std::string_view link, std::string_view settingKey);

private:
    void ChooseLanguage();
    engine::Routine SoundOffSoon();
    engine::Routine ResetRoutine();
    engine::RoutineId pendingSoundOff;
    bool resetting = false;
};
