/*
 * Settles the consent question and reports through one deferred callback. The answer comes from
 * the settings or from ConsentFormView, and is stored before the callback is scheduled, so the
 * caller then sees the updated status.
 */
#include "platform/ads/consent_form.hpp"

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/ad_trace.hpp"
#include "platform/ads/consent_form_view.hpp"

namespace lt::platform {

void ConsentForm::LoadAndShowConsentFormIfRequired(
    std::function<void(std::optional<FormError>)> done) {
    auto finish = [done](std::optional<FormError> error) {
        AdSimScheduler::After(0, [done, error] {
            if (done) done(error);
        });
    };
    // Unknown takes this path too: before an Update has set Required, no form appears and no error
    // is reported.
    if (ConsentInformation::Status() != ConsentStatus::Required) {
        finish(std::nullopt);
        return;
    }
    if (AdSimSettings::ConsentFormError()) {
        finish(FormError{3, "The consent form could not be loaded (simulated error)"});
        return;
    }
    // Shared by the preset answers and the real form, so both store and trace the choice alike.
    auto answer = [finish](bool allow) {
        ConsentInformation::Store(allow);
        AdTrace::Emit("consent", "", "closed", {{"answer", allow ? "allow" : "deny"}});
        finish(std::nullopt);
    };
    switch (AdSimSettings::ConsentAnswerMode()) {
        case ConsentAnswer::Allow:
            answer(true);
            return;
        case ConsentAnswer::Deny:
            answer(false);
            return;
        case ConsentAnswer::Ask:
            break;
    }
    AdTrace::Emit("consent", "", "shown");
    ConsentFormView::Open(answer);
}

}  // namespace lt::platform
