#pragma once
// The chest room: nine closed chests (one gift, eight coin amounts), one key per chest. When the
// keys run out the closed chests show what they held, dimmed, and a rewarded ad offers three more
// keys. KeyStatus is the key counter that flies a collected key in from the stage point where it
// was collected; ChestRoomButton opens the room (with three keys) and shows the count.
#include <functional>
#include <vector>

#include "content/content_enums.hpp"
#include "foundation/zo_behaviour.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"
#include "ui/ui_panel.hpp"

namespace lt::platform {
class Camera;
class CanvasGroup;
class GameObject;
class Image;
class RectTransform;
class Text;
class Transform;
}  // namespace lt::platform

namespace lt {

class ZOButton;

class ChestItem : public ZOBehaviour {
public:
    platform::Ref<ZOButton> chestButton;
    platform::Ref<platform::Transform> coin;
    platform::Ref<platform::Text> coinValue;
    platform::Ref<platform::Image> giftIcon;
    // What the gift chest holds.
    platform::Ref<platform::Text> giftValue;
    platform::Ref<platform::CanvasGroup> canvasGroup;

    bool Claimed() const { return _claimed; }
    RewardType GetRewardType() const { return _rewardType; }

    void InitCoin(int value, std::function<void()> onClaim);
    void InitGift(std::function<void()> onClaim);
    void Claim();
    void HideReward();
    void PeekReward();

private:
    void ShowChest();
    std::function<void()> _onClaim;
    RewardType _rewardType = RewardType::Coin;
    bool _claimed = false;
};

class PopupChestRoom : public UIPanel {
public:
    std::vector<platform::Ref<ChestItem>> chestItems;
    std::vector<platform::Ref<platform::GameObject>> keys;
    platform::Ref<platform::GameObject> keyContainer;
    platform::Ref<ZOButton> getKeyButton;

    static inline platform::Ref<PopupChestRoom> Instance;
    static constexpr int kKeysToOpen = 3;
    static constexpr const char* kGetKeyPlacement = "GetChestRoomKeys";

    // Opens the room only with three keys; returns whether it opened.
    static bool Show();

    UiPanelType GetId() const override { return UiPanelType::PopupChestRoom; }
    void OnAppear() override;
    void OnDisappear() override;

    void RefreshKeys();
    // The control shown when the keys ran out: three more keys for a rewarded ad.
    void GetKey();

private:
    void Init();
    void OpenChest(ChestItem* chest, int coins);
};

class KeyStatus : public ZOBehaviour {
public:
    platform::Ref<platform::CanvasGroup> canvasGroup;
    std::vector<platform::Ref<platform::RectTransform>> keys;
    // "2/3" beside the icons.
    platform::Ref<platform::Text> countText;

    // The listener of OnCollectKey: adds a key (saved) and flies its icon in from worldPos.
    void CollectKey(platform::Vec3 worldPos);
    // Shows the icons of the keys held, without flight.
    void Refresh();

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    void Listen();
    platform::Ref<platform::Camera> _mainCamera;
    bool _listening = false;
};

class ChestRoomButton : public ZOBehaviour {
public:
    platform::Ref<platform::Text> counter;
    platform::Ref<platform::GameObject> notif;

    void Refresh();
    // Opens the room with three keys; otherwise tells how many keys are missing.
    void OpenPopup();

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace lt
