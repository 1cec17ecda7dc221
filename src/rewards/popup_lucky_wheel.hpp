#pragma once
// The prize wheel: eight items (one gift, seven coin amounts) dealt anew at every opening, a
// free spin per tuning interval and an ad spin at any time. A spin turns the wheel for five
// seconds and pays the item it stops on; every spin also moves a ten-spin progress bar whose
// milestones pay coins. LuckyWheelButton opens it and counts down to the next free spin.
#include <functional>
#include <map>
#include <vector>

#include "content/content_enums.hpp"
#include "foundation/zo_behaviour.hpp"
#include "platform/date_time.hpp"
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
class Slider;
class Text;
class Transform;
}  // namespace lt::platform

namespace lt {

class ZOButton;

class WheelItem : public ZOBehaviour {
public:
    platform::Ref<platform::GameObject> coin;
    platform::Ref<platform::GameObject> gift;
    platform::Ref<platform::Text> valueText;
    RewardType type = RewardType::Coin;

    void InitCoin(int val);
    void InitGift();
    // Pays the item.
    void Claim();
    int Value() const { return _value; }

private:
    int _value = 0;
};

class LuckyWheelProgressReward : public ZOBehaviour {
public:
    platform::Ref<platform::Transform> rewardContainer;
    platform::Ref<platform::GameObject> claimed;
    // Run after the claim animation.
    std::vector<std::function<void()>> onClaim;

    void Claim();
    void SetClaimed(bool isClaimed);
};

class LuckyWheelProgress : public ZOBehaviour {
public:
    platform::Ref<platform::Slider> progressSlider;
    platform::Ref<platform::Text> progressTxt;
    std::map<int, platform::Ref<LuckyWheelProgressReward>> rewardMap;

    void Init();
    void ShowProgress();
};

class PopupLuckyWheel : public UIPanel {
public:
    std::vector<platform::Ref<WheelItem>> wheelItems;
    platform::Ref<platform::Transform> spin;
    platform::Ref<ZOButton> spinBtn;
    platform::Ref<platform::Text> spinBtnLabel;
    platform::Ref<ZOButton> spinAdsBtn;
    float giftRate = 10;  // percent
    platform::Ref<LuckyWheelProgress> luckyWheelProgress;

    static inline platform::Ref<PopupLuckyWheel> Instance;
    static constexpr int kProgressCycle = 10;
    static constexpr float kSpinSeconds = 5;
    static constexpr const char* kSpinAdsPlacement = "SpinLuckyWheelAds";

    static void Show();
    // Seconds to the next free spin; negative when one is available.
    static int GetRemainTime();
    static int GetRemainTime(const platform::DateTime& lastFreeSpin, const platform::DateTime& now,
                             int interval);

    UiPanelType GetId() const override { return UiPanelType::PopupLuckyWheel; }
    void OnAppear() override;
    void OnDisappear() override;

    void InitItems();
    void FreeSpin();
    void SpinAds();
    void Spin();
    void RefreshSpinButton();
    int GetRandomCoinItemIndex() const;
    bool IsSpinning() const { return _isSpinning; }
    int GiftRewardIndex() const { return _giftRewardIndex; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void FinishSpin(int rewardIndex);
    bool _isSpinning = false;
    int _giftRewardIndex = 0;
    int _pendingReward = -1;
};

class LuckyWheelButton : public ZOBehaviour {
public:
    platform::Ref<platform::Text> timer;
    platform::Ref<platform::GameObject> notif;

    void RefreshSpinTimer();
    void OpenPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lt
