/*
 * Brings up analytics and attribution side by side, once per run. Init starts an asynchronous
 * dependency check and goes straight on to attribution; the result comes back to the main thread,
 * where success stores the analytics instance, starts remote configuration, sets two user
 * properties and subscribes to push messages. The listener ids kept from that subscription are
 * what OnDestroy needs to unsubscribe. Callbacks hold a Ref to this component and do nothing once
 * it yields null.
 */
#include "services/game_services.hpp"

#include <chrono>

#include "platform/log.hpp"
#include "platform/services/ad_revenue_connector.hpp"
#include "platform/services/attribution.hpp"
#include "platform/services/service_worker.hpp"
#include "platform/settings.hpp"
#include "platform/wall_clock.hpp"
#include "services/analytic_event.hpp"
#include "services/analytic_manager.hpp"
#include "services/game_setting_source.hpp"
#include "services/remote_config_manager.hpp"

namespace lt {

using platform::Log;

void GameServices::Init() {
    // Set before any work starts, so a repeated call cannot launch a second dependency check and
    // subscribe the listeners twice.
    if (_initCalled) return;
    _initCalled = true;
    platform::PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    InitAnalytics();
    // Attribution does not wait for analytics: the check above completes later, elsewhere.
    InitAttribution();
}

void GameServices::InitAnalytics() {
    platform::Ref<GameServices> self(this);
    // The check completes on the service worker thread. What follows touches this component, the
    // clock, the content and other singletons, none of which may be used off the main thread, so
    // the continuation goes back there; until it has run, events are dropped as before readiness.
    platform::Analytics::CheckAndFixDependenciesAsync([self](platform::DependencyStatus status) {
        platform::RunOnMainThread([self, status] {
            if (auto* services = self.get()) services->OnDependenciesChecked(status);
        });
    });
}

void GameServices::OnDependenciesChecked(platform::DependencyStatus status) {
    // Any other status ends the analytics start here: analyticsApp stays null, AnalyticsInited()
    // stays false, and neither remote configuration nor the push listeners are started.
    if (status != platform::DependencyStatus::Available) {
        Log::Error(std::string("Could not resolve all analytics dependencies: ") +
                   platform::DependencyStatusName(status));
        return;
    }
    // AnalyticsInited() needs both this pointer and the flag set first in SetupAnalytics, so it is
    // already true when the user properties below are sent.
    analyticsApp = platform::Analytics::DefaultInstance();
    SetupAnalytics();
}

void GameServices::SetupAnalytics() {
    _analyticsInited = true;
    if (auto* remoteConfig = RemoteConfigManager::Instance()) remoteConfig->StartAsync();

    // A day number within the local calendar year, not a date: the same day in two ordinary years
    // gives the same text.
    int dayOfYear = platform::WallClock::ToLocal(platform::WallClock::Now()).dayOfYear;
    AnalyticManager::SetAnalyticsUserProperty(UserProperties::lastTimeLogin,
                                              std::to_string(dayOfYear));
    AnalyticManager::SetAnalyticsUserProperty(UserProperties::gameVersion,
                                              GameSettingSource::Current().VersionText());
    platform::Analytics::SetSessionTimeoutDuration(std::chrono::minutes(kSessionTimeoutMinutes));

    platform::Ref<GameServices> self(this);
    _tokenListener = platform::PushMessaging::AddTokenReceivedListener([self](const auto& e) {
        if (auto* services = self.get()) services->OnTokenReceived(e);
    });
    _messageListener = platform::PushMessaging::AddMessageReceivedListener([self](const auto& e) {
        if (auto* services = self.get()) services->OnMessageReceived(e);
    });
}

void GameServices::InitAttribution() {
    platform::Attribution::SetIsDebug(false);
    platform::Attribution::SetHost(
        "", platform::Settings::GetString(kAttributionHostSetting, kDefaultAttributionHost));
    platform::Attribution::InitSDK(platform::Settings::GetString(kAttributionDevKeySetting),
                                   GameSettingSource::Current().appstoreId);
    platform::Attribution::StartSDK();
    platform::AdRevenueConnector::Start();
}

void GameServices::OnTokenReceived(const platform::TokenReceivedEventArgs& e) {
    messagingToken = e.token;
}

void GameServices::OnMessageReceived(const platform::MessageReceivedEventArgs&) {}

void GameServices::OnDestroy() {
    // An id of 0 means not subscribed, which is the case when the dependency check failed or had
    // not finished.
    if (_tokenListener) platform::PushMessaging::RemoveTokenReceivedListener(_tokenListener);
    if (_messageListener) platform::PushMessaging::RemoveMessageReceivedListener(_messageListener);
    _tokenListener = _messageListener = 0;
}

}  // namespace lt
