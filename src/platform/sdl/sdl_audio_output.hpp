#pragma once
// The sound card through SDL: a stereo float device at the engine rate with a small buffer,
// whose callback runs the mixer. SDL converts if the hardware wants another format or rate.
#include <cstdint>
#include <string>

#include "platform/audio/audio_output.hpp"

namespace lt::platform {

class SdlAudioOutput final : public audio::AudioOutput {
public:
    // `bufferFrames`: frames per callback asked for (a power of two; SDL may pick another).
    explicit SdlAudioOutput(int bufferFrames = 256);
    ~SdlAudioOutput() override;

    bool Start(audio::AudioRenderer& renderer, int sampleRate, std::string* error) override;
    void Stop() override;
    int BufferFrames() const override { return _bufferFrames; }
    double LatencySeconds() const override;
    std::string Name() const override { return _name; }
    bool WaitingForPlayer() const override;

private:
    static void Callback(void* self, std::uint8_t* stream, int length);

    int _requestedFrames;
    int _bufferFrames;
    int _sampleRate = 48000;
    std::uint32_t _device = 0;
    bool _subsystemUp = false;
    std::string _name = "SDL audio";
    audio::AudioRenderer* _renderer = nullptr;
};

}  // namespace lt::platform
