/*
 * Tests the delivery of tokens and messages to listeners. Both are queued by the call that causes
 * them and reach the listeners on the main thread when it runs its pending work, which Settle does
 * here. The token belongs to the preferences store, so it outlives a reset of the service but
 * differs in another store.
 */
#include "platform/services/push_messaging.hpp"

#include <thread>

#include "services_fixture.hpp"

namespace lt::platform {
namespace {

using PushMessagingTest = testing::ServicesTest;
using testing::Settle;

TEST_F(PushMessagingTest, OneTokenPerInstallationKeptInTheStoreAndDeliveredOnTheMainThread) {
    std::vector<std::string> tokens;
    PushMessaging::AddTokenReceivedListener(
        [&](const TokenReceivedEventArgs& e) { tokens.push_back(e.token); });
    Settle();
    EXPECT_TRUE(tokens.empty()) << "no token while registration is off";

    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    EXPECT_TRUE(tokens.empty()) << "delivered with the next frame";
    Settle();
    ASSERT_EQ(tokens.size(), 1u);
    EXPECT_EQ(tokens[0].size(), 64u);

    // A later run of the same installation gets the same token.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dataDir / "prefs.sqlite"));
    EXPECT_EQ(PlayerPrefs::GetString(PushMessaging::kTokenKey), tokens[0]);
    // Clears the service's state as a new run would. The first listener must go with it, since
    // otherwise it would receive the token again and three would be counted instead of two.
    PushMessaging::Reset();
    PushMessaging::SetTokenRegistrationOnInitEnabled(true);
    // This time the listener is added after registration was enabled, and it still receives the
    // token.
    PushMessaging::AddTokenReceivedListener(
        [&](const TokenReceivedEventArgs& e) { tokens.push_back(e.token); });
    Settle();
    ASSERT_EQ(tokens.size(), 2u);
    EXPECT_EQ(tokens[1], tokens[0]);

    // Another installation (a fresh store) gets another one.
    PlayerPrefs::Close();
    ASSERT_TRUE(PlayerPrefs::Open(dataDir / "other.sqlite"));
    EXPECT_NE(PushMessaging::Token(), tokens[0]);
}

TEST_F(PushMessagingTest, MessagesReachTheSubscribedListenersOnTheMainThread) {
    std::vector<std::string> received;
    int id = PushMessaging::AddMessageReceivedListener([&](const MessageReceivedEventArgs& e) {
        EXPECT_TRUE(IsMainThread());
        received.push_back(e.message.title + "|" + e.message.data.at("gift"));
    });
    PushMessage message;
    message.title = "Gift";
    message.data["gift"] = "100";
    // The join makes sure the delivery call has returned, so the empty list that follows shows
    // that the message is queued and not handed over on the sending thread.
    std::thread([&] { PushMessaging::DeliverMessage(message); }).join();
    EXPECT_TRUE(received.empty());
    Settle();
    EXPECT_EQ(received, std::vector<std::string>{"Gift|100"});

    // The id returned when the listener was added is what removes it; the message delivered next
    // must leave the count at one.
    PushMessaging::RemoveMessageReceivedListener(id);
    PushMessaging::DeliverMessage(message);
    Settle();
    EXPECT_EQ(received.size(), 1u);
}

}  // namespace
}  // namespace lt::platform
