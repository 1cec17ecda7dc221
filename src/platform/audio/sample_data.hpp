#pragma once
// Decoded audio at the engine rate, interleaved stereo. Immutable once loaded, so the audio
// thread can read it without locks.
#include <cstdint>
#include <string>
#include <vector>

#include "platform/audio/audio_format.hpp"

namespace lt::platform::audio {

struct SampleData {
    std::string path;           // where it came from, for messages
    std::vector<float> frames;  // interleaved, kChannels per frame

    std::int64_t FrameCount() const { return static_cast<std::int64_t>(frames.size()) / kChannels; }
};

}  // namespace lt::platform::audio
