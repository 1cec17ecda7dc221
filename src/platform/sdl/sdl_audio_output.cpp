#include "platform/sdl/sdl_audio_output.hpp"

#include <SDL.h>

#ifdef __EMSCRIPTEN__
#include <emscripten.h>

#include <atomic>

namespace {
// Frames the page's audio callback has produced: the audio clock the page reports.
std::atomic<double> g_webFramesRendered{0};
}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE double lt_web_audio_clock() {
    return g_webFramesRendered.load();
}
#endif

namespace lt::platform {

#ifdef __EMSCRIPTEN__
// The page's mixer runs on the main thread between frames (SDL's ScriptProcessor callback): a
// buffer must outlast a busy frame, or the sound breaks up.
constexpr int kWebMinBufferFrames = 2048;
#endif

SdlAudioOutput::SdlAudioOutput(int bufferFrames)
    : _requestedFrames(bufferFrames), _bufferFrames(bufferFrames) {
#ifdef __EMSCRIPTEN__
    if (_requestedFrames < kWebMinBufferFrames)
        _requestedFrames = _bufferFrames = kWebMinBufferFrames;
#endif
}

bool SdlAudioOutput::WaitingForPlayer() const {
#ifdef __EMSCRIPTEN__
    // The browser's audio context stays suspended until the player touches the page.
    return _device != 0 && EM_ASM_INT({
                               var ctx = Module.SDL2 && Module.SDL2.audioContext;
                               return ctx && ctx.state != "running" ? 1 : 0;
                           }) != 0;
#else
    return false;
#endif
}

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
    double seconds = 2.0 * _bufferFrames / _sampleRate;
#ifdef __EMSCRIPTEN__
    // The browser knows what lies between its audio graph and the speaker.
    seconds += EM_ASM_DOUBLE({ return Module.ltOutputLatency ? Module.ltOutputLatency() : 0; });
#endif
    return seconds;
}

void SdlAudioOutput::Callback(void* self, std::uint8_t* stream, int length) {
    auto* output = static_cast<SdlAudioOutput*>(self);
    const int frames = length / static_cast<int>(2 * sizeof(float));
    output->_renderer->RenderAudio(reinterpret_cast<float*>(stream), frames);
#ifdef __EMSCRIPTEN__
    g_webFramesRendered.store(g_webFramesRendered.load() + frames);
#endif
}

}  // namespace lt::platform
