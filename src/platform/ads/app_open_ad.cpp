/*
 * Adapts the house ad network to an app-open ad object that can be shown once. Load hands the
 * caller a new ad or an error, and Show turns the network's hooks into the ad's events. Those
 * hooks hold only a weak reference, so a show in progress does not keep the ad alive.
 */
#include "platform/ads/app_open_ad.hpp"

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/house_ad_network.hpp"
#include "platform/ads/mobile_ads.hpp"

namespace lt::platform {

void AppOpenAd::Load(const std::string& adUnit, const AdRequest&, LoadCallback done) {
    if (!MobileAds::IsInitialized()) {
        AdSimScheduler::After(0, [done] {
            done(nullptr, LoadAdError{3, "The SDK has not started"});
        });
        return;
    }
    HouseAdNetwork::Load(AdSimKind::NetworkAppOpen, [adUnit, done](std::optional<AdError> error) {
        if (error) {
            done(nullptr, LoadAdError{error->code, error->message});
            return;
        }
        done(std::make_shared<AppOpenAd>(adUnit), std::nullopt);
    });
}

void AppOpenAd::Show() {
    // The ad must be owned by a shared_ptr; otherwise this reference is empty and no event is
    // delivered.
    std::weak_ptr<AppOpenAd> weak = weak_from_this();
    auto live = [weak]() -> std::shared_ptr<AppOpenAd> {
        auto ad = weak.lock();
        return ad && !ad->_destroyed ? ad : nullptr;
    };
    if (!CanShowAd()) {
        AdSimScheduler::After(0, [live] {
            if (auto ad = live())
                ad->OnAdFullScreenContentFailed.Invoke(
                    NetworkAdError{1, "The ad was already shown"});
        });
        return;
    }
    // Marked before the outcome is known, so a show that fails to display uses up the ad as well.
    _used = true;
    FullscreenShowHooks hooks;
    hooks.displayed = [live] {
        if (auto ad = live()) ad->OnAdFullScreenContentOpened.Invoke();
        // The ad is looked up again before each event because a listener of the previous one may
        // have destroyed it.
        if (auto ad = live()) ad->OnAdImpressionRecorded.Invoke();
        if (auto ad = live()) {
            AdValue value;
            // Dollars become millionths, rounded to the nearest: 0.008 gives 8000.
            value.Value = static_cast<long long>(
                AdSimSettings::Revenue(AdSimKind::NetworkAppOpen) * 1e6 + 0.5);
            ad->OnAdPaid.Invoke(value);
        }
    };
    hooks.displayFailed = [live](AdError error) {
        if (auto ad = live())
            ad->OnAdFullScreenContentFailed.Invoke(NetworkAdError{error.code, error.message});
    };
    hooks.clicked = [live] {
        if (auto ad = live()) ad->OnAdClicked.Invoke();
    };
    hooks.hidden = [live] {
        if (auto ad = live()) ad->OnAdFullScreenContentClosed.Invoke();
    };
    HouseAdNetwork::ShowFullscreen(AdSimKind::NetworkAppOpen, "", std::move(hooks));
}

void AppOpenAd::Destroy() {
    _destroyed = true;
}

}  // namespace lt::platform
