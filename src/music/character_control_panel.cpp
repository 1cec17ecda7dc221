/*
 * Shows and hides a performer's buttons and turns presses into state changes on that performer.
 * Init must supply the performer first; without one the toggles do nothing. Opening and closing
 * both pass through SetActive, which holds the cooldown, and the pictures are redrawn from the
 * performer's state instead of being tracked here.
 */
#include "music/character_control_panel.hpp"

#include "foundation/utils.hpp"
#include "music/playable_character.hpp"
#include "music/solo_controller.hpp"
#include "platform/game_object.hpp"
#include "platform/input/input.hpp"
#include "platform/log.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"

namespace lt {

namespace {
void Show(const platform::Ref<platform::GameObject>& object, bool shown) {
    if (object) object->SetActive(shown);
}
}  // namespace

void CharacterControlPanel::Init(PlayableCharacter* character) {
    _character = character;
    // This counts as the first change, so the panel cannot open in the 0.1 s that follow.
    SetActive(false);
}

void CharacterControlPanel::SetActive(bool isEnable) {
    const double now = platform::Time::time();
    // After a change at 5.00 s a request at 5.08 s is dropped whole, leaving flag and root as they
    // were; one at 5.20 s goes through.
    if (now - _lastTimeToggle <= ToggleCooldown) return;
    _lastTimeToggle = now;
    _isEnable = isEnable;
    Show(root, isEnable);
    UpdateVisual();
}

void CharacterControlPanel::Update() {
    // Presses on interface elements are left out, otherwise pressing one of the panel's own
    // buttons would close it.
    if (_isEnable && platform::Input::GetMouseButtonDown(0) && !Utils::HasElementAtMousePos())
        SetActive(false);
}

void CharacterControlPanel::UpdateVisual() {
    // With no performer the state counts as Idle, which shows both off pictures.
    const CharacterState state = _character ? _character->GetState() : CharacterState::Idle;
    Show(muteOn, state == CharacterState::Muted);
    Show(muteOff, state != CharacterState::Muted);
    Show(soloOn, state == CharacterState::PlayingSolo);
    Show(soloOff, state != CharacterState::PlayingSolo);
}

void CharacterControlPanel::ToggleMute() {
    if (!_character) return;
    // Unmuting leads to Playing, even if the performer was playing solo before it was muted.
    _character->SetState(_character->GetState() == CharacterState::Muted ? CharacterState::Playing
                                                                         : CharacterState::Muted);
    UpdateVisual();
}

void CharacterControlPanel::ToggleSolo() {
    if (!_character) return;
    // Looked up on each press, so no reference is kept to a controller that may go away with its
    // scene.
    SoloController* solo = platform::SceneManager::FindObjectOfType<SoloController>();
    if (!solo) {
        platform::Log::Warning("CharacterControlPanel: no stage controller carries out solo here");
        return;
    }
    if (_character->GetState() == CharacterState::PlayingSolo)
        solo->UnmuteAllCharacter();
    else
        solo->SetSoloCharacter(_character.get());
    UpdateVisual();
}

void CharacterControlPanel::ClearTrack() {
    if (_character) _character->ClearTrack(true);
    SetActive(false);
}

}  // namespace lt
