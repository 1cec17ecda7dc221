#pragma once
// What the main thread tells the mixer, and what the mixer tells back. Plain values: they are
// copied through lock-free rings.
#include <cstdint>

#include "platform/audio/mix_bus.hpp"
#include "platform/audio/sample_data.hpp"

namespace lt::platform::audio {

struct MixerCommand {
    enum class Kind : std::uint8_t { Start, Stop, SetPaused, SetVolume, StopBus, SetBusVolume };

    Kind kind = Kind::Start;
    MixBus bus = MixBus::Master;
    bool flag = false;       // Start: begin paused; Stop/StopBus: allow fade-out; SetPaused: paused
    std::uint32_t slot = 0;  // instance commands: which instance
    std::uint32_t generation = 0;
    float volume = 1.0f;                 // Start, SetVolume, SetBusVolume
    float eventVolume = 1.0f;            // Start
    std::int32_t fadeOutFrames = 0;      // Start: the event's fade-out
    std::int64_t startSample = 0;        // Start: the output sample the sound begins on;
                                         // SetPaused: the output sample the change takes effect
    std::int64_t skipFrames = 0;         // Start: frames of the sound already due (a late start)
    const SampleData* sample = nullptr;  // Start
};

// The voice of an instance has ended (finished, stopped or stolen): the instance is over.
struct MixerReport {
    std::uint32_t slot = 0;
    std::uint32_t generation = 0;
};

}  // namespace lt::platform::audio
