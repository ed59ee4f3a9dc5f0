/*
 * Hands out the application values through two layers of caching. RemoteConfigController starts
 * the fetch and keeps one static string per value, filled by the first getter call; RSManager, a
 * single object kept across scenes, holds its own copies taken from those getters. Nothing waits
 * for the fetch, so the moment of the first read decides whether a fetched value or the setting is
 * used.
 */
#include "shell/RemoteConfig.h"

#include "platform/core/bindings.h"
#include "platform/core/world.h"
#include "platform/services/service_settings.h"
#include "platform/services/services.h"

namespace {
// The cached value, or the fetched application value of key (the setting as default).
std::string ReadOnce(std::string& cache, std::string_view key, std::string_view settingKey) {
    // An empty cache means not read yet. An empty answer is therefore not held and the next call
    // asks again, while a non-empty one is final even if a fetch completes later.
    if (cache.empty()) {
        cache =
            engine::Services::RemoteConfig().GetString(key, engine::ServiceSettings::GetString(settingKey));
    }
    return cache;
}
}  // namespace

void RemoteConfigController::OnCreate() {
    engine::Services::RemoteConfig().FetchAsync();
}

std::string RemoteConfigController::PrivacyUrl() {
    return ReadOnce(privacyUrl, "PrivacyUrl", engine::setting::kLinkPrivacy);
}
std::string RemoteConfigController::TermsUrl() {
    return ReadOnce(termsUrl, "TermsUrl", engine::setting::kLinkTerms);
}
std::string RemoteConfigController::FeedbackEmail() {
    return ReadOnce(feedbackEmail, "FeedbackEmail", engine::setting::kFeedbackEmail);
}
// Goes to the remote settings, not the remote configuration used above, and caches nothing, so
// each call sees the current answer.
std::string RemoteConfigController::GetString(std::string_view key) {
    return engine::Services::RemoteSettings().GetString(key, "");
}

void RemoteConfigController::Register() {
    using engine::Bindings;
    // Bound by address: a script that sets one of these strings fills the cache, and ReadOnce then
    // returns that text without a look-up.
    Bindings::Static("RemoteConfigController.privacyUrl", &privacyUrl);
    Bindings::Static("RemoteConfigController.termsUrl", &termsUrl);
    Bindings::Static("RemoteConfigController.feedbackEmail", &feedbackEmail);
    // The properties read through to the values above; a script sets those.
    auto readOnly = [](std::string_view) { return false; };
    Bindings::Static("RemoteConfigController.PrivacyUrl", &PrivacyUrl, readOnly, {});
    Bindings::Static("RemoteConfigController.TermsUrl", &TermsUrl, readOnly, {});
    Bindings::Static("RemoteConfigController.FeedbackEmail", &FeedbackEmail, readOnly, {});
    Bindings::StaticMethod("RemoteConfigController.PrivacyUrl", &PrivacyUrl);
    Bindings::StaticMethod("RemoteConfigController.TermsUrl", &TermsUrl);
    Bindings::StaticMethod("RemoteConfigController.FeedbackEmail", &FeedbackEmail);
    Bindings::StaticMethod("RemoteConfigController.GetString",
                           [](std::string key) { return GetString(key); });
}

void RSManager::OnCreate() {
    if (RSManager* first = Instance.Get(); first && first != this) {
        engine::World::Destroy(gameObject());
        return;
    }
    Instance = this;
    engine::World::Keep(gameObject());
}

void RSManager::OnStart() {
    // A surplus copy gave up its place in OnCreate and must not trigger the reads below.
    if (Instance.Get() != this) return;
    // These calls also fill the controller's static caches, so for values not read before, this is
    // the point where the fetched text or the default is settled.
    privacyUrl = RemoteConfigController::PrivacyUrl();
    termsUrl = RemoteConfigController::TermsUrl();
    feedbackEmail = RemoteConfigController::FeedbackEmail();
}

std::string RSManager::GetPrivacy() {
    // Covers a call that comes before OnStart, or a value that was empty then.
    if (privacyUrl.empty()) privacyUrl = RemoteConfigController::PrivacyUrl();
    return privacyUrl;
}
std::string RSManager::GetTerms() {
    if (termsUrl.empty()) termsUrl = RemoteConfigController::TermsUrl();
    return termsUrl;
}
std::string RSManager::GetFeedbackEmail() {
    if (feedbackEmail.empty()) feedbackEmail = RemoteConfigController::FeedbackEmail();
    return feedbackEmail;
}

void RSManager::Register() {
    using engine::Bindings;
    // Reads "set" while an instance runs, "" otherwise.
    Bindings::Static(
        "RSManager.Instance", [] { return std::string(Instance ? "set" : ""); },
        [](std::string_view) { return false; }, [] { Instance.Reset(); });
    Bindings::Method<&RSManager::GetPrivacy>("GetPrivacy");
    Bindings::Method<&RSManager::GetTerms>("GetTerms");
    Bindings::Method<&RSManager::GetFeedbackEmail>("GetFeedbackEmail");
}
