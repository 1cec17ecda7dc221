/*
 * Keeps the consent status in memory and the player's answer in PlayerPrefs. Update works out the
 * status after a simulated delay, Store records an answer, and CanRequestAds needs both parts. An
 * answer saved in an earlier run therefore takes effect only once Update has succeeded.
 */
#include "platform/ads/consent_information.hpp"

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/services/service_control.hpp"
#include "platform/store/player_prefs.hpp"

namespace lt::platform {
namespace {

constexpr const char* kKey = "platform.ads.consent";

struct State {
    ConsentStatus status = ConsentStatus::Unknown;
};

State& S() {
    static State state;
    return state;
}

std::string Stored() {
    std::string answer = PlayerPrefs::GetString(kKey, "");
    // Any other stored text counts as no answer, so the player is asked again.
    return answer == "allow" || answer == "deny" ? answer : std::string();
}

}  // namespace

void ConsentInformation::Update(const ConsentRequestParameters&,
                                std::function<void(std::optional<FormError>)> done) {
    AdSimScheduler::After(AdSimSettings::InitLatencySeconds(), [done = std::move(done)] {
        // The network is checked when the delay ends, not when Update is called. Either failure
        // leaves the previous status in place.
        if (!ServiceControl::NetworkAvailable()) {
            if (done)
                done(FormError{2,
                               "Consent information could not be updated: no network connection"});
            return;
        }
        if (AdSimSettings::ConsentUpdateError()) {
            if (done)
                done(FormError{1, "Consent information could not be updated (simulated error)"});
            return;
        }
        if (!AdSimSettings::ConsentRequired())
            S().status = ConsentStatus::NotRequired;
        else
            S().status = Stored().empty() ? ConsentStatus::Required : ConsentStatus::Obtained;
        if (done) done(std::nullopt);
    });
}

ConsentStatus ConsentInformation::Status() {
    return S().status;
}

bool ConsentInformation::CanRequestAds() {
    switch (S().status) {
        case ConsentStatus::NotRequired:
            return true;
        case ConsentStatus::Obtained:
            // Obtained means the player answered, not that they agreed: a stored "deny" still
            // gives false.
            return Stored() == "allow";
        default:
            return false;
    }
}

bool ConsentInformation::IsConsentFormAvailable() {
    return AdSimSettings::ConsentRequired();
}

void ConsentInformation::Reset() {
    PlayerPrefs::DeleteKey(kKey);
    S().status = ConsentStatus::Unknown;
}

void ConsentInformation::Store(bool allow) {
    PlayerPrefs::SetString(kKey, allow ? "allow" : "deny");
    PlayerPrefs::Save();
    S().status = ConsentStatus::Obtained;
}

void ConsentInformation::ResetForTests() {
    // Clears only the status in memory; the stored answer stays, unlike with Reset.
    S() = State{};
}

}  // namespace lt::platform
