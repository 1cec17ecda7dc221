/*
 * Builds and tears down the world the ad tests run in, and gives them helpers to drive ads and
 * count what was traced. SetUp clears state left by earlier tests, merges settings, supplies the
 * ad unit ids and only then creates the ad objects. They are not started there: a test first sets
 * its simulation values with Sim and then calls StartAds. The close helpers act on the one
 * full-screen view that is current, and the counters read trace lines by their fields.
 */
#include "ads_world.hpp"

#include <cmath>

#include "ads/admob_manager.hpp"
#include "ads/ads_setup.hpp"
#include "ads/app_open_ad_manager.hpp"
#include "app/templates/ads_templates.hpp"
#include "platform/ads/ad_sim_settings.hpp"
#include "platform/ads/ad_simulation.hpp"
#include "platform/ads/consent_information.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/paths.hpp"
#include "platform/settings.hpp"
#include "platform/time.hpp"
#include "player/game_manager.hpp"
#include "services/game_services.hpp"
#include "services/game_setting_source.hpp"
#include "services/remote_config_manager.hpp"

namespace lt::testing {

namespace {

// Runs both before and after each test, because static flags and singletons live as long as the
// process and would carry over into the next test.
void ResetAdSingletons() {
    platform::AdSimulation::ResetAll();
    AdManager::ResetForTests();
    AdmobManager::ResetForTests();
    AppOpenAdManager::ResetForTests();
    RemoteConfigManager::ResetForTests();
    GameServices::ResetForTests();
    MaxMediationController::ResetStaticsForTests();
    AppOpenAdManager::ResetStaticsForTests();
    AdmobManager::enableGdpr = true;
}

}  // namespace

void AdsWorld::SetUp() {
    UiWorld::SetUp();
    if (HasFatalFailure()) return;
    ResetAdSingletons();
    platform::ConsentInformation::Reset();
    platform::Settings::MergeFile(platform::Paths::ContentDir() / "settings.json");
    // Merged after the content file so that these values win. Zero latency is what lets tests
    // count frames instead of waiting.
    platform::Settings::Merge({{"ads",
                                {{"max", {{"sdkKey", "test-sdk-key"}}},
                                 {"sim", {{"latencyMs", 0}, {"initLatencyMs", 0}}}}},
                               {"attribution", {{"devKey", "Ab12Cd34Ef56Gh78Ij90Kl"}}}});
    GameSettingSource::SetProvider([] {
        ZOGameSetting s;
        s.interId = kInterId;
        s.rewardId = kRewardId;
        s.bannerId = kBannerId;
        s.mrecId = kMRecId;
        s.aoaId = kAoaId;
        s.admobBannerId = "test-network-banner";
        s.admobImmersiveId = "test-immersive";
        return s;
    });
    app::RegisterAdsTemplates();
    // As the splash scene holds it (created by Instance(), its Awake would run under the lookup's
    // lock).
    gm = platform::GameObject::Create("GameManager")->AddComponent<GameManager>();
    // Done before the first Step below, so no frame finds the component enabled.
    gm->SetEnabled(
        false);  // its start (services, the home scene) is not what these tests are about
    GameServices::Instance()->Init();
    for (int i = 0; i < 20; ++i) {
        platform::testing::Settle();
        Step();
    }
    ads = AdsSetup::CreateServices();
    max = ads->maxMediation.get();
}

void AdsWorld::TearDown() {
    ResetAdSingletons();
    GameSettingSource::SetProvider({});
    platform::ConsentInformation::Reset();
    UiWorld::TearDown();
}

void AdsWorld::StartAds() {
    ads->Init();
    AdmobManager::Instance()->Init({});
    Step(4);
}

void AdsWorld::Sim(const nlohmann::json& values) {
    std::string error;
    // A failed assertion here leaves only this helper. The test is marked as failed but runs on.
    ASSERT_TRUE(platform::AdSimSettings::Apply(values, &error)) << error;
}

bool AdsWorld::WatchAndClose() {
    platform::HouseAdView* view = platform::HouseAdView::Current();
    if (!view) return false;
    view->Finish();
    Step();
    // Fetched again because the frame may have taken the view down, which would leave the old
    // pointer dangling.
    view = platform::HouseAdView::Current();
    if (view) view->PressClose();
    Step(2);
    return true;
}

bool AdsWorld::CloseNow() {
    platform::HouseAdView* view = platform::HouseAdView::Current();
    if (!view) return false;
    view->Close();
    Step(2);
    return true;
}

void AdsWorld::AdvanceGameTimeTo(double seconds) {
    while (platform::Time::time() + kFrame < seconds - 1e-9) Step();
    // At time scale 1 and with 0.02 s frames, going from 1.00 to 1.05 takes two whole frames to
    // 1.04, and this last one covers 0.01. Step takes unscaled time, hence the division: at scale
    // 0.5 a rest of 0.01 needs a frame of 0.02.
    double rest = seconds - platform::Time::time();
    float scale = platform::Time::timeScale();
    if (rest > 0 && scale > 0) Step(1, rest / scale);
}

int AdsWorld::AdSteps(const std::string& kind, const std::string& step) const {
    int n = 0;
    for (const auto& line : Traced("ad"))
        if (line.value("kind", "") == kind && line.value("step", "") == step) ++n;
    return n;
}

int AdsWorld::AnalyticsEvents(const std::string& suffix) const {
    int n = 0;
    for (const auto& line : Traced("analytics")) {
        std::string name = line.value("name", "");
        // The length test comes first because the unsigned subtraction would wrap for a name
        // shorter than the suffix. For "ad_impression" and "impression" the comparison starts at
        // 13 - 10 = 3.
        if (name.size() >= suffix.size() &&
            name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
            ++n;
    }
    return n;
}

}  // namespace lt::testing
