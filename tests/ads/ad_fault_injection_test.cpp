// Random sequences of loads, failures, shows, closes and rewards from the SDK stand-in, with the
// facade's requests in between: a reward is never paid twice nor after its flow was cancelled,
// never more often than the SDK granted one, the watch never stays set once no ad is up, and
// nothing crashes (the suite runs under the sanitizers).
#include <gtest/gtest.h>

#include <deque>
#include <random>

#include "ads/popup_inter_ads_notif.hpp"
#include "ads_world.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/ads/mediation_sdk.hpp"
#include "platform/engine.hpp"
#include "platform/services/service_control.hpp"
#include "platform/trace.hpp"
#include "services/remote_config_manager.hpp"
#include "ui/gui_manager.hpp"

namespace lt::testing {
namespace {

using platform::HouseAdView;
using platform::MediationSdk;

// The record of one rewarded request. Records are kept for the whole test, so a payment that
// arrives several sequences late is still checked.
struct Request {
    int paid = 0;
    int paidWhenCancelled = -1;  // -1: not cancelled
    bool shown = false;          // the facade started an ad for it
    std::string placement;
};

class AdFaultInjectionTest : public AdsWorld {
protected:
    // Takes every ad and countdown off the screen and lets every answer arrive.
    void Drain() {
        // With the network back and show failures off, what is still pending can finish instead of
        // failing at random.
        platform::ServiceControl::SetNetworkAvailable(true);
        Sim({{"showFail", 0}});
        // At most 120 steps of 0.1 s, about 12 s. The first possible exit is at i = 11, after
        // twelve steps, so an ad that is still on its way has time to appear and be closed.
        for (int i = 0; i < 120; ++i) {
            if (HouseAdView* view = HouseAdView::Current()) view->Close();
            Step(1, 0.1);
            if (!HouseAdView::Current() && !Gui()->IsOpen(UiPanelType::PopupInterAdsNotif) &&
                i > 10)
                break;
        }
        Step(3);
    }
};

TEST_F(AdFaultInjectionTest, RandomSequencesNeverPayTwiceNorLeaveTheWatchSet) {
    StartAds();  // the first-start app-open ad takes part too
    // The fixed seed repeats the same operations on each run with the same standard library; the
    // distribution's mapping may differ between libraries.
    std::mt19937 rng(20240611);
    auto pick = [&](int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng); };
    const char* placements[] = {"UnlockTrack", "ContinueCampaign", "TryNoAds", "UnlockAlbum"};
    const double fills[] = {0, 0.5, 1};
    // Reward callbacks keep an index into this deque, not a pointer to an entry, so they stay
    // valid while it grows.
    std::deque<Request> requests;
    std::string lastRewardedPlacement = "UnlockTrack";
    platform::AdInfo lastRewardedAd;
    // Remembers the ad displayed last, so that the repeated reward event below can name it.
    MediationSdk::Callbacks().Rewarded.OnAdDisplayedEvent.AddListener(
        [&](std::string, platform::AdInfo info) { lastRewardedAd = info; });
    int sdkRewards = 0;
    // Counts the rewards granted through an ad. Those marked withoutAd are left out, because they
    // must not raise the limit that payments through ads are checked against.
    int trace = platform::Trace::AddObserver([&](const nlohmann::json& line) {
        if (line.value("ev", "") == "ad" && line.value("kind", "") == "rewarded" &&
            line.value("step", "") == "rewarded" && !line.value("withoutAd", false))
            ++sdkRewards;
    });

    for (int sequence = 0; sequence < 1000; ++sequence) {
        SCOPED_TRACE("sequence " + std::to_string(sequence));
        int operations = 5 + pick(20);
        for (int op = 0; op < operations; ++op) {
            // Cases 3 and 4 share a body, so a rewarded request is twice as likely as any other
            // operation; the default is reached by 16 alone.
            switch (pick(17)) {
                case 0:
                    Sim({{"interstitial", {{"fill", fills[pick(3)]}}}});
                    break;
                case 1:
                    Sim({{"rewarded", {{"fill", fills[pick(3)]}}}});
                    break;
                case 2:
                    Sim({{"showFail", pick(4) == 0 ? 0.5 : 0.0}});
                    break;
                case 3:
                case 4: {
                    // The entry must exist before the call: with ads switched off remotely the
                    // facade pays inside ShowRewardedAds, and the callback then writes to this
                    // index.
                    requests.emplace_back();
                    std::size_t index = requests.size() - 1;
                    lastRewardedPlacement = placements[pick(4)];
                    requests[index].placement = lastRewardedPlacement;
                    bool shown = ads->ShowRewardedAds(
                        lastRewardedPlacement, [&requests, index] { ++requests[index].paid; });
                    // Stays false when the reward was paid without an ad, which keeps that payment
                    // out of paidThroughAds.
                    requests[index].shown = shown;
                    break;
                }
                case 5:
                    ads->ShowInterstitialAd(pick(2) ? "Unpause" : "SelectAlbum", false);
                    break;
                case 6:
                    ads->ShowInterstitialAd("MainScreenIdle", true);
                    break;
                case 7:
                    ads->TryShowInterstitialAd("GameBreak", pick(2) == 0);
                    break;
                case 8:
                    if (HouseAdView* view = HouseAdView::Current()) view->Finish();
                    break;
                case 9:
                    if (HouseAdView* view = HouseAdView::Current()) view->Close();
                    break;
                case 10:
                    if (HouseAdView* view = HouseAdView::Current()) view->PressClose();
                    break;
                case 11: {
                    // The flows of this placement asked so far are over.
                    ads->CancelRewardedAds(lastRewardedPlacement);
                    // Only the first cancel takes the snapshot. If a request cancelled at 0 were
                    // wrongly paid and then cancelled again, a fresh snapshot of 1 would hide the
                    // error.
                    for (auto& r : requests)
                        if (r.placement == lastRewardedPlacement && r.paidWhenCancelled < 0)
                            r.paidWhenCancelled = r.paid;
                    break;
                }
                case 12:
                    platform::Engine::SendApplicationPause(true);
                    platform::Engine::SendApplicationPause(false);
                    break;
                case 13:
                    platform::ServiceControl::SetNetworkAvailable(pick(3) != 0);
                    break;
                case 14:
                    // The SDK repeats a reward event for an ad it already showed.
                    MediationSdk::Callbacks().Rewarded.OnAdReceivedRewardEvent.Invoke(
                        kRewardId, {}, lastRewardedAd);
                    // Added by hand so that the limit also covers this injected event, whether or
                    // not a request gets paid for it.
                    ++sdkRewards;
                    break;
                case 15:
                    RemoteConfigManager::Instance()->shouldShowAds = pick(5) != 0;
                    break;
                default:
                    if (pick(2))
                        ads->ShowBanner(pick(2) ? AdsNetwork::Max : AdsNetwork::Admob);
                    else
                        ads->HideBanner();
                    break;
            }
            // One operation is followed by 1 to 6 steps, from a single 1/60 s frame up to 12 s.
            // Short waits make the next operation land in the middle of a load or show, long ones
            // let it finish.
            static const double steps[] = {1.0 / 60, 0.1, 0.5, 2.0};
            double dt = steps[pick(4)];
            Step(1 + pick(6), dt);
        }
        // Each sequence starts with ads enabled again. The fill rates are not reset and carry over
        // into the next one.
        RemoteConfigManager::Instance()->shouldShowAds = true;
        Drain();
        ASSERT_FALSE(ads->IsWatchingFullscreenAds());

        // Recounted over all requests so far, because sdkRewards is also a running total across
        // sequences.
        int paidThroughAds = 0;
        for (const auto& r : requests) {
            ASSERT_LE(r.paid, 1);
            if (r.paidWhenCancelled >= 0) {
                ASSERT_EQ(r.paid, r.paidWhenCancelled) << "paid after its flow ended";
            }
            if (r.shown) paidThroughAds += r.paid;
        }
        // An upper limit, not an equality: a reward granted after its flow was cancelled, or a
        // repeated event, adds to sdkRewards without having to pay anyone.
        ASSERT_LE(paidThroughAds, sdkRewards);
    }
    platform::Trace::RemoveObserver(trace);
    int paid = 0;
    for (const auto& r : requests) paid += r.paid;
    EXPECT_GT(paid, 0);  // the sequences did reach rewards
}

}  // namespace
}  // namespace lt::testing
