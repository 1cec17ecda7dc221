#pragma once
// The audio engine: sound events from banks, instances, buses, the mixer and its output.
//
// Frame loop, once per frame and in this order:
//   BeginFrame(Time::time(), Time::unscaledTime(), Time::timeScale())   before any game update
//   ... game updates create and start instances ...
//   EndFrame()                                                         after the frame
// Without a device (headless, or no sound card) EndFrame renders exactly the audio of the real
// time that passed, in lock-step; with a device (UseDevice) the device's thread renders and
// EndFrame only hands over what was recorded.
//
// Main thread only, except where a function says otherwise.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "platform/audio/audio_format.hpp"
#include "platform/audio/audio_output.hpp"
#include "platform/audio/bus.hpp"
#include "platform/audio/event_instance.hpp"
#include "platform/audio/sound_bank.hpp"
#include "platform/audio/sound_event_id.hpp"

namespace lt::platform {

namespace audio {
struct InstanceRecord;
}

struct AudioEngineConfig {
    int voiceLimit = 256;
    std::uint32_t instanceCapacity = 32768;  // instances alive at once (created, playing, fading)
    std::size_t commandCapacity = 8192;      // commands in flight to the mixer before the backlog
    // Lock-step needs no lead: a frame's starts land in the block rendered at the frame's end.
    double lockStepLeadSeconds = 0.0;
    // With a device, a frame's starts must reach the mixer before their samples are mixed: the
    // lead is the device buffer plus this allowance for a long frame.
    double deviceFrameAllowanceSeconds = 0.040;
    std::uint64_t randomSeed = 1;  // picks among an event's samples; runs repeat
};

struct AudioStats {
    int activeVoices = 0;
    std::int64_t lateStarts = 0;
    std::int64_t stolenVoices = 0;
    std::int64_t cutVoices = 0;
    std::size_t liveInstances = 0;
    std::size_t commandBacklog = 0;
    int anchorCount = 0;  // how often the game-time-to-sample mapping was re-made
};

class AudioEngine {
public:
    static constexpr int kSampleRate = audio::kSampleRate;

    // The process's engine.
    static AudioEngine& Get();

    explicit AudioEngine(const AudioEngineConfig& config = {});
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    // Loads a bank file and its samples. On failure nothing is added and `error` names each
    // fault (file, event). Events of a later bank replace events with the same id.
    bool LoadBank(const std::string& path, std::string* error = nullptr);
    // Adds a bank loaded elsewhere (SoundBank::Load runs on any thread, e.g. a scene loader).
    void AddBank(const audio::SoundBank& bank);
    bool HasEvent(SoundEventId id) const;

    // An instance ready to start; an empty handle for the null id or an unknown id.
    EventInstance CreateInstance(SoundEventId id);
    // "bus:/", "bus:/Music" or "bus:/Sfx"; an empty handle for anything else.
    Bus GetBus(std::string_view path);

    void BeginFrame(double gameTime, double unscaledTime, float timeScale);
    void EndFrame();

    // Hands the output to a device. When it cannot be opened, logs one warning and keeps
    // running silent in lock-step (scheduling and instance state work the same); returns false.
    bool UseDevice(std::unique_ptr<audio::AudioOutput> output);
    bool IsDeviceActive() const;
    // From a start call to the speaker: the scheduling lead plus the device's own latency.
    double OutputLatencySeconds() const;

    // Writes exactly what the mixer produces from now on (48 kHz stereo float WAV). Started
    // before the first frame (and before UseDevice), sample n of the file is output sample n,
    // the `sample` of the sound_start trace lines.
    bool StartRecording(const std::string& path, std::string* error = nullptr);
    void StopRecording();
    bool IsRecording() const;

    // The output sample `gameTime` maps to in this frame (what StartAt would use).
    std::int64_t SampleForGameTime(double gameTime) const;
    // Output frames produced so far (lock-step) or the device's write position.
    std::int64_t SamplesProduced() const;
    AudioStats Stats() const;

    // Back to a fresh engine: device closed, recording ended, banks and instances dropped.
    // Handles from before read as empty.
    void Reset();

private:
    friend class EventInstance;
    friend class Bus;
    struct Impl;

    // The record behind a handle while the handle is valid, else nullptr.
    audio::InstanceRecord* Live(const EventInstance& h);
    bool InstanceIsValid(const EventInstance& h);
    void InstanceStart(const EventInstance& h, const double* gameTime);
    void InstanceStop(const EventInstance& h, bool allowFadeOut);
    void InstanceSetPaused(const EventInstance& h, bool paused);
    bool InstanceGetPaused(const EventInstance& h);
    void InstanceSetVolume(const EventInstance& h, float volume);
    float InstanceGetVolume(const EventInstance& h);
    void InstanceRelease(const EventInstance& h);
    void InstanceSetPerformer(const EventInstance& h, int stageIndex);
    SoundEventId InstanceEventId(const EventInstance& h);
    std::int64_t InstanceStartSample(const EventInstance& h);

    bool BusIsValid(const Bus& b) const;
    void BusSetVolume(const Bus& b, float volume);
    float BusGetVolume(const Bus& b) const;
    void BusStopAllEvents(const Bus& b, bool allowFadeOut);

    AudioEngineConfig _config;
    std::uint32_t _epoch = 1;
    std::unique_ptr<Impl> _impl;
};

}  // namespace lt::platform
