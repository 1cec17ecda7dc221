/*
 * Passes the application's pause events on to subscribers as background and foreground notices.
 * The first subscription creates a hidden object whose component hears the pauses and calls
 * Notify, which invokes the listeners held in the shared state.
 */
#include "platform/ads/app_state_event_notifier.hpp"

#include "platform/component.hpp"
#include "platform/game_object.hpp"

namespace lt::platform {
namespace {

// A hidden object that hears the application's pause events.
class AppStateFollower : public Component {
protected:
    void OnApplicationPause(bool paused) override {
        AppStateEventNotifier::Notify(paused ? AppState::Background : AppState::Foreground);
    }
};

struct State {
    SdkEvent<AppState> changed;
    Ref<AppStateFollower> follower;
};

State& S() {
    static State state;
    return state;
}

void EnsureFollower() {
    State& s = S();
    // One follower serves all listeners, so later subscriptions do not add another source of
    // notices.
    if (s.follower) return;
    GameObject* go = GameObject::Create("AdSdkAppState");
    // The object has to outlive scene changes, or subscribers would stop hearing pauses after the
    // next load.
    GameObject::DontDestroyOnLoad(go);
    s.follower = go->AddComponent<AppStateFollower>();
}

}  // namespace

const char* AppStateName(AppState state) {
    return state == AppState::Foreground ? "Foreground" : "Background";
}

int AppStateEventNotifier::Subscribe(SdkEvent<AppState>::Listener handler) {
    EnsureFollower();
    // The returned id is what Unsubscribe needs to remove this listener.
    return S().changed.AddListener(std::move(handler));
}

void AppStateEventNotifier::Unsubscribe(int id) {
    S().changed.RemoveListener(id);
}

void AppStateEventNotifier::Notify(AppState state) {
    S().changed.Invoke(state);
}

void AppStateEventNotifier::ResetForTests() {
    S().changed.RemoveAllListeners();
    S().follower.reset();
}

}  // namespace lt::platform
