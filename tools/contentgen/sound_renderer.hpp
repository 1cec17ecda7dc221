#pragma once
// Renders one sound of a track: every layer composed on the album's chords, rendered (FluidSynth
// or our DSP), filtered, panned, sent to the room, and closed with a release tail.
#include <vector>

#include "art/art.hpp"
#include "fluid_renderer.hpp"
#include "sources.hpp"
#include "stereo_buffer.hpp"

namespace contentgen {

struct RenderedSound {
    StereoBuffer audio;  // body (whole bars) followed by the release tail
    std::size_t bodyFrames = 0;
    std::vector<art::NoteEvent> notes;  // in seconds, for the performer's animation
};

inline std::size_t FramesPerBeat(int tempo) {
    return static_cast<std::size_t>(kSampleRate * 60 / tempo);
}

// Longest release tail kept after the body.
inline constexpr double kMaxTailSeconds = 1.5;

RenderedSound RenderSound(const SoundSource& sound, const TrackSource& track,
                          const AlbumSource& album, FluidRenderer& fluid);

}  // namespace contentgen
