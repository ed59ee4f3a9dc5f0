/*
 * Shows the player's identifiers in a portrait or landscape layout, copies them to the clipboard
 * and opens the privacy page. OnEnable picks the layout and requests the advertising identifier;
 * the answer comes through a callback to OnAdvertisingId, which fills the labels of both layouts.
 * CopyToClipboard reads the portrait labels whichever layout is shown, so the two sets must hold
 * the same text.
 */
#include "shell/DataSettingsPopup.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"
#include "platform/input/input.h"
#include "platform/services/services.h"
#include "platform/ui/layout_check.h"
#include "platform/ui/ui.h"
#include "shell/AgreementPopup.h"
#include "shell/ResetManager.h"
#include "shell/StringCopyToClipBoard.h"

using engine::Object;

namespace {
// Identifiers differ in length between devices: a long one takes a smaller font rather
// than running past the window.
void FitToWidth(engine::Text& t) {
    // Goes down one size at a time and stops at 8 even if the text is still too wide. The size is
    // never raised again, so a shorter text set later keeps the smaller font.
    const engine::TextMetrics& m = engine::CurrentTextMetrics();
    while (t.fontSize > 8 && m.Width(t.text, false, static_cast<float>(t.fontSize)) > t.width) --t.fontSize;
}
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (engine::Text* t = label.Get()) {
        t->text = text;
        FitToWidth(*t);
    }
}
// An unset label gives an empty string, so the copied text then has the caption with nothing after
// it.
std::string TextOf(const engine::Ref<engine::Text>& label) {
    engine::Text* t = label.Get();
    return t ? t->text.str() : std::string();
}
}  // namespace

void DataSettingsPopup::OnEnable() {
    Object* portrait = dataSettingsPortrait.Get();
    Object* landscape = dataSettingsLandscape.Get();
    const bool isPortrait = IsPortraitScreen();
    if (Object* hidden = isPortrait ? landscape : portrait) engine::UiHide(hidden);
    if (Object* shown = isPortrait ? portrait : landscape) engine::UiShow(shown);

    // These labels are hidden but still get their text below, because CopyToClipboard reads the
    // portrait one.
    for (auto* label : {&BackendIdPortrait, &BackendIdLandscape})
        if (engine::Text* t = label->Get()) t->gameObject()->SetActive(false);

    // The answer may come after TerminageMenu has destroyed the menu. The callback therefore holds
    // a Ref and resolves it on arrival, and drops the answer if the popup is gone.
    engine::Ref<DataSettingsPopup> self = this;
    engine::Services::AdvertisingId().RequestAdvertisingIdentifierAsync(
        [self](const std::string& id, bool, const std::string& error) {
            if (DataSettingsPopup* popup = self.Get()) popup->OnAdvertisingId(id, error);
        });

    // Gives the labels a text while the request is still running. Only empty ones are filled, so
    // an identifier that has already arrived is kept.
    for (auto* label : {&IDFAPortrait, &IDFALandscape, &AttributionIdPortrait, &AttributionIdLandscape,
                        &BackendIdPortrait, &BackendIdLandscape})
        if (engine::Text* t = label->Get(); t && t->text.empty()) t->text = "None";
}

void DataSettingsPopup::OnAdvertisingId(const std::string& id, const std::string& error) {
    // The error text is the platform's; the identifier itself never goes to the log.
    if (!error.empty()) engine::Log::Error("Advertising identifier: " + error);
    // An error does not end the method, so the labels are written in that case too. The field
    // keeps the identifier as received, possibly empty, while the labels show None for an empty
    // one.
    idfa = id;
    const std::string shown = id.empty() ? "None" : id;
    SetText(IDFAPortrait, shown);
    SetText(IDFALandscape, shown);
}

void DataSettingsPopup::CopyToClipboard() {
    const std::string br = engine::Services::Device().LineBreak();
    StringCopyToClipBoard::CopyToClipboard("IDFA: " + TextOf(IDFAPortrait) + br + kAttributionCaption +
                                           TextOf(AttributionIdPortrait) + br + kBackendCaption +
                                           TextOf(BackendIdPortrait));
}

void DataSettingsPopup::TerminageMenu() {
    if (Object* m = menu.Get()) engine::World::Destroy(m);
    // Runs even if the menu reference is empty, so a settings panel whose input was off does not
    // stay locked.
    if (ResetManager* settings = ResetManager::instance.Get()) settings->SetPanelInput(true);
}

void DataSettingsPopup::GoToURL(std::string url) {
    engine::Services::Links().Open(url);
}

void DataSettingsPopup::OpenPrivacyPolicy() {
    // The default is empty, so WebLinkOr receives an empty string when the setting is absent, with
    // the built-in privacy link as its second argument.
    const std::string remote = engine::Services::RemoteSettings().GetString("PrivacyUrl", "");
    engine::Services::Links().Open(ResetManager::WebLinkOr(remote, engine::setting::kLinkPrivacy));
}

void DataSettingsPopup::Register() {
    using engine::Bindings;
    Bindings::Field<&DataSettingsPopup::menu>("menu");
    Bindings::Field<&DataSettingsPopup::dataSettingsPortrait>("dataSettingsPortrait");
    Bindings::Field<&DataSettingsPopup::dataSettingsLandscape>("dataSettingsLandscape");
    Bindings::Field<&DataSettingsPopup::IDFAPortrait>("IDFAPortrait");
    Bindings::Field<&DataSettingsPopup::IDFALandscape>("IDFALandscape");
    Bindings::Field<&DataSettingsPopup::AttributionIdPortrait>("AttributionIdPortrait");
    Bindings::Field<&DataSettingsPopup::AttributionIdLandscape>("AttributionIdLandscape");
    Bindings::Field<&DataSettingsPopup::BackendIdPortrait>("BackendIdPortrait");
    Bindings::Field<&DataSettingsPopup::BackendIdLandscape>("BackendIdLandscape");
    Bindings::Method<&DataSettingsPopup::CopyToClipboard>("CopyToClipboard");
    Bindings::Method<&DataSettingsPopup::TerminageMenu>("TerminageMenu");
    Bindings::Method<&DataSettingsPopup::GoToURL>("GoToURL");
    Bindings::Method<&DataSettingsPopup::OpenPrivacyPolicy>("OpenPrivacyPolicy");
}
