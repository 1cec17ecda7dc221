#pragma once
// The ad mediation SDK as the game uses it on the desktop: interstitial, rewarded and app-open
// ads shown as full-screen house ads, a bottom banner and a medium rectangle (MREC) drawn above
// the game. Loads take the simulated latency and are filled or not by the fill rate
// (AdSimSettings); without network they fail. Every callback is delivered on the main thread at
// a later frame, never inside the call that caused it.
//
//   MediationSdk::Callbacks().Interstitial.OnAdLoadedEvent += [](std::string unit, AdInfo info)
//   {...}; MediationSdk::SetSdkKey(key); MediationSdk::InitializeSdk();
//
// Revenue is paid at each impression: when a full-screen ad is displayed, when a filled banner
// or MREC is on screen (again at every refresh while it stays up).
#include <string>

#include "platform/ads/ad_info.hpp"
#include "platform/ads/sdk_event.hpp"
#include "platform/math.hpp"

namespace lt::platform {

struct FullscreenAdCallbacks {
    SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, AdError> OnAdLoadFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdDisplayedEvent;
    SdkEvent<std::string, AdError, AdInfo> OnAdDisplayFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdClickedEvent;
    SdkEvent<std::string, AdInfo> OnAdHiddenEvent;
    SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
    SdkEvent<std::string, AdReward, AdInfo> OnAdReceivedRewardEvent;  // rewarded ads only
};

struct ViewAdCallbacks {
    SdkEvent<std::string, AdInfo> OnAdLoadedEvent;
    SdkEvent<std::string, AdError> OnAdLoadFailedEvent;
    SdkEvent<std::string, AdInfo> OnAdClickedEvent;
    SdkEvent<std::string, AdInfo> OnAdRevenuePaidEvent;
    SdkEvent<std::string, AdInfo> OnAdExpandedEvent;
    SdkEvent<std::string, AdInfo> OnAdCollapsedEvent;
};

struct MediationSdkCallbacks {
    SdkEvent<SdkConfiguration> OnSdkInitializedEvent;
    FullscreenAdCallbacks Interstitial;
    FullscreenAdCallbacks Rewarded;
    FullscreenAdCallbacks AppOpen;
    ViewAdCallbacks Banner;
    ViewAdCallbacks MRec;
};

enum class BannerPosition { TopCenter, BottomCenter };

class MediationSdk {
public:
    static MediationSdkCallbacks& Callbacks();

    // The key is a secret of the build: kept, never logged. Without one the SDK does not start.
    static void SetSdkKey(const std::string& key);
    static void InitializeSdk();
    static bool IsInitialized();
    static SdkConfiguration GetSdkConfiguration();
    // Pixels per density-independent unit.
    static float GetScreenDensity();

    static void LoadInterstitial(const std::string& adUnit);
    static bool IsInterstitialReady(const std::string& adUnit);
    static void ShowInterstitial(const std::string& adUnit, const std::string& placement = "",
                                 const std::string& customData = "");

    static void LoadRewardedAd(const std::string& adUnit);
    static bool IsRewardedAdReady(const std::string& adUnit);
    static void ShowRewardedAd(const std::string& adUnit, const std::string& placement = "",
                               const std::string& customData = "");

    static void LoadAppOpenAd(const std::string& adUnit);
    static bool IsAppOpenAdReady(const std::string& adUnit);
    static void ShowAppOpenAd(const std::string& adUnit, const std::string& placement = "",
                              const std::string& customData = "");

    // A banner starts loading when created and stays hidden until shown.
    static void CreateBanner(const std::string& adUnit, BannerPosition position);
    // "adaptive_banner" = "true" sizes the banner to the screen's width (50 to 90 units high).
    static void SetBannerExtraParameter(const std::string& adUnit, const std::string& key,
                                        const std::string& value);
    static void SetBannerBackgroundColor(const std::string& adUnit, Color color);
    static void ShowBanner(const std::string& adUnit);
    static void HideBanner(const std::string& adUnit);
    static void DestroyBanner(const std::string& adUnit);
    // Density-independent units from the screen's top left; empty when there is no banner.
    static Rect GetBannerLayout(const std::string& adUnit);

    // A 300x250 rectangle whose top-left corner is at (x, y) density-independent units.
    static void CreateMRec(const std::string& adUnit, float x, float y);
    static void ShowMRec(const std::string& adUnit);
    static void HideMRec(const std::string& adUnit);
    static void DestroyMRec(const std::string& adUnit);
    static Rect GetMRecLayout(const std::string& adUnit);
    static bool IsMRecVisible(const std::string& adUnit);
    static bool IsBannerVisible(const std::string& adUnit);
    // A full-screen ad (of any unit or network) is on screen now.
    static bool IsFullscreenAdShowing();

    // Forgets every unit, callback and view, and the started state (tests, a fresh run).
    static void ResetForTests();
};

}  // namespace lt::platform
