/*
 * Builds the persistent ad objects and connects remote configuration to the values it tunes.
 * CreateServices assembles the facade on an inactive object, wakes it, and then hands over
 * RemoteTargets, a set of closures that read and write the live settings.
 */
#include "ads/ads_setup.hpp"

#include "ads/ad_manager.hpp"
#include "ads/admob_manager.hpp"
#include "ads/app_open_ad_manager.hpp"
#include "ads/max_mediation_controller.hpp"
#include "platform/game_object.hpp"
#include "services/remote_config_manager.hpp"

namespace lt {

AdManager* AdsSetup::CreateServices() {
    // A repeated call gives back the existing facade and leaves objects and targets as they are.
    if (AdManager::Exists()) return AdManager::Instance();
    // Built inactive, so that the facade finds its scene references when it wakes.
    platform::GameObject* go = platform::GameObject::Create("AdManager");
    platform::GameObject::DontDestroyOnLoad(go);
    go->SetActive(false);
    auto* max = go->AddComponent<MaxMediationController>();
    auto* ads = go->AddComponent<AdManager>();
    ads->network = AdsNetwork::Max;
    ads->maxMediation = max;
    ads->admobManager = AdmobManager::Instance();
    go->SetActive(true);
    // Set after the object is active, so the closures can reach a facade that is already awake.
    if (auto* remote = RemoteConfigManager::Instance()) remote->SetTargets(RemoteTargets());
    return ads;
}

RemoteConfigTargets AdsSetup::RemoteTargets() {
    // Looked up at each call instead of captured, so the closures stay valid when the facade is
    // gone: the getters then fall back to the defaults and the setters drop the value.
    auto facade = []() -> AdManager* {
        return AdManager::Exists() && !AdManager::applicationIsQuitting ? AdManager::Instance()
                                                                        : nullptr;
    };
    RemoteConfigTargets t;
    t.interCooldown = [facade] {
        AdManager* ads = facade();
        return ads ? ads->interCooldown : RemoteConfigManager::kDefaultInterCooldown;
    };
    t.delayFirstInter = [facade] {
        AdManager* ads = facade();
        return ads ? ads->delayFirstInter : RemoteConfigManager::kDefaultDelayFirstInter;
    };
    t.setInterCooldown = [facade](float v) {
        if (AdManager* ads = facade()) ads->interCooldown = v;
    };
    t.setDelayFirstInter = [facade](float v) {
        if (AdManager* ads = facade()) ads->delayFirstInter = v;
    };
    t.setSharedInterCooldown = [facade](float v) {
        if (AdManager* ads = facade()) ads->sharedInterCooldown = v;
    };
    t.setSharedFirstInterDelay = [facade](float v) {
        if (AdManager* ads = facade()) ads->sharedFirstInterDelay = v;
    };
    // These four write static values, so they take effect whether or not a facade exists.
    t.setShouldShowOpenAds = [](bool v) { MaxMediationController::shouldShowOpenAds = v; };
    t.setShouldShowResumeAds = [](bool v) { MaxMediationController::shouldShowResumeAds = v; };
    t.setTryGetAoaTime = [](int v) { AppOpenAdManager::tryGetAoaTime = v; };
    t.setEnableGdpr = [](bool v) { AdmobManager::enableGdpr = v; };
    return t;
}

}  // namespace lt
