#pragma once
// One track of the album on the play screen. Drag it onto a performer to give the performer the
// track (the performer under the dragged icon lights up as the drop target; dropping on one that
// plays another track replaces it), or tap it to give it to the first idle performer. A locked
// track needs a rewarded ad first. While its track is on a performer the button shows its "off"
// icon and cannot be dragged; it is free again when that performer's track is cleared or
// replaced.
#include <string>

#include "foundation/zo_behaviour.hpp"
#include "platform/math.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class Camera;
class Canvas;
class GameObject;
class Image;
class PointerEventData;
class Text;
}  // namespace lt::platform

namespace lt {

class DragableItem;
class PlayableCharacter;
struct TrackConfig;

class TrackButton : public ZOBehaviour {
public:
    platform::Ref<platform::Canvas> canvas;  // lifted above the overlay by the tutorials
    platform::Ref<DragableItem> dragItem;
    platform::Ref<platform::Image> iconOn;   // shown while the track is free
    platform::Ref<platform::Image> iconOff;  // shown while the track is on a performer
    platform::Ref<platform::GameObject> lockIcon;
    platform::Ref<platform::Text> trackName;  // optional caption under the icon
    // The coin price of unlocking without the ad (on the lock's coin tag).
    platform::Ref<platform::Text> unlockPrice;

    static constexpr const char* kUnlockPlacement = "UnlockTrack";

    void Init(const TrackConfig& trackConfig);
    void SetLocked(bool isLocked);
    void SetAssigned(bool isAssigned);

    // Targets of the draggable item's events.
    void OnDrag(platform::PointerEventData& eventData);
    void OnEndDrag(platform::PointerEventData& eventData);
    void OnClick();
    // Bound to the lock's coin tag: unlocks the track for the tuning's price (kept in the saved
    // game, beside the albums), as an alternative to the ad. False (with a toast) when the coins do
    // not reach.
    bool UnlockWithCoins();

    void AssignToCharacter(PlayableCharacter* character);
    // To the first idle performer of the stage; nothing when the track is on stage already or
    // no performer is idle.
    void TryAssignToIdleCharacter();
    // The track is already on `character` (the screen was shown again over a playing stage):
    // the button reads as taken until that performer's track is cleared or replaced.
    void MarkOnCharacter(PlayableCharacter* character);
    // Every performer is busy: the icon shakes and a soft "full" sound plays, so a tap that
    // cannot place its track is not met with nothing.
    void ShowStageFull();
    static constexpr const char* kFullSound = "full";
    // The performer under the dragged item when the pointer (which holds the item's pivot) is
    // at `screenPosition`, or nullptr.
    PlayableCharacter* GetCharacterAtMousePos(platform::Vec2 screenPosition) const;

    bool IsAssigned() const { return _isAssigned; }
    bool IsLocked() const { return _isLocked; }
    const TrackConfig* Track() const { return _trackConfig; }
    // The drop target of the running drag.
    PlayableCharacter* CurrentCharacter() const { return _currentCharacter.get(); }

protected:
    void OnEnable() override;

private:
    void Assign(PlayableCharacter* character);
    std::string UnlockKey() const;

    platform::Ref<platform::Camera> _mainCamera;
    platform::Ref<PlayableCharacter> _currentCharacter;
    const TrackConfig* _trackConfig = nullptr;
    bool _isAssigned = false;
    bool _isLocked = false;
};

}  // namespace lt
