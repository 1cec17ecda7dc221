/*
 * Puts the process-wide services into a known state around a test and lets the test wait for their
 * background work. SetUp and TearDown share ResetServices because the services are reached through
 * static calls and would otherwise carry state from test to test. A test body triggers work, calls
 * Settle, then reads trace, log or the files under dataDir. PATH is saved too, since tests may
 * replace it.
 */
#pragma once
// A fresh data directory, preference store, settings and service state per test, with service
// latency off; collects the trace and the log.
#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/log.hpp"
#include "platform/main_thread.hpp"
#include "platform/paths.hpp"
#include "platform/services/ad_revenue_connector.hpp"
#include "platform/services/analytics.hpp"
#include "platform/services/attribution.hpp"
#include "platform/services/push_messaging.hpp"
#include "platform/services/remote_config.hpp"
#include "platform/services/service_control.hpp"
#include "platform/services/service_worker.hpp"
#include "platform/settings.hpp"
#include "platform/store/player_prefs.hpp"
#include "platform/trace.hpp"

namespace lt::platform::testing {

// Lets the worker finish, then runs what it handed to the main thread (one "frame").
inline int Settle() {
    // Waiting comes first so that what the worker posts is already queued when Drain runs; in the
    // other order late posts would be left for a later call.
    ServiceWorker::WaitIdle();
    return MainThread::Drain();
}

class ServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "lt-services-XXXXXX").string();
        // mkdtemp overwrites the six X characters in place, so pattern holds the real directory
        // name only after this call.
        ASSERT_TRUE(mkdtemp(pattern.data()));
        dataDir = pattern;
        Paths::SetDataDir(dataDir);
        ASSERT_TRUE(PlayerPrefs::Open(dataDir / "prefs.sqlite"));
        ResetServices();
        ServiceControl::SetAnalyticsLatency(std::chrono::milliseconds(0));
        ServiceControl::SetRemoteConfigLatency(std::chrono::milliseconds(0));
        ServiceControl::SetDesktopNotifications(false);
        // The observer captures this, so TearDown must remove it by this id before the fixture is
        // destroyed.
        _traceId =
            Trace::AddObserver([this](const nlohmann::json& line) { trace.push_back(line); });
        if (const char* path = std::getenv("PATH")) _savedPath = path;
    }

    void TearDown() override {
        // Pending callbacks run while the observer, store and directory still exist; the steps
        // below take those away.
        Settle();
        Trace::RemoveObserver(_traceId);
        ResetServices();
        PlayerPrefs::Close();
        setenv("PATH", _savedPath.c_str(), 1);
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
    }

    static void ResetServices() {
        // Emptying both queues first keeps a late callback from writing into state that was just
        // reset.
        ServiceWorker::WaitIdle();
        MainThread::Drain();
        Settings::Reset();
        ServiceControl::Reset();
        Analytics::Reset();
        RemoteConfig::Reset();
        Attribution::Reset();
        AdRevenueConnector::Reset();
        PushMessaging::Reset();
    }

    // The trace lines with this ev.
    std::vector<nlohmann::json> Traced(const std::string& ev) const {
        std::vector<nlohmann::json> lines;
        for (const auto& line : trace)
            if (line.value("ev", "") == ev) lines.push_back(line);
        return lines;
    }

    std::vector<nlohmann::json> ReadJsonLines(const std::string& fileName) const {
        std::vector<nlohmann::json> lines;
        std::ifstream in(dataDir / fileName);
        // A missing file gives an empty list, while a malformed or blank line makes parse throw
        // and fails the test.
        for (std::string line; std::getline(in, line);)
            lines.push_back(nlohmann::json::parse(line));
        return lines;
    }

    static std::string ReadFile(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }

    std::filesystem::path dataDir;
    std::vector<nlohmann::json> trace;
    LogCapture log;

private:
    int _traceId = 0;
    std::string _savedPath;
};

}  // namespace lt::platform::testing
