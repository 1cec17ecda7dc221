/*
 * Turns blocks of interleaved float frames into a WAV file. Open prepares the file and then raises
 * the capturing flag; frames arrive either straight through Write or through Capture, the ring and
 * DrainCapture, which ends in Write as well. The flag, the lost-frame count and the ring are
 * shared between the threads, while the file, path and written count are left to the main thread.
 * Close lowers the flag, drains the ring, reports losses and only then lets go of the file.
 */
#include "platform/audio/audio_recorder.hpp"

#ifdef __EMSCRIPTEN__
#include <cstdint>
#include <cstdio>
#include <cstring>
#else
#include <sndfile.h>
#endif

#include <vector>

#include "platform/audio/audio_format.hpp"
#include "platform/log.hpp"

namespace lt::platform::audio {

// Two seconds of audio: the main thread may stall that long (a scene load) without a gap.
static constexpr std::size_t kCaptureFrames = 2 * kSampleRate;

#ifdef __EMSCRIPTEN__
// The page has no libsndfile: the same 32-bit float WAVE is written by hand, its sizes filled
// in when the recording closes.
namespace {
// Stores the low byte first whatever the host's byte order: 48000 (0xBB80) becomes 80 BB 00 00.
void PutU32(unsigned char* p, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) p[i] = static_cast<unsigned char>(v >> (8 * i));
}
// A stereo float frame takes 8 bytes, so 48000 frames give a data size of 384000 and a RIFF size
// of 384036, the 36 being the header bytes after the first 8.
void WavHeader(unsigned char (&h)[44], int rate, std::int64_t frames) {
    const std::uint32_t data = static_cast<std::uint32_t>(frames * kChannels * 4);
    std::memcpy(h, "RIFF", 4);
    PutU32(h + 4, 36 + data);
    std::memcpy(h + 8, "WAVEfmt ", 8);
    PutU32(h + 16, 16);
    // Two 16-bit fields share this word, the low half coming first in the file: 3, then 2
    // channels.
    PutU32(h + 20, 3 | (kChannels << 16));  // IEEE float, channels
    PutU32(h + 24, static_cast<std::uint32_t>(rate));
    PutU32(h + 28, static_cast<std::uint32_t>(rate * kChannels * 4));
    PutU32(h + 32, (kChannels * 4) | (32 << 16));
    std::memcpy(h + 36, "data", 4);
    PutU32(h + 40, data);
}
}  // namespace

struct AudioRecorder::File {
    std::FILE* handle = nullptr;
    int rate = 0;
    std::int64_t frames = 0;
    // The sample count is final only here, so the header at the start is overwritten before
    // closing.
    ~File() {
        if (!handle) return;
        unsigned char h[44];
        WavHeader(h, rate, frames);
        std::fseek(handle, 0, SEEK_SET);
        std::fwrite(h, 1, sizeof h, handle);
        std::fclose(handle);
    }
};
#else
struct AudioRecorder::File {
    SNDFILE* handle = nullptr;
    ~File() {
        if (handle) sf_close(handle);
    }
};
#endif

AudioRecorder::AudioRecorder() : _ring(kCaptureFrames * kChannels) {}

AudioRecorder::~AudioRecorder() {
    Close();
}

bool AudioRecorder::Open(const std::string& path, int sampleRate, std::string* error) {
    // Finishes an earlier recording first, while its file, path and counters are still in place.
    Close();
#ifdef __EMSCRIPTEN__
    std::FILE* handle = std::fopen(path.c_str(), "wb");
    unsigned char header[44];
    // A header for zero frames holds the first 44 bytes, so samples written later follow it.
    WavHeader(header, sampleRate, 0);
    if (!handle || std::fwrite(header, 1, sizeof header, handle) != sizeof header) {
        if (handle) std::fclose(handle);
        if (error) *error = "cannot write the audio recording '" + path + "'";
        return false;
    }
    _file = std::make_unique<File>();
    _file->rate = sampleRate;
#else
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
#endif
    _file->handle = handle;
    _path = path;
    _framesWritten = 0;
    _lostFrames.store(0);
    // Whatever an earlier recording left in the ring does not belong to this one.
    std::vector<float> discard(4096);
    while (_ring.PopMany(discard.data(), discard.size()) > 0) {
    }
    // Raised last, once the file is ready and the ring emptied; earlier, the loop above could
    // discard frames of this recording.
    _capturing.store(true, std::memory_order_release);
    return true;
}

void AudioRecorder::Close() {
    _capturing.store(false, std::memory_order_release);
    if (!_file) return;
    // Must run while the file is open, because DrainCapture throws away what it pops without one.
    DrainCapture();
    const std::int64_t lost = _lostFrames.exchange(0);
    if (lost > 0)
        Log::Warning("The audio recording '" + _path + "' is missing " + std::to_string(lost) +
                     " frames: the game did not keep up with the audio device");
    _file.reset();
}

void AudioRecorder::Write(const float* interleaved, int frames) {
    if (!_file || frames <= 0) return;
#ifdef __EMSCRIPTEN__
    // With one frame as the item size, fwrite returns whole frames, comparable with `frames`
    // below.
    const std::int64_t written = static_cast<std::int64_t>(std::fwrite(
        interleaved, sizeof(float) * kChannels, static_cast<std::size_t>(frames), _file->handle));
    _file->frames += written;
    const std::string why = "the file could not be written";
#else
    const sf_count_t written = sf_writef_float(_file->handle, interleaved, frames);
    // Read while the handle is open; the reset below closes it.
    const std::string why = sf_strerror(_file->handle);
#endif
    _framesWritten += written;
    if (written != frames) {
        Log::Error("Writing the audio recording '" + _path + "' failed: " + why +
                   "; the recording stops here");
        _capturing.store(false);
        _file.reset();
    }
}

// Never touches the file. When the ring is short of room, the start of the block is kept and its
// tail counted as lost: with 1001 floats free, a 512-frame block stores 1000 floats and loses 12
// frames.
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
    // 4096 is a multiple of the channel count, so a full chunk ends on a frame boundary.
    float chunk[4096];
    for (;;) {
        const std::size_t n = _ring.PopMany(chunk, 4096);
        if (n == 0) break;
        if (_file) Write(chunk, static_cast<int>(n / kChannels));
    }
}

}  // namespace lt::platform::audio
