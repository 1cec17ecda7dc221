#pragma once
// Loads immersive in-game display ads of one ad unit and aspect ratio. Each successful load
// hands over a new ad; events come on the main thread at a later frame, none after the loader
// is gone.
#include <memory>
#include <string>

#include "platform/ads/immersive_ad.hpp"
#include "platform/ads/network_ad_types.hpp"
#include "platform/ads/sdk_event.hpp"

namespace lt::platform {

enum class ImmersiveAdType { DisplayCanvas };

class ImmersiveAdLoader {
public:
    ImmersiveAdLoader(std::string adUnit, ImmersiveAdType type, int aspectX, int aspectY);
    ~ImmersiveAdLoader();
    ImmersiveAdLoader(const ImmersiveAdLoader&) = delete;
    ImmersiveAdLoader& operator=(const ImmersiveAdLoader&) = delete;

    SdkEvent<std::shared_ptr<ImmersiveAd>> OnAdLoaded;
    SdkEvent<LoadAdError> OnAdLoadFailed;

    void Load(const AdRequest& request);
    const std::string& adUnit() const { return _adUnit; }

private:
    std::string _adUnit;
    int _aspectX, _aspectY;
    std::shared_ptr<bool> _alive = std::make_shared<bool>(true);
};

}  // namespace lt::platform
