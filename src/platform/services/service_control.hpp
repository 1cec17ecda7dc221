#pragma once
// Run-time control of the service stand-ins, for automation scripts and tests (the `network` and
// settings commands, --offline, --remote-config). Each value comes from the setting named beside
// it unless it was set here; Reset() drops what was set here.
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace lt::platform {

enum class RemoteConfigFailure {
    None,      // fetches reach the configured source
    Error,     // fetches fail with reason Error
    Throttle,  // fetches are refused with reason Throttled
};

const char* RemoteConfigFailureName(RemoteConfigFailure failure);  // "none", "error", "throttle"
std::optional<RemoteConfigFailure> ParseRemoteConfigFailure(std::string_view text);

class ServiceControl {
public:
    // "services.network.available" (default true).
    static void SetNetworkAvailable(bool available);
    static bool NetworkAvailable();

    // "services.analytics.available" (default true): the result of the dependency check.
    static void SetAnalyticsAvailable(bool available);
    static bool AnalyticsAvailable();
    // "services.analytics.latencyMs" (default 20): time the dependency check takes.
    static void SetAnalyticsLatency(std::chrono::milliseconds latency);
    static std::chrono::milliseconds AnalyticsLatency();

    // "services.remoteConfig.source": a JSON file path or an http(s) URL; empty = the server
    // holds no values (fetches succeed, every key keeps its default).
    static void SetRemoteConfigSource(std::string source);
    static std::string RemoteConfigSource();
    // "services.remoteConfig.fail": "none" | "error" | "throttle" (default "none").
    static void SetRemoteConfigFailure(RemoteConfigFailure failure);
    static RemoteConfigFailure RemoteConfigFailureMode();
    // "services.remoteConfig.latencyMs" (default 100): time a fetch takes.
    static void SetRemoteConfigLatency(std::chrono::milliseconds latency);
    static std::chrono::milliseconds RemoteConfigLatency();
    // "services.remoteConfig.throttleSeconds" (default 3600): how long a throttled service
    // refuses further fetches.
    static std::chrono::seconds RemoteConfigThrottleDuration();
    // "services.remoteConfig.timeoutSeconds" (default 10): limit of one URL download.
    static std::chrono::seconds RemoteConfigTimeout();

    // "services.notifications.desktop" (default true): show due notifications on the desktop
    // (notify-send) rather than only in the log.
    static void SetDesktopNotifications(bool enabled);
    static bool DesktopNotifications();

    // Forgets every value set through this class; the settings apply again.
    static void Reset();
};

}  // namespace lt::platform
