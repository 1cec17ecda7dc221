#pragma once
// The consent SDK's information: whether this player must be asked before ads may be requested,
// and what they answered. The answer is kept in the preference store ("platform.ads.consent":
// "allow" or "deny"), so a player is asked once. On the desktop a player who declines gets no
// ads from the network SDK (CanRequestAds is false).
//
// Behaviour from AdSimSettings: consent.required, consent.updateError; the update needs the
// network.
#include <functional>
#include <optional>
#include <string>

namespace lt::platform {

struct FormError {
    int code = 0;
    std::string message;
};

struct ConsentRequestParameters {
    bool tagForUnderAgeOfConsent = false;
};

enum class ConsentStatus { Unknown, NotRequired, Required, Obtained };

class ConsentInformation {
public:
    // Asks whether consent is needed; `done` runs on the main thread with an error or none.
    static void Update(const ConsentRequestParameters& parameters,
                       std::function<void(std::optional<FormError>)> done);
    static ConsentStatus Status();
    static bool CanRequestAds();
    static bool IsConsentFormAvailable();
    // Forgets the stored answer (the privacy options of a settings page).
    static void Reset();

    // The consent form's answer (ConsentForm only).
    static void Store(bool allow);
    static void ResetForTests();
};

}  // namespace lt::platform
