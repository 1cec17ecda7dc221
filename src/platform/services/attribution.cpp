/*
 * Holds the service's settings and its started flag behind one mutex and writes the start record.
 * InitSDK must have accepted a key before StartSDK does anything, and the host and debug settings
 * must be set by then too, because the start record copies them once. IsStarted then lets the
 * revenue connector append to the same file.
 */
#include "platform/services/attribution.hpp"

#include <algorithm>
#include <cctype>
#include <mutex>

#include "platform/log.hpp"
#include "platform/services/attribution_records.hpp"
#include "platform/services/local_time_text.hpp"

namespace lt::platform {
namespace {

struct State {
    std::mutex mutex;
    bool debug = false;
    std::string host;
    std::string appId;
    bool initialised = false;
    bool started = false;
};

State& TheState() {
    static State state;
    return state;
}

bool WellFormedKey(const std::string& key) {
    // The empty test is needed because all_of is true for an empty range. The characters are taken
    // as unsigned because isalnum is undefined for negative values.
    return !key.empty() &&
           std::all_of(key.begin(), key.end(), [](unsigned char c) { return std::isalnum(c); });
}

}  // namespace

const JsonLinesFile& AttributionRecords() {
    static const JsonLinesFile file("attribution.jsonl");
    return file;
}

void Attribution::SetIsDebug(bool debug) {
    std::lock_guard lock(TheState().mutex);
    TheState().debug = debug;
}

void Attribution::SetHost(const std::string& prefix, const std::string& hostName) {
    std::lock_guard lock(TheState().mutex);
    // An empty prefix must not leave a leading dot: "a" and "b.c" give "a.b.c", while "" and "b.c"
    // give "b.c".
    TheState().host = prefix.empty() ? hostName : prefix + "." + hostName;
}

void Attribution::InitSDK(const std::string& devKey, const std::string& appId) {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    // The key is used for this test and not stored. A later call with a malformed key clears this
    // flag but does not stop a service that has started.
    state.initialised = WellFormedKey(devKey);
    state.appId = appId;
    if (!state.initialised)
        Log::Error(
            devKey.empty()
                ? "Attribution: no developer key is configured (attribution.devKey)"
                : "Attribution: the developer key is malformed (letters and digits expected)");
}

void Attribution::StartSDK() {
    nlohmann::ordered_json record;
    {
        auto& state = TheState();
        std::lock_guard lock(state.mutex);
        if (!state.initialised) {
            Log::Error("Attribution: not started, the service has no valid developer key");
            return;
        }
        // Test and set happen under one lock, so repeated or simultaneous calls write a single
        // start record until Reset.
        if (state.started) return;
        state.started = true;
        record["time"] = FormatLocalIso8601(std::chrono::system_clock::now());
        record["kind"] = "start";
        record["app_id"] = state.appId;
        record["host"] = state.host;
        record["debug"] = state.debug;
    }
    // Appended after the lock is released, so that file access does not hold up IsStarted and the
    // setters.
    AttributionRecords().Append(record);
    Log::Debug("Attribution: started");
}

bool Attribution::IsStarted() {
    std::lock_guard lock(TheState().mutex);
    return TheState().started;
}

std::filesystem::path Attribution::RecordFile() {
    return AttributionRecords().Path();
}

void Attribution::Reset() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.debug = false;
    state.host.clear();
    state.appId.clear();
    state.initialised = false;
    state.started = false;
}

}  // namespace lt::platform
