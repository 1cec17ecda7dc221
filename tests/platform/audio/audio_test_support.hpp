/*
 * Supplies the audio tests with signals, sample files, banks and a loop to play them through an
 * engine. A test synthesizes a signal, writes it to a temporary folder and names it in a bank,
 * which the engine then loads. FrameLoop advances the shared Time and wraps the frame's work in
 * BeginFrame and EndFrame, so calls that belong to a frame go into its update callback. A
 * recording comes back as a Sound, whose frames can be checked by index.
 */
#pragma once
// Shared helpers of the audio tests: temp folders, sample files written with libsndfile, banks,
// and a frame loop that drives an engine the way the game's loop does.
#include <sndfile.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <random>
#include <string>
#include <vector>

#include "platform/audio/audio_engine.hpp"
#include "platform/headless/virtual_clock.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"

namespace lt::platform::audio_test {

namespace fs = std::filesystem;

class TempDir {
public:
    TempDir() {
        // The counter separates folders within one process and the process id separates test
        // processes running side by side.
        static std::atomic<int> counter{0};
        _path = fs::temp_directory_path() /
                ("lt_audio_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter++));
        fs::create_directories(_path);
    }
    ~TempDir() {
        // With an error code the removal doesn't throw, which in a destructor would end the
        // program.
        std::error_code ec;
        fs::remove_all(_path, ec);
    }
    fs::path operator/(const std::string& name) const { return _path / name; }
    const fs::path& path() const { return _path; }

private:
    fs::path _path;
};

// Writes interleaved float frames; `format` is a libsndfile format (float WAV by default).
inline void WriteSound(const fs::path& path, const std::vector<float>& interleaved, int channels,
                       int rate, int format = SF_FORMAT_WAV | SF_FORMAT_FLOAT) {
    fs::create_directories(path.parent_path());
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* f = sf_open(path.string().c_str(), SFM_WRITE, &info);
    // No handle exists after a failed open, so the null argument asks libsndfile for its last open
    // error.
    if (!f) throw std::runtime_error("cannot write " + path.string() + ": " + sf_strerror(nullptr));
    // The call counts frames, not single values: 960 interleaved floats in two channels are 480
    // frames.
    sf_writef_float(f, interleaved.data(), static_cast<sf_count_t>(interleaved.size() / channels));
    sf_close(f);
}

struct Sound {
    std::vector<float> frames;  // interleaved
    int channels = 0;
    int rate = 0;
    std::int64_t FrameCount() const {
        // An empty Sound has zero channels, so this guards the division.
        return channels ? static_cast<std::int64_t>(frames.size()) / channels : 0;
    }
    // Returns the first channel of a frame: in stereo, frame 3 is element 6. There is no range
    // check, so the frame must lie between 0 and FrameCount() - 1.
    float Left(std::int64_t frame) const {
        return frames[static_cast<std::size_t>(frame * channels)];
    }
};

inline Sound ReadSound(const fs::path& path) {
    // libsndfile expects a zeroed format when it opens a file for reading, and then fills in the
    // rest from the header.
    SF_INFO info{};
    SNDFILE* f = sf_open(path.string().c_str(), SFM_READ, &info);
    if (!f) throw std::runtime_error("cannot read " + path.string());
    Sound s;
    s.channels = info.channels;
    s.rate = info.samplerate;
    s.frames.resize(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, s.frames.data(), info.frames);
    sf_close(f);
    return s;
}

// Mono helpers, written as stereo with the same signal on both sides.
inline std::vector<float> Stereo(const std::vector<float>& mono) {
    std::vector<float> out(mono.size() * 2);
    for (std::size_t i = 0; i < mono.size(); ++i) out[2 * i] = out[2 * i + 1] = mono[i];
    return out;
}
inline std::vector<float> Constant(int frames, float value) {
    return std::vector<float>(frames, value);
}
inline std::vector<float> Sine(int frames, double hz, float amplitude, int rate = 48000) {
    std::vector<float> out(frames);
    for (int i = 0; i < frames; ++i)
        out[i] = amplitude * static_cast<float>(std::sin(2 * M_PI * hz * i / rate));
    return out;
}
// The seed fixes the generator, so equal arguments repeat the same signal from run to run.
inline std::vector<float> Noise(int frames, float amplitude, std::uint32_t seed) {
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> d(-amplitude, amplitude);
    std::vector<float> out(frames);
    for (float& v : out) v = d(rng);
    return out;
}

inline std::string Hex(int n) {
    // Room for 32 hex digits and the terminator. Padding with zeros gives small test numbers the
    // full id length: 10 ends in "0a".
    char text[33];
    std::snprintf(text, sizeof text, "%032x", n);
    return text;
}
inline SoundEventId Id(int n) {
    // Goes through the same Hex text that Event writes, so an id in a bank and an id in a test
    // match. The result is dereferenced unchecked, which relies on Hex producing a form that
    // FromHex accepts.
    return *SoundEventId::FromHex(Hex(n));
}

// One event entry of a bank.
inline nlohmann::json Event(int id, const std::string& name, const std::string& bus,
                            std::vector<std::string> samples, double fadeOut = 0.0,
                            double volume = 1.0) {
    return {{"id", Hex(id)},    {"name", name},       {"bus", bus},
            {"volume", volume}, {"fadeOut", fadeOut}, {"samples", samples}};
}

inline fs::path WriteBank(const fs::path& path, const nlohmann::json& events) {
    // The stream is a temporary, so the file is flushed and closed at the end of this statement,
    // before a caller can load it.
    std::ofstream(path) << nlohmann::json{{"sampleRate", 48000}, {"events", events}}.dump(2);
    return path;
}

// Counts lines that contain the text; two matches within one line count once.
inline int CountLines(const LogCapture& log, const std::string& part) {
    return static_cast<int>(std::count_if(
        log.Lines().begin(), log.Lines().end(),
        [&](const LogCapture::Line& l) { return l.text.find(part) != std::string::npos; }));
}

// Drives an engine as the game's frame loop does: time advances, BeginFrame, the frame's work,
// EndFrame.
class FrameLoop {
public:
    // Time is global, so it is reset here to start from zero and again in the destructor, so that
    // the next test doesn't inherit it.
    explicit FrameLoop(AudioEngine& engine) : _engine(engine) { Time::Reset(); }
    ~FrameLoop() { Time::Reset(); }

    void Step(double unscaledDelta, const std::function<void()>& update = {}) {
        // Time moves first, so BeginFrame receives the new frame's times and a start made in the
        // update is measured from them. An empty update is skipped, as calling an empty
        // std::function would throw.
        Time::AdvanceFrame(unscaledDelta);
        _engine.BeginFrame(Time::time(), Time::unscaledTime(), Time::timeScale());
        if (update) update();
        _engine.EndFrame();
    }
    // Runs frames of `step` seconds until `seconds` of real time passed.
    void Run(double seconds, double step = 1.0 / 60.0, const std::function<void()>& update = {}) {
        // The small margin absorbs rounding: thirty steps of 1/60 s may add up to slightly less
        // than 0.5 and would otherwise cost an extra frame. Only whole steps run, so 0.07 s at the
        // default step takes five frames, about 0.083 s.
        const double end = Time::unscaledTime() + seconds - 1e-9;
        while (Time::unscaledTime() < end) Step(step, update);
    }

private:
    AudioEngine& _engine;
};

}  // namespace lt::platform::audio_test
