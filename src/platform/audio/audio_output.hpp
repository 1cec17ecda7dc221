#pragma once
// A sound output that pulls audio on its own thread (the SDL device). The engine hands it a
// renderer; the output calls it from its thread for every buffer.
#include <string>

namespace lt::platform::audio {

class AudioRenderer {
public:
    virtual ~AudioRenderer() = default;
    // Output thread: fill `frames` interleaved stereo float frames at the engine rate.
    virtual void RenderAudio(float* out, int frames) noexcept = 0;
};

class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Opens the output at `sampleRate`, stereo float, and starts calling `renderer`. On
    // failure returns false with the reason in `error` and leaves nothing running.
    virtual bool Start(AudioRenderer& renderer, int sampleRate, std::string* error) = 0;
    // Stops calling the renderer; when it returns no call is running. Safe to call twice.
    virtual void Stop() = 0;
    // Frames per buffer the output asks for.
    virtual int BufferFrames() const = 0;
    // Time from a rendered frame to the speaker, as far as the output knows it.
    virtual double LatencySeconds() const = 0;
    virtual std::string Name() const = 0;
    // True while the output may not play yet and so asks for nothing: a browser holds a page's
    // sound until the player's first touch. Such an output has not stopped.
    virtual bool WaitingForPlayer() const { return false; }
};

}  // namespace lt::platform::audio
