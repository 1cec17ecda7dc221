#include "platform/audio/audio_recorder.hpp"

#include <sndfile.h>

#include <vector>

#include "platform/audio/audio_format.hpp"
#include "platform/log.hpp"

namespace lt::platform::audio {

// Two seconds of audio: the main thread may stall that long (a scene load) without a gap.
static constexpr std::size_t kCaptureFrames = 2 * kSampleRate;

struct AudioRecorder::File {
    SNDFILE* handle = nullptr;
    ~File() {
        if (handle) sf_close(handle);
    }
};

AudioRecorder::AudioRecorder() : _ring(kCaptureFrames * kChannels) {}

AudioRecorder::~AudioRecorder() {
    Close();
}

bool AudioRecorder::Open(const std::string& path, int sampleRate, std::string* error) {
    Close();
    SF_INFO info{};
    info.samplerate = sampleRate;
    info.channels = kChannels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* handle = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!handle) {
        if (error)
            *error = "cannot write the audio recording '" + path + "': " + sf_strerror(nullptr);
        return false;
    }
    _file = std::make_unique<File>();
    _file->handle = handle;
    _path = path;
    _framesWritten = 0;
    _lostFrames.store(0);
    // Whatever an earlier recording left in the ring does not belong to this one.
    std::vector<float> discard(4096);
    while (_ring.PopMany(discard.data(), discard.size()) > 0) {
    }
    _capturing.store(true, std::memory_order_release);
    return true;
}

void AudioRecorder::Close() {
    _capturing.store(false, std::memory_order_release);
    if (!_file) return;
    DrainCapture();
    const std::int64_t lost = _lostFrames.exchange(0);
    if (lost > 0)
        Log::Warning("The audio recording '" + _path + "' is missing " + std::to_string(lost) +
                     " frames: the game did not keep up with the audio device");
    _file.reset();
}

void AudioRecorder::Write(const float* interleaved, int frames) {
    if (!_file || frames <= 0) return;
    const sf_count_t written = sf_writef_float(_file->handle, interleaved, frames);
    _framesWritten += written;
    if (written != frames) {
        Log::Error("Writing the audio recording '" + _path +
                   "' failed: " + sf_strerror(_file->handle) + "; the recording stops here");
        _capturing.store(false);
        _file.reset();
    }
}

void AudioRecorder::Capture(const float* interleaved, int frames) noexcept {
    if (!_capturing.load(std::memory_order_acquire)) return;
    const std::size_t samples = static_cast<std::size_t>(frames) * kChannels;
    // Whole frames only, so the channels never swap.
    const std::size_t room = _ring.FreeSpace() / kChannels * kChannels;
    const std::size_t pushed = _ring.PushMany(interleaved, samples < room ? samples : room);
    if (pushed < samples)
        _lostFrames.fetch_add(static_cast<std::int64_t>((samples - pushed) / kChannels),
                              std::memory_order_relaxed);
}

void AudioRecorder::DrainCapture() {
    float chunk[4096];
    for (;;) {
        const std::size_t n = _ring.PopMany(chunk, 4096);
        if (n == 0) break;
        if (_file) Write(chunk, static_cast<int>(n / kChannels));
    }
}

}  // namespace lt::platform::audio
