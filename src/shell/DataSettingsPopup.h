#pragma once
// The data-settings popup (child 1 of the consent template): the device's advertising
// identifier and the other ids, a copy button, the privacy link and the links the scene
// gives it. It lives from the settings panel's request until its close button.
#include <string>

#include "platform/core/handle.h"
#include "platform/core/object.h"

namespace engine {
class Text;
}

class DataSettingsPopup : public engine::Behaviour {
    KV_CLASS(DataSettingsPopup)
    static void Register();

public:
    // The popup's root object, destroyed when the popup closes.
    engine::Ref<engine::Object> menu;
    engine::Ref<engine::Object> dataSettingsPortrait;
    engine::Ref<engine::Object> dataSettingsLandscape;
    engine::Ref<engine::Text> IDFAPortrait;
    engine::Ref<engine::Text> IDFALandscape;
    engine::Ref<engine::Text> AttributionIdPortrait;
    engine::Ref<engine::Text> AttributionIdLandscape;
    engine::Ref<engine::Text> BackendIdPortrait;
    engine::Ref<engine::Text> BackendIdLandscape;

    // Captions of the second and third copied lines.
    static constexpr const char* kAttributionCaption = "Attribution ID: ";
    static constexpr const char* kBackendCaption = "Backend ID: ";

    void OnEnable() override;

    // Button handlers.
    void CopyToClipboard();
    void TerminageMenu();
    void GoToURL(std::string url);
    void OpenPrivacyPolicy();

private:
    void OnAdvertisingId(const std::string& id, const std::string& error);
    // The identifier as the device gave it; kept only in memory.
    std::string idfa;
};
