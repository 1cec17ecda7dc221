#pragma once
// App-open ads straight from the ad network (an alternative to the mediation backend's): one
// loaded ad, thrown away after four hours, shown once at first start and then at every return
// to the foreground. During the first-start phase a failed load is retried three times a
// second apart; later a failed load is retried once after tryGetAoaTime seconds, if that is
// positive. The retries run on game time.
//
// Idle until Init (follow the foreground) and OnInitSuccess (the SDK has started); the
// standard start-up calls neither.
#include <chrono>
#include <memory>
#include <optional>

#include "foundation/singleton.hpp"
#include "platform/ads/network_ad_types.hpp"
#include "platform/wall_clock.hpp"

namespace lt::platform {
class AppOpenAd;
enum class AppState;
}  // namespace lt::platform

namespace lt {

class AdManager;

class AppOpenAdManager : public Singleton<AppOpenAdManager> {
public:
    static inline bool shouldShowOpenAds = true;
    static inline bool shouldShowResumeAds = true;
    static inline bool showedFirstOpenAd = false;
    static inline int tryGetAoaTime = -1;  // "TryGetAOATime"; 0 or less: no late reload

    static constexpr std::chrono::hours kExpiry{4};

    bool IsAdAvailable() const;
    bool IsShowingAoa() const { return _isShowingAoa; }
    int FirstOpenAdAttempts() const { return _firstOpenAdAttemp; }

    void Init();
    void OnAppStateChanged(platform::AppState state);
    void OnInitSuccess();
    void StartRequestAoa();
    void OnLoadAoaResponse(std::shared_ptr<platform::AppOpenAd> ad,
                           std::optional<platform::LoadAdError> loadAdError);
    void ShowOpenAppAd();
    void ShowResumeAppAd();
    bool ShowAoa();

    void HandleAdDidDismissFullScreenContent();
    void HandleAdFailedToPresentFullScreenContent(const platform::NetworkAdError& adError);
    void HandleAdDidPresentFullScreenContent();
    void HandleAdDidRecordImpression();
    void HandlePaidEvent(const platform::AdValue& adValue);

    static void ResetStaticsForTests();

protected:
    void OnDestroy() override;

private:
    static AdManager* Facade();
    void RequestAfter(double seconds);

    std::shared_ptr<platform::AppOpenAd> _ad;
    bool _isShowingAoa = false;
    platform::WallClock::TimePoint _loadTime{};
    int _firstOpenAdAttemp = 0;
    int _appStateSubscription = 0;
};

}  // namespace lt
