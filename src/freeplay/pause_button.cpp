/*
 * Switches the game between running and paused and keeps the time scale, the OnGamePause listeners
 * and the button's look in agreement. Presses go through TogglePause, while the ad sequence and
 * scene changes call Pause or Unpause directly. Both end in UpdateVisual, which derives the look
 * from _isPaused alone.
 */
#include "freeplay/pause_button.hpp"

#include "ads/ad_manager.hpp"
#include "foundation/event_global_manager.hpp"
#include "music/metronome.hpp"
#include "platform/game_object.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "platform/ui/canvas.hpp"
#include "platform/ui/image.hpp"

namespace lt {

void PauseButton::Init(Metronome* metronome) {
    _metronome = metronome;
    UpdateVisual();
}

void PauseButton::TogglePause() {
    if (!_isPaused) {
        Pause();
        return;
    }
    // Resumes before asking for the ad. Only a press gets here, so an Unpause called from
    // elsewhere offers no ad.
    Unpause();
    if (AdManager* ads = AdManager::Instance())
        ads->ShowInterstitialAd(kUnpausePlacement, false, {}, {});
}

void PauseButton::Pause() {
    // A repeated call stops here, so listeners get one OnGamePause per real change, however many
    // callers ask.
    if (_isPaused) return;
    _isPaused = true;
    platform::Time::SetTimeScale(0);
    platform::Trace::Emit("pause", {{"paused", true}});
    if (auto* hub = Evm()) hub->OnGamePause.Dispatch(true);
    UpdateVisual();
}

void PauseButton::Unpause() {
    if (!_isPaused) return;
    _isPaused = false;
    platform::Time::SetTimeScale(1);
    platform::Trace::Emit("pause", {{"paused", false}});
    if (auto* hub = Evm()) hub->OnGamePause.Dispatch(false);
    UpdateVisual();
}

void PauseButton::UpdateVisual() {
    if (pause) pause->SetActive(!_isPaused);
    if (play) play->SetActive(_isPaused);
    if (fade) fade->SetActive(_isPaused);
    // Paused while a hint shows, the dimming and the button go over the hint; the button's own
    // sorting comes back before it follows the pause again.
    if (!_isPaused) {
        _fadeOverHint.Restore();
        _buttonOverHint.Restore();
    }
    if (canvas) canvas->overrideSorting = _isPaused;
    // The button is raised only if the dimming was, so that it does not end up beneath it.
    if (_isPaused && fade && _fadeOverHint.RaiseIfHintShows(fade->GetComponent<platform::Canvas>()))
        _buttonOverHint.RaiseIfHintShows(canvas.get(), 1);
}

void PauseButton::Update() {
    // Without a clock the ring keeps its last fill.
    if (_metronome && progress) progress->fillAmount = _metronome->GetCurrentProgress();
}

void PauseButton::OnEnable() {
    if (auto* hub = Evm()) hub->OnStartLoadScene.AddListener(this, &PauseButton::OnStartLoadScene);
}

void PauseButton::OnDisable() {
    if (EventGlobalManager::Exists())
        EventGlobalManager::Instance()->OnStartLoadScene.RemoveListener(
            this, &PauseButton::OnStartLoadScene);
}

void PauseButton::OnStartLoadScene() {
    Unpause();
}

}  // namespace lt
