#include "freeplay/track_button.hpp"

#include <memory>

#include "ads/ad_manager.hpp"
#include "content/album_config.hpp"
#include "content/config_manager.hpp"
#include "content/track_config.hpp"
#include "foundation/utils.hpp"
#include "freeplay/dragable_item.hpp"
#include "freeplay/gameplay_controller.hpp"
#include "music/audio_assistant.hpp"
#include "music/playable_character.hpp"
#include "platform/game_object.hpp"
#include "platform/input/collider_2d.hpp"
#include "platform/input/physics_2d.hpp"
#include "platform/input/pointer_event_data.hpp"
#include "platform/render/assets.hpp"
#include "platform/render/camera.hpp"
#include "platform/trace.hpp"
#include "platform/transform.hpp"
#include "platform/tween/tween_manager.hpp"
#include "platform/ui/image.hpp"
#include "platform/ui/text.hpp"
#include "player/database.hpp"
#include "player/game_manager.hpp"
#include "ui/popup_notification.hpp"
#include "ui/ui_tween.hpp"

namespace lt {

namespace {
// Key of the button's listener among a performer's onClearTrack listeners.
constexpr std::uintptr_t kFreeOnClear = 1;

platform::SpritePtr Icon(const std::string& path) {
    return path.empty() ? nullptr : platform::Assets::LoadSprite(path);
}

void Show(platform::Component* c, bool shown) {
    if (c) c->gameObject()->SetActive(shown);
}
}  // namespace

void TrackButton::OnEnable() {
    _mainCamera = platform::Camera::main();
}

void TrackButton::Init(const TrackConfig& trackConfig) {
    _trackConfig = &trackConfig;
    if (iconOn) iconOn->sprite = Icon(trackConfig.iconOn);
    if (iconOff) iconOff->sprite = Icon(trackConfig.iconOff);
    if (trackName) trackName->text = trackConfig.trackName;
    // Tracks bought with coins are kept beside the albums, under "albumId/trackId": the saved
    // format stays as it is, and no album id holds a "/".
    auto& bought = Gm()->data.user.albumUnlockedMap;
    const std::string key = UnlockKey();
    SetLocked(trackConfig.isLocked && GameManager::EnableRewardAds() &&
              !(bought.contains(key) && bought[key]));
    if (unlockPrice)
        unlockPrice->text =
            Utils::ToFormatString(Cfg()->gameCfg().extraFeatureConfig.trackUnlockPrice);
    SetAssigned(false);
}

std::string TrackButton::UnlockKey() const {
    auto* gm = GameManager::Instance();
    const AlbumConfig* album = gm ? gm->PlayingAlbum() : nullptr;
    return (album ? album->albumId : std::string()) + "/" +
           (_trackConfig ? _trackConfig->trackId : std::string());
}

bool TrackButton::UnlockWithCoins() {
    if (!_isLocked || !_trackConfig) return false;
    auto* gm = Gm();
    const int price = Cfg()->gameCfg().extraFeatureConfig.trackUnlockPrice;
    if (!gm || price <= 0) return false;
    if (!gm->SpendMoney(price, "UnlockTrack")) {
        PopupNotification::Show("Not enough coins!", 1.5f);
        return false;
    }
    gm->data.user.albumUnlockedMap[UnlockKey()] = true;
    // Bought with coins: kept at once, like every payment.
    Database::SaveData();
    SetLocked(false);
    return true;
}

void TrackButton::SetLocked(bool isLocked) {
    _isLocked = isLocked;
    if (lockIcon) lockIcon->SetActive(isLocked);
}

void TrackButton::SetAssigned(bool isAssigned) {
    _isAssigned = isAssigned;
    if (dragItem) dragItem->canDrag = !isAssigned;
    Show(iconOn.get(), !isAssigned);
    Show(iconOff.get(), isAssigned);
    if (!isAssigned) _currentCharacter.reset();
}

PlayableCharacter* TrackButton::GetCharacterAtMousePos(platform::Vec2 screenPosition) const {
    platform::Camera* cam = _mainCamera ? _mainCamera.get() : platform::Camera::main();
    if (!cam) return nullptr;
    platform::Vec3 point = cam->ScreenToWorldPoint({screenPosition.x, screenPosition.y, 0});
    if (dragItem) point = point - dragItem->PivotOffset();
    platform::Collider2D* hit = platform::Physics2D::OverlapPoint(point.xy());
    return hit ? hit->GetComponentInParent<PlayableCharacter>() : nullptr;
}

void TrackButton::OnDrag(platform::PointerEventData& eventData) {
    PlayableCharacter* target = GetCharacterAtMousePos(eventData.position);
    if (_currentCharacter && _currentCharacter.get() != target)
        _currentCharacter->SetHighlight(false);
    _currentCharacter = target;
    if (target) target->SetHighlight(true);
}

void TrackButton::OnEndDrag(platform::PointerEventData&) {
    if (dragItem) dragItem->transform()->SetLocalPosition({0, 0, 0});
    // A long press that never moved also ends here; without a drag there is no drop target,
    // whatever an earlier drag left in _currentCharacter (a locked drop without a reward).
    if (!_currentCharacter || (dragItem && !dragItem->IsDragged())) return;
    if (!_isLocked) {
        Assign(_currentCharacter.get());
        return;
    }
    // The target stays lit while the ad runs; the reward unlocks the track and places it.
    platform::Ref<TrackButton> self(this);
    platform::Ref<PlayableCharacter> target = _currentCharacter;
    auto rewarded = std::make_shared<bool>(false);
    AdManager* ads = AdManager::Instance();
    const bool started = ads && ads->ShowRewardedAds(
                                    kUnlockPlacement,
                                    [self, target, rewarded] {
                                        *rewarded = true;
                                        if (!self) return;
                                        self->SetLocked(false);
                                        if (target) self->Assign(target.get());
                                    },
                                    {}, {},
                                    [target](bool paid) {
                                        // Closed without a reward: the
                                        // performer goes dark again.
                                        if (!paid && target) target->SetHighlight(false);
                                    });
    // No ad to watch and no reward: nothing else would take the light off the performer.
    if (!started && !*rewarded && target) target->SetHighlight(false);
}

void TrackButton::Assign(PlayableCharacter* character) {
    character->SetHighlight(false);
    AssignToCharacter(character);
}

void TrackButton::OnClick() {
    if (_isLocked) {
        // A tap only unlocks; the player then places the track.
        platform::Ref<TrackButton> self(this);
        if (AdManager* ads = AdManager::Instance())
            ads->ShowRewardedAds(kUnlockPlacement,
                                 [self] {
                                     if (self) self->SetLocked(false);
                                 },
                                 {}, {});
        return;
    }
    TryAssignToIdleCharacter();
}

void TrackButton::AssignToCharacter(PlayableCharacter* character) {
    if (!character || !_trackConfig) return;
    character->SetTrack(*_trackConfig);
    // Marked after SetTrack: a clear caused by that SetTrack (the performer's previous track
    // being replaced) frees only the previous track's button.
    MarkOnCharacter(character);
}

void TrackButton::MarkOnCharacter(PlayableCharacter* character) {
    if (!character) return;
    SetAssigned(true);
    platform::Ref<TrackButton> self(this);
    character->onClearTrack.AddListenerOnce(this, kFreeOnClear, [self] {
        if (self) self->SetAssigned(false);
    });
}

void TrackButton::TryAssignToIdleCharacter() {
    if (_isAssigned || !GameplayController::HasInstance()) return;
    for (const auto& character : GameplayController::Instance()->Characters())
        if (character && character->GetState() == CharacterState::Idle) {
            AssignToCharacter(character.get());
            return;
        }
    ShowStageFull();
}

void TrackButton::ShowStageFull() {
    platform::Trace::Emit("track_full", {{"trackId", _trackConfig ? _trackConfig->trackId : ""}});
    if (AudioAssistant* audio = AudioAssistant::Instance())
        audio->PlaySfx(Cfg()->audioCfg().UiSound(kFullSound));
    platform::Transform* icon = dragItem ? dragItem->transform() : nullptr;
    if (!icon) return;
    platform::TweenManager::KillByTarget(icon);
    icon->SetLocalPosition({0, 0, 0});
    // A short side-to-side "no".
    platform::Sequence shake = platform::TweenManager::NewSequence();
    for (float x : {14.0f, -12.0f, 9.0f, -6.0f, 0.0f})
        shake.Append(UiTween::LocalMoveX(icon, x, 0.05f));
    shake.SetTarget(icon).SetLink(icon->gameObject()->LifeToken());
}

}  // namespace lt
