#include "platform/sdl/sdl_audio_output.hpp"

#include <SDL.h>

namespace lt::platform {

SdlAudioOutput::SdlAudioOutput(int bufferFrames)
    : _requestedFrames(bufferFrames), _bufferFrames(bufferFrames) {}

SdlAudioOutput::~SdlAudioOutput() {
    Stop();
}

bool SdlAudioOutput::Start(audio::AudioRenderer& renderer, int sampleRate, std::string* error) {
    Stop();
    auto fail = [&](const std::string& what) {
        if (error) *error = what + ": " + SDL_GetError();
        Stop();
        return false;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("SDL audio could not start");
    _subsystemUp = true;

    SDL_AudioSpec want{};
    want.freq = sampleRate;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = static_cast<Uint16>(_requestedFrames);
    want.callback = &SdlAudioOutput::Callback;
    want.userdata = this;
    SDL_AudioSpec have{};
    _renderer = &renderer;
    _sampleRate = sampleRate;
    // Only the buffer size may differ; format, rate and channels are converted by SDL, so the
    // mixer always renders its own format.
    _device = SDL_OpenAudioDevice(nullptr, 0, &want, &have, SDL_AUDIO_ALLOW_SAMPLES_CHANGE);
    if (_device == 0) return fail("no audio device could be opened");
    _bufferFrames = have.samples > 0 ? have.samples : _requestedFrames;
    const char* driver = SDL_GetCurrentAudioDriver();
    _name = std::string("SDL ") + (driver ? driver : "audio");
    SDL_PauseAudioDevice(_device, 0);
    return true;
}

void SdlAudioOutput::Stop() {
    if (_device != 0) {
        SDL_CloseAudioDevice(_device);  // waits for a running callback
        _device = 0;
    }
    if (_subsystemUp) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        _subsystemUp = false;
    }
    _renderer = nullptr;
}

double SdlAudioOutput::LatencySeconds() const {
    // The callback's buffer plus about one more the driver holds; SDL tells us no more than that.
    return 2.0 * _bufferFrames / _sampleRate;
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    output->_renderer->RenderAudio(reinterpret_cast<float*>(stream), frames);
}

}  // namespace lt::platform
