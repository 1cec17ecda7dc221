/*
 * Simulates an ad network's loads and full-screen shows. Load waits out the latency and then
 * decides between fill and failure; ShowFullscreen either reports a failure or opens a HouseAdView
 * and passes its callbacks on to the caller's hooks. Hooks run through the scheduler instead of
 * inside the view's own calls, and the matching trace, where there is one, is written first.
 */
#include "platform/ads/house_ad_network.hpp"

#include <memory>

#include "platform/ads/ad_sim_scheduler.hpp"
#include "platform/ads/ad_trace.hpp"
#include "platform/ads/house_ad_view.hpp"
#include "platform/log.hpp"
#include "platform/services/service_control.hpp"

namespace lt::platform {

namespace {
std::string ObjectName(AdSimKind kind) {
    switch (kind) {
        case AdSimKind::Rewarded:
            return "AdRewarded";
        case AdSimKind::AppOpen:
        case AdSimKind::NetworkAppOpen:
            return "AdAppOpen";
        default:
            return "AdInterstitial";
    }
}
}  // namespace

void HouseAdNetwork::Load(AdSimKind kind, std::function<void(std::optional<AdError>)> done) {
    // The outcome is decided when the latency has passed, so a connection lost meanwhile fails the
    // load. The network is tested before the fill chance: offline, the code is kNoNetwork whatever
    // the fill rate.
    AdSimScheduler::After(AdSimSettings::LatencySeconds(kind), [kind, done = std::move(done)] {
        std::optional<AdError> error;
        if (!ServiceControl::NetworkAvailable())
            error = AdError{AdError::kNoNetwork, "No network connection"};
        else if (!AdSimScheduler::Chance(AdSimSettings::Fill(kind)))
            error = AdError{AdError::kNoFill, "No fill"};
        if (error)
            AdTrace::Emit(AdSimKindName(kind), "", "failed",
                          {{"stage", "load"}, {"code", error->code}, {"reason", error->message}});
        done(error);
    });
}

void HouseAdNetwork::ShowFullscreen(AdSimKind kind, const std::string& placement,
                                    FullscreenShowHooks hooks) {
    // The hooks must outlive this call and serve several callbacks, so the lambdas share ownership
    // of one copy.
    auto shared = std::make_shared<FullscreenShowHooks>(std::move(hooks));
    std::string kindName = AdSimKindName(kind);
    auto fail = [shared, kindName, placement](AdError error) {
        AdSimScheduler::After(0, [shared, kindName, placement, error] {
            AdTrace::Emit(kindName, placement, "failed",
                          {{"stage", "show"}, {"code", error.code}, {"reason", error.message}});
            if (shared->displayFailed) shared->displayFailed(error);
        });
    };
    // Current ignores a view that has already closed, so a new ad can open from the previous one's
    // hidden hook.
    if (HouseAdView::Current()) {
        fail({AdError::kAlreadyShowing, "Another ad is already showing"});
        return;
    }
    if (AdSimScheduler::Chance(AdSimSettings::ShowFail(kind))) {
        fail({AdError::kDisplayFailed, "The ad failed to display"});
        return;
    }

    HouseAdOptions options;
    options.objectName = ObjectName(kind);
    options.closeDelay = AdSimSettings::CloseDelay(kind);
    // Zero tells the view that there is no reward, which also selects the plain countdown.
    options.rewardSeconds = kind == AdSimKind::Rewarded ? AdSimSettings::RewardSeconds() : 0;
    options.autoClose = AdSimSettings::AutoClose();
    HouseAdView* view = HouseAdView::Open(options);

    // Queued before the view's callbacks are even assigned. Assigning them after Open works
    // because Open raises none; the view waits for its first Update, or for a call such as Finish
    // or Close.
    AdSimScheduler::After(0, [shared, kindName, placement] {
        AdTrace::Emit(kindName, placement, "shown");
        if (shared->displayed) shared->displayed();
    });
    view->onRewardEarned = [shared, kindName, placement] {
        AdSimScheduler::After(0, [shared, kindName, placement] {
            AdTrace::Emit(kindName, placement, "rewarded");
            if (shared->rewardEarned) shared->rewardEarned();
        });
    };
    view->onClicked = [shared] {
        Log::Info("House ad clicked (a store page would open here)");
        AdSimScheduler::After(0, [shared] {
            if (shared->clicked) shared->clicked();
        });
    };
    // The reward flag goes only into the trace. The hidden hook takes no argument, so a caller who
    // needs to know must remember whether its rewardEarned hook ran.
    view->onClosed = [shared, kindName, placement](bool rewardEarned) {
        AdSimScheduler::After(0, [shared, kindName, placement, rewardEarned] {
            AdTrace::Emit(kindName, placement, "closed", {{"rewardEarned", rewardEarned}});
            if (shared->hidden) shared->hidden();
        });
    };
}

std::string HouseAdNetwork::NextCreativeId(AdSimKind kind) {
    static int serial = 0;
    // One counter serves all kinds and starts at 1: an interstitial numbered 1 is followed by a
    // banner numbered 2.
    return std::string("house-") + AdSimKindName(kind) + "-" + std::to_string(++serial);
}

}  // namespace lt::platform
