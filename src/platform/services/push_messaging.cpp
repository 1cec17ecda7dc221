/*
 * Keeps token and message listeners in one mutex-guarded state and calls them from tasks posted to
 * the main thread. Token listeners are told once registration is on, either at subscription or
 * when the switch goes from off to on; the token itself is looked up when the task runs. Callbacks
 * are invoked after the state lock is released, so a listener may add or remove listeners itself.
 */
#include "platform/services/push_messaging.hpp"

#include <mutex>
#include <random>
#include <vector>

#include "platform/log.hpp"
#include "platform/main_thread.hpp"
#include "platform/store/player_prefs.hpp"

namespace lt::platform {
namespace {

struct State {
    std::mutex mutex;
    bool registration = false;
    std::map<int, PushMessaging::TokenListener> tokenListeners;
    std::map<int, PushMessaging::MessageListener> messageListeners;
    // Token and message listeners share this counter, so an id passed to the wrong Remove call
    // matches nothing.
    int nextId = 1;
};

State& TheState() {
    static State state;
    return state;
}

std::string NewToken() {
    std::random_device random;
    static const char* hex = "0123456789abcdef";
    std::string token;
    for (int i = 0; i < 64; ++i) token.push_back(hex[random() % 16]);
    return token;
}

// Delivers the token to one listener, if it is still subscribed by then.
void PostToken(int id) {
    MainThread::Post([id] {
        PushMessaging::TokenListener listener;
        {
            std::lock_guard lock(TheState().mutex);
            auto it = TheState().tokenListeners.find(id);
            if (it == TheState().tokenListeners.end()) return;
            listener = it->second;
        }
        listener(TokenReceivedEventArgs{PushMessaging::Token()});
    });
}

}  // namespace

void PushMessaging::SetTokenRegistrationOnInitEnabled(bool enabled) {
    std::vector<int> waiting;
    {
        std::lock_guard lock(TheState().mutex);
        // Acts on the off-to-on change alone: enabling twice does not post the token again.
        if (enabled && !TheState().registration)
            for (const auto& [id, listener] : TheState().tokenListeners) waiting.push_back(id);
        TheState().registration = enabled;
    }
    for (int id : waiting) PostToken(id);
}

bool PushMessaging::TokenRegistrationOnInitEnabled() {
    std::lock_guard lock(TheState().mutex);
    return TheState().registration;
}

int PushMessaging::AddTokenReceivedListener(TokenListener listener) {
    int id;
    bool registration;
    {
        std::lock_guard lock(TheState().mutex);
        id = TheState().nextId++;
        TheState().tokenListeners[id] = std::move(listener);
        // Read under the same lock that stores the listener: a concurrent switch-on either finds
        // the listener in the map or has already set the flag, so the token is posted once, not
        // twice or never.
        registration = TheState().registration;
    }
    if (registration) PostToken(id);
    return id;
}

void PushMessaging::RemoveTokenReceivedListener(int id) {
    std::lock_guard lock(TheState().mutex);
    TheState().tokenListeners.erase(id);
}

int PushMessaging::AddMessageReceivedListener(MessageListener listener) {
    std::lock_guard lock(TheState().mutex);
    int id = TheState().nextId++;
    TheState().messageListeners[id] = std::move(listener);
    return id;
}

void PushMessaging::RemoveMessageReceivedListener(int id) {
    std::lock_guard lock(TheState().mutex);
    TheState().messageListeners.erase(id);
}

std::string PushMessaging::Token() {
    static std::mutex tokenMutex;  // two first uses at once must not make two tokens
    std::lock_guard lock(tokenMutex);
    std::string token = PlayerPrefs::GetString(kTokenKey);
    if (token.empty()) {
        token = NewToken();
        PlayerPrefs::SetString(kTokenKey, token);
        // Saved at once so that the next run finds the same token.
        PlayerPrefs::Save();
        Log::Debug("Push messaging: new installation token");
    }
    return token;
}

void PushMessaging::DeliverMessage(PushMessage message) {
    MainThread::Post([message = std::move(message)] {
        // The copy is taken when the task runs, so a listener added after DeliverMessage but
        // before then gets the message too.
        std::vector<MessageListener> listeners;
        {
            std::lock_guard lock(TheState().mutex);
            for (const auto& [id, listener] : TheState().messageListeners)
                listeners.push_back(listener);
        }
        for (const auto& listener : listeners) listener(MessageReceivedEventArgs{message});
    });
}

void PushMessaging::Reset() {
    std::lock_guard lock(TheState().mutex);
    // nextId is left alone, so an id from before the reset cannot remove a listener added
    // afterwards.
    TheState().registration = false;
    TheState().tokenListeners.clear();
    TheState().messageListeners.clear();
}

}  // namespace lt::platform
