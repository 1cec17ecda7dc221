/*
 * Checks which addresses are accepted for opening, how they reach the desktop's xdg-open program,
 * and how network reachability is decided. The first test calls the pure Normalize function and
 * needs no fixture; the others use the service fixture for its data directory, log capture and
 * PATH restore. The opener is found through PATH, so a test chooses between a fake program and
 * none by setting that variable before it calls OpenUrl.
 */
#include "platform/services/url_opener.hpp"

#include "fake_program.hpp"
#include "platform/services/network.hpp"
#include "services_fixture.hpp"

namespace lt::platform {
namespace {

using UrlOpenerTest = testing::ServicesTest;
using testing::Settle;

TEST(UrlOpener, OpensOnlyWebAddresses) {
    struct Case {
        const char* url;
        const char* opened;  // null: refused
    };
    const Case cases[] = {
        {"https://play.example.com/app?id=1", "https://play.example.com/app?id=1"},
        {"http://example.com", "http://example.com"},
        {"HTTPS://Example.com/", "HTTPS://Example.com/"},
        {"www.example.com/page", "https://www.example.com/page"},
        {"  https://example.com  ", "https://example.com"},
        {"https://user@example.com", "https://user@example.com"},
        {"example.com", nullptr},
        {"javascript:alert(1)", nullptr},
        {"file:///etc/passwd", nullptr},
        {"ftp://example.com/file", nullptr},
        {"mailto:someone@example.com", nullptr},
        {"market://details?id=x", nullptr},
        {"-h", nullptr},
        {"--help https://example.com", nullptr},
        {"", nullptr},
        {"https://", nullptr},
        {"https:///path", nullptr},
        {"https://example.com/a b", nullptr},
        {"https://example.com/\nrm -rf", nullptr},
        {"https://example.com/\x7f", nullptr},
        {"www.", "https://www."},
    };
    for (const auto& c : cases) {
        auto opened = UrlOpener::Normalize(c.url);
        if (c.opened) {
            EXPECT_EQ(opened, std::optional<std::string>(c.opened)) << c.url;
        } else {
            EXPECT_EQ(opened, std::nullopt) << c.url;
        }
    }
}

TEST_F(UrlOpenerTest, StartsXdgOpenWithTheAddressAsOneArgumentAndRefusesOthers) {
    const auto argumentsFile = dataDir / "open-args.txt";
    testing::InstallFakeProgram(dataDir / "bin", "xdg-open", argumentsFile);
    // The fake's directory comes first so that it is found ahead of an installed xdg-open.
    setenv("PATH", ((dataDir / "bin").string() + ":/usr/bin:/bin").c_str(), 1);

    EXPECT_FALSE(UrlOpener::OpenUrl("file:///etc/passwd"));
    EXPECT_TRUE(log.Contains(
        "OpenUrl refused \"file:///etc/passwd\": only http and https addresses are opened"));
    EXPECT_FALSE(UrlOpener::OpenUrl("https://x.example/\nrm -rf ~"));
    // This must be checked before the accepted address below, whose launch writes the same file.
    EXPECT_FALSE(std::filesystem::exists(argumentsFile));

    // The address holds shell syntax on purpose: a shell would run $(id) and split at the
    // semicolon, so the unchanged single argument shows that none was involved.
    ASSERT_TRUE(UrlOpener::OpenUrl("www.example.com/?q=$(id);x"));
    // The program runs as a separate process, so its output has to be waited for.
    auto arguments = testing::WaitForArguments(argumentsFile);
    ASSERT_TRUE(arguments);
    EXPECT_EQ(*arguments, std::vector<std::string>{"https://www.example.com/?q=$(id);x"});
}

TEST_F(UrlOpenerTest, WithoutXdgOpenTheAddressIsOnlyLogged) {
    std::filesystem::create_directories(dataDir / "empty");
    setenv("PATH", (dataDir / "empty").c_str(), 1);
    EXPECT_FALSE(UrlOpener::OpenUrl("https://example.com"));
    EXPECT_TRUE(log.Contains(
        "OpenUrl: no xdg-open on this system; address not opened: https://example.com"));
}

TEST_F(UrlOpenerTest, ReachabilityFollowsTheSettingAndTheRunTimeControl) {
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    Settings::Merge({{"services", {{"network", {{"available", false}}}}}});
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::NotReachable);
    // The run-time control wins over the setting, which still says false here.
    ServiceControl::SetNetworkAvailable(true);
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
    ServiceControl::SetNetworkAvailable(false);
    // With the setting gone, NotReachable can come only from the run-time control, until Reset
    // drops that too.
    Settings::Reset();
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::NotReachable);
    ServiceControl::Reset();
    EXPECT_EQ(Network::internetReachability(), NetworkReachability::ReachableViaLocalAreaNetwork);
}

}  // namespace
}  // namespace lt::platform
