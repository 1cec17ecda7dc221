/*
 * Tests the way of a remote value: a fetch loads a JSON object from a file or web address, its
 * completion arrives on the main thread, and only an activation puts the fetched values in force
 * over the defaults. The helpers Fetch and Activate turn the asynchronous calls into plain ones by
 * settling before they return. Failures are arranged through ServiceControl or the settings and
 * must leave the defaults in force. A small server on the loopback interface gives the HTTP
 * answers.
 */
#include "platform/services/remote_config.hpp"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <thread>

#include "platform/services/remote_config_loader.hpp"
#include "services_fixture.hpp"

namespace lt::platform {
namespace {

using RemoteConfigTest = testing::ServicesTest;
using std::chrono::seconds;
using testing::Settle;

// One default each of bool, double, long long and string. A key that is neither listed here nor
// fetched has the source StaticValue.
const std::vector<std::pair<std::string, RemoteConfigDefault>> kDefaults = {
    {"AdsEnabled", true},
    {"min_value_revenue", 0.1},
    {"TryGetAOATime", -1LL},
    {"Greeting", std::string("hi")}};

// Replaces the file's content. The stream is a temporary, so the file is closed and complete when
// the function returns.
void WriteText(const std::filesystem::path& path, const std::string& text) {
    std::ofstream(path) << text;
}

struct FetchResult {
    // Stays empty if the completion never arrived, so comparing it with an expected status then
    // fails.
    std::optional<TaskStatus> status;
    bool onMainThread = false;
};

// Starts a fetch and runs the frames until it completed.
FetchResult Fetch(seconds cacheExpiration = seconds(0)) {
    FetchResult result;
    // The callback refers to the local result, which works because Settle runs the completion
    // before this function returns.
    RemoteConfig::FetchAsync(cacheExpiration, [&](TaskStatus status) {
        result.status = status;
        result.onMainThread = IsMainThread();
    });
    testing::Settle();
    return result;
}

// True only when the activation completed and put new values in force. False therefore also covers
// a completion that never came.
bool Activate() {
    std::optional<ActivateResult> result;
    RemoteConfig::ActivateAsync([&](ActivateResult r) { result = r; });
    testing::Settle();
    return result && result->status == TaskStatus::Completed && result->activated;
}

TEST_F(RemoteConfigTest, DefaultsUntilFetchedValuesAreActivated) {
    bool defaultsDone = false;
    RemoteConfig::SetDefaultsAsync(kDefaults, [&] { defaultsDone = true; });
    EXPECT_FALSE(defaultsDone) << "completions arrive with the next frame";
    Settle();
    EXPECT_TRUE(defaultsDone);

    EXPECT_TRUE(RemoteConfig::GetValue("AdsEnabled").BooleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("AdsEnabled").Source(), ValueSource::DefaultValue);
    EXPECT_FLOAT_EQ(static_cast<float>(RemoteConfig::GetValue("min_value_revenue").DoubleValue()),
                    0.1f);
    EXPECT_EQ(RemoteConfig::GetValue("TryGetAOATime").LongValue(), -1);
    EXPECT_EQ(RemoteConfig::GetValue("Greeting").StringValue(), "hi");
    // With neither a default nor a fetched value, the key still yields a usable value, which reads
    // as false.
    EXPECT_EQ(RemoteConfig::GetValue("Unknown").Source(), ValueSource::StaticValue);
    EXPECT_FALSE(RemoteConfig::GetValue("Unknown").BooleanValue());

    // The document overrides two defaults, adds a key that has none and leaves TryGetAOATime out,
    // so each way a value can be found is covered.
    WriteText(dataDir / "remote.json",
              R"({"AdsEnabled": false, "min_value_revenue": 0, "InterAdsCooldown": 45.5})");
    ServiceControl::SetRemoteConfigSource((dataDir / "remote.json").string());
    // Taken before the fetch as a lower bound for the fetch time recorded by the service.
    auto before = std::chrono::system_clock::now();
    auto fetched = Fetch();
    ASSERT_EQ(fetched.status, TaskStatus::Completed);
    EXPECT_TRUE(fetched.onMainThread);
    auto info = RemoteConfig::Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Success);
    EXPECT_GE(info.fetchTime, before);

    EXPECT_TRUE(RemoteConfig::GetValue("AdsEnabled").BooleanValue())
        << "fetched values wait for activation";
    ASSERT_TRUE(Activate());
    EXPECT_FALSE(RemoteConfig::GetValue("AdsEnabled").BooleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("AdsEnabled").Source(), ValueSource::RemoteValue);
    // A fetched zero has to win over the default of 0.1 and must not be taken for a missing value.
    EXPECT_EQ(RemoteConfig::GetValue("min_value_revenue").DoubleValue(), 0.0);
    EXPECT_DOUBLE_EQ(RemoteConfig::GetValue("InterAdsCooldown").DoubleValue(), 45.5);
    EXPECT_EQ(RemoteConfig::GetValue("TryGetAOATime").Source(), ValueSource::DefaultValue)
        << "a key the server does not hold keeps its default";
    EXPECT_FALSE(Activate()) << "nothing new to activate the second time";
}

TEST_F(RemoteConfigTest, CompletionWaitsForTheMainThreadAndTheStatusIsPendingMeanwhile) {
    ServiceControl::SetRemoteConfigLatency(std::chrono::milliseconds(20));
    bool done = false;
    RemoteConfig::FetchAsync(seconds(0), [&](TaskStatus) { done = true; });
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Pending);
    // The worker has finished after this call, but the completion still waits for the main thread.
    // The status stays pending until Drain runs that completion, so callers see the callback and
    // the new status together.
    ServiceWorker::WaitIdle();
    EXPECT_FALSE(done);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Pending);
    MainThread::Drain();
    EXPECT_TRUE(done);
    EXPECT_EQ(RemoteConfig::Info().lastFetchStatus, LastFetchStatus::Success);
}

struct FailureCase {
    // Becomes part of the test's name, so it must be unique and made of letters and digits, as
    // GoogleTest requires.
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything; the data
    // folder is passed in instead.
    void (*arrange)(const std::filesystem::path& dataDir);
    FetchFailureReason reason;
};

// Only the scripted throttle is expected to be reported as Throttled; the other entries end in
// Error. Some faults are set both at run time and through the settings, to cover both ways in.
const FailureCase kFailures[] = {
    {"NoNetwork", [](const auto&) { ServiceControl::SetNetworkAvailable(false); },
     FetchFailureReason::Error},
    {"NoNetworkFromSettings",
     [](const auto&) {
         Settings::Merge({{"services", {{"network", {{"available", false}}}}}});
     },
     FetchFailureReason::Error},
    {"ScriptedError",
     [](const auto&) { ServiceControl::SetRemoteConfigFailure(RemoteConfigFailure::Error); },
     FetchFailureReason::Error},
    {"ErrorFromSettings",
     [](const auto&) {
         Settings::Merge({{"services", {{"remoteConfig", {{"fail", "error"}}}}}});
     },
     FetchFailureReason::Error},
    {"ScriptedThrottle",
     [](const auto&) { ServiceControl::SetRemoteConfigFailure(RemoteConfigFailure::Throttle); },
     FetchFailureReason::Throttled},
    {"MissingFile",
     [](const auto& dir) { ServiceControl::SetRemoteConfigSource((dir / "absent.json").string()); },
     FetchFailureReason::Error},
    {"NotJson",
     [](const auto& dir) {
         // Cut off in the middle of the word false, so it cannot be parsed.
         WriteText(dir / "bad.json", "{\"AdsEnabled\": fal");
         ServiceControl::SetRemoteConfigSource((dir / "bad.json").string());
     },
     FetchFailureReason::Error},
    {"NotAnObject",
     [](const auto& dir) {
         // Valid JSON, but a list has no keys from which values could be read.
         WriteText(dir / "list.json", "[false]");
         ServiceControl::SetRemoteConfigSource((dir / "list.json").string());
     },
     FetchFailureReason::Error},
    {"OtherScheme",
     [](const auto& dir) {
         ServiceControl::SetRemoteConfigSource("file://" + (dir / "x.json").string());
     },
     FetchFailureReason::Error},
};

// The trailing underscore keeps the class apart from the RemoteConfigFailure enumeration used in
// the table. It joins the service fixture, which provides the data folder, with the parameter of
// the test.
class RemoteConfigFailure_ : public testing::ServicesTest,
                             public ::testing::WithParamInterface<FailureCase> {};

TEST_P(RemoteConfigFailure_, LeavesTheDefaultsInForce) {
    RemoteConfig::SetDefaultsAsync(kDefaults);
    Settle();
    // The fault is arranged only after the defaults are in place, so the fetch is what meets it.
    GetParam().arrange(dataDir);
    auto fetched = Fetch();
    EXPECT_EQ(fetched.status, TaskStatus::Faulted);
    auto info = RemoteConfig::Info();
    EXPECT_EQ(info.lastFetchStatus, LastFetchStatus::Failure);
    EXPECT_EQ(info.lastFetchFailureReason, GetParam().reason);
    // A failed fetch leaves nothing behind that could be activated.
    EXPECT_FALSE(Activate());
    EXPECT_TRUE(RemoteConfig::GetValue("AdsEnabled").BooleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("AdsEnabled").Source(), ValueSource::DefaultValue);
}

INSTANTIATE_TEST_SUITE_P(Kinds, RemoteConfigFailure_, ::testing::ValuesIn(kFailures),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RemoteConfigTest, AThrottledServiceRefusesFetchesUntilTheThrottleEnds) {
    Settings::Merge({{"services", {{"remoteConfig", {{"throttleSeconds", 120}}}}}});
    ServiceControl::SetRemoteConfigFailure(RemoteConfigFailure::Throttle);
    // The throttle starts at some moment between the two clock readings, so its end must lie
    // between the first plus 120 seconds and the second plus 120 seconds.
    auto before = std::chrono::system_clock::now();
    EXPECT_EQ(Fetch().status, TaskStatus::Faulted);
    auto after = std::chrono::system_clock::now();
    auto end = RemoteConfig::Info().throttledEndTime;
    EXPECT_GE(end, before + seconds(120));
    EXPECT_LE(end, after + seconds(120));

    // The scripted failure is lifted, so the refusal that follows can only come from the throttle
    // still running.
    ServiceControl::SetRemoteConfigFailure(RemoteConfigFailure::None);
    EXPECT_EQ(Fetch().status, TaskStatus::Faulted);
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, FetchFailureReason::Throttled);
    EXPECT_EQ(RemoteConfig::Info().throttledEndTime, end)
        << "a refused fetch does not extend the throttle";
}

TEST_F(RemoteConfigTest, ACachedFetchIsUsedWithinTheCacheExpiration) {
    const auto file = dataDir / "remote.json";
    ServiceControl::SetRemoteConfigSource(file.string());
    WriteText(file, R"({"Greeting": "first"})");
    ASSERT_EQ(Fetch().status, TaskStatus::Completed);
    // The file changes after the first fetch, so the text that is read later tells whether the
    // source was loaded again.
    WriteText(file, R"({"Greeting": "second"})");

    // The first fetch is well within the hour, so its document is used again. The call still
    // reports completion, and the values activated are the first ones.
    ASSERT_EQ(Fetch(seconds(3600)).status, TaskStatus::Completed);
    ASSERT_TRUE(Activate());
    EXPECT_EQ(RemoteConfig::GetValue("Greeting").StringValue(), "first");

    // An expiration of zero accepts no cached document, so the file is read again and the second
    // text appears.
    ASSERT_EQ(Fetch(seconds(0)).status, TaskStatus::Completed);
    ASSERT_TRUE(Activate());
    EXPECT_EQ(RemoteConfig::GetValue("Greeting").StringValue(), "second");
}

// A one-connection-at-a-time HTTP server on the loopback interface, for a bounded number of
// requests.
class LoopbackHttpServer {
public:
    // The number of requests should match what the test sends, because the destructor waits until
    // they are served or the wait for a connection times out. The status is copied into the answer
    // as it stands, so it can also carry further header lines.
    LoopbackHttpServer(std::string status, std::string body, int requests)
        : _status(std::move(status)), _body(std::move(body)) {
        _socket = socket(AF_INET, SOCK_STREAM, 0);
        // The port stays zero, which lets the system choose a free one.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        bind(_socket, reinterpret_cast<sockaddr*>(&address), sizeof address);
        // Listening starts before the constructor returns, so a client can connect at once even if
        // the thread has not reached accept yet.
        listen(_socket, 4);
        socklen_t length = sizeof address;
        // Reads back the port the system chose, which Url needs.
        getsockname(_socket, reinterpret_cast<sockaddr*>(&address), &length);
        _port = ntohs(address.sin_port);
        _thread = std::thread([this, requests] { Serve(requests); });
    }
    ~LoopbackHttpServer() {
        // The thread uses the socket until Serve returns, so it has to be joined before the socket
        // is closed.
        _thread.join();
        close(_socket);
    }
    std::string Url(const std::string& path) const {
        return "http://127.0.0.1:" + std::to_string(_port) + path;
    }

private:
    void Serve(int requests) {
        for (int served = 0; served < requests; ++served) {
            pollfd waiting{_socket, POLLIN, 0};
            // Waits at most 10 seconds for a connection, so a request that never comes ends the
            // thread and does not leave the destructor hanging.
            if (poll(&waiting, 1, 10000) <= 0) return;
            int client = accept(_socket, nullptr, nullptr);
            if (client < 0) return;
            std::string request;
            char buffer[1024];
            // A request may arrive in several pieces, so reading goes on until the blank line that
            // ends the headers. A client that closes early ends the loop too.
            while (request.find("\r\n\r\n") == std::string::npos) {
                ssize_t n = read(client, buffer, sizeof buffer);
                if (n <= 0) break;
                request.append(buffer, static_cast<std::size_t>(n));
            }
            // Content-Length is taken from the body, and the connection is announced as closed
            // after this one answer, so each request comes on its own connection.
            std::string answer =
                "HTTP/1.1 " + _status + "\r\nContent-Type: application/json\r\nContent-Length: " +
                std::to_string(_body.size()) + "\r\nConnection: close\r\n\r\n" + _body;
            (void)!write(client, answer.data(), answer.size());
            close(client);
        }
    }

    std::string _status;
    std::string _body;
    int _socket = -1;
    int _port = 0;
    std::thread _thread;
};

TEST_F(RemoteConfigTest, ValuesComeFromAnHttpAddress) {
    LoopbackHttpServer server("200 OK", R"({"EnableCampaign": false, "TryGetAOATime": 12})", 1);
    ServiceControl::SetRemoteConfigSource(server.Url("/config.json"));
    ASSERT_EQ(Fetch().status, TaskStatus::Completed);
    ASSERT_TRUE(Activate());
    EXPECT_FALSE(RemoteConfig::GetValue("EnableCampaign").BooleanValue());
    EXPECT_EQ(RemoteConfig::GetValue("TryGetAOATime").LongValue(), 12);
}

TEST_F(RemoteConfigTest, AnHttpErrorAnswerIsAFailedFetch) {
    // The body is a valid JSON object, so it is the 404 status alone that makes the fetch fail.
    LoopbackHttpServer server("404 Not Found", "{}", 1);
    ServiceControl::SetRemoteConfigSource(server.Url("/missing.json"));
    EXPECT_EQ(Fetch().status, TaskStatus::Faulted);
    EXPECT_EQ(RemoteConfig::Info().lastFetchFailureReason, FetchFailureReason::Error);
    EXPECT_TRUE(log.Count("Remote configuration: fetch failed: " + server.Url("/missing.json") +
                          ": the server answered HTTP 404") == 1);
}

TEST_F(RemoteConfigTest, SourcesThatCannotBeTrustedOrAreNotFilesAreRefused) {
    // Opening a pipe for reading normally blocks until a writer appears, and none ever does here,
    // so the loader has to refuse it without waiting.
    ASSERT_EQ(mkfifo((dataDir / "fifo").c_str(), 0600), 0);
    std::filesystem::create_directories(dataDir / "folder");
    // Plain http may only reach this machine (a local test server).
    LoopbackHttpServer redirect("302 Found\r\nLocation: http://127.0.0.1:1/config.json", "{}", 1);
    // The expected words are in lower case because the error text is converted before the search.
    struct Case {
        std::string source;
        const char* says;
    };
    const Case cases[] = {
        {"http://config.example.com/values.json", "plain http is refused"},
        {"HTTP://config.example.com:80/values.json", "plain http is refused"},
        {"http://127.0.0.1.example.com/values.json", "plain http is refused"},
        {"http://user@localhost.evil/values.json", "plain http is refused"},
        {redirect.Url("/config.json"), "redirect"},
        {"/dev/zero", "is a device"},
        {(dataDir / "fifo").string(), "is a pipe"},
        {(dataDir / "folder").string(), "is a folder"},
        {"ftp://example.com/values.json", "only http and https"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.source);
        // The loader is called directly because the test needs its error text, not just the status
        // a fetch reports.
        auto document = RemoteConfigLoader::Load(c.source, seconds(5));
        EXPECT_FALSE(document.ok);
        std::string lower = document.error;
        // The character is taken as unsigned char because tolower is undefined for negative values
        // other than EOF.
        std::transform(lower.begin(), lower.end(), lower.begin(),
                       [](unsigned char ch) { return std::tolower(ch); });
        EXPECT_NE(lower.find(c.says), std::string::npos) << document.error;
    }
}

TEST(ConfigValue, ReadsTextsAsTheServiceDoes) {
    struct Case {
        const char* text;
        bool boolean;
        long long whole;
        double number;
    };
    // Only certain words and 1 read as true, so 30 is false although it is not zero. The whole
    // text must be a number: a leading space or trailing letters give 0, as in " 5" and "7days". A
    // fraction is cut off for the whole number, so 0.1 gives 0 there but stays 0.1 as a double.
    const Case cases[] = {
        {"true", true, 0, 0},   {"YES", true, 0, 0},    {"on", true, 0, 0},
        {"1", true, 1, 1},      {"false", false, 0, 0}, {"0", false, 0, 0},
        {"off", false, 0, 0},   {"30", false, 30, 30},  {"30.0", false, 30, 30},
        {"0.1", false, 0, 0.1}, {"-1", false, -1, -1},  {"abc", false, 0, 0},
        {" 5", false, 0, 0},    {"7days", false, 0, 0},
    };
    for (const auto& c : cases) {
        ConfigValue value(c.text, ValueSource::RemoteValue);
        EXPECT_EQ(value.BooleanValue(), c.boolean) << c.text;
        EXPECT_EQ(value.LongValue(), c.whole) << c.text;
        EXPECT_DOUBLE_EQ(value.DoubleValue(), c.number) << c.text;
        EXPECT_EQ(value.StringValue(), c.text);
    }
}

}  // namespace
}  // namespace lt::platform
