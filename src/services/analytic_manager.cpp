/*
 * Forwards events and user properties to the platform's analytics. Each sending method first asks
 * AnalyticsReady and drops the call if the answer is no, then adds the prefix from the game
 * settings to the name; callers therefore pass bare names.
 */
#include "services/analytic_manager.hpp"

#include "platform/services/analytics.hpp"
#include "services/game_services.hpp"
#include "services/game_setting_source.hpp"

namespace lt {
namespace {

// Nothing is queued: until the platform has been set up, events and properties are lost.
bool AnalyticsReady() {
    // Both flags are checked before Instance() is called, so logging during shutdown does not
    // touch the services.
    if (!GameServices::Exists() || GameServices::applicationIsQuitting) return false;
    auto* services = GameServices::Instance();
    return services && services->AnalyticsInited();
}

}  // namespace

// With the prefix "game", "StartLevel" becomes "game_StartLevel". The settings are read on each
// call, and the underscore is added even when the prefix is empty.
std::string AnalyticManager::GetCorrectEventName(const std::string& name) {
    return GameSettingSource::Current().analyticsEventPrefix + "_" + name;
}

void AnalyticManager::SetAnalyticsUserProperty(const std::string& eventName,
                                               const std::string& property) {
    if (!AnalyticsReady()) return;
    platform::Analytics::SetUserProperty(GetCorrectEventName(eventName), property);
}

void AnalyticManager::LogEvent(const std::string& eventName,
                               const std::vector<AnalyticParameter>& parameters) {
    if (!AnalyticsReady()) return;
    std::vector<platform::AnalyticsParameter> sent;
    sent.reserve(parameters.size());
    // Names and values are copied as text into the platform's own parameter type, in the caller's
    // order.
    for (const auto& parameter : parameters) sent.emplace_back(parameter.name, parameter.value);
    platform::Analytics::LogEvent(GetCorrectEventName(eventName), sent);
}

void AnalyticManager::LogEvent(const std::string& eventName, const std::string& paramName,
                               const std::string& paramValue) {
    if (!AnalyticsReady()) return;
    platform::Analytics::LogEvent(GetCorrectEventName(eventName), paramName, paramValue);
}

void AnalyticManager::LogEvent(const std::string& eventName) {
    if (!AnalyticsReady()) return;
    platform::Analytics::LogEvent(GetCorrectEventName(eventName));
}

}  // namespace lt
