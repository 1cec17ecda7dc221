#pragma once
// The consent SDK's form. Shown only when the consent information says it is required; the
// player answers with its ConsentAllowButton or ConsentDenyButton (setting consent.answer
// "allow" or "deny" answers without showing it; consent.formError makes it fail).
#include <functional>
#include <optional>

#include "platform/ads/consent_information.hpp"

namespace lt::platform {

class ConsentForm {
public:
    // `done` runs on the main thread when the form was dismissed or was not needed.
    static void LoadAndShowConsentFormIfRequired(
        std::function<void(std::optional<FormError>)> done);
};

}  // namespace lt::platform
