/*
 * Runs the daily reward popup, its cards and the button that opens it. The state is two saved
 * values, the number of claims and the time of the last one; the cards' statuses are derived from
 * them in RefreshTimer. A claim updates both, pays, and calls back into RefreshTimer, which also
 * runs on every second tick, so the countdown moves and the next card opens at midnight while the
 * popup is up. SkipDay clears the claim time after an ad and leaves the count alone.
 */
#include "rewards/popup_daily_reward.hpp"

#include <cmath>

#include "ads/ad_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "platform/game_object.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "rewards/reward_bank.hpp"
#include "ui/gui_manager.hpp"
#include "ui/zo_button.hpp"

namespace lt {

namespace {

void SetShown(const platform::Ref<platform::GameObject>& object, bool on) {
    if (object) object->SetActive(on);
}

// For removing listeners: a hub that is already gone yields null and the removal is skipped.
EventGlobalManager* LiveHub() {
    return EventGlobalManager::Exists() ? EventGlobalManager::Instance() : nullptr;
}

}  // namespace

// ---- card ----

void DailyRewardItem::InitCoin(int value, std::function<void()> onClaim) {
    type = RewardType::Coin;
    _onClaim = std::move(onClaim);
    _coinValue = value;
    RefreshVisual();
}

void DailyRewardItem::InitGift(std::function<void()> onClaim) {
    type = RewardType::Gift;
    _onClaim = std::move(onClaim);
    RefreshVisual();
}

void DailyRewardItem::RefreshVisual() {
    SetShown(coin, type == RewardType::Coin);
    SetShown(gift, type == RewardType::Gift);
    if (coinVal) coinVal->text = Utils::ToFormatString(_coinValue);
    if (giftVal) giftVal->text = RewardBank::GiftText(RewardBank::Tuning().dailyGift);
}

// The status is also what Claim checks, so the button and the payment rule cannot disagree.
void DailyRewardItem::SetStatus(Status status) {
    _status = status;
    if (button) button->interactable = status == Status::Claimable;
    SetShown(claimable, status == Status::Claimable);
    SetShown(claimed, status == Status::Claimed);
}

void DailyRewardItem::Claim() {
    // A second tap in the same frame, or a tap on a card that is not today's, pays nothing.
    if (_status != Status::Claimable) return;
    auto* gm = Gm();
    if (!gm) return;
    // Changed before anything is paid, so a second call finds the card claimed and stops at the
    // test above.
    SetStatus(Status::Claimed);
    gm->data.user.dailyRewardClaimedCount += 1;
    gm->data.user.lastDailyRewardClaimTime = platform::DateTime::Now();
    // The payment saves the claim count and time with it.
    if (type == RewardType::Coin)
        RewardBank::PayCoins(_coinValue, "DailyReward");
    else
        RewardBank::PayGift(RewardBank::Tuning().dailyGift, "DailyRewardGift");
    // Refreshes the whole row from the raised count and the new claim time, which also starts the
    // countdown.
    if (_onClaim) _onClaim();
}

// ---- popup ----

void PopupDailyReward::Show() {
    auto* gui = GUIManager::Instance();
    if (!gui) return;
    auto* panel = gui->NewPanelAs<PopupDailyReward>(UiPanelType::PopupDailyReward);
    if (!panel) return;
    Instance = panel;
    panel->OnAppear();
}

void PopupDailyReward::OnAppear() {
    if (isInited) return;
    UIPanel::OnAppear();
    RewardAdSpace::PopupOpened();
    Init();
}

void PopupDailyReward::OnDisappear() {
    UIPanel::OnDisappear();
    Instance.reset();
    RewardAdSpace::PopupClosed();
}

// Compares local calendar dates, not 24 hours: a claim at 23:59 allows another at 00:00. On any
// later date at least one part is larger; from 31 January to 1 February the day test fails (31 <
// 1) but the month test holds (1 < 2), and from 31 December to 1 January the year test does.
bool PopupDailyReward::IsClaimable(const platform::DateTime& lastClaim,
                                   const platform::DateTime& now) {
    auto last = lastClaim.LocalParts();
    auto today = now.LocalParts();
    if (last.day < today.day) return true;
    if (last.month < today.month) return true;
    return last.year < today.year;
}

bool PopupDailyReward::IsClaimable() {
    auto* gm = RewardBank::Manager();
    if (!gm) return false;
    return IsClaimable(gm->data.user.lastDailyRewardClaimTime, platform::DateTime::Now());
}

int PopupDailyReward::GetRemainTime() {
    platform::DateTime now = platform::DateTime::Now();
    // Only a first estimate. On a 25-hour day it can land at 23:00 today, so an hour is added
    // before cutting to the date; on a 23-hour day it lands at 01:00 tomorrow, and cutting to the
    // date gives midnight.
    platform::DateTime midnight = now.LocalDate().AddDays(1);
    // A day with a clock change is not 24 h long: the next midnight is the start of tomorrow.
    if (midnight.LocalParts().day == now.LocalParts().day)
        midnight = midnight.AddSeconds(3600).LocalDate();
    else
        midnight = midnight.LocalDate();
    return static_cast<int>(std::trunc(midnight.SecondsSince(now)));
}

void PopupDailyReward::Init() {
    const auto& values = RewardBank::Tuning().dailyRewardCoinRewardValues;
    for (std::size_t i = 0; i < dailyRewardItems.size(); ++i) {
        DailyRewardItem* item = dailyRewardItems[i].get();
        if (!item) continue;
        platform::Ref<PopupDailyReward> self(this);
        // Held by the cards as their claim callback; the reference makes it harmless after the
        // popup is destroyed.
        auto refresh = [self] {
            if (self) self->RefreshTimer();
        };
        // The last card is the gift, however many there are. Coin cards beyond the end of the
        // tuning list get 0 instead of reading past it.
        if (i + 1 < dailyRewardItems.size())
            item->InitCoin(i < values.size() ? values[i] : 0, refresh);
        else
            item->InitGift(refresh);
    }
    RefreshTimer();
}

void PopupDailyReward::RefreshTimer() {
    auto* gm = Gm();
    if (!gm) return;
    const int n = gm->data.user.dailyRewardClaimedCount;
    const bool canClaim = IsClaimable();
    SetShown(claimable, canClaim);
    SetShown(notClaimable, !canClaim);
    if (!canClaim && timer) timer->text = Utils::ToTimeFormat(GetRemainTime());
    const int days = static_cast<int>(dailyRewardItems.size());
    // Today's position in the row. With 7 cards, 9 claims give 2, so cards 0 and 1 are claimed and
    // card 2 is next; 7 claims give 0 and a new round begins. Adding days before the second
    // remainder keeps a negative count in range: -1 gives 6.
    const int d = days > 0 ? ((n % days) + days) % days : 0;
    for (int i = 0; i < days; ++i) {
        DailyRewardItem* item = dailyRewardItems[static_cast<std::size_t>(i)].get();
        if (!item) continue;
        if (i < d)
            item->SetStatus(DailyRewardItem::Status::Claimed);
        else if (i == d && canClaim)
            item->SetStatus(DailyRewardItem::Status::Claimable);
        else
            item->SetStatus(DailyRewardItem::Status::NotClaimable);
    }
}

void PopupDailyReward::SkipDay() {
    if (IsClaimable()) return;  // nothing to skip: today's card is waiting
    auto* ads = AdManager::Instance();
    if (!ads) return;
    platform::Ref<PopupDailyReward> self(this);
    // The reward does not depend on the popup: if it was closed during the ad, the skip is still
    // saved and only the refresh is left out.
    ads->ShowRewardedAds(kSkipPlacement, [self] {
        auto* gm = RewardBank::Manager();
        if (!gm) return;
        // The earliest time makes IsClaimable true at once. As the claim count is unchanged, the
        // next card in order opens and none is passed over.
        gm->data.user.lastDailyRewardClaimTime = platform::DateTime::MinValue();
        RewardBank::Save();
        if (self) self->RefreshTimer();
    });
}

void PopupDailyReward::RegisterEvent() {
    if (auto* hub = Evm())
        hub->OnEverySecondTick.AddListener(this, &PopupDailyReward::RefreshTimer);
}

void PopupDailyReward::UnregisterEvent() {
    if (auto* hub = LiveHub())
        hub->OnEverySecondTick.RemoveListener(this, &PopupDailyReward::RefreshTimer);
}

// ---- opening control ----

void DailyRewardButton::OnEnable() {
    // The tick lets the notification mark appear at midnight without the popup being opened.
    if (auto* hub = Evm())
        hub->OnEverySecondTick.AddListener(this, &DailyRewardButton::RefreshNotif);
    RefreshNotif();
}

void DailyRewardButton::OnDisable() {
    if (auto* hub = LiveHub())
        hub->OnEverySecondTick.RemoveListener(this, &DailyRewardButton::RefreshNotif);
}

void DailyRewardButton::RefreshNotif() {
    SetShown(notif, PopupDailyReward::IsClaimable());
}

void DailyRewardButton::OpenPopup() {
    if (PopupDailyReward::Instance) return;
    PopupDailyReward::Show();
}

}  // namespace lt
