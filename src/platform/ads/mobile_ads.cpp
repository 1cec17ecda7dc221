/*
 * Simulates the start of the ad network SDK: one process-wide state turns to started in a callback
 * that the scheduler runs after the configured latency. Each pending start remembers the epoch it
 * began in, which ties it to the state it was meant for.
 */
#include "platform/ads/mobile_ads.hpp"

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/ad_sim_settings.hpp"

namespace lt::platform {
namespace {
struct State {
    bool raiseOnMainThread = false;
    bool initializing = false;
    bool initialized = false;
    unsigned epoch = 1;
};
State& S() {
    static State state;
    return state;
}
}  // namespace

void MobileAds::SetRaiseAdEventsOnMainThread(bool value) {
    S().raiseOnMainThread = value;
}

bool MobileAds::RaiseAdEventsOnMainThread() {
    return S().raiseOnMainThread;
}

void MobileAds::Initialize(std::function<void(InitializationStatus)> done) {
    State& s = S();
    if (s.initialized) {
        AdSimScheduler::After(0, [done = std::move(done)] {
            if (done) done({});
        });
        return;
    }
    s.initializing = true;
    unsigned epoch = s.epoch;
    AdSimScheduler::After(AdSimSettings::InitLatencySeconds(), [epoch, done = std::move(done)] {
        // A reset since the call has moved the epoch on; this start then changes nothing and done
        // is not called.
        if (S().epoch != epoch) return;
        S().initializing = false;
        S().initialized = true;
        if (done) done({});
    });
}

bool MobileAds::IsInitialized() {
    return S().initialized;
}

void MobileAds::ResetForTests() {
    unsigned epoch = S().epoch + 1;
    S() = State{};
    // Put back after the wipe, since a return to the default 1 would let a start captured at epoch
    // 1 match again.
    S().epoch = epoch;
}

}  // namespace lt::platform
