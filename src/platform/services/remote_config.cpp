/*
 * Moves configuration values through three sets: defaults, fetched and active. FetchAsync reads
 * its settings on the caller's thread and leaves the slow read to ServiceWorker; Complete then
 * applies the outcome on the main thread before calling back. ActivateAsync copies the fetched set
 * into the active one, which GetValue consults before the defaults. An activation that runs before
 * the fetch has completed works with the older set, so activate from the fetch callback. One mutex
 * guards the state, and callbacks run outside it.
 */
#include "platform/services/remote_config.hpp"

#include <map>
#include <mutex>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/log.hpp"
#include "platform/main_thread.hpp"
#include "platform/services/remote_config_loader.hpp"
#include "platform/services/service_control.hpp"
#include "platform/services/service_worker.hpp"

namespace lt::platform {
namespace {

using SystemClock = std::chrono::system_clock;
using Values = std::map<std::string, std::string>;

struct State {
    std::mutex mutex;
    Values defaults;
    std::optional<Values> fetched;
    // Counts the value sets stored by fetches; a difference from activeGeneration means that a set
    // still waits for activation, even if its contents are the same.
    int fetchedGeneration = 0;
    Values active;
    int activeGeneration = 0;
    ConfigInfo info;
};

State& TheState() {
    static State state;
    return state;
}

std::string TextOf(const RemoteConfigDefault& value) {
    if (const auto* b = std::get_if<bool>(&value)) return *b ? "true" : "false";
    if (const auto* l = std::get_if<long long>(&value)) return std::to_string(*l);
    // JSON gives a short text that reads back as the same double: 0.1 stays "0.1", where
    // std::to_string would give "0.100000".
    if (const auto* d = std::get_if<double>(&value)) return nlohmann::json(*d).dump();
    return std::get<std::string>(value);
}

// How a fetch ended, worked out on the worker thread and applied on the main thread.
struct FetchOutcome {
    LastFetchStatus status = LastFetchStatus::Success;
    FetchFailureReason reason = FetchFailureReason::None;
    std::optional<Values> values;  // set on a successful server read
};

void Complete(FetchOutcome outcome, SystemClock::duration throttleFor,
              std::function<void(TaskStatus)> done) {
    MainThread::Post([outcome = std::move(outcome), throttleFor, done = std::move(done)]() mutable {
        auto& state = TheState();
        {
            std::lock_guard lock(state.mutex);
            auto now = SystemClock::now();
            state.info.lastFetchStatus = outcome.status;
            state.info.lastFetchFailureReason = outcome.reason;
            // A window that is still open keeps its end, so refused fetches do not prolong it:
            // with a throttle until 12:10, an attempt handled at 12:04 leaves 12:10 in place. A
            // scripted throttle with no open window starts one of throttleFor from now.
            if (outcome.reason == FetchFailureReason::Throttled &&
                state.info.throttledEndTime <= now)
                state.info.throttledEndTime = now + throttleFor;
            if (outcome.status == LastFetchStatus::Success) {
                state.info.fetchTime = now;
                if (outcome.values) {
                    state.fetched = std::move(*outcome.values);
                    ++state.fetchedGeneration;
                }
            }
        }
        // The lock is released by now, so the callback can call Info, GetValue or FetchAsync,
        // which take the same non-recursive mutex.
        if (done)
            done(outcome.status == LastFetchStatus::Success ? TaskStatus::Completed
                                                            : TaskStatus::Faulted);
    });
}

FetchOutcome Failed(FetchFailureReason reason) {
    FetchOutcome outcome;
    outcome.status = LastFetchStatus::Failure;
    outcome.reason = reason;
    return outcome;
}

}  // namespace

const char* LastFetchStatusName(LastFetchStatus status) {
    switch (status) {
        case LastFetchStatus::NoFetchYet:
            return "NoFetchYet";
        case LastFetchStatus::Success:
            return "Success";
        case LastFetchStatus::Failure:
            return "Failure";
        case LastFetchStatus::Pending:
            return "Pending";
    }
    return "NoFetchYet";
}

const char* FetchFailureReasonName(FetchFailureReason reason) {
    switch (reason) {
        case FetchFailureReason::None:
            return "None";
        case FetchFailureReason::Throttled:
            return "Throttled";
        case FetchFailureReason::Error:
            return "Error";
    }
    return "None";
}

void RemoteConfig::SetDefaultsAsync(
    const std::vector<std::pair<std::string, RemoteConfigDefault>>& defaults,
    std::function<void()> done) {
    Values texts;
    // A key listed twice keeps its last value.
    for (const auto& [key, value] : defaults) texts[key] = TextOf(value);
    {
        std::lock_guard lock(TheState().mutex);
        TheState().defaults = std::move(texts);
    }
    if (done) MainThread::Post(std::move(done));
}

void RemoteConfig::FetchAsync(std::chrono::seconds cacheExpiration,
                              std::function<void(TaskStatus)> done) {
    // The controls are read on the caller's thread, where the settings are written.
    const bool network = ServiceControl::NetworkAvailable();
    const RemoteConfigFailure failure = ServiceControl::RemoteConfigFailureMode();
    const std::string source = ServiceControl::RemoteConfigSource();
    const auto latency = ServiceControl::RemoteConfigLatency();
    const auto timeout = ServiceControl::RemoteConfigTimeout();
    const SystemClock::duration throttleFor = ServiceControl::RemoteConfigThrottleDuration();

    auto& state = TheState();
    {
        std::lock_guard lock(state.mutex);
        auto now = SystemClock::now();
        if (now < state.info.throttledEndTime) {
            Log::Info("Remote configuration: fetch refused, the service is throttled");
            // Calling Complete with the lock held works because it just posts a task; applying the
            // outcome directly here would lock the same mutex twice.
            Complete(Failed(FetchFailureReason::Throttled), throttleFor, std::move(done));
            return;
        }
        // Zero skips the cache. With 3600 seconds, a fetchTime 600 seconds back succeeds without a
        // server read, while one 4000 seconds back goes on to the worker. Before any set has been
        // fetched, the server is asked whatever the expiration.
        if (cacheExpiration.count() > 0 && state.fetched &&
            now - state.info.fetchTime < cacheExpiration) {
            // An outcome without values counts as success but leaves the fetched set and its
            // generation as they are, so there is nothing new to activate.
            Complete(FetchOutcome{}, throttleFor, std::move(done));  // served from the cache
            return;
        }
        state.info.lastFetchStatus = LastFetchStatus::Pending;
    }

    // The settings are captured by value because the job can outlive this call; the callback is
    // moved on into Complete, hence mutable.
    ServiceWorker::Run(latency, [=, done = std::move(done)]() mutable {
        if (!network) {
            Log::Info("Remote configuration: fetch failed, no network");
            return Complete(Failed(FetchFailureReason::Error), throttleFor, std::move(done));
        }
        if (failure == RemoteConfigFailure::Error) {
            Log::Info("Remote configuration: fetch failed (scripted error)");
            return Complete(Failed(FetchFailureReason::Error), throttleFor, std::move(done));
        }
        if (failure == RemoteConfigFailure::Throttle) {
            Log::Info("Remote configuration: fetch throttled (scripted)");
            return Complete(Failed(FetchFailureReason::Throttled), throttleFor, std::move(done));
        }
        FetchOutcome outcome;
        if (source.empty()) {
            outcome.values = Values{};  // a server without values: every key keeps its default
        } else {
            RemoteConfigDocument document = RemoteConfigLoader::Load(source, timeout);
            if (!document.ok) {
                Log::Warning("Remote configuration: fetch failed: " + document.error);
                return Complete(Failed(FetchFailureReason::Error), throttleFor, std::move(done));
            }
            outcome.values = std::move(document.values);
        }
        Complete(std::move(outcome), throttleFor, std::move(done));
    });
}

void RemoteConfig::ActivateAsync(std::function<void(ActivateResult)> done) {
    MainThread::Post([done = std::move(done)] {
        ActivateResult result;
        {
            auto& state = TheState();
            std::lock_guard lock(state.mutex);
            // After a first fetch the counters are 1 and 0, so activation copies the set; a second
            // activation finds 1 and 1 and reports activated as false.
            if (state.fetched && state.fetchedGeneration != state.activeGeneration) {
                // The whole map is replaced, not merged: a key missing from the new set falls back
                // to its default.
                state.active = *state.fetched;
                state.activeGeneration = state.fetchedGeneration;
                result.activated = true;
            }
        }
        if (done) done(result);
    });
}

ConfigValue RemoteConfig::GetValue(const std::string& key) {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    // Presence decides, not content: an empty text from the server still hides the default.
    if (auto it = state.active.find(key); it != state.active.end())
        return {it->second, ValueSource::RemoteValue};
    if (auto it = state.defaults.find(key); it != state.defaults.end())
        return {it->second, ValueSource::DefaultValue};
    return {};
}

ConfigInfo RemoteConfig::Info() {
    std::lock_guard lock(TheState().mutex);
    return TheState().info;
}

void RemoteConfig::Reset() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.defaults.clear();
    state.fetched.reset();
    // Both counters must restart together: with activeGeneration left at 1, the next fetch would
    // raise this one to 1 and its values would not be activated.
    state.fetchedGeneration = 0;
    state.active.clear();
    state.activeGeneration = 0;
    state.info = ConfigInfo{};
}

}  // namespace lt::platform
