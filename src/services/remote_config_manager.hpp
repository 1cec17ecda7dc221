#pragma once
// Remote switches for ads and the campaign, and the tuning of ad timing and revenue reporting.
// Every key gets a default; fetched values are applied once per run, after a successful fetch.
// Until then, and whenever the fetch fails, every reader sees the defaults. Readers take the
// fields at each use.
#include "foundation/singleton.hpp"
#include "platform/services/remote_config.hpp"
#include "services/remote_config_targets.hpp"

namespace lt {

class RemoteConfigManager : public Singleton<RemoteConfigManager> {
public:
    bool isReady = false;             // fetched values have been applied
    bool shouldShowAds = true;        // "AdsEnabled"
    bool enableCampaign = true;       // "EnableCampaign"
    bool enableCampaignTut = true;    // "EnableCampaignTut"
    int configMaxDaySendRevenue = 1;  // "config_max_day_send_revenue"
    float minValueRevenue = 0.1f;     // "min_value_revenue", US dollars

    // The facade's initial values, the defaults while no ad code has handed over its own.
    static constexpr float kDefaultInterCooldown = 30.0f;
    static constexpr float kDefaultDelayFirstInter = 30.0f;

    // Registers defaults, fetches, activates and applies. Called once by the service bootstrap,
    // on the main thread; later calls do nothing.
    void StartAsync();

    // Set by the ad code before the services start (the defaults are taken at StartAsync).
    void SetTargets(RemoteConfigTargets targets) { _targets = std::move(targets); }

private:
    void FetchDataAsync();
    void OnFetchCompleted();
    void OnActivated(const platform::ActivateResult& result);
    void ApplyValues();
    void OnActivatedAgain();

    RemoteConfigTargets _targets;
    bool _started = false;
};

}  // namespace lt
