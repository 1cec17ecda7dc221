/*
 * Turns a load request into a new ImmersiveAd or a failure event, with HouseAdNetwork deciding
 * which. Pending answers hold a weak token that expires with the loader, so late ones are dropped.
 */
#include "platform/ads/immersive_ad_loader.hpp"

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/house_ad_network.hpp"
#include "platform/ads/mobile_ads.hpp"

namespace lt::platform {

ImmersiveAdLoader::ImmersiveAdLoader(std::string adUnit, ImmersiveAdType, int aspectX, int aspectY)
    : _adUnit(std::move(adUnit)), _aspectX(aspectX), _aspectY(aspectY) {}

ImmersiveAdLoader::~ImmersiveAdLoader() {
    _alive.reset();
}

void ImmersiveAdLoader::Load(const AdRequest&) {
    std::weak_ptr<bool> alive = _alive;
    if (!MobileAds::IsInitialized()) {
        // Even this immediate failure goes through the scheduler, so the handler does not run
        // inside the caller's Load.
        AdSimScheduler::After(0, [this, alive] {
            if (!alive.expired()) OnAdLoadFailed.Invoke(LoadAdError{3, "The SDK has not started"});
        });
        return;
    }
    HouseAdNetwork::Load(AdSimKind::Immersive, [this, alive](std::optional<AdError> error) {
        if (alive.expired()) return;
        if (error) {
            OnAdLoadFailed.Invoke(LoadAdError{error->code, error->message});
            return;
        }
        OnAdLoaded.Invoke(std::make_shared<ImmersiveAd>(_aspectX, _aspectY));
    });
}

}  // namespace lt::platform
