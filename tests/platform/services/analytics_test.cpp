/*
 * Exercises the analytics service through the shared fixture. The dependency check has to report
 * that the platform is available before anything is stored; after that an event becomes a JSON
 * line in analytics.jsonl and an entry in the trace. The line is written at once by the calling
 * thread, while the trace is written on the main thread only, so an event from a worker needs a
 * drain before it can be seen there. The last test drives the line writer directly with a file
 * whose final line was cut off.
 */
#include "platform/services/analytics.hpp"

#include <atomic>
#include <fstream>
#include <optional>

#include "platform/services/json_lines_file.hpp"
#include "services_fixture.hpp"

namespace lt::platform {
namespace {

using AnalyticsTest = testing::ServicesTest;
using testing::Settle;

// Runs the dependency check to its end and returns the reported status, or nullopt if the callback
// never ran. The callback writes to locals of this function by reference, so WaitIdle must come
// before the return.
std::optional<DependencyStatus> CheckDependencies(bool* ranOnMainThread = nullptr) {
    std::optional<DependencyStatus> result;
    // Starts as true so that a callback that never ran cannot pass for one on a worker thread.
    bool onMain = true;
    Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        result = status;
        onMain = IsMainThread();
    });
    ServiceWorker::WaitIdle();
    if (ranOnMainThread) *ranOnMainThread = onMain;
    return result;
}

TEST_F(AnalyticsTest, AvailablePlatformRecordsEventsWithTheirParametersInFileAndTrace) {
    bool onMain = true;
    ASSERT_EQ(CheckDependencies(&onMain), DependencyStatus::Available);
    EXPECT_FALSE(onMain) << "the check completes on a worker thread";
    ASSERT_NE(Analytics::DefaultInstance(), nullptr);

    Analytics::LogEvent("zoPrototype_StartLevel");
    Analytics::LogEvent("zoPrototype_PlayAlbum", "id", "album_01");
    Analytics::LogEvent("count_event", "count", 3);
    Analytics::LogEvent(
        "ad_impression",
        {{"ad_platform", "housemediation"}, {"value", 0.03}, {"currency", "USD"}, {"level", 7LL}});

    auto records = ReadJsonLines("analytics.jsonl");
    ASSERT_EQ(records.size(), 4u);
    EXPECT_EQ(records[0]["kind"], "event");
    EXPECT_EQ(records[0]["name"], "zoPrototype_StartLevel");
    EXPECT_TRUE(records[0]["params"].empty());
    EXPECT_EQ(records[1]["params"], (nlohmann::json{{"id", "album_01"}}));
    // The JSON type counts as well as the value: 3 and 7LL must stay integers and 0.03 a
    // floating-point number.
    EXPECT_TRUE(records[2]["params"]["count"].is_number_integer());
    const auto& params = records[3]["params"];
    EXPECT_TRUE(params["value"].is_number_float());
    EXPECT_DOUBLE_EQ(params["value"].get<double>(), 0.03);
    EXPECT_TRUE(params["level"].is_number_integer());
    // Parameters keep the order they were given in.
    auto raw = ReadFile(dataDir / "analytics.jsonl");
    // The order is checked on the raw text because a plain nlohmann::json object sorts its keys
    // and would put currency before value.
    EXPECT_LT(raw.find("\"ad_platform\""), raw.find("\"value\":0.03"));
    EXPECT_LT(raw.find("\"value\":0.03"), raw.find("\"currency\""));
    EXPECT_FALSE(records[3]["time"].get<std::string>().empty());

    // These events were logged on the main thread, so their trace entries are there without a
    // drain.
    auto traced = Traced("analytics");
    ASSERT_EQ(traced.size(), 4u);
    EXPECT_EQ(traced[1]["name"], "zoPrototype_PlayAlbum");
    EXPECT_EQ(traced[1]["params"]["id"], "album_01");
    EXPECT_EQ(traced[3]["params"]["currency"], "USD");
}

TEST_F(AnalyticsTest, EventsFromAWorkerThreadReachTheTraceOnTheMainThread) {
    std::atomic<bool> logged{false};
    // Logging from inside the completion callback shows that the service already accepts events by
    // the time the callback runs.
    Analytics::CheckAndFixDependenciesAsync([&](DependencyStatus status) {
        Analytics::LogEvent("from_worker");
        logged = true;
    });
    // Waits for the worker but runs no main-thread work, which is what makes the gap between file
    // and trace visible below.
    ServiceWorker::WaitIdle();
    ASSERT_TRUE(logged);
    EXPECT_EQ(ReadJsonLines("analytics.jsonl").size(), 1u) << "recorded at once";
    EXPECT_TRUE(Traced("analytics").empty()) << "the trace is written on the main thread only";
    MainThread::Drain();
    ASSERT_EQ(Traced("analytics").size(), 1u);
    EXPECT_EQ(Traced("analytics")[0]["name"], "from_worker");
}

TEST_F(AnalyticsTest, NothingIsRecordedBeforeTheCheckOrWhenThePlatformIsUnavailable) {
    Analytics::LogEvent("too_early");
    Analytics::SetUserProperty("zoPrototype_AppVersion", "1.0");
    EXPECT_FALSE(std::filesystem::exists(dataDir / "analytics.jsonl"));

    // The setting has to be merged before the check, because it is the check that turns it into a
    // status.
    Settings::Merge({{"services", {{"analytics", {{"available", false}}}}}});
    EXPECT_EQ(CheckDependencies(), DependencyStatus::UnavailableDisabled);
    EXPECT_EQ(Analytics::DefaultInstance(), nullptr);
    Analytics::LogEvent("never");
    // Lets pending work finish, so that the missing file and the empty trace are not just a matter
    // of timing.
    Settle();
    EXPECT_FALSE(std::filesystem::exists(dataDir / "analytics.jsonl"));
    EXPECT_TRUE(Traced("analytics").empty());

    // The run-time control wins over the setting.
    ServiceControl::SetAnalyticsAvailable(true);
    EXPECT_EQ(CheckDependencies(), DependencyStatus::Available);
}

TEST_F(AnalyticsTest, UserPropertiesAndSessionTimeoutAreKeptAndRecorded) {
    ASSERT_EQ(CheckDependencies(), DependencyStatus::Available);
    Analytics::SetUserProperty("zoPrototype_LastTimeLogin", "32");
    Analytics::SetUserProperty("zoPrototype_LastTimeLogin", "33");
    Analytics::SetSessionTimeoutDuration(std::chrono::minutes(30));

    EXPECT_EQ(Analytics::UserProperty("zoPrototype_LastTimeLogin"), "33");
    EXPECT_EQ(Analytics::SessionTimeoutDuration(), std::chrono::minutes(30));
    auto records = ReadJsonLines("analytics.jsonl");
    // Setting a property twice replaces its value but leaves both records, so two property lines
    // and one timeout line are expected. The 30 minutes are stored as 1800 seconds.
    ASSERT_EQ(records.size(), 3u);
    EXPECT_EQ(records[1]["kind"], "user_property");
    EXPECT_EQ(records[1]["value"], "33");
    EXPECT_EQ(records[2]["kind"], "session_timeout");
    EXPECT_EQ(records[2]["seconds"], 1800);
    EXPECT_TRUE(Traced("analytics").empty()) << "only events are traced";
}

TEST_F(AnalyticsTest, ARecordAfterALineCutOffStartsOnALineOfItsOwn) {
    // A crash in the middle of a write leaves half a line; the next record must not join it.
    for (const char* file : {"analytics.jsonl", "attribution.jsonl"}) {
        SCOPED_TRACE(file);
        // The temporary stream closes at the end of this statement, so the half line is on disk
        // before the writer appends to the file.
        std::ofstream(dataDir / file, std::ios::binary) << "{\"event\":\"a\"}\n{\"event\":\"b";
        JsonLinesFile lines(file);
        ASSERT_TRUE(lines.Append({{"event", "c"}}));
        ASSERT_TRUE(lines.Append({{"event", "d"}}));
        // The half line stays as it was and is only ended with a line break. The record after it
        // gets no extra break, so no blank line appears between c and d.
        EXPECT_EQ(ReadFile(dataDir / file),
                  "{\"event\":\"a\"}\n{\"event\":\"b\n{\"event\":\"c\"}\n{\"event\":\"d\"}\n");
    }
    // A file that does not exist yet must not begin with an empty line.
    JsonLinesFile fresh("fresh.jsonl");
    ASSERT_TRUE(fresh.Append({{"event", "e"}}));
    EXPECT_EQ(ReadFile(dataDir / "fresh.jsonl"), "{\"event\":\"e\"}\n");
}

}  // namespace
}  // namespace lt::platform
