#pragma once
// One playing sound on the audio thread: a sample, its position, and two gain ramps (the
// volume, and the envelope that does the start, stop and pause fades without clicks).
#include <cstdint>

#include "platform/audio/mix_bus.hpp"
#include "platform/audio/sample_data.hpp"

namespace lt::platform::audio {

// A value moving linearly to a target over a number of frames.
struct GainRamp {
    float value = 0.0f;
    float target = 0.0f;
    float step = 0.0f;
    int left = 0;

    void Set(float v) {
        value = target = v;
        step = 0.0f;
        left = 0;
    }
    void To(float t, int frames) {
        if (frames <= 0) return Set(t);
        target = t;
        step = (t - value) / static_cast<float>(frames);
        left = frames;
    }
    bool Active() const { return left > 0; }
    void Advance(int frames) {
        if (frames >= left) return Set(target);
        value += step * static_cast<float>(frames);
        left -= frames;
    }
};

// Fade lengths, in frames at the engine rate.
inline constexpr int kStartFadeFrames = 48;   // 1 ms: removes a click, keeps the attack
inline constexpr int kCutFadeFrames = 96;     // 2 ms: "stop at once" and voice stealing
inline constexpr int kPauseFadeFrames = 240;  // 5 ms: pause and resume
inline constexpr int kGainRampFrames = 240;   // 5 ms: volume changes (mute, bus volume)

struct Voice {
    enum class State : std::uint8_t { Free, Waiting, Playing, Paused };
    enum class Fade : std::uint8_t { None, In, ToPause, ToStop };

    struct MixOutcome {
        bool ended = false;  // the voice is free again
        bool late = false;   // it began after its start sample (the command came too late)
    };

    State state = State::Free;
    Fade fade = Fade::None;
    bool paused = false;           // what the instance asked for
    bool attached = false;         // still speaks for an instance (slot, generation)
    bool stolen = false;           // cut short to make room; not counted against the voice limit
    bool heldBeforeStart = false;  // paused before its start sample: starting later is not "late"
    MixBus bus = MixBus::Master;
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
    const SampleData* sample = nullptr;
    std::int64_t position = 0;     // next frame of the sample
    std::int64_t startSample = 0;  // output sample the sound begins on
    std::int64_t order = 0;        // start order, for "oldest first"
    std::int64_t skip = 0;         // frames of the sound already due when it was started
    // A pause or resume waiting for its output sample inside a later block.
    bool pendingPause = false;
    bool pendingPauseValue = false;
    std::int64_t pendingPauseSample = 0;
    std::int64_t pausedAtSample = -1;    // output sample the pause took effect (-1: none)
    std::int64_t pausedAtPosition = -1;  // the sample frame playing at that moment
    float volume = 1.0f;                 // instance volume
    float eventVolume = 1.0f;
    std::int32_t fadeOutFrames = 0;
    GainRamp gain;  // volume x event volume x buses
    GainRamp env;   // fades

    bool IsActive() const { return state != State::Free; }
    // Silent now and for good unless resumed: stealing it cannot click.
    bool IsSilent() const;
    // What a listener hears from it once its ramps settle; the steal policy takes the lowest.
    float Audibility() const;

    void SetPaused(bool pause);
    // Pauses or resumes at output sample `at`: the sound's frame playing at the pause is the one
    // heard at the resume, so a held sound stays on the grid of the sounds started after it.
    void SetPausedAt(bool pause, std::int64_t at);
    // Fades out over `frames` (never lengthening a fade already running). Returns true when
    // the voice was silent and is free at once.
    bool RequestStop(int frames);
    // Adds this voice's frames of the block [blockStart, blockStart + frames) to `out`.
    MixOutcome Mix(float* out, std::int64_t blockStart, int frames);

private:
    void ApplyPause(bool pause, std::int64_t at);
    MixOutcome MixSpan(float* out, std::int64_t blockStart, int frames);
};

}  // namespace lt::platform::audio
