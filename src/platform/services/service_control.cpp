/*
 * Decides how the simulated services behave, letting a value set at run time win over the
 * configured one. Setters store into one mutex-guarded set of optionals through Set. Getters copy
 * the optional out through Get and use Settings when it is empty, so a settings change shows at
 * the next call unless an override hides it. The throttle duration and the download timeout have
 * no override and come from the settings alone.
 */
#include "platform/services/service_control.hpp"

#include <algorithm>
#include <mutex>

#include "platform/log.hpp"
#include "platform/settings.hpp"

namespace lt::platform {
namespace {

// An empty optional means "not set here", which differs from a stored false, zero or empty string:
// SetRemoteConfigSource("") overrides a configured source with none.
struct Overrides {
    std::optional<bool> network;
    std::optional<bool> analytics;
    std::optional<std::chrono::milliseconds> analyticsLatency;
    std::optional<std::string> remoteSource;
    std::optional<RemoteConfigFailure> remoteFailure;
    std::optional<std::chrono::milliseconds> remoteLatency;
    std::optional<bool> desktopNotifications;
};

// Read from worker threads too (fetches, the dependency check).
std::mutex g_mutex;
Overrides g_overrides;

// The member pointer picks the field, so one locked path serves every type. The result is a copy,
// which the caller can use after the lock is released.
template <typename T>
std::optional<T> Get(std::optional<T> Overrides::*field) {
    std::lock_guard lock(g_mutex);
    return g_overrides.*field;
}

template <typename T>
void Set(std::optional<T> Overrides::*field, T value) {
    std::lock_guard lock(g_mutex);
    g_overrides.*field = std::move(value);
}

// A negative setting counts as no wait: -50 gives 0 ms. Latencies set through the overrides do not
// pass through here and keep their value.
std::chrono::milliseconds MillisecondsSetting(const char* key, long long fallback) {
    return std::chrono::milliseconds(std::max(0LL, Settings::GetInt(key, fallback)));
}

}  // namespace

const char* RemoteConfigFailureName(RemoteConfigFailure failure) {
    switch (failure) {
        case RemoteConfigFailure::None:
            return "none";
        case RemoteConfigFailure::Error:
            return "error";
        case RemoteConfigFailure::Throttle:
            return "throttle";
    }
    // Reached only by a value outside the enumerators, such as a cast integer.
    return "none";
}

// Matches exactly, so "Error" with a capital gives nothing. Comparing with RemoteConfigFailureName
// keeps both directions in step, but a new enumerator must also join this list.
std::optional<RemoteConfigFailure> ParseRemoteConfigFailure(std::string_view text) {
    for (auto failure :
         {RemoteConfigFailure::None, RemoteConfigFailure::Error, RemoteConfigFailure::Throttle})
        if (text == RemoteConfigFailureName(failure)) return failure;
    return std::nullopt;
}

void ServiceControl::SetNetworkAvailable(bool available) {
    Set(&Overrides::network, available);
}
bool ServiceControl::NetworkAvailable() {
    return Get(&Overrides::network).value_or(Settings::GetBool("services.network.available", true));
}

void ServiceControl::SetAnalyticsAvailable(bool available) {
    Set(&Overrides::analytics, available);
}
bool ServiceControl::AnalyticsAvailable() {
    return Get(&Overrides::analytics)
        .value_or(Settings::GetBool("services.analytics.available", true));
}

void ServiceControl::SetAnalyticsLatency(std::chrono::milliseconds latency) {
    Set(&Overrides::analyticsLatency, latency);
}
std::chrono::milliseconds ServiceControl::AnalyticsLatency() {
    return Get(&Overrides::analyticsLatency)
        .value_or(MillisecondsSetting("services.analytics.latencyMs", 20));
}

void ServiceControl::SetRemoteConfigSource(std::string source) {
    Set(&Overrides::remoteSource, std::move(source));
}
std::string ServiceControl::RemoteConfigSource() {
    return Get(&Overrides::remoteSource)
        .value_or(Settings::GetString("services.remoteConfig.source"));
}

void ServiceControl::SetRemoteConfigFailure(RemoteConfigFailure failure) {
    Set(&Overrides::remoteFailure, failure);
}
// The override comes first, then the setting, then None. Misspelt text is warned about on each
// call, as nothing remembers it; a setting that is not a string reads as "none" without a warning.
RemoteConfigFailure ServiceControl::RemoteConfigFailureMode() {
    if (auto failure = Get(&Overrides::remoteFailure)) return *failure;
    std::string text = Settings::GetString("services.remoteConfig.fail", "none");
    if (auto failure = ParseRemoteConfigFailure(text)) return *failure;
    Log::Warning("Setting services.remoteConfig.fail is \"" + text +
                 "\"; expected none, error or throttle");
    return RemoteConfigFailure::None;
}

void ServiceControl::SetRemoteConfigLatency(std::chrono::milliseconds latency) {
    Set(&Overrides::remoteLatency, latency);
}
std::chrono::milliseconds ServiceControl::RemoteConfigLatency() {
    return Get(&Overrides::remoteLatency)
        .value_or(MillisecondsSetting("services.remoteConfig.latencyMs", 100));
}

std::chrono::seconds ServiceControl::RemoteConfigThrottleDuration() {
    return std::chrono::seconds(
        std::max(0LL, Settings::GetInt("services.remoteConfig.throttleSeconds", 3600)));
}

// The floor is one second, not zero, because curl takes a timeout of 0 as no limit at all.
std::chrono::seconds ServiceControl::RemoteConfigTimeout() {
    return std::chrono::seconds(
        std::max(1LL, Settings::GetInt("services.remoteConfig.timeoutSeconds", 10)));
}

void ServiceControl::SetDesktopNotifications(bool enabled) {
    Set(&Overrides::desktopNotifications, enabled);
}
bool ServiceControl::DesktopNotifications() {
    return Get(&Overrides::desktopNotifications)
        .value_or(Settings::GetBool("services.notifications.desktop", true));
}

// Assigning a fresh struct empties each field under one lock, including fields added later.
void ServiceControl::Reset() {
    std::lock_guard lock(g_mutex);
    g_overrides = Overrides{};
}

}  // namespace lt::platform
