#pragma once
// A performer's small panel of three buttons (mute, solo, clear). It opens when the player taps a
// performer that holds a track and closes on any press outside the interface; two open/close
// changes must be more than ToggleCooldown apart.
#include <limits>

#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"

namespace lt {

namespace platform {
class GameObject;
}
class PlayableCharacter;

class CharacterControlPanel : public ZOBehaviour {
public:
    platform::Ref<platform::GameObject> root;
    platform::Ref<platform::GameObject> muteOn, muteOff;
    platform::Ref<platform::GameObject> soloOn, soloOff;

    static constexpr float ToggleCooldown = 0.1f;

    bool IsEnable() const { return _isEnable; }
    PlayableCharacter* Character() const { return _character.get(); }

    void Init(PlayableCharacter* character);
    // Ignored within ToggleCooldown seconds (game time) of the last change.
    void SetActive(bool isEnable);
    void ToggleMute();
    void ToggleSolo();
    void ClearTrack();
    void UpdateVisual();

protected:
    void Update() override;

private:
    platform::Ref<PlayableCharacter> _character;
    bool _isEnable = false;
    // The first change is always allowed.
    double _lastTimeToggle = -std::numeric_limits<double>::infinity();
};

}  // namespace lt
