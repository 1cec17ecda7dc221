#pragma once
// The ad network SDK's banner view: a strip at the top or bottom of the screen that displays
// itself as soon as an ad has loaded into it (unless hidden). A request with the extra
// "collapsible" ("bottom" or "top") opens expanded above its strip first, once per
// "collapsible_request_id"; the player collapses it with its CollapseButton.
//
// Events are raised on the main thread at a later frame, and never after Destroy or the view's
// end.
#include <memory>
#include <string>

#include "platform/ads/network_ad_types.hpp"
#include "platform/ads/sdk_event.hpp"
#include "platform/object.hpp"

namespace lt::platform {

class HouseBannerView;

class BannerView {
public:
    BannerView(std::string adUnit, AdSize size, AdPosition position);
    ~BannerView();
    BannerView(const BannerView&) = delete;
    BannerView& operator=(const BannerView&) = delete;

    SdkEvent<> OnBannerAdLoaded;
    SdkEvent<LoadAdError> OnBannerAdLoadFailed;
    SdkEvent<AdValue> OnAdPaid;
    SdkEvent<> OnAdClicked;
    SdkEvent<> OnAdImpressionRecorded;
    SdkEvent<> OnAdFullScreenContentOpened;
    SdkEvent<> OnAdFullScreenContentClosed;

    void LoadAd(const AdRequest& request);
    void Show();
    void Hide();
    void Destroy();

    ResponseInfo GetResponseInfo() const { return _response; }
    const std::string& adUnit() const { return _adUnit; }
    bool destroyed() const { return _destroyed; }
    // What is drawn (nullptr before the first fill or after Destroy).
    HouseBannerView* view() const;

private:
    void OnLoaded(const AdRequest& request);

    std::string _adUnit;
    AdSize _size;
    AdPosition _position;
    bool _hidden = false;
    bool _destroyed = false;
    bool _loading = false;
    std::string _expandedRequestId;
    ResponseInfo _response;
    Ref<HouseBannerView> _view;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lt::platform
