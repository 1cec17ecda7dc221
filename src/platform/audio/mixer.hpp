#pragma once
// The mixer: voices summed in float into interleaved stereo, fed by a lock-free command ring.
//
// Threads: one producer (the main thread) pushes commands and pops reports; one owner renders
// (the audio device's thread, or the main thread in lock-step). Render allocates nothing, takes
// no lock and touches no file.
#include <array>
#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/audio/mixer_command.hpp"
#include "platform/audio/spsc_ring.hpp"
#include "platform/audio/voice.hpp"

namespace lt::platform::audio {

class Mixer {
public:
    struct Config {
        int voiceLimit = 256;
        std::uint32_t instanceSlots = 32768;  // the most instances alive at once
        std::size_t commandCapacity = 8192;
    };

    // Counters the main thread may read at any time.
    struct Counters {
        std::atomic<std::int64_t> lateStarts{0};    // began after their sample (command too late)
        std::atomic<std::int64_t> stolenVoices{0};  // ended early to respect the voice limit
        std::atomic<std::int64_t> cutVoices{0};     // stolen voices cut without a fade (overload)
        std::atomic<int> activeVoices{0};
    };

    explicit Mixer(const Config& config);
    Mixer(const Mixer&) = delete;
    Mixer& operator=(const Mixer&) = delete;

    const Config& config() const { return _config; }

    // Producer side (main thread).
    bool TryPush(const MixerCommand& command) { return _commands.TryPush(command); }
    std::size_t CommandSpace() const { return _commands.FreeSpace(); }
    bool TryPopReport(MixerReport& report) { return _reports.TryPop(report); }

    // Owner side.
    // Applies every command that has arrived. Render does this first; lock-step calls it too.
    void ProcessCommands() noexcept;
    // Fills `frames` stereo frames (overwriting `out`), then advances the output clock.
    void Render(float* out, int frames) noexcept;
    // Output frames produced so far; sample n of the output is the n-th frame ever rendered.
    std::int64_t RenderedFrames() const { return _rendered; }

    const Counters& counters() const { return _counters; }

private:
    void Apply(const MixerCommand& command);
    int AllocateVoice();
    int FindVoice(std::uint32_t slot, std::uint32_t generation) const;
    // The instance is over as far as the game is concerned; the voice may still fade out.
    void Detach(Voice& voice);
    void Release(int index);

    Config _config;
    SpscRing<MixerCommand> _commands;
    SpscRing<MixerReport> _reports;
    std::vector<Voice> _voices;    // voiceLimit plus room for the fade-outs of stolen voices
    std::vector<int> _freeVoices;  // stack of free voice indices, reserved once
    std::vector<std::int32_t> _slotVoice;  // instance slot -> voice index, -1 if none
    int _countedVoices = 0;                // voices held against the limit
    std::int64_t _nextOrder = 0;
    std::int64_t _rendered = 0;
    std::array<float, kMixBusCount> _busVolume{1.0f, 1.0f, 1.0f};
    Counters _counters;
};

}  // namespace lt::platform::audio
