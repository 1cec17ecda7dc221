/*
 * Follows analytics from a logging call to the record the platform writes: the name gains the
 * configured prefix, the parameters pass unchanged, and whatever is raised before the game's own
 * set-up has run is dropped. GameServices starts a dependency check that completes on a worker,
 * and a later frame then sets user properties and the session timeout and starts remote
 * configuration. Most tests reach that point through StartServices; those about the states in
 * between call Init and settle the world themselves.
 */
#include "services/analytic_manager.hpp"

#include "platform/services/ad_revenue_connector.hpp"
#include "platform/services/attribution.hpp"
#include "services/analytic_event.hpp"
#include "services_world.hpp"

namespace lt {
namespace {

using platform::Analytics;
using testing::ServicesWorld;

using AnalyticManagerTest = ServicesWorld;

TEST_F(AnalyticManagerTest, EveryFormOfEventIsSentUnderThePrefixedNameAsGiven) {
    StartServices();
    ASSERT_TRUE(GameServices::Instance()->AnalyticsInited());

    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum, AnalyticParam::id, "album_01");
    AnalyticManager::LogEvent("monetize_novideo_inter");
    AnalyticManager::LogEvent(AnalyticEvent::WinCampaign,
                              {{AnalyticParam::id, "album_02"}, {AnalyticParam::value, "3"}});
    // Changed after three events were logged, so only the fourth may carry the new prefix.
    gameSetting.analyticsEventPrefix = "looptroupe";
    AnalyticManager::LogEvent("Mixed Case-name.x");

    auto events = Records("event");
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0]["name"], "zoPrototype_PlayAlbum");
    EXPECT_EQ(events[0]["params"], (nlohmann::json{{"id", "album_01"}}));
    EXPECT_EQ(events[1]["name"], "zoPrototype_monetize_novideo_inter");
    EXPECT_TRUE(events[1]["params"].empty());
    EXPECT_EQ(events[2]["name"], "zoPrototype_WinCampaign");
    // Comparing the dumped text also pins the type: the value stays the string "3" and is not
    // turned into a number.
    EXPECT_EQ(events[2]["params"].dump(), R"({"id":"album_02","value":"3"})");
    // The prefix is read at each call; the name itself is never altered.
    EXPECT_EQ(events[3]["name"], "looptroupe_Mixed Case-name.x");
}

TEST_F(AnalyticManagerTest, NothingIsSentOrQueuedBeforeTheServicesAreSetUp) {
    // The platform itself becomes ready on its worker; the game's set-up only runs on the next
    // frame. An event raised in between is lost, as is one raised before the check.
    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum, AnalyticParam::id, "before_init");
    // Init only starts the check, so the next event still meets a platform that is not ready.
    GameServices::Instance()->Init();
    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum, AnalyticParam::id, "before_check");
    // Waits for the worker without running a frame. This opens the gap under test: the platform
    // reports ready while the game's set-up is still to come.
    platform::ServiceWorker::WaitIdle();
    ASSERT_TRUE(Analytics::IsReady());
    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum, AnalyticParam::id, "before_setup");
    AnalyticManager::SetAnalyticsUserProperty(UserProperties::playTime, "1");
    EXPECT_TRUE(Records("event").empty());

    // Lets the pending set-up run. Had the three earlier events been queued, they would be written
    // by now and the count below would be four.
    SettleAll();
    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum, AnalyticParam::id, "after");
    auto events = Records("event");
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0]["params"]["id"], "after");
    // The play time set too early is lost in the same way as the events.
    EXPECT_FALSE(Analytics::UserProperty("zoPrototype_PlayTime"));
}

TEST_F(AnalyticManagerTest, WithoutGameServicesNothingIsSentEvenOnceThePlatformIsReady) {
    // Starts the platform directly, so it is ready and the absence of GameServices is the only
    // reason left for the event not being sent.
    Analytics::CheckAndFixDependenciesAsync({});
    SettleAll();
    ASSERT_TRUE(Analytics::IsReady());
    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum, AnalyticParam::id, "album_01");
    EXPECT_TRUE(Records("event").empty());
    EXPECT_FALSE(GameServices::Exists()) << "logging must not create the bootstrap";
}

TEST_F(AnalyticManagerTest, LastTimeLoginIsTheDayOfTheYearOfTheLocalDate) {
    struct Case {
        const char* clock;
        const char* day;
    };
    // 1 February is 31 + 1 = 32, and 31 December is 365 in 2025 but 366 in the leap year 2024. The
    // clocks close to midnight show that the local date counts.
    for (auto c : {Case{"2025-01-01T00:00:10", "1"}, Case{"2025-02-01T09:30:00", "32"},
                   Case{"2025-12-31T23:59:00", "365"}, Case{"2024-12-31T23:59:00", "366"}}) {
        SCOPED_TRACE(c.clock);
        NewRun();
        // Clears the property left by the previous case, which could otherwise hide a set-up that
        // sends nothing. The clock has to be set before the services start, because the day is
        // worked out during set-up.
        platform::Analytics::Reset();
        SetClock(c.clock);
        StartServices();
        EXPECT_EQ(Analytics::UserProperty("zoPrototype_LastTimeLogin"), c.day);
    }
}

TEST_F(AnalyticManagerTest, SetupSendsPrefixedPropertiesSessionTimeoutAndKeepsThePushToken) {
    gameSetting.gameVersion = "2.4";
    gameSetting.bundleVersion = 3;
    gameSetting.buildVersion = 7;
    StartServices();
    auto* services = GameServices::Instance();
    // The game's one version text, as the settings popup and --version show it.
    EXPECT_EQ(Analytics::UserProperty("zoPrototype_AppVersion"), "2.4.3.7");
    EXPECT_FALSE(Analytics::UserProperty("AppVersion"));
    EXPECT_EQ(Analytics::SessionTimeoutDuration(), std::chrono::minutes(30));
    EXPECT_TRUE(RemoteConfigManager::Instance()->isReady)
        << "remote configuration starts with analytics";
    EXPECT_EQ(services->messagingToken, platform::PushMessaging::Token());

    // An incoming message must leave the stored token as it was.
    platform::PushMessaging::DeliverMessage({.from = "server", .messageId = "m1", .title = "Hi"});
    SettleAll();
    EXPECT_EQ(services->messagingToken, platform::PushMessaging::Token());
}

TEST_F(AnalyticManagerTest, AttributionStartsAtOnceWithTheKeyFromSettingsWhichIsNeverWritten) {
    const std::string devKey = kDevKey;
    gameSetting.appstoreId = "id1234567";
    // Holds the analytics check back long enough for the assertions right after Init to see
    // attribution running while analytics is not yet ready.
    platform::ServiceControl::SetAnalyticsLatency(std::chrono::milliseconds(200));

    GameServices::Instance()->Init();
    EXPECT_TRUE(platform::Attribution::IsStarted()) << "attribution does not wait for analytics";
    EXPECT_TRUE(platform::AdRevenueConnector::IsStarted());
    EXPECT_FALSE(Analytics::IsReady());
    SettleAll();

    auto records = ReadJsonLines("attribution.jsonl");
    ASSERT_FALSE(records.empty());
    EXPECT_EQ(records[0]["kind"], "start");
    EXPECT_EQ(records[0]["app_id"], "id1234567");
    EXPECT_EQ(records[0]["debug"], false);
    // The start record carries the app id but must not carry the key, so both record files and the
    // whole log are searched for it.
    for (const char* file : {"attribution.jsonl", "analytics.jsonl"})
        EXPECT_EQ(ReadFile(dataDir / file).find(devKey), std::string::npos) << file;
    for (const auto& line : log.Lines())
        EXPECT_EQ(line.text.find(devKey), std::string::npos) << line.text;
}

TEST_F(AnalyticManagerTest, FailedDependencyCheckMeansNoAnalyticsAndNoRemoteConfigForTheRun) {
    platform::ServiceControl::SetAnalyticsAvailable(false);
    // The file does not exist, and the status NoFetchYet below shows that no fetch was even tried.
    platform::ServiceControl::SetRemoteConfigSource("/nonexistent/never-read.json");
    StartServices();

    EXPECT_TRUE(log.Contains("Could not resolve all analytics dependencies: UnavailableDisabled"));
    EXPECT_FALSE(GameServices::Instance()->AnalyticsInited());
    EXPECT_EQ(platform::RemoteConfig::Info().lastFetchStatus,
              platform::LastFetchStatus::NoFetchYet);
    EXPECT_FALSE(RemoteConfigManager::Instance()->isReady);
    // With no remote values for the run, the built-in default stays in force and ads remain
    // enabled.
    EXPECT_TRUE(RemoteConfigManager::Instance()->shouldShowAds);
    EXPECT_TRUE(platform::Attribution::IsStarted());
    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum);
    EXPECT_FALSE(std::filesystem::exists(dataDir / "analytics.jsonl"));
}

TEST_F(AnalyticManagerTest, ServicesGoneBeforeTheCheckCompletesIsHarmless) {
    GameServices::Instance()->Init();
    // The check's completion now arrives with no GameServices object left to receive it; SettleAll
    // gives it the chance to run.
    ClearWorld();  // the scene and its objects are destroyed while the check is under way
    SettleAll();
    EXPECT_FALSE(GameServices::Exists());
    AnalyticManager::LogEvent(AnalyticEvent::PlayAlbum);
    EXPECT_TRUE(Records("event").empty());
}

}  // namespace
}  // namespace lt
