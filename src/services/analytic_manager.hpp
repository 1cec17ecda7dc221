#pragma once
// The game's analytics facade: every event and user-property name gets the game's prefix, and
// nothing is sent (or queued) before the analytics platform is ready.
#include <string>
#include <utility>
#include <vector>

#include "foundation/singleton.hpp"

namespace lt {

struct AnalyticParameter {
    std::string name;
    std::string value;
};

class AnalyticManager : public Singleton<AnalyticManager> {
public:
    static std::string GetCorrectEventName(const std::string& name);
    static void SetAnalyticsUserProperty(const std::string& eventName, const std::string& property);
    static void LogEvent(const std::string& eventName,
                         const std::vector<AnalyticParameter>& parameters);
    static void LogEvent(const std::string& eventName, const std::string& paramName,
                         const std::string& paramValue);
    static void LogEvent(const std::string& eventName);
};

}  // namespace lt
