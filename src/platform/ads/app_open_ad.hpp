#pragma once
// The ad network SDK's app-open ad: loaded for an ad unit, shown once as a full-screen house ad.
// Events come on the main thread at a later frame; none after Destroy.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/ads/network_ad_types.hpp"
#include "platform/ads/sdk_event.hpp"

namespace lt::platform {

class AppOpenAd : public std::enable_shared_from_this<AppOpenAd> {
public:
    using LoadCallback =
        std::function<void(std::shared_ptr<AppOpenAd> ad, std::optional<LoadAdError> error)>;
    // Exactly one of ad and error is set.
    static void Load(const std::string& adUnit, const AdRequest& request, LoadCallback done);

    SdkEvent<> OnAdFullScreenContentClosed;
    SdkEvent<NetworkAdError> OnAdFullScreenContentFailed;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdClicked;
    SdkEvent<AdValue> OnAdPaid;

    // An ad is shown once.
    bool CanShowAd() const { return !_used && !_destroyed; }
    void Show();
    void Destroy();
    const std::string& adUnit() const { return _adUnit; }

    explicit AppOpenAd(std::string adUnit) : _adUnit(std::move(adUnit)) {}

private:
    std::string _adUnit;
    bool _used = false;
    bool _destroyed = false;
};

}  // namespace lt::platform
