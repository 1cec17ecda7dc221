/*
 * Runs the chest room popup and the two widgets that show the key count. ChestItem::Claim checks
 * that a key is left, marks the chest and calls back into OpenChest, which takes the key, pays,
 * and lets RefreshKeys switch the room between playing and out of keys. The count lives in the
 * user data, and the views read it again on each refresh instead of keeping a copy.
 * RewardBank::OnKeysChanged reaches KeyStatus and ChestRoomButton, while the room refreshes itself
 * directly.
 */
#include "rewards/popup_chest_room.hpp"

#include <algorithm>

#include "ads/ad_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "foundation/utils.hpp"
#include "platform/game_object.hpp"
#include "platform/random.hpp"
#include "platform/render/camera.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/canvas_group.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/rect_transform_utility.hpp"
#include "platform/ui/text.hpp"
#include "player/game_manager.hpp"
#include "rewards/reward_bank.hpp"
#include "ui/gui_manager.hpp"
#include "ui/popup_notification.hpp"
#include "ui/ui_tween.hpp"
#include "ui/zo_button.hpp"

namespace lt {

namespace {

void SetShown(platform::GameObject* object, bool on) {
    if (object) object->SetActive(on);
}

// Gives null when the hub does not exist, so that listeners can be removed during teardown without
// asking for an instance.
EventGlobalManager* LiveHub() {
    return EventGlobalManager::Exists() ? EventGlobalManager::Instance() : nullptr;
}

}  // namespace

// ---- chest ----

void ChestItem::ShowChest() {
    if (chestButton) chestButton->Show(false);
    _claimed = false;
}

void ChestItem::InitCoin(int value, std::function<void()> onClaim) {
    _rewardType = RewardType::Coin;
    if (coinValue) coinValue->text = Utils::ToFormatString(value);
    _onClaim = std::move(onClaim);
    ShowChest();
}

void ChestItem::InitGift(std::function<void()> onClaim) {
    _rewardType = RewardType::Gift;
    if (giftValue) giftValue->text = RewardBank::GiftText(RewardBank::Tuning().chestGift);
    _onClaim = std::move(onClaim);
    ShowChest();
}

// Only opens the chest and shows its content. Taking the key and paying are left to the callback
// set by InitCoin or InitGift, so a chest without one would open for nothing.
void ChestItem::Claim() {
    // Opened already, or only peeked at (no key left): nothing to pay.
    if (_claimed || (chestButton && !chestButton->interactable)) return;
    if (RewardBank::KeyCount() <= 0) return;
    if (chestButton) chestButton->Hide(false);
    platform::Transform* display =
        _rewardType == RewardType::Gift ? (giftIcon ? giftIcon->transform() : nullptr) : coin.get();
    if (canvasGroup) canvasGroup->alpha = 1;
    if (display) {
        display->gameObject()->SetActive(true);
        // Stops a tween still running on the content before its scale is reset, so that the two do
        // not both set the scale.
        platform::TweenManager::KillByTarget(display);
        display->SetLocalScale({0, 0, 1});
        UiTween::Scale(display, {1, 1, 1}, 0.3f).SetUpdate(true);
    }
    // Must be set before the callback: OpenChest ends in RefreshKeys, which hides or dims every
    // chest not yet claimed. After the last key, this chest would otherwise be treated as a closed
    // one.
    _claimed = true;
    if (_onClaim) _onClaim();
}

// Undoes PeekReward: the lid comes back and can be tapped, the group is opaque again, and both
// possible contents are hidden.
void ChestItem::HideReward() {
    if (chestButton) {
        chestButton->gameObject()->SetActive(true);
        chestButton->interactable = true;
    }
    if (canvasGroup) canvasGroup->alpha = 1;
    if (coin) SetShown(coin->gameObject(), false);
    if (giftIcon) SetShown(giftIcon->gameObject(), false);
}

void ChestItem::PeekReward() {
    // The closed lid would hide what the chest holds: only the content shows, dimmed.
    if (chestButton) {
        // Claim tests this flag, so a peeked chest stays unpayable until HideReward sets it again,
        // even if keys arrive in between.
        chestButton->interactable = false;
        chestButton->gameObject()->SetActive(false);
    }
    if (canvasGroup) canvasGroup->alpha = 0.5f;
    if (coin) SetShown(coin->gameObject(), _rewardType == RewardType::Coin);
    if (giftIcon) SetShown(giftIcon->gameObject(), _rewardType == RewardType::Gift);
}

// ---- room ----

bool PopupChestRoom::Show() {
    if (RewardBank::KeyCount() < kKeysToOpen) return false;
    auto* gui = GUIManager::Instance();
    if (!gui) return false;
    auto* panel = gui->NewPanelAs<PopupChestRoom>(UiPanelType::PopupChestRoom);
    if (!panel) return false;
    // Set before OnAppear, so that the room can already be found through Instance while it is
    // being dealt.
    Instance = panel;
    panel->OnAppear();
    return true;
}

// An initialised panel returns at once, so the chests are not dealt a second time and PopupOpened
// stays paired with the PopupClosed in OnDisappear.
void PopupChestRoom::OnAppear() {
    if (isInited) return;
    UIPanel::OnAppear();
    RewardAdSpace::PopupOpened();
    Init();
}

void PopupChestRoom::OnDisappear() {
    UIPanel::OnDisappear();
    Instance.reset();
    RewardAdSpace::PopupClosed();
}

void PopupChestRoom::Init() {
    if (chestItems.empty()) return;
    const int gift = platform::Random::Range(0, static_cast<int>(chestItems.size()));
    std::vector<int> pool = Utils::Clone(RewardBank::Tuning().chestRoomCoinRewardValues);
    // Every opening deals a new room: the chests start closed with the key container hidden,
    // so that the first refresh closes them all.
    if (keyContainer) keyContainer->SetActive(false);
    for (int i = 0; i < static_cast<int>(chestItems.size()); ++i) {
        ChestItem* chest = chestItems[static_cast<std::size_t>(i)].get();
        if (!chest) continue;
        // The callbacks hold these references instead of raw pointers and do nothing once the room
        // or the chest is gone.
        platform::Ref<PopupChestRoom> self(this);
        platform::Ref<ChestItem> ref(chest);
        if (i == gift) {
            chest->InitGift([self, ref] {
                if (self && ref) self->OpenChest(ref.get(), 0);
            });
            continue;
        }
        // Coin values are drawn without putting them back, so they repeat only when the tuning
        // lists one twice or has fewer values than there are coin chests; the pool is then filled
        // again. An empty tuning list gives chests of 0 coins.
        if (pool.empty()) pool = Utils::Clone(RewardBank::Tuning().chestRoomCoinRewardValues);
        int value = pool.empty() ? 0 : Utils::GetRandom(&pool);
        // Erases a single occurrence, so a value listed twice can still be dealt twice.
        if (!pool.empty()) pool.erase(std::find(pool.begin(), pool.end(), value));
        chest->InitCoin(value, [self, ref, value] {
            if (self && ref) self->OpenChest(ref.get(), value);
        });
    }
    RefreshKeys();
}

// Relies on Claim having checked that a key is left, as the count is lowered here without a test.
void PopupChestRoom::OpenChest(ChestItem* chest, int coins) {
    auto* gm = Gm();
    if (!gm) return;
    gm->data.user.SetKeyCount(gm->data.user.KeyCount() - 1);
    // One save for the key taken and what the chest paid.
    if (chest->GetRewardType() == RewardType::Gift)
        RewardBank::PayGift(RewardBank::Tuning().chestGift, "ChestRoomGift");
    else
        RewardBank::PayCoins(coins, "ChestRoom");
    RewardBank::OnKeysChanged().Dispatch();
    RefreshKeys();
}

// The active state of keyContainer remembers which mode the room is in, so the chests change only
// when the mode does. With keys going 3, 2, 1, the first two openings only switch off icons; the
// third reaches 0, hides the container and peeks at the chests still closed. Further calls at 0 do
// nothing until keys return.
void PopupChestRoom::RefreshKeys() {
    const int k = RewardBank::KeyCount();
    const bool shown = keyContainer && keyContainer->activeSelf();
    if (k > 0) {
        if (!shown) {
            if (keyContainer) keyContainer->SetActive(true);
            // Keys have come back, or the room was just dealt: claimed chests keep showing their
            // content and the others close again.
            for (auto& chest : chestItems)
                if (chest && !chest->Claimed()) chest->HideReward();
            if (getKeyButton) getKeyButton->Hide(true);
        }
        for (std::size_t i = 0; i < keys.size(); ++i)
            if (keys[i]) keys[i]->SetActive(static_cast<int>(i) < k);
    } else if (shown) {
        keyContainer->SetActive(false);
        bool anyClosed = std::any_of(chestItems.begin(), chestItems.end(),
                                     [](const auto& c) { return c && !c->Claimed(); });
        // With every chest opened there is nothing left to spend a key on, so no more are offered.
        if (anyClosed && getKeyButton) getKeyButton->Show(false);
        for (auto& chest : chestItems)
            if (chest && !chest->Claimed()) chest->PeekReward();
    }
}

void PopupChestRoom::GetKey() {
    if (RewardBank::KeyCount() > 0) return;  // the offer is only for an empty key ring
    auto* ads = AdManager::Instance();
    if (!ads) return;
    platform::Ref<PopupChestRoom> self(this);
    // The ad ends later, when the room may be closed or keys may have come from elsewhere, so both
    // are tested again before paying. RefreshKeys then sees keys with the container hidden and
    // closes the peeked chests.
    ads->ShowRewardedAds(kGetKeyPlacement, [self] {
        if (!self || RewardBank::KeyCount() > 0) return;
        RewardBank::AddKeys(kKeysToOpen);
        self->RefreshKeys();
    });
}

// ---- key counter ----

void KeyStatus::OnEnable() {
    _mainCamera = platform::Camera::main();
    // The counter is built with the interface, possibly before the event hub: it starts
    // listening as soon as the hub is there, and never creates it.
    Listen();
    RewardBank::OnKeysChanged().AddListener(this, &KeyStatus::Refresh);
    Refresh();
}

// Retries each frame until the hub exists; once _listening is set, this costs one test.
void KeyStatus::Update() {
    if (!_listening) Listen();
}

void KeyStatus::Listen() {
    auto* hub = LiveHub();
    if (!hub) return;
    hub->OnCollectKey.AddListener(this, &KeyStatus::CollectKey);
    _listening = true;
}

void KeyStatus::OnDisable() {
    if (auto* hub = LiveHub()) hub->OnCollectKey.RemoveListener(this, &KeyStatus::CollectKey);
    _listening = false;
    RewardBank::OnKeysChanged().RemoveListener(this, &KeyStatus::Refresh);
}

void KeyStatus::Refresh() {
    const int count = RewardBank::KeyCount();
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i]) keys[i]->gameObject()->SetActive(static_cast<int>(i) < count);
    if (countText) countText->text = std::to_string(count) + "/3";
}

// Works in three steps: add the key, put every icon in its resting state, then send the newest one
// flying from the collection point. Its own Refresh is detached while the key is added, because
// the icons and the text are set here; other listeners stay attached.
void KeyStatus::CollectKey(platform::Vec3 worldPos) {
    // Saved at once: a key must not be lost to the game being closed on the result screen.
    RewardBank::OnKeysChanged().RemoveListener(this, &KeyStatus::Refresh);
    RewardBank::AddKeys(1);
    RewardBank::OnKeysChanged().AddListener(this, &KeyStatus::Refresh);
    const int count = RewardBank::KeyCount();
    for (std::size_t i = 0; i < keys.size(); ++i) {
        platform::RectTransform* icon = keys[i].get();
        if (!icon) continue;
        // An earlier flight may still be moving this icon; it is stopped before position and scale
        // are reset.
        platform::TweenManager::KillByTarget(icon);
        icon->gameObject()->SetActive(static_cast<int>(i) < count);
        icon->SetAnchoredPosition({0, 0});
        icon->SetLocalScale({1, 1, 1});
    }
    if (countText) countText->text = std::to_string(count) + "/3";
    // Icons fill from the front, so with 2 keys the newest is index 1. A count above the number of
    // icons gets no flight, only the text.
    const int newest = count - 1;
    if (newest >= 0 && newest < static_cast<int>(keys.size()) && keys[newest]) {
        platform::RectTransform* icon = keys[newest].get();
        // Read after the anchored position was reset, so that a flight cut short is not taken for
        // the resting place.
        const platform::Vec3 rest = icon->localPosition();
        if (!_mainCamera) _mainCamera = platform::Camera::main();
        auto* parent = icon->parent() ? icon->parent()->rectTransform() : nullptr;
        // Turns the world point into screen coordinates and then into the parent's local space,
        // where the icon's position is set. If the camera, the parent or the conversion fails, the
        // icon starts its flight from the resting place.
        if (_mainCamera && parent) {
            platform::Vec3 screen = _mainCamera->WorldToScreenPoint(worldPos);
            platform::Vec2 local;
            if (platform::RectTransformUtility::ScreenPointToLocalPointInRectangle(
                    parent, {screen.x, screen.y}, local))
                icon->SetLocalPosition({local.x, local.y, 0});
        }
        icon->SetLocalScale({0, 0, 1});
        UiTween::Scale(icon, {1, 1, 1}, 0.2f).SetUpdate(true);
        platform::Ref<platform::RectTransform> ref(icon);
        platform::Ref<KeyStatus> self(this);
        // The icon rises for 0.3 s, waits 0.5 s and takes 0.5 s to reach its place, at 1.3 s. The
        // counter waits one more second and fades out, gone at about 2.8 s.
        UiTween::LocalMoveBy(icon, {0, 100, 0}, 0.3f).SetUpdate(true).OnComplete([ref, rest, self] {
            if (!ref) return;
            UiTween::LocalMove(ref.get(), rest, 0.5f)
                .SetDelay(0.5f)
                .SetUpdate(true)
                .OnComplete([self] {
                    if (self && self->canvasGroup)
                        UiTween::Fade(self->canvasGroup.get(), 0, 0.5f).SetDelay(1).SetUpdate(true);
                });
        });
    }
    if (canvasGroup) {
        // Stops a fade-out left from the previous key, which would work against the fade-in.
        platform::TweenManager::KillByTarget(canvasGroup.get());
        UiTween::Fade(canvasGroup.get(), 1, 0.5f).SetUpdate(true);
    }
}

// ---- opening control ----

void ChestRoomButton::OnEnable() {
    RewardBank::OnKeysChanged().AddListener(this, &ChestRoomButton::Refresh);
    // The tick reads the count again every second, so a change made without a dispatch still shows
    // up.
    if (auto* hub = Evm()) hub->OnEverySecondTick.AddListener(this, &ChestRoomButton::Refresh);
    Refresh();
}

void ChestRoomButton::OnDisable() {
    RewardBank::OnKeysChanged().RemoveListener(this, &ChestRoomButton::Refresh);
    if (auto* hub = LiveHub())
        hub->OnEverySecondTick.RemoveListener(this, &ChestRoomButton::Refresh);
}

void ChestRoomButton::Refresh() {
    const int count = RewardBank::KeyCount();
    if (counter) counter->text = std::to_string(count) + "/3";
    if (notif) notif->SetActive(count >= PopupChestRoom::kKeysToOpen);
}

void ChestRoomButton::OpenPopup() {
    if (PopupChestRoom::Instance) return;
    if (PopupChestRoom::Show()) return;
    // With 2 keys, 3 - 2 = 1 gives the singular text; with none, it asks for 3 more keys.
    const int missing = PopupChestRoom::kKeysToOpen - RewardBank::KeyCount();
    PopupNotification::Show("Collect " + std::to_string(missing) +
                                (missing == 1 ? " more key" : " more keys") +
                                " to open the chest room! Win campaigns to earn keys.",
                            2.5f);
}

}  // namespace lt
