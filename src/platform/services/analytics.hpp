#pragma once
// The analytics platform stand-in. After a successful dependency check it records every event,
// user property and session setting as a JSON line in analytics.jsonl of the data directory;
// events also go to the trace ("analytics" with name and params). Before that (or when the check
// fails, see ServiceControl::SetAnalyticsAvailable) nothing is recorded.
// Safe from any thread: the dependency check's continuation runs on a worker thread.
#include <chrono>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/services/analytics_parameter.hpp"

namespace lt::platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,  // the platform is switched off (setting or ServiceControl)
    UnavailableMissing,
    UnavailableOther,
};

const char* DependencyStatusName(DependencyStatus status);

// The platform's default instance.
class AnalyticsApp {
public:
    const std::string& name() const { return _name; }

private:
    std::string _name = "[DEFAULT]";
};

class Analytics {
public:
    // Checks the platform after ServiceControl::AnalyticsLatency(); `continuation` runs on the
    // service worker thread with the result.
    static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> continuation);
    // The default instance once a check has found the platform available; null before.
    static AnalyticsApp* DefaultInstance();
    static bool IsReady();

    static void LogEvent(const std::string& name);
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const std::string& value);
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         const char* value);
    static void LogEvent(const std::string& name, const std::string& parameterName,
                         long long value);
    static void LogEvent(const std::string& name, const std::string& parameterName, int value);
    static void LogEvent(const std::string& name, const std::string& parameterName, double value);
    static void LogEvent(const std::string& name,
                         const std::vector<AnalyticsParameter>& parameters);

    static void SetUserProperty(const std::string& name, const std::string& value);
    static void SetSessionTimeoutDuration(std::chrono::milliseconds timeout);

    // What the platform holds now (tests, tools).
    static std::optional<std::string> UserProperty(const std::string& name);
    static std::optional<std::chrono::milliseconds> SessionTimeoutDuration();
    static std::filesystem::path RecordFile();  // analytics.jsonl in the data directory

    // Back to "not checked" with no properties (tests, a fresh run).
    static void Reset();
};

}  // namespace lt::platform
