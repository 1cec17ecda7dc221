// Onset error of sounds started on beats under jittered frames: scheduling at the beat's ideal
// time (StartAt) against starting each sound on the frame its tick ran (Start). Onsets are
// measured in the rendered audio; the error is the distance in samples from the output sample
// the beat's ideal time maps to.
#include <benchmark/benchmark.h>
#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <numeric>
#include <vector>

#include "platform/audio/audio_engine.hpp"
#include "platform/headless/virtual_clock.hpp"
#include "platform/time.hpp"

namespace {

namespace fs = std::filesystem;
using lt::platform::AudioEngine;
using lt::platform::SoundEventId;
using lt::platform::Time;

constexpr int kRate = AudioEngine::kSampleRate;
constexpr int kBeats = 64;
// About 0.6186 s, or 37.1 frames at 60 fps, so successive beats fall at different points within a
// frame.
constexpr double kInterval = 60.0 / 97.0;  // not a whole number of samples
// Both the length of the written click and the distance the onset scan jumps past each one, so the
// two stay equal.
constexpr int kClickFrames = 240;

void WriteWav(const fs::path& path, const std::vector<float>& stereo) {
    SF_INFO info{};
    info.samplerate = kRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    SNDFILE* f = sf_open(path.string().c_str(), SFM_WRITE, &info);
    sf_writef_float(f, stereo.data(), static_cast<sf_count_t>(stereo.size() / 2));
    sf_close(f);
}

std::vector<float> ReadLeft(const fs::path& path) {
    // libsndfile wants the format zeroed before opening for reading, then fills in the frame and
    // channel counts used below.
    SF_INFO info{};
    SNDFILE* f = sf_open(path.string().c_str(), SFM_READ, &info);
    std::vector<float> frames(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(f, frames.data(), info.frames);
    sf_close(f);
    std::vector<float> left(static_cast<std::size_t>(info.frames));
    for (std::size_t i = 0; i < left.size(); ++i) left[i] = frames[i * info.channels];
    return left;
}

struct Errors {
    double max = 0, mean = 0;
};

// One run of 64 beats; `scheduled` picks StartAt(ideal time) over Start().
Errors Run(const fs::path& dir, bool scheduled, std::uint64_t seed) {
    AudioEngine engine;
    std::string error;
    if (!engine.LoadBank((dir / "bank.json").string(), &error)) throw std::runtime_error(error);
    const SoundEventId click = *SoundEventId::FromHex("0000000000000000000000000000c11c");
    const fs::path wav = dir / (scheduled ? "ours.wav" : "frame.wav");
    // Recording starts before the first BeginFrame, so output sample 0 belongs to the first
    // frame's time.
    engine.StartRecording(wav.string());

    Time::Reset();
    lt::platform::VirtualClock frames(60, 20, seed);
    double firstFrameTime = -1, start = -1;
    int beat = 0;
    std::vector<double> ideal;
    while (beat < kBeats) {
        Time::AdvanceFrame(frames.NextDelta());
        engine.BeginFrame(Time::time(), Time::unscaledTime(), Time::timeScale());
        if (firstFrameTime < 0) firstFrameTime = Time::unscaledTime();  // output sample 0
        // Beat 0 lies exactly on the third frame's time; later beats drift off the frame grid.
        if (start < 0 && Time::frameCount() == 3) start = Time::time();
        // Starts each beat that has come due, several in one frame if need be. A beat's time is
        // computed from its index, not by adding intervals up, so rounding does not accumulate,
        // and it is never later than the current frame's time.
        while (start >= 0 && beat < kBeats && start + beat * kInterval <= Time::time()) {
            const double t = start + beat * kInterval;
            auto instance = engine.CreateInstance(click);
            if (scheduled)
                instance.StartAt(t);
            else
                instance.Start();
            instance.Release();
            ideal.push_back((t - firstFrameTime) * kRate);  // game time runs with real time here
            ++beat;
        }
        engine.EndFrame();
    }
    // Half a second more of frames, so that the last click reaches the recording before it stops.
    for (int i = 0; i < 30; ++i) {
        Time::AdvanceFrame(1.0 / 60);
        engine.BeginFrame(Time::time(), Time::unscaledTime(), Time::timeScale());
        engine.EndFrame();
    }
    engine.StopRecording();
    Time::Reset();

    const std::vector<float> left = ReadLeft(wav);
    Errors e;
    // The scan position carries over from beat to beat: skip exact zeros to an onset, compare,
    // then jump past the click. The k-th onset is paired with the k-th beat, so a lost click would
    // shift every later pair. An onset at 2405 for an ideal 2400.3 gives an error of 5.
    std::size_t at = 0;
    for (int k = 0; k < kBeats; ++k) {
        while (at < left.size() && left[at] == 0.0f) ++at;
        const double err = std::abs(static_cast<double>(at) - std::round(ideal[k]));
        e.max = std::max(e.max, err);
        e.mean += err / kBeats;
        at += kClickFrames;
    }
    return e;
}

void BM_BeatOnsetError(benchmark::State& state) {
    const fs::path dir =
        fs::temp_directory_path() / ("lt_bench_audio_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // Constant 0.5 from the first sample: a silent lead-in would count as onset error.
    WriteWav(dir / "click.wav", std::vector<float>(kClickFrames * 2, 0.5f));
    // The temporary stream closes at the end of this statement, so the bank is complete on disk
    // before Run loads it. The id must match the one Run looks up.
    std::ofstream(dir / "bank.json") << nlohmann::json{
        {"sampleRate", kRate},
        {"events",
         {{{"id", "0000000000000000000000000000c11c"},
           {"name", "bench/click"},
           {"bus", "bus:/Music"},
           {"volume", 1.0},
           {"fadeOut", 0.0},
           {"samples", {"click.wav"}}}}}}.dump();
    Errors ours, frame;
    std::uint64_t seed = 1;
    for (auto _ : state) {
        // Both modes get the same seed, and each iteration a new one.
        const Errors o = Run(dir, true, seed), f = Run(dir, false, seed);
        ours.max = std::max(ours.max, o.max);
        frame.max = std::max(frame.max, f.max);
        ours.mean += o.mean;
        frame.mean += f.mean;
        ++seed;
    }
    // Every run has the same number of beats, so the mean of the run means is the mean over all
    // beats.
    const double runs = static_cast<double>(state.iterations());
    state.counters["ours_max_error_samples"] = ours.max;
    state.counters["ours_mean_error_samples"] = ours.mean / runs;
    state.counters["on_frame_max_error_samples"] = frame.max;
    state.counters["on_frame_mean_error_samples"] = frame.mean / runs;
    state.counters["on_frame_mean_error_ms"] = frame.mean / runs * 1000.0 / kRate;
    fs::remove_all(dir);
}
// A fixed count keeps the seeds at 1 to 8 however fast the machine is.
BENCHMARK(BM_BeatOnsetError)->Iterations(8)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
