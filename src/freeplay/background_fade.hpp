#pragma once
// The stage's cycling background: the next picture fades in at the start of every loop cycle
// of the beat clock, after the last one the first comes back.
#include <vector>

#include "platform/component.hpp"
#include "platform/object.hpp"

namespace lt::platform {
class CanvasGroup;
}

namespace lt {

class Metronome;

class BackgroundFade : public platform::Component {
public:
    // The pictures, in order (at least one).
    std::vector<platform::Ref<platform::CanvasGroup>> bgs;

    static constexpr float Duration = 0.5f;  // fade time, seconds of game time

    void Init(Metronome* metronome);
    void NextBg();

    int CurrentBgIndex() const { return _currentBgIndex; }

protected:
    void OnDestroy() override;

private:
    platform::Ref<Metronome> _metronome;
    int _currentBgIndex = 0;
};

}  // namespace lt
