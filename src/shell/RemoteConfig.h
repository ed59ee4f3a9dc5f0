#pragma once
// The three application values fetched from the remote configuration: the privacy and
// terms documents and the feedback address. The first read fixes each for the run; a
// fetch not completed by then leaves the built-in default (a setting).
#include <string>
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/object.h"

class RemoteConfigController : public engine::Behaviour {
    KV_CLASS(RemoteConfigController)
public:
    void OnCreate() override;

    static std::string PrivacyUrl();
    static std::string TermsUrl();
    static std::string FeedbackEmail();
    // The remote settings' string under key; empty when missing.
    static std::string GetString(std::string_view key);
    static void Register();

private:
    static inline std::string privacyUrl;
    static inline std::string termsUrl;
    static inline std::string feedbackEmail;
};

class RSManager : public engine::Behaviour {
    KV_CLASS(RSManager)
public:
    static inline engine::Ref<RSManager> Instance;
    void OnCreate() override;
    void OnStart() override;
    std::string GetPrivacy();
    std::string GetTerms();
    std::string GetFeedbackEmail();
    static void Register();

private:
    std::string privacyUrl;
    std::string termsUrl;
    std::string feedbackEmail;
};
