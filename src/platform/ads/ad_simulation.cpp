/*
 * Splits a script command into simulation values and an optional action on the full-screen ad, and
 * can return the whole simulation to its start. Apply makes its checks before it changes anything.
 */
#include "platform/ads/ad_simulation.hpp"

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/app_state_event_notifier.hpp"
#include "platform/ads/consent_information.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/ads/mobile_ads.hpp"

namespace lt::platform {

bool AdSimulation::Apply(const nlohmann::json& command, std::string* error) {
    auto fail = [error](std::string message) {
        if (error) *error = std::move(message);
        return false;
    };
    if (!command.is_object()) return fail("\"ads\" needs an object of ad settings");
    nlohmann::json values = command;
    std::string action;
    if (auto it = values.find("action"); it != values.end()) {
        if (!it->is_string() || (*it != "finish" && *it != "close"))
            return fail("\"ads\" action must be \"finish\" or \"close\"");
        action = it->get<std::string>();
        // The action must leave the copy, because AdSimSettings refuses keys it does not know.
        values.erase(it);
        // Tested before the values are merged, so an action without an ad leaves the settings
        // untouched too.
        if (!HouseAdView::Current())
            return fail("\"ads\" action " + action + ": no full-screen ad is on screen");
    }
    if (!AdSimSettings::Apply(values, error)) return false;
    if (HouseAdView* view = HouseAdView::Current()) {
        if (action == "finish") view->Finish();
        if (action == "close") view->Close();
    }
    return true;
}

void AdSimulation::ResetAll() {
    if (HouseAdView* view = HouseAdView::Current()) view->Close();
    MediationSdk::ResetForTests();
    MobileAds::ResetForTests();
    ConsentInformation::ResetForTests();
    AppStateEventNotifier::ResetForTests();
    AdSimSettings::Reset();
    // Coming last, this also drops any work that the steps above put in the queue.
    AdSimScheduler::Reset();
}

}  // namespace lt::platform
