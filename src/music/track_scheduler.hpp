#pragma once
// A performer's countdown slider: in free play, shows how long until a newly set track is first
// heard (hidden otherwise).
#include "foundation/zo_behaviour.hpp"
#include "platform/object.hpp"

namespace lt {

namespace platform {
class Slider;
}
class Metronome;
struct TrackConfig;

class TrackScheduler : public ZOBehaviour {
public:
    platform::Ref<platform::Slider> slider;  // value 0..1, normally hidden
    platform::Ref<Metronome> metronome;      // the stage's beat clock

    // Waits shorter than this are not worth a countdown.
    static constexpr float kMinimumWait = 0.2f;

    // Free-play scene only: fills the slider over the time until the track's next start.
    void SetSchedule(const TrackConfig& track);
    // Stops the countdown (without completing it) and hides the slider.
    void CancelSchedule();

private:
    void ShowSlider(bool show);
};

}  // namespace lt
