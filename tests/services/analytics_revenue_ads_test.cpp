/*
 * Feeds ad impressions to the revenue reporter and reads back what reached the preferences and the
 * analytics and attribution records. Every impression is sent as two plain events and its revenue
 * is added to a sum kept per ad format. When the sum reaches the minimum, or the stored time lies
 * enough calendar days back, a threshold event carries the whole sum, which then restarts from
 * zero while the current time is stored. The tests drive this cycle through amounts, formats,
 * dates and remote settings.
 */
#include "services/analytics_revenue_ads.hpp"

#include <fstream>

#include "platform/date_time.hpp"
#include "platform/services/ad_revenue_connector.hpp"
#include "platform/services/attribution.hpp"
#include "platform/store/player_prefs.hpp"
#include "services_world.hpp"

namespace OrbelSdk {
namespace {

using lt::platform::PlayerPrefs;

// Only the format and the revenue vary; the unit name follows the format, as in "unit-banner". The
// format text is what the records show, while the preference keys follow the AdFormat value passed
// separately to SendEvent.
ImpressionData Impression(const char* format, double revenue) {
    return {format, "unit-" + std::string(format), "VN", "HouseNetwork", "Inter_GameBreak",
            revenue};
}

// Makes the analytics platform ready without GameServices, which the reporter does not need, and
// reads the record files line by line.
class RevenueTest : public lt::testing::ServicesWorld {
protected:
    void SetUp() override {
        ServicesWorld::SetUp();
        lt::platform::Analytics::CheckAndFixDependenciesAsync({});
        SettleAll();
    }

    // Records with their members in the order written.
    std::vector<nlohmann::ordered_json> Lines(const std::string& fileName) const {
        std::vector<nlohmann::ordered_json> lines;
        // A file that was never written yields no lines, so tests can ask for events before
        // anything was sent.
        std::ifstream in(dataDir / fileName);
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::ordered_json::parse(line));
        return lines;
    }

    std::vector<nlohmann::ordered_json> Events(const std::string& name) const {
        std::vector<nlohmann::ordered_json> out;
        // The file is read afresh on each call, so a result is a snapshot and has to be fetched
        // again after further impressions. Records of other kinds share the file and are skipped.
        for (auto& record : Lines("analytics.jsonl"))
            if (record["kind"] == "event" && record["name"] == name) out.push_back(record);
        return out;
    }
};

TEST_F(RevenueTest, FourInterstitialsOfThreeCentsReachTheThresholdOnTheFourth) {
    // The sum after each impression: 0.03, 0.06 and 0.09 stay below the minimum, the fourth makes
    // 0.12, which is reported, and the sum returns to zero.
    const double expectedCache[] = {0.03, 0.06, 0.09, 0.0};
    for (int i = 0; i < 4; ++i) {
        AnalyticsRevenueAds::SendEvent(Impression("interstitial", 0.03), AdFormat::interstitial);
        EXPECT_NEAR(AnalyticsRevenueAds::GetRevenueCache(AdFormat::interstitial), expectedCache[i],
                    1e-6)
            << i;
        EXPECT_EQ(Events("ad_impression_threshold").size(), i < 3 ? 0u : 1u) << i;
    }
    // The fallback of -1 tells a stored zero from a missing key.
    EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("revenueAdinterstitial", -1), 0.0f);
    EXPECT_TRUE(PlayerPrefs::HasKey("time_login_check_revinterstitial"));

    for (const char* name : {"ad_impression", "ad_impression_kestra"}) {
        auto events = Events(name);
        ASSERT_EQ(events.size(), 4u) << name;
        for (auto& e : events) EXPECT_DOUBLE_EQ(e["params"]["value"].get<double>(), 0.03);
    }
    auto threshold = Events("ad_impression_threshold").at(0);
    // The threshold event carries the accumulated 0.12, not the 0.03 of the impression that set it
    // off.
    EXPECT_NEAR(threshold["params"]["value"].get<double>(), 0.12, 1e-6);
    // The eight parameters, in their order, on every event.
    std::vector<std::string> names;
    for (auto& item : threshold["params"].items()) names.push_back(item.key());
    EXPECT_EQ(names,
              (std::vector<std::string>{"ad_platform", "ad_source", "ad_unit_name", "currency",
                                        "value", "placement", "country_code", "ad_format"}));
    EXPECT_EQ(threshold["params"]["ad_platform"], "max");
    EXPECT_EQ(threshold["params"]["ad_source"], "HouseNetwork");
    EXPECT_EQ(threshold["params"]["ad_unit_name"], "unit-interstitial");
    EXPECT_EQ(threshold["params"]["currency"], "USD");
    EXPECT_EQ(threshold["params"]["placement"], "Inter_GameBreak");
    EXPECT_EQ(threshold["params"]["country_code"], "VN");
    EXPECT_EQ(threshold["params"]["ad_format"], "interstitial");
    EXPECT_EQ(EventNames().front(), "ad_impression") << "plain names, no prefix";
}

TEST_F(RevenueTest, FormatsAccumulateSeparately) {
    for (int i = 0; i < 3; ++i) {
        AnalyticsRevenueAds::SendEvent(Impression("interstitial", 0.03), AdFormat::interstitial);
        AnalyticsRevenueAds::SendEvent(Impression("banner", 0.03), AdFormat::banner);
    }
    // Together the six impressions come to 0.18, more than the 0.12 that triggers a report in the
    // test above, so a sum shared between formats would have been reported.
    EXPECT_TRUE(Events("ad_impression_threshold").empty());
    EXPECT_NEAR(PlayerPrefs::GetFloat("revenueAdinterstitial"), 0.09, 1e-6);
    EXPECT_NEAR(PlayerPrefs::GetFloat("revenueAdbanner"), 0.09, 1e-6);
    // The rewarded record says "video_reward", its key uses the enumeration name.
    AnalyticsRevenueAds::SendEvent(Impression("video_reward", 0.2), AdFormat::video_rewarded);
    // A single 0.2 is enough on its own, and reporting it must not touch the interstitial sum
    // checked below.
    ASSERT_EQ(Events("ad_impression_threshold").size(), 1u);
    EXPECT_EQ(Events("ad_impression_threshold")[0]["params"]["ad_format"], "video_reward");
    EXPECT_TRUE(PlayerPrefs::HasKey("time_login_check_revvideo_rewarded"));
    EXPECT_NEAR(PlayerPrefs::GetFloat("revenueAdinterstitial"), 0.09, 1e-6);
}

TEST_F(RevenueTest, AnImpressionOnALaterDayReportsWhateverHasAccumulated) {
    SetClock("2025-06-14T23:59:00");
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.5),
                                   AdFormat::banner);  // threshold, time stored
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.04), AdFormat::banner);
    ASSERT_EQ(Events("ad_impression_threshold").size(), 1u);

    // Only 90 seconds have passed, but the date has changed. The tiny 0.001 therefore triggers a
    // report of 0.04 + 0.001 = 0.041; the earlier 0.5 is not in it, as it was reported already.
    SetClock("2025-06-15T00:00:30");
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.001), AdFormat::banner);
    auto thresholds = Events("ad_impression_threshold");
    ASSERT_EQ(thresholds.size(), 2u);
    EXPECT_NEAR(thresholds[1]["params"]["value"].get<double>(), 0.041, 1e-6);
}

TEST_F(RevenueTest, UnreadableStoredTimeReportsOnceAndIsRewritten) {
    // A time that cannot be parsed counts as due, so even 0.001 is reported. The report replaces
    // the text with a readable time, which is why the second impression only accumulates.
    PlayerPrefs::SetString("time_login_check_revbanner", "yesterday-ish");
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.001), AdFormat::banner);
    ASSERT_EQ(Events("ad_impression_threshold").size(), 1u);
    EXPECT_TRUE(
        lt::platform::DateTime::Parse(PlayerPrefs::GetString("time_login_check_revbanner")));
    AnalyticsRevenueAds::SendEvent(Impression("banner", 0.001), AdFormat::banner);
    EXPECT_EQ(Events("ad_impression_threshold").size(), 1u);
}

TEST_F(RevenueTest, RemoteMinimumOfZeroMakesEveryImpressionAThresholdEvent) {
    auto path = dataDir / "server.json";
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // fetch reads it.
    std::ofstream(path) << R"({"min_value_revenue": 0})";
    lt::platform::ServiceControl::SetRemoteConfigSource(path.string());
    lt::RemoteConfigManager::Instance()->StartAsync();
    SettleAll();
    // Makes sure the fetched value has been applied before any impression is sent; with the
    // default minimum these tiny amounts would not add up to three reports.
    ASSERT_EQ(lt::RemoteConfigManager::Instance()->minValueRevenue, 0.0f);

    for (int i = 0; i < 3; ++i)
        AnalyticsRevenueAds::SendEvent(Impression("app_open_ad", 0.0001), AdFormat::app_open_ad);
    EXPECT_EQ(Events("ad_impression_threshold").size(), 3u);
}

TEST_F(RevenueTest, MaxDaysOfZeroMakesEveryImpressionDue) {
    lt::RemoteConfigManager::Instance()->configMaxDaySendRevenue = 0;
    // The stored time is the present moment, so nothing but the limit of zero days can make these
    // impressions due.
    PlayerPrefs::SetString("time_login_check_revbanner", lt::platform::DateTime::Now().ToIso8601());
    for (int i = 0; i < 2; ++i)
        AnalyticsRevenueAds::SendEvent(Impression("banner", 0.0001), AdFormat::banner);
    EXPECT_EQ(Events("ad_impression_threshold").size(), 2u);
}

TEST_F(RevenueTest, DayConditionCountsFromTheStartOfTheStoredCalendarDay) {
    SetClock("2025-06-15T10:00:00");
    struct Case {
        const char* stored;
        int maxDays;
        bool due;
    };
    // Days are counted from midnight of the stored date. At 10:00 on the 15th, the 12th at 23:00
    // counts as 3 days and 10 hours and is due for 3, though less than 60 hours have passed; the
    // 13th at 08:00 counts as 2 days and 10 hours and is not. A stored time in the future is not
    // due.
    for (auto c : {Case{"", 0, false}, Case{"not a time", 5, true},
                   Case{"2025-06-15T09:00:00", 1, false}, Case{"2025-06-15T09:00:00", 0, true},
                   Case{"2025-06-14T23:59:59", 1, true}, Case{"2025-06-13T08:00:00", 3, false},
                   Case{"2025-06-12T23:00:00", 3, true}, Case{"2025-06-16T08:00:00", 1, false}}) {
        EXPECT_EQ(AnalyticsRevenueAds::CheckConditionDay(c.stored, c.maxDays), c.due)
            << c.stored << " / " << c.maxDays;
    }
    // The text the game writes (with the local offset) reads back the same way.
    SetClock("2025-06-14T18:00:00");
    std::string written = lt::platform::DateTime::Now().ToIso8601();
    SetClock("2025-06-15T00:10:00");
    // Only 6 hours and 10 minutes lie between the two clocks, but counted from midnight of the
    // 14th it is 1 day and 10 minutes: enough for a limit of 1, not for 2.
    EXPECT_TRUE(AnalyticsRevenueAds::CheckConditionDay(written, 1)) << written;
    EXPECT_FALSE(AnalyticsRevenueAds::CheckConditionDay(written, 2)) << written;
}

TEST_F(RevenueTest, EveryImpressionIsHandedToTheAttributionConnector) {
    // The fixture starts analytics only, so this test brings up attribution and then the connector
    // before it sends an impression.
    lt::platform::Attribution::InitSDK("Ab12Cd34Ef56Gh78Ij90Kl", "id1234567");
    lt::platform::Attribution::StartSDK();
    lt::platform::AdRevenueConnector::Start();
    AnalyticsRevenueAds::SendEvent(
        {"video_reward", "unit-r", "DE", "HouseNetwork", "Reward_UnlockAlbum", 0.02},
        AdFormat::video_rewarded);

    std::vector<nlohmann::ordered_json> revenue;
    // The attribution file also holds records of other kinds, such as the start record, so only
    // the revenue ones are kept.
    for (auto& record : Lines("attribution.jsonl"))
        if (record["kind"] == "ad_revenue") revenue.push_back(record);
    ASSERT_EQ(revenue.size(), 1u);
    EXPECT_EQ(revenue[0]["monetization_network"], "HouseNetwork");
    EXPECT_EQ(revenue[0]["mediation_network"], "house_mediation");
    EXPECT_DOUBLE_EQ(revenue[0]["revenue"].get<double>(), 0.02);
    EXPECT_EQ(revenue[0]["currency"], "USD");
    // The records are parsed with their member order kept, so this comparison fixes the order of
    // the parameters as well as their values.
    EXPECT_EQ(
        revenue[0]["params"].dump(),
        R"({"country":"DE","ad_unit":"unit-r","ad_type":"video_reward","placement":"Reward_UnlockAlbum"})");
}

}  // namespace
}  // namespace OrbelSdk
