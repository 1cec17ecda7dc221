#pragma once
// The one format the mixer works in: every sample is converted to it at load time.
namespace lt::platform::audio {

inline constexpr int kSampleRate = 48000;
inline constexpr int kChannels = 2;  // interleaved left, right

}  // namespace lt::platform::audio
