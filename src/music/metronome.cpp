/*
 * Runs a coroutine that ticks, waits for the next grid point and ticks again until it is stopped.
 * Init must supply an album before StartTicking, which resets the counts and the grid. Each tick
 * updates the counts and its due time before any listener is called, so listeners and the time
 * queries read the new beat. A generation number, raised at every start, stop and disable, tells
 * an older routine to end.
 */
#include "music/metronome.hpp"

#include <algorithm>
#include <string>
#include <vector>

#include "content/album_config.hpp"
#include "content/track_config.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"

namespace lt {

using platform::Time;

int Metronome::TotalBeats() const {
    return _albumConfig ? _albumConfig->totalBeats : 0;
}

void Metronome::StartTicking(int initBeat) {
    if (_isTicking) return;
    if (!_albumConfig) {
        platform::Log::Error("Metronome: StartTicking without an album (Init was not called)");
        return;
    }
    if (_albumConfig->tempo <= 0 || _albumConfig->totalBeats <= 0) {
        platform::Log::Error("Metronome: album '" + _albumConfig->albumId + "' has tempo " +
                             std::to_string(_albumConfig->tempo) + " and totalBeats " +
                             std::to_string(_albumConfig->totalBeats) + "; both must be positive");
        return;
    }
    _isTicking = true;
    // One less than asked, because Tick counts up before it reports: initBeat 1 starts from 0 and
    // the first tick is beat 1. The tick index starts at -1 for the same reason.
    _currentBeatCount = initBeat - 1;
    _currentCycleCount = 1;
    _beatInterval = 60.0f / static_cast<float>(_albumConfig->tempo);
    _startTime = Time::time();
    _tickIndex = -1;
    _lastTimeTick = _startTime - _beatInterval;
    // Taken before the routine starts, since the first tick runs inside StartCoroutine and its
    // listeners may already stop the clock.
    const std::uint64_t generation = ++_generation;
    if (!StartCoroutine(Ticking(generation))) {
        platform::Log::Warning("Metronome: the clock object is inactive; it cannot tick");
        _isTicking = false;
    }
}

void Metronome::StopTicking() {
    // Stopping from a listener happens while the routine is still inside Tick; the changed number
    // makes it return right after.
    ++_generation;
    StopAllCoroutines();
    _isTicking = false;
}

void Metronome::OnDisable() {
    // The engine ends the routine with the component; the clock then no longer ticks.
    ++_generation;
    _isTicking = false;
}

int Metronome::CurrentBeatTotal() const {
    // With 32 beats in the loop, beat 5 of cycle 2 is 5 + 32 = 37.
    return _currentBeatCount + TotalBeats() * (_currentCycleCount - 1);
}

void Metronome::Tick() {
    ++_tickIndex;
    // Multiplied out from the start instead of adding an interval each time, so rounding errors do
    // not pile up.
    _lastTimeTick =
        _startTime + static_cast<double>(_tickIndex) * static_cast<double>(_beatInterval);
    ++_currentBeatCount;
    // In a loop of 32, counting to 33 becomes beat 1 of the next cycle.
    const bool newCycle = _currentBeatCount > TotalBeats();
    if (newCycle) {
        _currentBeatCount = 1;
        ++_currentCycleCount;
    }
    platform::Trace::Emit(
        "tick",
        {{"beat", _currentBeatCount}, {"total", CurrentBeatTotal()}, {"due", _lastTimeTick}});
    if (newCycle) onStartNewCycle.Dispatch();
    onTick.Dispatch(_currentBeatCount);
}

platform::Coroutine Metronome::Ticking(std::uint64_t generation) {
    while (true) {
        Tick();
        // A listener may have stopped (and even restarted) the clock inside the tick.
        if (generation != _generation) co_return;
        const double now = Time::time();
        const double lateness = now - _lastTimeTick;
        // At a 0.5 s interval, a tick due at 10.00 and handled at 10.02 waits 0.48 s, which ends
        // on the grid at 10.50.
        const double wait = static_cast<double>(_beatInterval) - lateness;
        if (wait > 0)
            co_await platform::WaitForSeconds(wait);
        else
            co_await platform::NextFrame();  // a frame longer than a beat: catch up a beat per
                                             // frame
        if (generation != _generation) co_return;
    }
}

float Metronome::GetTimeToPlayTrack(const TrackConfig& track) const {
    if (!_isTicking) return 0;
    const int total = TotalBeats();
    std::vector<int> candidates;
    // A start beat that is current or past belongs to the next cycle: at beat 5 of 16, a start at
    // 5 becomes 21.
    for (const TrackSound& sound : track.trackSounds)
        for (int p : sound.startPoints) candidates.push_back(p > _currentBeatCount ? p : p + total);
    if (candidates.empty()) return 0;
    std::sort(candidates.begin(), candidates.end());
    int chosen = candidates.back();
    for (int c : candidates)
        if (c > _currentBeatCount) {
            chosen = c;
            break;
        }
    const double sinceTick = Time::time() - _lastTimeTick;
    // At beat 3 of 16 with starts at 1 and 9, the candidates are 17 and 9, so 9 is chosen. With a
    // 0.5 s interval and 0.1 s since the tick, that is 0.5 * 6 - 0.1 = 2.9 s.
    return static_cast<float>(static_cast<double>(_beatInterval) * (chosen - _currentBeatCount) -
                              sinceTick);
}

float Metronome::GetCurrentProgress() const {
    if (!_isTicking) return 0;
    const double sinceTick = Time::time() - _lastTimeTick;
    // Beat 1 begins at zero, hence the minus one. On beat 3 at 0.5 s per beat, 0.25 s after the
    // tick, 1.25 s have passed.
    const double passed = sinceTick + static_cast<double>(_beatInterval) * (_currentBeatCount - 1);
    const double cycle = static_cast<double>(_beatInterval) * TotalBeats();
    // When the tick that opens a new cycle comes late, the passed time can exceed the cycle, so
    // the result is capped.
    return std::clamp(static_cast<float>(passed / cycle), 0.0f, 1.0f);
}

}  // namespace lt
