#pragma once
// The application-wide event hub, and the one-second tick that refreshes every countdown.
#include "foundation/event_relay.hpp"
#include "foundation/singleton.hpp"
#include "platform/math.hpp"

namespace lt {

class EventGlobalManager : public Singleton<EventGlobalManager> {
public:
    EventRelay<> OnFinishLoadScene;
    EventRelay<> OnNoAdsGranted;
    EventRelay<> OnStartLoadScene;
    EventRelay<> OnUpdateSetting;
    EventRelay<bool> OnMoneyChange;  // true: the change took place
    EventRelay<> OnEverySecondTick;
    EventRelay<platform::Vec3> OnCollectKey;  // world position of the collected key
    EventRelay<bool> OnGamePause;             // true: paused
    EventRelay<> OnBannerLoaded;

    // Dispatches OnEverySecondTick, then waits a second of game time, forever.
    platform::Coroutine EverySecondTick();

protected:
    void Start() override;
};

}  // namespace lt
