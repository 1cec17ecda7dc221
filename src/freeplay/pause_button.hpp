#pragma once
// The play screen's pause control. Pausing freezes the whole game (time scale 0 stops the beat
// clock and every game-time routine) and the performers' sounds (through OnGamePause), dims the
// screen and keeps the button itself above the dimming (over a hint that shows, too). Its ring
// shows how far the loop has got.
#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"
#include "ui/tutorial_controller.hpp"

namespace lt::platform {
class Canvas;
class GameObject;
class Image;
}  // namespace lt::platform

namespace lt {

class Metronome;

class PauseButton : public ZOBehaviour {
public:
    platform::Ref<platform::Canvas> canvas;
    platform::Ref<platform::GameObject> pause;  // the pause icon, while running
    platform::Ref<platform::GameObject> play;   // the play icon, while paused
    platform::Ref<platform::GameObject> fade;   // dims the screen while paused
    platform::Ref<platform::Image> progress;    // fill: progress of the loop

    static constexpr const char* kUnpausePlacement = "Unpause";

    void Init(Metronome* metronome);
    // The button's press: pause, or resume and offer an interstitial at once.
    void TogglePause();
    void Pause();
    void Unpause();
    void UpdateVisual();

    bool IsPaused() const { return _isPaused; }

protected:
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // Leaving the scene while paused must not take a frozen clock into the next one.
    void OnStartLoadScene();

    platform::Ref<Metronome> _metronome;
    bool _isPaused = false;
    CanvasOverHint _fadeOverHint;
    CanvasOverHint _buttonOverHint;
};

}  // namespace lt
