/*
 * Publishes the newest hook through a static reference and stands in for event reporting. The
 * rewarded-ad and player-level calls each log a fixed line at error level and ignore their
 * argument; the prestige call does nothing.
 */
#include "extras/SendAnalyticsEvent.h"

#include "platform/core/bindings.h"
#include "platform/core/log.h"
#include "platform/core/world.h"

void SendAnalyticsEvent::OnCreate() {
    // A later hook simply takes over the reference; the earlier object is not destroyed here.
    instance = this;
    engine::World::Keep(gameObject());
}

void SendAnalyticsEvent::SendRewardedAdEvent(std::string_view /*placementId*/) {
    engine::Log::Error("SendRewardedAdEvent");
}

void SendAnalyticsEvent::SendPlayerLevelEvent(int /*level*/) {
    engine::Log::Error("SendPlayerLevelEvent");
}

void SendAnalyticsEvent::SendPrestigeLevelEvent(int /*level*/) {}

void SendAnalyticsEvent::Register() {
    using engine::Bindings;
    Bindings::StaticValue("SendAnalyticsEvent.instance", &instance);
    Bindings::Method<&SendAnalyticsEvent::SendRewardedAdEvent>("SendRewardedAdEvent");
    Bindings::Method<&SendAnalyticsEvent::SendPlayerLevelEvent>("SendPlayerLevelEvent");
    Bindings::Method<&SendAnalyticsEvent::SendPrestigeLevelEvent>("SendPrestigeLevelEvent");
}
