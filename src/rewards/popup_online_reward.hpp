#pragma once
// The online gift (coins after a tuning interval of game time since start or the last claim,
// plain or tripled by a rewarded ad) with its opening control, and the offline gift that greets
// a returning player (1000 coins, doubled by a rewarded ad, paid once).
#include "foundation/zo_behaviour.hpp"
#include "platform/date_time.hpp"
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class GameObject;
class Text;
class Transform;
}  // namespace lt::platform

namespace lt {

class PopupOnlineReward : public UIPanel {
public:
    platform::Ref<platform::Transform> claimableRoot;
    platform::Ref<platform::Transform> notClaimableRoot;
    platform::Ref<platform::Text> timer;
    platform::Ref<platform::Text> rewardValueTxt;
    // The tripled amount on the ad claim.
    platform::Ref<platform::Text> rewardAdsValueTxt;

    static inline platform::Ref<PopupOnlineReward> Instance;
    static constexpr const char* kClaimAdsPlacement = "ClaimOnlineGiftAds";

    static void Show();
    // Seconds of game time until the gift is ready, rounded half to even; negative when ready.
    static int GetRemainTime();
    static int GetRemainTime(double lastClaim, double now, int interval);

    UiPanelType GetId() const override { return UiPanelType::PopupOnlineReward; }
    void OnAppear() override;
    void OnDisappear() override;

    void ShowGift(bool isInit);
    void HideGift(bool isInit);
    void RefreshGiftTimer();
    void Claim();
    void ClaimAds();
    static void ResetGiftTimer();
    bool IsClaimableShown() const { return _claimable; }

protected:
    void RegisterEvent() override;
    void UnregisterEvent() override;

private:
    void Init();
    void Pay(int multiplier, const char* source);
    int _rewardValue = 0;
    bool _claimable = false;
};

class OnlineRewardButton : public ZOBehaviour {
public:
    platform::Ref<platform::Text> timer;
    platform::Ref<platform::GameObject> notif;

    void RefreshGiftButton();
    void OpenPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

class PopupOfflineReward : public UIPanel {
public:
    platform::Ref<platform::Text> rewardTxt;
    platform::Ref<platform::Text> rewardAdsTxt;

    static inline platform::Ref<PopupOfflineReward> Instance;
    static constexpr int kReward = 1000;
    static constexpr const char* kClaimAdsPlacement = "ClaimOfflineRewardAds";

    static void Show();
    // Whether a player last seen at `lastSeen` is greeted with the gift now.
    static bool IsDue(const platform::DateTime& lastSeen, const platform::DateTime& now,
                      int minSeconds);

    UiPanelType GetId() const override { return UiPanelType::PopupOfflineReward; }
    void OnAppear() override;
    void OnDisappear() override;

    void Claim();
    void ClaimAds();
    bool Claimed() const { return _claimed; }

private:
    void Init();
    void Pay(int coins, const char* source);
    int _reward = kReward;
    bool _claimed = false;
};

}  // namespace lt
