/*
 * Runs the online gift and the offline gift, from opening the popup to paying the coins through
 * RewardBank. The online wait is counted in game time from a moment kept on the game manager, so
 * the popup and OnlineRewardButton read the same countdown and refresh it on the hub's one-second
 * tick. The offline gift has no timer; its `_claimed` flag limits it to one payment. Both popups
 * keep themselves in a static Instance while open and report opening and closing to RewardAdSpace,
 * which counts them.
 */
#include "rewards/popup_online_reward.hpp"

#include <cmath>

#include "ads/ad_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "platform/game_object.hpp"
#include "platform/time.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "rewards/popup_leaderboard.hpp"
#include "rewards/reward_bank.hpp"
#include "ui/gui_manager.hpp"
#include "ui/ui_tween.hpp"

namespace lt {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

void SetShown(platform::Transform* t, bool on) {
    if (t) t->gameObject()->SetActive(on);
}

// Used when removing listeners: Exists() is asked first, so unregistering during teardown does not
// go through Instance() when there is no hub.
EventGlobalManager* LiveHub() {
    return EventGlobalManager::Exists() ? EventGlobalManager::Instance() : nullptr;
}

// Shows `t` at scale `from` and scales it to `to` over 0.3 s; then runs `then`.
platform::Tween ScalePart(platform::Transform* t, float from, float to) {
    // A scale still running on the same part is stopped first, otherwise two tweens would write
    // its scale at once.
    platform::TweenManager::KillByTarget(t);
    t->SetLocalScale({from, from, 1});
    return UiTween::Scale(t, {to, to, 1}, 0.3f).SetUpdate(true);
}

}  // namespace

// ---- online gift ----

void PopupOnlineReward::Show() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupOnlineReward>(UiPanelType::PopupOnlineReward);
    if (!panel) return;
    Instance = panel;
    panel->OnAppear();
}

void PopupOnlineReward::OnAppear() {
    // A repeated call must not reach PopupOpened again: OnDisappear gives back one count, and an
    // extra one would keep the home ad hidden.
    if (isInited) return;
    UIPanel::OnAppear();
    RewardAdSpace::PopupOpened();
    Init();
}

void PopupOnlineReward::OnDisappear() {
    UIPanel::OnDisappear();
    Instance.reset();
    RewardAdSpace::PopupClosed();
}

// Ready means clearly past the interval, because of the rounding. With a claim at 100 and an
// interval of 300, the time 250 gives 150; 400.4 gives -0.4, which rounds to 0 and still waits;
// 400.6 gives -1, and the gift is ready.
int PopupOnlineReward::GetRemainTime(double lastClaim, double now, int interval) {
    return static_cast<int>(std::nearbyint(lastClaim - now + interval));
}

int PopupOnlineReward::GetRemainTime() {
    auto* gm = RewardBank::Manager();
    // 0 reads as "not ready", since callers take just a negative value as ready; without a manager
    // no gift is offered.
    if (!gm) return 0;
    return GetRemainTime(gm->lastClaimOnlineGiftTime, platform::Time::time(),
                         RewardBank::Tuning().onlineRewardInterval);
}

void PopupOnlineReward::Init() {
    // The value is read once per opening and Pay uses the same field, so the amount paid matches
    // the amount shown even if the tuning changes meanwhile.
    _rewardValue = RewardBank::Tuning().onlineRewardValue;
    if (rewardValueTxt) rewardValueTxt->text = Utils::ToFormatString(_rewardValue);
    if (rewardAdsValueTxt) rewardAdsValueTxt->text = Utils::ToFormatString(3 * _rewardValue);
    if (GetRemainTime() < 0)
        ShowGift(true);
    else
        HideGift(true);
    // Fills the countdown right away instead of leaving it unset until the next tick; it returns
    // at once when the gift is already claimable.
    RefreshGiftTimer();
}

// Switches to the claimable part. On opening, or without an old part, the new one grows at once;
// otherwise the old part shrinks first and `grow` runs when it has finished. `_claimable` is set
// before the animation, so the next tick does not start the change again.
void PopupOnlineReward::ShowGift(bool isInit) {
    _claimable = true;
    platform::Transform* on = claimableRoot.get();
    platform::Transform* off = notClaimableRoot.get();
    auto grow = [on, off] {
        SetShown(off, false);
        if (!on) return;
        SetShown(on, true);
        ScalePart(on, 0, 1);
    };
    if (isInit || !off) return grow();
    SetShown(off, true);
    SetShown(on, false);
    // `grow` holds raw pointers to the popup's parts, so the shrink that will call it is linked to
    // the popup's life.
    ScalePart(off, 1, 0).SetLink(LifeToken()).OnComplete(grow);
}

// The mirror of ShowGift: the claimable part leaves and the countdown grows in. Claims are refused
// from the first line on, while the claimable part may still be visible and shrinking.
void PopupOnlineReward::HideGift(bool isInit) {
    _claimable = false;
    platform::Transform* on = claimableRoot.get();
    platform::Transform* off = notClaimableRoot.get();
    auto grow = [on, off] {
        SetShown(on, false);
        if (!off) return;
        SetShown(off, true);
        ScalePart(off, 0, 1);
    };
    if (isInit || !on) return grow();
    SetShown(on, true);
    SetShown(off, false);
    ScalePart(on, 1, 0).SetLink(LifeToken()).OnComplete(grow);
}

void PopupOnlineReward::RefreshGiftTimer() {
    // Once the gift is ready it stays so until it is paid, so later ticks have nothing to do.
    if (_claimable) return;
    int s = GetRemainTime();
    if (s < 0)
        ShowGift(false);
    else if (timer)
        timer->text = Utils::ToTimeFormatCompact(s);
}

// Restarts the wait, pays and closes, for both the plain and the ad claim. With the wait restarted
// and `_claimable` cleared before Close, a second tap or a late ad reward fails the checks. A
// reward value of 100 pays 100 with multiplier 1 and 300 with multiplier 3.
void PopupOnlineReward::Pay(int multiplier, const char* source) {
    ResetGiftTimer();
    RewardBank::PayCoins(multiplier * _rewardValue, source);
    _claimable = false;
    Close();
}

void PopupOnlineReward::Claim() {
    // The claim controls sit in the claimable part; a tap racing its hide pays nothing.
    if (!_claimable || GetRemainTime() >= 0) return;
    Pay(1, "OnlineGift");
}

void PopupOnlineReward::ClaimAds() {
    if (!_claimable || GetRemainTime() >= 0) return;
    auto* ads = AdManager::Instance();
    if (!ads) return;
    // The popup may be closed while the ad plays, so the callback tests a Ref instead of relying
    // on `this`.
    platform::Ref<PopupOnlineReward> self(this);
    ads->ShowRewardedAds(kClaimAdsPlacement, [self] {
        // One gift per wait: a reward arriving after a plain claim pays nothing.
        if (!self || !self->_claimable || GetRemainTime() >= 0) return;
        self->Pay(3, "OnlineGiftAds");
    });
}

// Static, and stored on the manager rather than in the popup, so the new wait outlives the popup
// and reaches the button too.
void PopupOnlineReward::ResetGiftTimer() {
    if (auto* gm = RewardBank::Manager())
        gm->lastClaimOnlineGiftTime = static_cast<float>(platform::Time::time());
}

void PopupOnlineReward::RegisterEvent() {
    if (auto* hub = Evm())
        hub->OnEverySecondTick.AddListener(this, &PopupOnlineReward::RefreshGiftTimer);
}

void PopupOnlineReward::UnregisterEvent() {
    if (auto* hub = LiveHub())
        hub->OnEverySecondTick.RemoveListener(this, &PopupOnlineReward::RefreshGiftTimer);
}

void OnlineRewardButton::OnEnable() {
    if (auto* hub = Evm())
        hub->OnEverySecondTick.AddListener(this, &OnlineRewardButton::RefreshGiftButton);
    // The first tick can be up to a second away; this sets the text and the notification mark at
    // once.
    RefreshGiftButton();
}

void OnlineRewardButton::OnDisable() {
    if (auto* hub = LiveHub())
        hub->OnEverySecondTick.RemoveListener(this, &OnlineRewardButton::RefreshGiftButton);
}

// Applies the popup's own rule: at 0 the button still shows a time without the mark, and from -1
// on it shows "Claim".
void OnlineRewardButton::RefreshGiftButton() {
    int s = PopupOnlineReward::GetRemainTime();
    SetShown(notif, s < 0);
    if (timer) timer->text = s < 0 ? "Claim" : Utils::ToTimeFormatCompact(s);
}

void OnlineRewardButton::OpenPopup() {
    // Instance is cleared in OnDisappear, so repeated taps cannot stack a second popup over an
    // open one.
    if (PopupOnlineReward::Instance) return;
    PopupOnlineReward::Show();
}

// ---- offline gift ----

void PopupOfflineReward::Show() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupOfflineReward>(UiPanelType::PopupOfflineReward);
    if (!panel) return;
    Instance = panel;
    panel->OnAppear();
}

void PopupOfflineReward::OnAppear() {
    if (isInited) return;
    UIPanel::OnAppear();
    RewardAdSpace::PopupOpened();
    Init();
}

void PopupOfflineReward::OnDisappear() {
    UIPanel::OnDisappear();
    Instance.reset();
    RewardAdSpace::PopupClosed();
}

// The limit is inclusive: with `minSeconds` 3600, an absence of 3600 seconds is greeted and one of
// 3599 is not. A last-seen time ahead of `now` gives a negative span, which stays below any
// positive limit.
bool PopupOfflineReward::IsDue(const platform::DateTime& lastSeen, const platform::DateTime& now,
                               int minSeconds) {
    if (lastSeen.IsMinValue()) return false;  // never seen: a new player, not a returning one
    return now.SecondsSince(lastSeen) >= minSeconds;
}

void PopupOfflineReward::Init() {
    _reward = kReward;
    _claimed = false;
    if (rewardTxt) rewardTxt->text = Utils::ToFormatString(_reward);
    // The factor 2 here must match the one in ClaimAds: 1000 is shown as the plain amount and 2000
    // for the ad.
    if (rewardAdsTxt) rewardAdsTxt->text = Utils::ToFormatString(2 * _reward);
}

void PopupOfflineReward::Pay(int coins, const char* source) {
    // Set before any payment work, because both claims and the ad callback test it.
    _claimed = true;
    // The gift belongs to this absence: from here on the player counts as seen now, and the
    // leaderboard takes the rise of the time away first so that it is not lost. Saved with the
    // payment, so a restart neither greets again nor forgets the coins.
    PopupLeaderboard::ApplyOfflineRise();
    RewardBank::PayCoins(coins, source);
    Close();
}

void PopupOfflineReward::Claim() {
    if (_claimed) return;
    Pay(_reward, "OfflineGift");
}

void PopupOfflineReward::ClaimAds() {
    if (_claimed) return;
    auto* ads = AdManager::Instance();
    if (!ads) return;
    platform::Ref<PopupOfflineReward> self(this);
    ads->ShowRewardedAds(kClaimAdsPlacement, [self] {
        // Tested again when the ad reward arrives: a plain claim made in the meantime has already
        // used up the gift.
        if (!self || self->_claimed) return;
        self->Pay(2 * self->_reward, "OfflineGiftAds");
    });
}

}  // namespace lt
