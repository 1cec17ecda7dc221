/*
 * Gates analytics calls on a dependency check and records the accepted ones as JSON lines. The
 * check runs through the service worker and sets the ready flag; until then events, properties and
 * the timeout are dropped, not queued. The LogEvent overloads end in the one that takes a vector,
 * which appends to the file and passes a copy to the main thread for the trace. Properties and the
 * timeout are also held in one shared state, under its mutex, so that they can be read back.
 */
#include "platform/services/analytics.hpp"

#include <atomic>
#include <map>
#include <mutex>

#include "platform/log.hpp"
#include "platform/services/json_lines_file.hpp"
#include "platform/services/local_time_text.hpp"
#include "platform/services/service_control.hpp"
#include "platform/services/service_worker.hpp"
#include "platform/trace.hpp"

namespace lt::platform {
namespace {

const JsonLinesFile kRecords("analytics.jsonl");

struct State {
    std::mutex mutex;
    // Atomic, so that the ready test on each call needs no lock while the worker sets the flag.
    std::atomic<bool> ready{false};
    AnalyticsApp app;
    std::map<std::string, std::string> userProperties;
    std::optional<std::chrono::milliseconds> sessionTimeout;
};

// Built on first use, which C++ makes thread-safe for a local static.
State& TheState() {
    static State state;
    return state;
}

nlohmann::ordered_json Record(const char* kind, const std::string& name) {
    nlohmann::ordered_json record;
    record["time"] = FormatLocalIso8601(std::chrono::system_clock::now());
    record["kind"] = kind;
    record["name"] = name;
    return record;
}

// Callers that record must pass this test first. The text completes the debug line, as in "dropped
// event " followed by the event's name.
bool ReadyOrDrop(const std::string& what) {
    if (TheState().ready) return true;
    Log::Debug("Analytics is not ready; dropped " + what);
    return false;
}

}  // namespace

const char* DependencyStatusName(DependencyStatus status) {
    switch (status) {
        case DependencyStatus::Available:
            return "Available";
        case DependencyStatus::UnavailableDisabled:
            return "UnavailableDisabled";
        case DependencyStatus::UnavailableMissing:
            return "UnavailableMissing";
        case DependencyStatus::UnavailableOther:
            return "UnavailableOther";
    }
    return "UnavailableOther";
}

void Analytics::CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation) {
    // Read the controls here, on the caller's thread, where the settings are written.
    bool available = ServiceControl::AnalyticsAvailable();
    ServiceWorker::Run(ServiceControl::AnalyticsLatency(),
                       [available, continuation = std::move(continuation)] {
                           // Set before the continuation runs, so that the continuation can log
                           // events at once. A check that finds the platform unavailable does not
                           // clear the flag left by an earlier success.
                           if (available) TheState().ready = true;
                           if (continuation)
                               continuation(available ? DependencyStatus::Available
                                                      : DependencyStatus::UnavailableDisabled);
                       });
}

AnalyticsApp* Analytics::DefaultInstance() {
    // The pointer is to a member of the static state, so one obtained earlier stays valid after
    // Reset, although new calls then return null.
    return TheState().ready ? &TheState().app : nullptr;
}

bool Analytics::IsReady() {
    return TheState().ready;
}

void Analytics::LogEvent(const std::string& name) {
    // Such an event is still written with a "params" field, an empty object.
    LogEvent(name, std::vector<AnalyticsParameter>{});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameterName,
                         const std::string& value) {
    LogEvent(name, {AnalyticsParameter(parameterName, value)});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameterName,
                         const char* value) {
    LogEvent(name, {AnalyticsParameter(parameterName, value)});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameterName,
                         long long value) {
    LogEvent(name, {AnalyticsParameter(parameterName, value)});
}

// Without this overload an int argument would be ambiguous, since it converts equally well to long
// long and to double.
void Analytics::LogEvent(const std::string& name, const std::string& parameterName, int value) {
    LogEvent(name, {AnalyticsParameter(parameterName, value)});
}

void Analytics::LogEvent(const std::string& name, const std::string& parameterName, double value) {
    LogEvent(name, {AnalyticsParameter(parameterName, value)});
}

void Analytics::LogEvent(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters) {
    if (!ReadyOrDrop("event " + name)) return;
    nlohmann::ordered_json params = nlohmann::ordered_json::object();
    // The visitor stores the alternative held by the variant, so numbers stay numbers in the JSON.
    // When a name occurs twice, the later value replaces the earlier one.
    for (const auto& parameter : parameters)
        std::visit([&](const auto& value) { params[parameter.name] = value; }, parameter.value);
    auto record = Record("event", name);
    record["params"] = params;
    kRecords.Append(record);

    // The trace takes the plain json type, so the ordered parameters are converted by way of their
    // text. The call may come from a worker, hence the hand-over to the main thread with data that
    // the closure owns.
    nlohmann::json traced = {{"name", name}, {"params", nlohmann::json::parse(params.dump())}};
    RunOnMainThread([traced = std::move(traced)] { Trace::Emit("analytics", traced); });
}

void Analytics::SetUserProperty(const std::string& name, const std::string& value) {
    if (!ReadyOrDrop("user property " + name)) return;
    {
        // The lock covers the map alone and is released before the append, which takes the file's
        // own lock.
        std::lock_guard lock(TheState().mutex);
        TheState().userProperties[name] = value;
    }
    auto record = Record("user_property", name);
    record["value"] = value;
    kRecords.Append(record);
}

void Analytics::SetSessionTimeoutDuration(std::chrono::milliseconds timeout) {
    if (!ReadyOrDrop("the session timeout")) return;
    {
        std::lock_guard lock(TheState().mutex);
        TheState().sessionTimeout = timeout;
    }
    nlohmann::ordered_json record;
    record["time"] = FormatLocalIso8601(std::chrono::system_clock::now());
    record["kind"] = "session_timeout";
    // Stored as fractional seconds: a timeout of 1500 ms is written as 1.5.
    record["seconds"] = std::chrono::duration<double>(timeout).count();
    kRecords.Append(record);
}

std::optional<std::string> Analytics::UserProperty(const std::string& name) {
    std::lock_guard lock(TheState().mutex);
    auto it = TheState().userProperties.find(name);
    // None means that the property was not set; one set to an empty text comes back as an empty
    // string.
    if (it == TheState().userProperties.end()) return std::nullopt;
    return it->second;
}

std::optional<std::chrono::milliseconds> Analytics::SessionTimeoutDuration() {
    std::lock_guard lock(TheState().mutex);
    return TheState().sessionTimeout;
}

std::filesystem::path Analytics::RecordFile() {
    return kRecords.Path();
}

// Clears what is held in memory; records already in the file stay there.
void Analytics::Reset() {
    auto& state = TheState();
    std::lock_guard lock(state.mutex);
    state.ready = false;
    state.userProperties.clear();
    state.sessionTimeout.reset();
}

}  // namespace lt::platform
