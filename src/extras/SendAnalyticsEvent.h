#pragma once
// The analytics hook: a kept singleton whose operations only write log lines.
#include <string_view>

#include "platform/core/handle.h"
#include "platform/core/object.h"

class SendAnalyticsEvent : public engine::Behaviour {
    KV_CLASS(SendAnalyticsEvent)
public:
    // The newest hook; replaced by each new one, empty once it is gone.
    static inline engine::Ref<SendAnalyticsEvent> instance;

    void OnCreate() override;

    void SendRewardedAdEvent(std::string_view placementId);
    void SendPlayerLevelEvent(int level);
    void SendPrestigeLevelEvent(int level);

    static void Register();
};
