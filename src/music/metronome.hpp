#pragma once
// The beat clock of a running album: counts beats 1..totalBeats of the loop on game time, tells
// its listeners on every beat, and answers how long until a track next starts and how far the
// current cycle has got.
//
// Ticks are placed on an ideal grid (start + k × BeatInterval): each wait ends at the next grid
// point, so a tick is late by less than one frame and the lateness never adds up. The grid time
// of the current tick is exposed so that sounds can be scheduled on it exactly.
#include <cstdint>

#include "foundation/event_relay.hpp"
#include "platform/component.hpp"

namespace lt {

struct AlbumConfig;
struct TrackConfig;

class Metronome : public platform::Component {
public:
    EventRelay<int> onTick;        // beat within the cycle, 1..totalBeats
    EventRelay<> onStartNewCycle;  // before the onTick of beat 1 of a new cycle

    bool IsTicking() const { return _isTicking; }
    float BeatInterval() const { return _beatInterval; }

    void Init(const AlbumConfig* albumConfig) { _albumConfig = albumConfig; }
    const AlbumConfig* Album() const { return _albumConfig; }

    // Ignored while ticking. The first tick (beat initBeat) happens before this returns.
    void StartTicking(int initBeat);
    // Ends the ticking routine; the counts keep their last values.
    void StopTicking();

    int CurrentBeat() const { return _currentBeatCount; }
    int CurrentCycle() const { return _currentCycleCount; }
    // The current beat counted across cycles (the campaign script's unit).
    int CurrentBeatTotal() const;

    // Game time until the next start beat of any of the track's sounds; 0 when stopped.
    float GetTimeToPlayTrack(const TrackConfig& track) const;
    // Fraction 0..1 of the current cycle that has passed; 0 when stopped.
    float GetCurrentProgress() const;

    // Game time at which the last tick was due (start + k × BeatInterval). Sounds of a beat are
    // scheduled at this moment so that every layer starts on the same output sample.
    double LastTickTime() const { return _lastTimeTick; }

protected:
    void OnDisable() override;

private:
    platform::Coroutine Ticking(std::uint64_t generation);
    void Tick();
    int TotalBeats() const;

    bool _isTicking = false;
    float _beatInterval = 0;
    int _currentBeatCount = 0;
    int _currentCycleCount = 1;
    const AlbumConfig* _albumConfig = nullptr;
    double _lastTimeTick = 0;  // grid time of the last tick
    double _startTime = 0;     // grid time of the first tick
    std::int64_t _tickIndex = 0;
    std::uint64_t _generation = 0;  // tells a stopped routine that it must not go on
};

}  // namespace lt
