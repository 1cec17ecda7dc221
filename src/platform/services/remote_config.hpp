#pragma once
// The remote configuration service stand-in. The game registers defaults, fetches the server's
// values (from ServiceControl::RemoteConfigSource(): a JSON file or an http(s) address), activates
// them and reads typed values. Every completion is delivered on the main thread (through
// MainThread::Post, so it runs at the next frame). Fetches fail without network, when scripted
// to (ServiceControl::SetRemoteConfigFailure) and while the service is throttled.
#include <chrono>
#include <functional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

#include "platform/services/config_value.hpp"

namespace lt::platform {

enum class TaskStatus { Completed, Canceled, Faulted };

enum class LastFetchStatus { NoFetchYet, Success, Failure, Pending };
enum class FetchFailureReason { None, Throttled, Error };

const char* LastFetchStatusName(LastFetchStatus status);
const char* FetchFailureReasonName(FetchFailureReason reason);

struct ConfigInfo {
    LastFetchStatus lastFetchStatus = LastFetchStatus::NoFetchYet;
    FetchFailureReason lastFetchFailureReason = FetchFailureReason::None;
    // Until then every fetch is refused as throttled (the epoch when not throttled).
    std::chrono::system_clock::time_point throttledEndTime{};
    // When the last successful fetch completed (the epoch before the first).
    std::chrono::system_clock::time_point fetchTime{};
};

struct ActivateResult {
    TaskStatus status = TaskStatus::Completed;
    bool activated = false;  // newly fetched values were made active
};

// A default as the game boxes it.
using RemoteConfigDefault = std::variant<bool, long long, double, std::string>;

class RemoteConfig {
public:
    // Replaces the defaults; `done` runs on the main thread.
    static void SetDefaultsAsync(
        const std::vector<std::pair<std::string, RemoteConfigDefault>>& defaults,
        std::function<void()> done = {});
    // Fetches the server's values unless the last successful fetch is younger than
    // `cacheExpiration` (zero: always ask the server). `done` runs on the main thread with
    // Completed on success and Faulted on failure; Info() tells why.
    static void FetchAsync(std::chrono::seconds cacheExpiration,
                           std::function<void(TaskStatus)> done = {});
    // Makes the last fetched values active; `done` runs on the main thread.
    static void ActivateAsync(std::function<void(ActivateResult)> done = {});

    // The active value, else the default, else the static value "".
    static ConfigValue GetValue(const std::string& key);
    static ConfigInfo Info();

    // Forgets defaults, fetched and active values and the fetch history (tests, a fresh run).
    static void Reset();
};

}  // namespace lt::platform
