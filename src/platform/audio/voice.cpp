/*
 * Mixes one sound into an output block and moves it through its states: Waiting until its start
 * sample, then Playing, perhaps Paused and back, and Free at the end. Mix cuts the block at a
 * scheduled pause or resume and hands each part to MixSpan, which starts the sound, adds its
 * frames and ends its fades. Pausing or stopping an audible voice only aims the env ramp and sets
 * fade; MixSpan changes the state once that ramp has run out.
 */
#include "platform/audio/voice.hpp"

#include <algorithm>

#include "platform/audio/audio_format.hpp"

namespace lt::platform::audio {

bool Voice::IsSilent() const {
    if (state == State::Waiting || state == State::Paused) return true;
    if (state != State::Playing) return true;
    // Value and target must both be zero: a voice just started has env.value 0 but heads for 1,
    // and one fading out has target 0 but is still heard.
    return (env.value == 0.0f && env.target == 0.0f) || (gain.value == 0.0f && gain.target == 0.0f);
}

float Voice::Audibility() const {
    if (paused || state == State::Paused) return 0.0f;
    // The env ramp is set up only when the voice starts, so a waiting voice is judged by its gain
    // alone.
    if (state == State::Waiting) return gain.target;
    return gain.target * env.target;
}

void Voice::SetPaused(bool pause) {
    paused = pause;
    if (pause && state == State::Waiting) heldBeforeStart = true;
    if (fade == Fade::ToStop) return;  // stopping wins
    if (state == State::Playing) {
        if (pause) {
            fade = Fade::ToPause;
            env.To(0.0f, kPauseFadeFrames);
        } else if (fade == Fade::ToPause) {
            fade = Fade::In;
            // The ramp starts from the level the pause fade had reached, so turning back midway
            // makes no jump in the envelope.
            env.To(1.0f, kPauseFadeFrames);
        }
    } else if (state == State::Paused && !pause) {
        // Continues from the frame where the pause fade ended.
        state = State::Playing;
        fade = Fade::In;
        env.To(1.0f, kPauseFadeFrames);
    }
}

void Voice::SetPausedAt(bool pause, std::int64_t at) {
    if (pendingPause && pendingPauseValue != pause) {
        // A pause and its resume both still ahead: they cancel out.
        pendingPause = false;
        paused = pause;
        return;
    }
    pendingPause = true;
    pendingPauseValue = pause;
    pendingPauseSample = at;
}

void Voice::ApplyPause(bool pause, std::int64_t at) {
    if (pause) {
        pausedAtSample = at;
        pausedAtPosition = state == State::Playing ? position : -1;
        SetPaused(true);
        return;
    }
    // Must be read before SetPaused(false), which changes the state and fade tested here.
    const bool wasPlaying =
        state == State::Paused || (state == State::Playing && fade == Fade::ToPause);
    // A start at 1000, paused at 800 and resumed at 1300, moves to 1500.
    if (state == State::Waiting && pausedAtSample >= 0 && startSample >= pausedAtSample)
        startSample += at - pausedAtSample;  // its start moves with the pause
    else if (wasPlaying && pausedAtPosition >= 0)
        position = pausedAtPosition;  // the frames played during the fade-out are heard again
    pausedAtSample = -1;
    pausedAtPosition = -1;
    SetPaused(false);
}

bool Voice::RequestStop(int frames) {
    if (state == State::Waiting || state == State::Paused ||
        (state == State::Playing && IsSilent())) {
        state = State::Free;
        return true;
    }
    if (state != State::Playing) return state == State::Free;
    frames = std::max(frames, 1);
    if (fade == Fade::ToStop && env.left <= frames) return false;
    fade = Fade::ToStop;
    env.To(0.0f, frames);
    return false;
}

Voice::MixOutcome Voice::Mix(float* out, std::int64_t blockStart, int frames) {
    if (!pendingPause) return MixSpan(out, blockStart, frames);
    // A change due before this block is applied at its first frame. In a block of 512 frames at
    // 48000, a pause at 48100 gives split 100: 100 frames are mixed before it takes effect and 412
    // after.
    const std::int64_t split = std::clamp<std::int64_t>(pendingPauseSample - blockStart, 0, frames);
    if (split >= frames) return MixSpan(out, blockStart, frames);
    MixOutcome first;
    if (split > 0) {
        first = MixSpan(out, blockStart, static_cast<int>(split));
        if (first.ended) return first;
    }
    pendingPause = false;
    ApplyPause(pendingPauseValue, blockStart + split);
    MixOutcome rest =
        MixSpan(out + split * kChannels, blockStart + split, frames - static_cast<int>(split));
    // Lateness is reported only by the part in which the voice starts, so the first part's answer
    // is carried over.
    rest.late = rest.late || first.late;
    return rest;
}

Voice::MixOutcome Voice::MixSpan(float* out, std::int64_t blockStart, int frames) {
    MixOutcome outcome;
    int i = 0;
    if (state == State::Waiting) {
        if (paused) return outcome;
        std::int64_t offset = startSample - blockStart;
        if (offset >= frames) return outcome;
        // A start at 1000 in a block at 1100 gives -100, so the sound begins at its frame 100. One
        // held by a pause skips nothing here and is not reported as late.
        if (offset < 0) {
            outcome.late = !heldBeforeStart;
            // Late: begin at the frame that is due now, in phase with the sounds started on time.
            if (!heldBeforeStart) position = std::min(-offset, sample->FrameCount());
            offset = 0;
        }
        // Clamped to the length, so a sound whose time has wholly passed mixes nothing and is
        // freed at the end of this call.
        position = std::min(position + skip, sample->FrameCount());
        skip = 0;
        state = State::Playing;
        fade = Fade::In;
        env.Set(0.0f);
        env.To(1.0f, kStartFadeFrames);
        i = static_cast<int>(offset);
    }
    if (state != State::Playing) return outcome;

    const float* source = sample->frames.data();
    const std::int64_t total = sample->FrameCount();
    while (i < frames) {
        // A stretch ends where a ramp ends, so each step holds for all of it. With 512 frames to
        // fill, 48 left in env and 240 in gain, and a long enough sample, the stretches are 48,
        // 192 and 272.
        std::int64_t n = std::min<std::int64_t>(frames - i, total - position);
        if (env.Active()) n = std::min<std::int64_t>(n, env.left);
        if (gain.Active()) n = std::min<std::int64_t>(n, gain.left);
        if (n <= 0) break;
        float* o = out + static_cast<std::ptrdiff_t>(i) * kChannels;
        const float* s = source + position * kChannels;
        const int count = static_cast<int>(n);
        if (!env.Active() && !gain.Active()) {
            // The common case: one gain for the whole stretch, a loop the compiler vectorises.
            const float g = env.value * gain.value;
            if (g != 0.0f)
                for (int k = 0; k < count * kChannels; ++k) o[k] += s[k] * g;
        } else {
            float e = env.value, g = gain.value;
            const float es = env.Active() ? env.step : 0.0f;
            const float gs = gain.Active() ? gain.step : 0.0f;
            for (int k = 0; k < count; ++k) {
                e += es;
                g += gs;
                const float m = e * g;
                o[2 * k] += s[2 * k] * m;
                o[2 * k + 1] += s[2 * k + 1] * m;
            }
            if (env.Active()) env.Advance(count);
            if (gain.Active()) gain.Advance(count);
        }
        // The position moves on for a muted voice too, so the sound is at the right place when its
        // gain returns.
        position += n;
        i += count;
        if (fade != Fade::None && !env.Active()) {
            const Fade done = fade;
            fade = Fade::None;
            if (done == Fade::ToPause) {
                state = State::Paused;
                return outcome;
            }
            if (done == Fade::ToStop) {
                state = State::Free;
                outcome.ended = true;
                return outcome;
            }
        }
    }
    // The end of the sample frees the voice even when a fade is still running.
    if (position >= total) {
        state = State::Free;
        outcome.ended = true;
    }
    return outcome;
}

}  // namespace lt::platform::audio
