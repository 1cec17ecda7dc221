#pragma once
// Writes what the mixer produced to a 32-bit float stereo WAV at the engine rate.
//
// Lock-step rendering hands its blocks over directly on the main thread. A device renders on
// its own thread: it captures into a lock-free ring, and the main thread drains the ring into
// the file once per frame (frames that do not fit are counted and reported, never dropped
// silently).
#include <atomic>
#include <cstdint>
#include <memory>
#include <string>

#include "platform/audio/spsc_ring.hpp"

namespace lt::platform::audio {

class AudioRecorder {
public:
    AudioRecorder();
    ~AudioRecorder();
    AudioRecorder(const AudioRecorder&) = delete;
    AudioRecorder& operator=(const AudioRecorder&) = delete;

    // Main thread. Replaces a recording already open.
    bool Open(const std::string& path, int sampleRate, std::string* error);
    void Close();
    bool IsOpen() const { return _file != nullptr; }
    const std::string& Path() const { return _path; }
    std::int64_t FramesWritten() const { return _framesWritten; }

    // Main thread: frames rendered on the main thread.
    void Write(const float* interleaved, int frames);

    // Device thread: copies frames when a recording is open.
    void Capture(const float* interleaved, int frames) noexcept;
    // Main thread: writes what the device thread captured.
    void DrainCapture();

private:
    struct File;
    std::unique_ptr<File> _file;
    std::string _path;
    std::int64_t _framesWritten = 0;
    std::atomic<bool> _capturing{false};
    std::atomic<std::int64_t> _lostFrames{0};
    SpscRing<float> _ring;
};

}  // namespace lt::platform::audio
