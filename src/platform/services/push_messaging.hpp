#pragma once
// The push messaging stand-in. The installation gets one token, made on first use and kept in
// the preference store; with token registration on, every token listener receives it (on the
// main thread) when it subscribes. Messages come from DeliverMessage (automation, tests) and reach
// the message listeners on the main thread.
#include <functional>
#include <map>
#include <string>

namespace lt::platform {

struct TokenReceivedEventArgs {
    std::string token;
};

struct PushMessage {
    std::string from;
    std::string messageId;
    std::string title;
    std::string body;
    std::map<std::string, std::string> data;
};

struct MessageReceivedEventArgs {
    PushMessage message;
};

class PushMessaging {
public:
    using TokenListener = std::function<void(const TokenReceivedEventArgs&)>;
    using MessageListener = std::function<void(const MessageReceivedEventArgs&)>;

    static constexpr const char* kTokenKey = "platform.push.token";

    static void SetTokenRegistrationOnInitEnabled(bool enabled);
    static bool TokenRegistrationOnInitEnabled();

    // Return an id for the matching Remove call. Safe from any thread.
    static int AddTokenReceivedListener(TokenListener listener);
    static void RemoveTokenReceivedListener(int id);
    static int AddMessageReceivedListener(MessageListener listener);
    static void RemoveMessageReceivedListener(int id);

    // This installation's token (made and saved on first use).
    static std::string Token();
    // Hands a message to the listeners on the main thread.
    static void DeliverMessage(PushMessage message);

    // Drops the listeners and switches registration off (tests, a fresh run).
    static void Reset();
};

}  // namespace lt::platform
