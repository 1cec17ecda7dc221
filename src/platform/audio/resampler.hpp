#pragma once
// Sample-rate conversion at load time (windowed sinc, band-limited when going down in rate).
#include <vector>

namespace lt::platform::audio {

// `interleaved` has `channels` samples per frame. Returns the signal at `toRate`, with
// ceil(frames * toRate / fromRate) frames.
std::vector<float> Resample(const std::vector<float>& interleaved, int channels, int fromRate,
                            int toRate);

}  // namespace lt::platform::audio
