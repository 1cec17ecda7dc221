#pragma once
// How the simulated ad networks behave: fill rates, load latency, display failures, revenue,
// how long a full-screen ad runs, and the consent answer. Values come from the deployment
// settings under "ads.sim" and from the `ads` script command (Apply), which wins until Reset.
//
// Every per-kind value may be given for all kinds or for one kind:
//   {"fill": 0.8, "latencyMs": 400, "rewarded": {"fill": 0, "revenue": 0.03}}
//
// Keys (defaults):
//   fill (1)            chance that a load is filled, 0..1
//   latencyMs (500)     time a load takes
//   showFail (0)        chance that a show fails to display, 0..1
//   revenue             US dollars per impression (interstitial 0.01, rewarded 0.02, banner 0.0005,
//                       mrec 0.001, appOpen 0.008, networkBanner 0.0005, networkAppOpen 0.008,
//                       immersive 0.002)
//   closeDelay          seconds before a full-screen ad can be closed (5; app-open ads 3)
//   rewardSeconds (15)  how long a rewarded ad must be watched to earn its reward
//   refreshSeconds (30) banner refresh while shown
//   initLatencyMs (200) time the SDKs take to start
//   autoClose (false)   full-screen ads close by themselves once they may (after the reward)
//   density (screen)    screen density, pixels per density-independent unit
//   countryCode ("US"), networkName ("HouseAds"), seed (1) of the random draws
//   consent: required (false), answer ("ask" | "allow" | "deny"), updateError (false),
//            formError (false)
#include <nlohmann/json.hpp>
#include <string>

namespace lt::platform {

enum class AdSimKind {
    Interstitial,
    Rewarded,
    Banner,
    MRec,
    AppOpen,
    NetworkBanner,
    NetworkAppOpen,
    Immersive
};

// "interstitial", "rewarded", "banner", "mrec", "appOpen", "networkBanner", "networkAppOpen",
// "immersive": the key of the kind in the settings and the `kind` of its trace lines.
const char* AdSimKindName(AdSimKind kind);

enum class ConsentAnswer { Ask, Allow, Deny };

class AdSimSettings {
public:
    static double Fill(AdSimKind kind);
    static double LatencySeconds(AdSimKind kind);
    static double ShowFail(AdSimKind kind);
    static double Revenue(AdSimKind kind);
    static double CloseDelay(AdSimKind kind);
    static double RewardSeconds();
    static double RefreshSeconds(AdSimKind kind);
    static double InitLatencySeconds();
    static bool AutoClose();
    static float Density();
    static std::string CountryCode();
    static std::string NetworkName();
    static unsigned long long Seed();

    static bool ConsentRequired();
    static ConsentAnswer ConsentAnswerMode();
    static bool ConsentUpdateError();
    static bool ConsentFormError();

    // Merges run-time values (the `ads` script command). Checks every key and type first and
    // changes nothing when one is wrong; the message names the key.
    static bool Apply(const nlohmann::json& values, std::string* error);
    // Forgets the run-time values; the settings apply again.
    static void Reset();
};

}  // namespace lt::platform
