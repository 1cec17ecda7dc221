#pragma once
// The seven-day reward calendar: once per local calendar day the next card of the week can be
// claimed (coins on days 1 to 6, the gift on day 7); a claimed day can be skipped forward by a
// rewarded ad. DailyRewardButton opens it and shows a mark while a reward waits.
#include <functional>
#include <vector>

#include "content/content_enums.hpp"
#include "foundation/zo_behaviour.hpp"
#include "platform/date_time.hpp"
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
class Text;
}  // namespace lt::platform

namespace lt {

class ZOButton;

class DailyRewardItem : public ZOBehaviour {
public:
    enum class Status { NotClaimable = 0, Claimable = 1, Claimed = 2 };

    platform::Ref<ZOButton> button;
    platform::Ref<platform::GameObject> coin;
    platform::Ref<platform::GameObject> gift;
    platform::Ref<platform::GameObject> claimed;
    platform::Ref<platform::GameObject> claimable;
    platform::Ref<platform::Text> coinVal;
    // What the gift card holds.
    platform::Ref<platform::Text> giftVal;
    RewardType type = RewardType::Coin;

    void InitCoin(int value, std::function<void()> onClaim);
    void InitGift(std::function<void()> onClaim);
    void RefreshVisual();
    void SetStatus(Status status);
    Status GetStatus() const { return _status; }
    // The card's button; pays only while the card is Claimable.
    void Claim();

private:
    std::function<void()> _onClaim;
    int _coinValue = 0;
    Status _status = Status::NotClaimable;
};

class PopupDailyReward : public UIPanel {
public:
    std::vector<platform::Ref<DailyRewardItem>> dailyRewardItems;
    platform::Ref<platform::GameObject> claimable;
    platform::Ref<platform::GameObject> notClaimable;
    platform::Ref<platform::Text> timer;

    static inline platform::Ref<PopupDailyReward> Instance;
    static constexpr const char* kSkipPlacement = "SkipDailyRewardDay";

    static void Show();
    // Whether today (local calendar) is later than the day of the last claim.
    static bool IsClaimable();
    static bool IsClaimable(const platform::DateTime& lastClaim, const platform::DateTime& now);
    // Whole seconds from now to the next local midnight.
    static int GetRemainTime();

    UiPanelType GetId() const override { return UiPanelType::PopupDailyReward; }
    void OnAppear() override;
    void OnDisappear() override;

    void RefreshTimer();
    // The skip control: a rewarded ad makes the next card claimable now.
    void SkipDay();

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
};

class DailyRewardButton : public ZOBehaviour {
public:
    platform::Ref<platform::GameObject> notif;

    void RefreshNotif();
    void OpenPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lt
