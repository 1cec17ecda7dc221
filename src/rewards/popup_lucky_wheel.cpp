/*
 * Runs the lucky wheel popup, its prize cards, the bar that counts spins towards milestone rewards
 * and the button that opens it. A spin, free or earned with an ad, is counted, saved and given its
 * prize before the wheel turns; the rotation only plays out that result, and FinishSpin pays it
 * when the turn ends or the popup closes. _isSpinning and _pendingReward carry the result in
 * between. A one-second tick keeps the waiting time current, and popup and button alike take a
 * negative remaining time to mean that a free spin is ready.
 */
#include "rewards/popup_lucky_wheel.hpp"

#include <algorithm>
#include <cmath>
#include <limits>

#include "ads/ad_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "platform/game_object.hpp"
#include "platform/random.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/slider.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "rewards/reward_bank.hpp"
#include "ui/gui_manager.hpp"
#include "ui/ui_tween.hpp"
#include "ui/zo_button.hpp"

namespace lt {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// The hub may already be gone when listeners are removed, so removal goes through this check.
EventGlobalManager* LiveHub() {
    return EventGlobalManager::Exists() ? EventGlobalManager::Instance() : nullptr;
}

}  // namespace

// ---- item ----

void WheelItem::InitCoin(int val) {
    type = RewardType::Coin;
    _value = val;
    SetShown(coin, true);
    SetShown(gift, false);
    if (valueText) valueText->text = Utils::ToFormatString(val);
}

void WheelItem::InitGift() {
    type = RewardType::Gift;
    SetShown(coin, false);
    SetShown(gift, true);
    if (valueText) valueText->text = RewardBank::GiftText(RewardBank::Tuning().wheelGift);
}

// Pays what the last InitCoin or InitGift put on the card. The gift's content is not stored but
// read from the tuning again.
void WheelItem::Claim() {
    if (type == RewardType::Coin)
        RewardBank::PayCoins(_value, "LuckyWheel");
    else
        RewardBank::PayGift(RewardBank::Tuning().wheelGift, "LuckyWheelGift");
}

// ---- progress ----

void LuckyWheelProgressReward::Claim() {
    // The mark appears at once, while the callbacks that do the rewarding wait for the 0.2 s pulse
    // to end, or run immediately when there is no container to pulse.
    SetClaimed(true);
    auto run = [this] {
        for (auto& callback : onClaim)
            if (callback) callback();
    };
    platform::Transform* t = rewardContainer.get();
    if (!t) return run();
    platform::TweenManager::KillByTarget(t, true);
    UiTween::Scale(t, {1.1f, 1.1f, 1}, 0.1f)
        .SetLoops(2, platform::LoopType::Yoyo)
        .SetUpdate(true)
        .SetLink(LifeToken())
        .OnComplete(run);
}

void LuckyWheelProgressReward::SetClaimed(bool isClaimed) {
    SetShown(claimed, isClaimed);
}

void LuckyWheelProgress::Init() {
    auto* gm = Gm();
    const int p = gm ? gm->data.user.luckyWheelProgress : 0;
    // Set without notifying, so that listeners on the slider do not take a redraw for a change of
    // value.
    if (progressSlider) progressSlider->SetValueWithoutNotify(static_cast<float>(p));
    if (progressTxt)
        progressTxt->text =
            "Progress: " + std::to_string(p) + "/" +
            std::to_string(progressSlider ? static_cast<int>(progressSlider->maxValue)
                                          : PopupLuckyWheel::kProgressCycle);
    // Only marks and pays nothing: at a progress of 7, a reward with key 5 shows as claimed and
    // one with key 10 does not.
    for (auto& [key, reward] : rewardMap)
        if (reward) reward->SetClaimed(p >= key);
}

// Expects the progress to have been stepped already. When the bar has filled, the reward whose key
// equals the new progress is claimed and the others only have their marks refreshed. After the
// count wraps to 1, rewards with higher keys lose their marks, ready for the next round.
void LuckyWheelProgress::ShowProgress() {
    auto* gm = Gm();
    const int p = gm ? gm->data.user.luckyWheelProgress : 0;
    const int max = progressSlider ? static_cast<int>(progressSlider->maxValue)
                                   : PopupLuckyWheel::kProgressCycle;
    if (progressTxt)
        progressTxt->text = "Progress: " + std::to_string(p) + "/" + std::to_string(max);
    auto done = [this, p] {
        for (auto& [key, reward] : rewardMap) {
            if (!reward) continue;
            if (key == p)
                reward->Claim();
            else
                reward->SetClaimed(p >= key);
        }
    };
    platform::Slider* slider = progressSlider.get();
    if (!slider) return done();
    platform::TweenManager::KillByTarget(slider);
    // From 10 back to 1 the bar starts over rather than running backwards.
    if (slider->value() > static_cast<float>(p)) slider->SetValueWithoutNotify(0);
    platform::Ref<platform::Slider> ref(slider);
    platform::TweenManager::To([ref] { return ref ? ref->value() : 0.0f; },
                               [ref](float v) {
                                   if (ref) ref->SetValueWithoutNotify(v);
                               },
                               static_cast<float>(p), 0.5f)
        .SetTarget(slider)
        .SetUpdate(true)
        .SetLink(LifeToken())
        .OnComplete(done);
}

// ---- popup ----

void PopupLuckyWheel::Show() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupLuckyWheel>(UiPanelType::PopupLuckyWheel);
    if (!panel) return;
    Instance = panel;
    panel->OnAppear();
}

void PopupLuckyWheel::OnAppear() {
    // Keeps PopupOpened and PopupClosed in pairs and stops a running showing from being set up
    // again.
    if (isInited) return;
    UIPanel::OnAppear();
    RewardAdSpace::PopupOpened();
    Init();
}

void PopupLuckyWheel::OnDisappear() {
    // Closed while turning: the spin was already counted, so its prize is paid now.
    if (_isSpinning && spin) platform::TweenManager::KillByTarget(spin.get(), true);
    // Covers a spin that the line above did not finish. If FinishSpin has already run, the flag is
    // down and nothing is paid twice.
    if (_isSpinning) FinishSpin(_pendingReward);
    UIPanel::OnDisappear();
    Instance.reset();
    RewardAdSpace::PopupClosed();
}

// The result is negative only once a whole second has passed beyond the interval. With an interval
// of 100, 100.9 s elapsed truncates to 100 and gives 0, still waiting; 101 s gives -1, ready.
int PopupLuckyWheel::GetRemainTime(const platform::DateTime& lastFreeSpin,
                                   const platform::DateTime& now, int interval) {
    double elapsed = std::trunc(now.SecondsSince(lastFreeSpin));
    // Elapsed time is capped at the largest 32-bit int, so a last spin dated very far back still
    // gives a result that fits the return type.
    const double cap = std::numeric_limits<std::int32_t>::max();
    elapsed = std::min(elapsed, cap);
    double remain = static_cast<double>(interval) - elapsed;
    return static_cast<int>(std::max(remain, -cap));
}

int PopupLuckyWheel::GetRemainTime() {
    auto* gm = RewardBank::Manager();
    // Zero counts as waiting, so without a manager no free spin is offered.
    if (!gm) return 0;
    return GetRemainTime(gm->data.user.lastFreeSpinTime, platform::DateTime::Now(),
                         RewardBank::Tuning().freeSpinInterval);
}

void PopupLuckyWheel::Init() {
    _isSpinning = false;
    _pendingReward = -1;
    InitItems();
    // RefreshSpinButton leaves a live button alone, so it has to be switched off first for its
    // label and state to be worked out anew.
    if (spinBtn) spinBtn->interactable = false;
    RefreshSpinButton();
    if (luckyWheelProgress) luckyWheelProgress->Init();
}

// Deals one gift to a random card and coin amounts to the rest. The index is kept, because Spin
// uses it to choose between gift and coins.
void PopupLuckyWheel::InitItems() {
    if (wheelItems.empty()) return;
    _giftRewardIndex = platform::Random::Range(0, static_cast<int>(wheelItems.size()));
    std::vector<int> pool = Utils::Clone(RewardBank::Tuning().luckyWheelCoinRewardValues);
    for (int i = 0; i < static_cast<int>(wheelItems.size()); ++i) {
        WheelItem* item = wheelItems[static_cast<std::size_t>(i)].get();
        if (!item) continue;
        if (i == _giftRewardIndex) {
            item->InitGift();
            continue;
        }
        // A pool shorter than the wheel deals its amounts again rather than none.
        if (pool.empty()) pool = Utils::Clone(RewardBank::Tuning().luckyWheelCoinRewardValues);
        int value = pool.empty() ? 0 : Utils::GetRandom(&pool);
        // Removes one copy of the drawn amount, so amounts repeat only if the tuning lists them
        // twice or the pool has run out. Three amounts on a wheel of eight cover the seven coin
        // cards with two full deals and one more draw.
        if (!pool.empty()) pool.erase(std::find(pool.begin(), pool.end(), value));
        item->InitCoin(value);
    }
}

void PopupLuckyWheel::RefreshSpinButton() {
    // Once the button is live there is nothing left to count down, so the tick stops here until a
    // free spin switches it off.
    if (!spinBtn || spinBtn->interactable) return;
    int s = GetRemainTime();
    if (s >= 0) {
        if (spinBtnLabel) spinBtnLabel->text = Utils::ToTimeFormat(s);
    } else {
        if (spinBtnLabel) spinBtnLabel->text = "Spin";
        spinBtn->interactable = true;
    }
}

void PopupLuckyWheel::FreeSpin() {
    if (_isSpinning) return;
    if (GetRemainTime() >= 0) return;  // the control is only live while a free spin waits
    auto* gm = Gm();
    if (!gm) return;
    // Stamped before Spin, whose save then stores the time together with the progress step.
    gm->data.user.lastFreeSpinTime = platform::DateTime::Now();
    if (spinBtn) spinBtn->interactable = false;
    Spin();
}

// Leaves lastFreeSpinTime untouched, so a spin earned with an ad does not delay the next free one.
void PopupLuckyWheel::SpinAds() {
    if (_isSpinning) return;
    auto* ads = AdManager::Instance();
    if (!ads) return;
    platform::Ref<PopupLuckyWheel> self(this);
    ads->ShowRewardedAds(kSpinAdsPlacement, [self] {
        // Checked again when the ad reports back: by then the popup may have closed or a free spin
        // may have started.
        if (self && !self->_isSpinning && self->gameObject()->activeInHierarchy()) self->Spin();
    });
}

int PopupLuckyWheel::GetRandomCoinItemIndex() const {
    const int n = static_cast<int>(wheelItems.size());
    // With a single card the loop below could never find an index other than the gift's.
    if (n < 2) return 0;
    int index = _giftRewardIndex;
    while (index == _giftRewardIndex) index = platform::Random::Range(0, n);
    return index;
}

void PopupLuckyWheel::Spin() {
    if (wheelItems.empty()) return;
    auto* gm = Gm();
    if (!gm) return;
    _isSpinning = true;
    int& progress = gm->data.user.luckyWheelProgress;
    // Progress runs from 1 to kProgressCycle: a full or negative count goes back to 0 before the
    // step, so the next spin after a full bar gives 1.
    if (progress >= kProgressCycle || progress < 0) progress = 0;
    progress += 1;
    // The spin (its time and its progress step) is kept even if the game ends while it turns.
    RewardBank::Save();
    if (luckyWheelProgress) luckyWheelProgress->ShowProgress();

    const int n = static_cast<int>(wheelItems.size());
    const float r = platform::Random::Range(0.0f, 100.0f);
    // giftRate is a percentage: at 5, a draw of 4.2 takes the gift and 5.0 takes a coin card.
    const int chosen = r < giftRate ? _giftRewardIndex : GetRandomCoinItemIndex();
    const int turns = platform::Random::Range(5, 8);
    // Whole turns are added in front of the chosen card. For card 3 of 8 and 6 turns the target is
    // 3 + 48 = 51, and 51 % 8 gives 3 back.
    const int target = chosen + n * turns;
    _pendingReward = target % n;
    platform::Trace::Emit("wheel_spin", {{"item", _pendingReward},
                                         {"gift", _pendingReward == _giftRewardIndex},
                                         {"progress", progress}});
    platform::Transform* t = spin.get();
    // Without a wheel to turn, the prize is paid straight away.
    if (!t) return FinishSpin(_pendingReward);
    platform::TweenManager::KillByTarget(t);
    // Start from the resting angle of the last spin so the wheel turns forward every time.
    t->SetLocalRotation(std::fmod(t->localRotation(), 360.0f));
    platform::Ref<platform::Transform> ref(t);
    platform::Ref<PopupLuckyWheel> self(this);
    const int reward = _pendingReward;
    // One card is 45 degrees, so the target 51 ends at -2295, which is six full turns and 135
    // degrees. The start lies within one turn of zero, so the wheel has several turns to run
    // before it slows down.
    platform::TweenManager::To([ref] { return ref ? ref->localRotation() : 0.0f; },
                               [ref](float v) {
                                   if (ref) ref->SetLocalRotation(v);
                               },
                               -45.0f * static_cast<float>(target), kSpinSeconds)
        .SetEase(platform::Ease::OutQuad)
        .SetTarget(t)
        .SetUpdate(true)
        .SetLink(LifeToken())
        .OnComplete([self, reward] {
            if (self) self->FinishSpin(reward);
        });
}

void PopupLuckyWheel::FinishSpin(int rewardIndex) {
    // The flag makes payment happen once, whether the tween's end or OnDisappear gets here first.
    // It is cleared before the claim.
    if (!_isSpinning) return;
    _isSpinning = false;
    _pendingReward = -1;
    // An index outside the wheel, such as the -1 that stands for no pending prize, pays nothing.
    if (rewardIndex < 0 || rewardIndex >= static_cast<int>(wheelItems.size())) return;
    if (WheelItem* item = wheelItems[static_cast<std::size_t>(rewardIndex)].get()) item->Claim();
    RefreshSpinButton();
}

void PopupLuckyWheel::RegisterEvent() {
    if (auto* hub = Evm())
        hub->OnEverySecondTick.AddListener(this, &PopupLuckyWheel::RefreshSpinButton);
}

void PopupLuckyWheel::UnregisterEvent() {
    if (auto* hub = LiveHub())
        hub->OnEverySecondTick.RemoveListener(this, &PopupLuckyWheel::RefreshSpinButton);
}

// ---- opening control ----

void LuckyWheelButton::OnEnable() {
    if (auto* hub = Evm())
        hub->OnEverySecondTick.AddListener(this, &LuckyWheelButton::RefreshSpinTimer);
    RefreshSpinTimer();
}

void LuckyWheelButton::OnDisable() {
    if (auto* hub = LiveHub())
        hub->OnEverySecondTick.RemoveListener(this, &LuckyWheelButton::RefreshSpinTimer);
}

void LuckyWheelButton::RefreshSpinTimer() {
    // Uses the popup's own rule, so the mark shows exactly when the popup would allow a free spin;
    // at 0 the timer is still displayed.
    int s = PopupLuckyWheel::GetRemainTime();
    SetShown(notif, s < 0);
    if (timer) timer->text = s < 0 ? "Spin" : Utils::ToTimeFormatCompact(s);
}

void LuckyWheelButton::OpenPopup() {
    if (PopupLuckyWheel::Instance) return;
    PopupLuckyWheel::Show();
}

}  // namespace lt
