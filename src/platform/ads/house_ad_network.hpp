#pragma once
// The simulated ad network behind both SDK stand-ins: a load takes the kind's latency and is
// filled by its fill rate (it fails without network), and a full-screen show opens a house ad
// that reports when it is displayed, earns its reward, is clicked and is hidden. Answers come
// at later frames, on the main thread; shows, rewards, closes and failures are traced.
#include <functional>
#include <optional>
#include <string>

#include "platform/ads/ad_info.hpp"
#include "platform/ads/ad_sim_settings.hpp"

namespace lt::platform {

struct FullscreenShowHooks {
    std::function<void()> displayed;
    std::function<void(AdError)> displayFailed;
    std::function<void()> rewardEarned;
    std::function<void()> clicked;
    std::function<void()> hidden;
};

class HouseAdNetwork {
public:
    // `done` gets no error when the ad was filled.
    static void Load(AdSimKind kind, std::function<void(std::optional<AdError>)> done);
    // Opens the ad unless another full-screen ad is up or the display fails by chance.
    static void ShowFullscreen(AdSimKind kind, const std::string& placement,
                               FullscreenShowHooks hooks);
    // A new creative id for a filled ad ("house-interstitial-7").
    static std::string NextCreativeId(AdSimKind kind);
};

}  // namespace lt::platform
