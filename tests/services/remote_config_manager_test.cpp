/*
 * Runs the remote configuration manager against a JSON file that plays the server. A start
 * registers the current fields and ad settings as defaults, fetches, and on success copies the
 * results into the manager's fields and, through callbacks, into the ad side. The tests change
 * inputs before the start, let the services settle, and then check both receivers and the log.
 * Targets must be set before the start, because the cooldown and delay defaults are read through
 * them.
 */
#include "services/remote_config_manager.hpp"

#include <fstream>
#include <optional>

#include "services/remote_config_param.hpp"
#include "services_world.hpp"

namespace lt {
namespace {

using platform::RemoteConfig;
using platform::ServiceControl;
using P = RemoteConfigParam;

// What the ad components would receive.
struct AdSide {
    // These two are only read, as the source of defaults. Values coming back land in
    // appliedCooldown and appliedDelay, so a test can tell what was written from what was there
    // before.
    float interCooldown = 30;
    float delayFirstInter = 30;
    // Empty until a setter runs, which keeps "never written" apart from "written as false".
    std::optional<bool> openAds, resumeAds, gdpr;
    std::optional<int> tryGetAoaTime;
    std::optional<float> appliedCooldown, appliedDelay;
    int writes = 0;

    // The callbacks capture this object's address, so it must stay in place while the manager
    // holds them. Assigning a new AdSide to the same variable is fine, as the address does not
    // change.
    RemoteConfigTargets Targets() {
        RemoteConfigTargets t;
        t.interCooldown = [this] { return interCooldown; };
        t.delayFirstInter = [this] { return delayFirstInter; };
        // The comma makes one statement of two steps: store the value, then count the write.
        t.setShouldShowOpenAds = [this](bool v) { openAds = v, ++writes; };
        t.setShouldShowResumeAds = [this](bool v) { resumeAds = v, ++writes; };
        t.setTryGetAoaTime = [this](int v) { tryGetAoaTime = v, ++writes; };
        t.setEnableGdpr = [this](bool v) { gdpr = v, ++writes; };
        t.setInterCooldown = [this](float v) { appliedCooldown = v, ++writes; };
        t.setDelayFirstInter = [this](float v) { appliedDelay = v, ++writes; };
        return t;
    }
};

class RemoteConfigManagerTest : public testing::ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        manager = RemoteConfigManager::Instance();
        manager->SetTargets(ad.Targets());
    }

    void Serve(const nlohmann::json& values) {
        auto path = dataDir / "server.json";
        // The temporary stream closes at the end of this statement, so the file is complete before
        // it is named as the source.
        std::ofstream(path) << values.dump();
        ServiceControl::SetRemoteConfigSource(path.string());
    }

    void Start() {
        // StartAsync only begins the work; settling plays frames until the fetch and what follows
        // from it are done.
        manager->StartAsync();
        SettleAll();
    }

    RemoteConfigManager* manager = nullptr;
    // Outlives the callbacks pointing at it: TearDown clears the manager before the fixture's
    // members are destroyed.
    AdSide ad;
};

TEST_F(RemoteConfigManagerTest,
       ThirteenDefaultsAreRegisteredFromTheFieldsAsTheyStandAtRegistration) {
    // Several values differ from what a new manager or AdSide holds, so the table below can only
    // match if the defaults are read at the start and not fixed in advance.
    manager->shouldShowAds = false;
    manager->enableCampaignTut = false;
    manager->configMaxDaySendRevenue = 3;
    manager->minValueRevenue = 0.25f;
    ad.interCooldown = 45;
    ad.delayFirstInter = 12.5f;
    // Without a network no server value can replace a default, so the source of each key below
    // stays DefaultValue.
    ServiceControl::SetNetworkAvailable(false);
    Start();
    manager->shouldShowAds = true;  // later changes are not defaults

    struct Case {
        const char* key;
        const char* text;
    };
    // Defaults are compared as text, where the kind of number shows: the float 45 is "45.0" but
    // the integer 3 is "3".
    for (auto c : {Case{P::MinValueRevenue, "0.25"}, Case{P::ConfigMaxDaySendRevenue, "3"},
                   Case{P::AdsEnabled, "false"}, Case{P::GDPR, "true"}, Case{P::AppOpenAds, "true"},
                   Case{P::AppResumeAds, "true"}, Case{P::WaterfallTierCount, "3"},
                   Case{P::TestFillAOA, "false"}, Case{P::TryGetAOATime, "-1"},
                   Case{P::InterAdsCooldown, "45.0"}, Case{P::DelayFirstInter, "12.5"},
                   Case{P::EnableCampaign, "true"}, Case{P::EnableCampaignTut, "false"}}) {
        auto value = RemoteConfig::GetValue(c.key);
        EXPECT_EQ(value.Source(), platform::ValueSource::DefaultValue) << c.key;
        EXPECT_EQ(value.StringValue(), c.text) << c.key;
    }
    EXPECT_FLOAT_EQ(static_cast<float>(RemoteConfig::GetValue(P::MinValueRevenue).DoubleValue()),
                    0.25f);
}

TEST_F(RemoteConfigManagerTest, SuccessfulFetchAppliesEveryKeyInOrderThenIsReady) {
    Serve({{"AppOpenAds", false},
           {"AppResumeAds", false},
           {"config_max_day_send_revenue", 4},
           {"min_value_revenue", 0.5},
           {"AdsEnabled", false},
           {"TryGetAOATime", 20},
           {"GDPR", false},
           {"InterAdsCooldown", 12.5},
           {"DelayFirstInter", 7},
           {"EnableCampaign", false},
           {"EnableCampaignTut", false},
           {"WaterfallTierCount", 9}});
    Start();

    EXPECT_TRUE(manager->isReady);
    EXPECT_FALSE(manager->shouldShowAds);
    EXPECT_FALSE(manager->enableCampaign);
    EXPECT_FALSE(manager->enableCampaignTut);
    EXPECT_EQ(manager->configMaxDaySendRevenue, 4);
    EXPECT_FLOAT_EQ(manager->minValueRevenue, 0.5f);
    // An empty optional does not equal false, so this also fails if the setter was never called.
    EXPECT_EQ(ad.openAds, false);
    EXPECT_EQ(ad.resumeAds, false);
    EXPECT_EQ(ad.gdpr, false);
    EXPECT_EQ(ad.tryGetAoaTime, 20);
    EXPECT_EQ(ad.appliedCooldown, 12.5f);
    EXPECT_EQ(ad.appliedDelay, 7.0f);
    EXPECT_EQ(ad.writes, 6) << "each target once";

    // The log gives the order in which keys are applied. The two InterShared keys are not served,
    // yet are logged with -1, while WaterfallTierCount is served and has no line here.
    std::vector<std::string> expected = {"Fetch completed successfully!",
                                         "AppOpenAds - false",
                                         "AppResumeAds - false",
                                         "config_max_day_send_revenue - 4",
                                         "min_value_revenue - 0.5",
                                         "AdsEnabled - false",
                                         "TryGetAOATime - 20",
                                         "GDPR - false",
                                         "InterAdsCooldown - 12.5",
                                         "DelayFirstInter - 7",
                                         "InterSharedCooldown - -1",
                                         "InterSharedFirstDelay - -1",
                                         "EnableCampaign - false",
                                         "EnableCampaignTut - false"};
    std::vector<std::string> lines;
    for (const auto& line : log.Lines()) lines.push_back(line.text);
    auto first = std::find(lines.begin(), lines.end(), expected.front());
    ASSERT_NE(first, lines.end());
    // Asks for one line more than the list, 15 for its 14 entries, so that reading the closing
    // line at first[expected.size()] stays in range.
    ASSERT_GE(lines.end() - first, static_cast<long>(expected.size() + 1));
    EXPECT_EQ(std::vector<std::string>(first, first + expected.size()), expected);
    // rfind with position 0 tests for a prefix, leaving out the fetch time that follows.
    EXPECT_EQ(first[expected.size()].rfind("Remote data loaded and ready (last fetch time ", 0), 0u)
        << first[expected.size()];
}

TEST_F(RemoteConfigManagerTest, KeysTheServerDoesNotHoldComeBackAsDefaults) {
    Serve({{"AdsEnabled", true}});
    // Set before the start, so 25 is registered as the default and must come back through the
    // setter. The delay is left at 30 and returns the same way.
    ad.interCooldown = 25;
    Start();
    ASSERT_TRUE(manager->isReady);
    EXPECT_EQ(ad.tryGetAoaTime, -1) << "no late retry of network app-open ads";
    EXPECT_EQ(ad.appliedCooldown, 25.0f);
    EXPECT_EQ(ad.appliedDelay, 30.0f);
    EXPECT_EQ(ad.openAds, true);
    EXPECT_EQ(ad.gdpr, true);
    EXPECT_FLOAT_EQ(manager->minValueRevenue, 0.1f);
    EXPECT_EQ(manager->configMaxDaySendRevenue, 1);
}

TEST_F(RemoteConfigManagerTest, FailedFetchLeavesTheRunOnTheDefaultsWithoutRetry) {
    struct Case {
        const char* name;
        bool network;
        platform::RemoteConfigFailure failure;
    };
    for (auto c : {Case{"no network", false, platform::RemoteConfigFailure::None},
                   Case{"error", true, platform::RemoteConfigFailure::Error},
                   Case{"throttled", true, platform::RemoteConfigFailure::Throttle}}) {
        SCOPED_TRACE(c.name);
        NewRun();
        // A new run clears the game's singletons but not the state of the services, so the
        // previous case's fetch result has to be dropped separately.
        RemoteConfig::Reset();
        ServiceControl::Reset();
        // Comes after the reset, which would otherwise be free to undo it.
        ServiceControl::SetRemoteConfigLatency(std::chrono::milliseconds(0));
        log.Clear();
        ad = AdSide{};
        manager = RemoteConfigManager::Instance();
        // The manager of the new run is a different object and knows no targets until they are set
        // again.
        manager->SetTargets(ad.Targets());
        // The served values all differ from the defaults, so applying even one of them would show
        // in the checks below.
        Serve({{"AdsEnabled", false}, {"EnableCampaign", false}, {"InterAdsCooldown", 5}});
        ServiceControl::SetNetworkAvailable(c.network);
        ServiceControl::SetRemoteConfigFailure(c.failure);
        Start();

        // The network comes back: there is no second attempt in this run.
        ServiceControl::Reset();
        ServiceControl::SetRemoteConfigLatency(std::chrono::milliseconds(0));
        Serve({{"AdsEnabled", false}});
        for (int frame = 0; frame < 5; ++frame) SettleAll();
        // A second explicit start must not fetch either. Had it done so, the status would no
        // longer be Failure and AdsEnabled would have turned shouldShowAds off.
        manager->StartAsync();
        SettleAll();

        EXPECT_FALSE(manager->isReady);
        EXPECT_TRUE(manager->shouldShowAds);
        EXPECT_TRUE(manager->enableCampaign);
        EXPECT_TRUE(manager->enableCampaignTut);
        // After a failure not even the defaults are pushed to the ad side, so no setter may run.
        EXPECT_EQ(ad.writes, 0) << "the facade keeps its own cooldown and delay";
        EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, platform::LastFetchStatus::Failure);
        EXPECT_FALSE(log.Contains("Fetch completed successfully!"));
    }
}

TEST_F(RemoteConfigManagerTest, AdsDisabledOnTheServerReachesTheAdPredicatesThroughTheBootstrap) {
    Serve({{"AdsEnabled", false}});
    // Checked first so that the false seen after the bootstrap is known to come from the fetch.
    // Here the start goes through GameServices and not through the manager directly.
    ASSERT_TRUE(RemoteConfigManager::Instance()->shouldShowAds);
    StartServices();
    EXPECT_FALSE(RemoteConfigManager::Instance()->shouldShowAds);
}

TEST_F(RemoteConfigManagerTest, ManagerGoneWhileFetchingIsHarmless) {
    Serve({{"AdsEnabled", false}});
    manager->StartAsync();
    // A single Settle, not SettleAll, which would let the fetch finish while the manager still
    // exists.
    platform::testing::Settle();  // defaults registered, fetch under way
    ClearWorld();
    SettleAll();
    // The late completion must not bring the manager back, as a call to Instance() from it would.
    EXPECT_FALSE(RemoteConfigManager::Exists());
    EXPECT_FALSE(log.Contains("Fetch completed successfully!"));
}

TEST_F(RemoteConfigManagerTest, UnreadableValuesKeepTheirDefaultsWithAWarning) {
    // Each value is of the wrong kind; read as false or 0 they would turn ads off, send every
    // revenue event or drop the cooldown.
    Serve({{"AdsEnabled", "maybe"},
           {"AppOpenAds", "sometimes"},
           {"GDPR", nlohmann::json::array({1, 2})},
           {"TryGetAOATime", "soon"},
           {"InterAdsCooldown", "long"},
           {"DelayFirstInter", "1e999"},
           {"MinValueRevenue", {{"a", 1}}},
           {"ConfigMaxDaySendRevenue", "2.5"},
           {"EnableCampaign", "yes please"}});
    // Chosen to differ from the usual 30, so the results show that the registered defaults were
    // kept. The served delay "1e999" looks like a number but is beyond the range of a double.
    ad.interCooldown = 25;
    ad.delayFirstInter = 12;
    Start();
    // Bad values do not make the fetch itself fail; the manager still becomes ready.
    ASSERT_TRUE(manager->isReady);
    EXPECT_TRUE(manager->shouldShowAds);
    EXPECT_EQ(ad.openAds, true);
    EXPECT_EQ(ad.gdpr, true);
    EXPECT_EQ(ad.tryGetAoaTime, -1);
    EXPECT_EQ(ad.appliedCooldown, 25.0f);
    EXPECT_EQ(ad.appliedDelay, 12.0f);
    EXPECT_FLOAT_EQ(manager->minValueRevenue, 0.1f);
    EXPECT_EQ(manager->configMaxDaySendRevenue, 1);
    EXPECT_TRUE(manager->enableCampaign);
    bool warned = false;
    for (const auto& line : log.Lines())
        warned = warned || line.text.find("AdsEnabled keeps its default") != std::string::npos;
    EXPECT_TRUE(warned);
}

}  // namespace
}  // namespace lt
