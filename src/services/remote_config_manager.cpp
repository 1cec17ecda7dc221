/*
 * Runs remote configuration as a chain of asynchronous steps: register defaults, fetch, activate,
 * then copy the values into this manager's fields and the ad code's targets. Each step starts the
 * next from a continuation that OnMainThread brings back to the main thread, so fields and targets
 * are not written from a service thread. A fetch that did not succeed ends the chain before
 * activation. A copy of the defaults is kept here so that an unreadable value can fall back to its
 * own default.
 */
#include "services/remote_config_manager.hpp"

#include <cfloat>
#include <charconv>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/log.hpp"
#include "platform/number_text.hpp"
#include "platform/services/local_time_text.hpp"
#include "platform/services/service_worker.hpp"
#include "services/remote_config_param.hpp"

namespace lt {
namespace {

using platform::Log;
using platform::RemoteConfig;
using P = RemoteConfigParam;

// The shortest text that reads back as the float, so that 0.1f is registered as 0.1.
std::string FloatText(float value) {
    return platform::ShortestText(value);
}

double Widen(float value) {
    return std::strtod(FloatText(value).c_str(), nullptr);
}

std::string Text(bool value) {
    return value ? "true" : "false";
}
std::string Text(int value) {
    return std::to_string(value);
}
std::string Text(float value) {
    return FloatText(value);
}

int NarrowToInt(long long value) {
    // Out-of-range values are held at the limits instead of wrapping: 3000000000 becomes
    // 2147483647.
    if (value > INT_MAX) return INT_MAX;
    if (value < INT_MIN) return INT_MIN;
    return static_cast<int>(value);
}

// The registered defaults, for values the server sent in a form that cannot be read: such a
// value keeps its default (an unreadable "AdsEnabled" read as false would turn ads off).
std::vector<std::pair<std::string, platform::RemoteConfigDefault>>& Defaults() {
    // Empty until StartAsync fills it; before that, DefaultOf returns zero or false for any key.
    static std::vector<std::pair<std::string, platform::RemoteConfigDefault>> defaults;
    return defaults;
}

template <typename T>
T DefaultOf(const char* key) {
    // A linear search is enough for this short list. The stored alternative is converted to T, so
    // a long long default of 1 reads back as int 1, and a double default of 0.1 as the float 0.1f.
    // A key that is not registered gives T{}.
    for (const auto& [k, v] : Defaults()) {
        if (k != key) continue;
        if (const auto* b = std::get_if<bool>(&v)) return static_cast<T>(*b);
        if (const auto* l = std::get_if<long long>(&v)) return static_cast<T>(*l);
        if (const auto* d = std::get_if<double>(&v)) return static_cast<T>(*d);
    }
    return T{};
}

void WarnKeptDefault(const char* key, const platform::ConfigValue& value, const char* type) {
    // Names the key and the text received, so that a mistyped value on the server can be found
    // from the log.
    Log::Warning(std::string("Remote configuration value \"") + value.StringValue() + "\" of " +
                 key + " is not a " + type + "; " + key + " keeps its default");
}

bool ReadBool(const char* key) {
    auto value = RemoteConfig::GetValue(key);
    // Tests the optional, not the boolean in it: a readable false is returned as false and does
    // not fall back to the default.
    if (auto b = value.TryBoolean()) return *b;
    WarnKeptDefault(key, value, "boolean");
    return DefaultOf<bool>(key);
}
int ReadInt(const char* key) {
    auto value = RemoteConfig::GetValue(key);
    // A whole number too large for int still counts as readable and is held at the limit; only
    // text that is no whole number falls back to the default.
    if (auto l = value.TryLong()) return NarrowToInt(*l);
    WarnKeptDefault(key, value, "whole number");
    return DefaultOf<int>(key);
}
float ReadFloat(const char* key) {
    auto value = RemoteConfig::GetValue(key);
    // The range test comes before the cast because converting a double beyond float's range is
    // undefined. 1e39 fails it, and so does NaN, since a comparison with NaN is false; both keep
    // the default.
    if (auto d = value.TryDouble(); d && std::fabs(*d) <= FLT_MAX) return static_cast<float>(*d);
    WarnKeptDefault(key, value, "number");
    return DefaultOf<float>(key);
}

// Writes the value to its target (if the owner handed one over) and says so in the debug log.
template <typename T>
void Apply(const char* key, T value, const std::function<void(T)>& target) {
    // An empty std::function would throw when called, so a target that was not supplied is skipped
    // and the value is just logged.
    if (target) target(value);
    Log::Debug(std::string(key) + " - " + Text(value));
}

// Continuations run on the main thread, and only while the manager still exists.
template <typename... Args, typename Step>
auto OnMainThread(RemoteConfigManager* manager, Step step) {
    // The Ref is resolved inside the main-thread task, not when the service calls back, so a
    // manager destroyed in between is noticed and the step is dropped. Arguments are captured by
    // value because the task runs after the callback may have returned.
    platform::Ref<RemoteConfigManager> self(manager);
    return [self, step](Args... args) {
        platform::RunOnMainThread([self, step, args...] {
            if (auto* m = self.get()) step(*m, args...);
        });
    };
}

}  // namespace

void RemoteConfigManager::StartAsync() {
    if (_started) return;
    // Set before the first asynchronous call, so a second call made while the fetch is still
    // running is turned away too.
    _started = true;
    // Takes the ad code's current timing as the default, so an unreadable remote value hands back
    // the same number. Targets set after this point no longer affect the defaults.
    float interCooldown = _targets.interCooldown ? _targets.interCooldown() : kDefaultInterCooldown;
    float delayFirstInter =
        _targets.delayFirstInter ? _targets.delayFirstInter() : kDefaultDelayFirstInter;
    // The type stored here should suit the reader used in ApplyValues: whole numbers as long long,
    // floats widened to double, switches as bool. The present field values serve as defaults, so
    // they must not have been changed yet.
    std::vector<std::pair<std::string, platform::RemoteConfigDefault>> defaults = {
        {P::MinValueRevenue, Widen(minValueRevenue)},
        {P::ConfigMaxDaySendRevenue, static_cast<long long>(configMaxDaySendRevenue)},
        {P::AdsEnabled, shouldShowAds},
        {P::GDPR, true},
        {P::AppOpenAds, true},
        {P::AppResumeAds, true},
        {P::WaterfallTierCount, 3LL},
        {P::TestFillAOA, false},
        {P::TryGetAOATime, -1LL},
        {P::InterAdsCooldown, Widen(interCooldown)},
        {P::DelayFirstInter, Widen(delayFirstInter)},
        {P::InterSharedCooldown, -1.0},
        {P::InterSharedFirstDelay, -1.0},
        {P::EnableCampaign, enableCampaign},
        {P::EnableCampaignTut, enableCampaignTut},
    };
    // Copied before the asynchronous calls begin, so the fallback values are in place by the time
    // ApplyValues reads them.
    Defaults() = defaults;
    // Fetching starts from the continuation, once the defaults have been handled. The empty
    // argument list in OnMainThread<> matches a callback without parameters.
    RemoteConfig::SetDefaultsAsync(
        defaults, OnMainThread<>(this, [](RemoteConfigManager& m) { m.FetchDataAsync(); }));
}

void RemoteConfigManager::FetchDataAsync() {
    // Zero cache expiration: always ask the server, never a cached result.
    RemoteConfig::FetchAsync(
        std::chrono::seconds(0),
        OnMainThread<platform::TaskStatus>(
            this, [](RemoteConfigManager& m, platform::TaskStatus) { m.OnFetchCompleted(); }));
}

void RemoteConfigManager::OnFetchCompleted() {
    // A failed, throttled or pending fetch leaves the run on the defaults; there is no retry.
    if (RemoteConfig::Info().lastFetchStatus != platform::LastFetchStatus::Success) return;
    // Fetched values do not count until they are activated, so reading them waits for this
    // continuation.
    RemoteConfig::ActivateAsync(OnMainThread<platform::ActivateResult>(
        this,
        [](RemoteConfigManager& m, platform::ActivateResult result) { m.OnActivated(result); }));
}

void RemoteConfigManager::OnActivated(const platform::ActivateResult& result) {
    // Values are applied only in the last branch. After a cancelled or faulted activation the
    // fields, the targets and isReady stay as they were.
    if (result.status == platform::TaskStatus::Canceled) {
        Log::Debug("Fetch canceled.");
    } else if (result.status == platform::TaskStatus::Faulted) {
        Log::Debug("Fetch encountered an error.");
    } else {
        Log::Debug("Fetch completed successfully!");
        ApplyValues();
    }
    RemoteConfig::ActivateAsync(OnMainThread<platform::ActivateResult>(
        this, [](RemoteConfigManager& m, platform::ActivateResult) { m.OnActivatedAgain(); }));
}

// Each value is read, falls back to its default if unreadable, and is then written and logged by
// Apply. Some go to setters of the ad code, others to fields of this manager.
void RemoteConfigManager::ApplyValues() {
    Apply(P::AppOpenAds, ReadBool(P::AppOpenAds), _targets.setShouldShowOpenAds);
    Apply(P::AppResumeAds, ReadBool(P::AppResumeAds), _targets.setShouldShowResumeAds);
    // The type is spelled out because it cannot be deduced from a lambda where a std::function is
    // expected. The lambda is called within Apply and not kept, so capturing this is enough.
    Apply<int>(P::ConfigMaxDaySendRevenue, ReadInt(P::ConfigMaxDaySendRevenue),
               [this](int v) { configMaxDaySendRevenue = v; });
    Apply<float>(P::MinValueRevenue, ReadFloat(P::MinValueRevenue),
                 [this](float v) { minValueRevenue = v; });
    Apply<bool>(P::AdsEnabled, ReadBool(P::AdsEnabled), [this](bool v) { shouldShowAds = v; });
    Apply(P::TryGetAOATime, ReadInt(P::TryGetAOATime), _targets.setTryGetAoaTime);
    Apply(P::GDPR, ReadBool(P::GDPR), _targets.setEnableGdpr);
    Apply(P::InterAdsCooldown, ReadFloat(P::InterAdsCooldown), _targets.setInterCooldown);
    Apply(P::DelayFirstInter, ReadFloat(P::DelayFirstInter), _targets.setDelayFirstInter);
    Apply(P::InterSharedCooldown, ReadFloat(P::InterSharedCooldown),
          _targets.setSharedInterCooldown);
    Apply(P::InterSharedFirstDelay, ReadFloat(P::InterSharedFirstDelay),
          _targets.setSharedFirstInterDelay);
    Apply<bool>(P::EnableCampaign, ReadBool(P::EnableCampaign),
                [this](bool v) { enableCampaign = v; });
    Apply<bool>(P::EnableCampaignTut, ReadBool(P::EnableCampaignTut),
                [this](bool v) { enableCampaignTut = v; });
    // Set last, so that code seeing isReady true finds all the values above already applied.
    isReady = true;
}

void RemoteConfigManager::OnActivatedAgain() {
    Log::Debug("Remote data loaded and ready (last fetch time " +
               platform::FormatLocalIso8601(RemoteConfig::Info().fetchTime) + ").");
}

}  // namespace lt
