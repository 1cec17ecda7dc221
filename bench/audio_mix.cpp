// Mix cost of 256 voices: our mixer against a plain reference loop over the same voices, in the
// same run, and the share of one core each takes at 48 kHz stereo (goal for ours: under 10 %).
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <memory>
#include <vector>

#include "platform/audio/mixer.hpp"

namespace {

using namespace lt::platform::audio;

constexpr int kVoices = 256;
constexpr int kSamples = 64;  // distinct samples; four voices share one at other offsets
constexpr int kSampleFrames = 2 * kSampleRate;
constexpr int kBlock = 256;           // frames per device buffer
constexpr int kBlocksPerRound = 300;  // 1.6 s: every voice is still playing at the end

std::vector<SampleData> MakeSamples() {
    std::vector<SampleData> samples(kSamples);
    for (int s = 0; s < kSamples; ++s) {
        samples[s].frames.resize(static_cast<std::size_t>(kSampleFrames) * kChannels);
        for (int i = 0; i < kSampleFrames; ++i) {
            const float v = 0.01f * std::sin(0.001f * (s + 1) * i);
            samples[s].frames[i * 2] = v;
            samples[s].frames[i * 2 + 1] = -v;
        }
    }
    return samples;
}

std::unique_ptr<Mixer> StartedMixer(const std::vector<SampleData>& samples) {
    auto mixer = std::make_unique<Mixer>(Mixer::Config{kVoices, 1024, 1024});
    for (int v = 0; v < kVoices; ++v) {
        MixerCommand c;
        c.kind = MixerCommand::Kind::Start;
        c.slot = static_cast<std::uint32_t>(v);
        c.generation = 1;
        c.sample = &samples[v % kSamples];
        c.volume = 0.5f + 0.5f * (v % 7) / 7.0f;
        c.bus = v % 2 ? MixBus::Music : MixBus::Sfx;
        c.startSample = 0;
        mixer->TryPush(c);
    }
    // Past the start fades, as in a song that is playing.
    std::vector<float> out(kBlock * kChannels);
    mixer->Render(out.data(), kBlock);
    return mixer;
}

// The plain loop: zero the buffer, add every voice at its constant gain.
struct ReferenceMix {
    std::vector<const float*> sources;
    std::vector<float> gains;
    std::int64_t position = 0;
    void Render(float* out, int frames) {
        std::fill(out, out + frames * kChannels, 0.0f);
        for (std::size_t v = 0; v < sources.size(); ++v) {
            const float* s = sources[v] + position * kChannels;
            const float g = gains[v];
            for (int k = 0; k < frames * kChannels; ++k) out[k] += s[k] * g;
        }
        position += frames;
    }
};

void BM_Mix256Voices(benchmark::State& state) {
    const std::vector<SampleData> samples = MakeSamples();
    std::vector<float> out(kBlock * kChannels);
    double oursSeconds = 0, referenceSeconds = 0;
    std::int64_t frames = 0;
    for (auto _ : state) {
        auto mixer = StartedMixer(samples);
        ReferenceMix reference;
        for (int v = 0; v < kVoices; ++v) {
            reference.sources.push_back(samples[v % kSamples].frames.data());
            reference.gains.push_back(0.5f);
        }
        using Clock = std::chrono::steady_clock;
        // Alternate the two in small stretches so both see the same machine state.
        for (int round = 0; round < kBlocksPerRound / 10; ++round) {
            auto t0 = Clock::now();
            for (int b = 0; b < 10; ++b) mixer->Render(out.data(), kBlock);
            auto t1 = Clock::now();
            for (int b = 0; b < 10; ++b) reference.Render(out.data(), kBlock);
            auto t2 = Clock::now();
            benchmark::DoNotOptimize(out.data());
            oursSeconds += std::chrono::duration<double>(t1 - t0).count();
            referenceSeconds += std::chrono::duration<double>(t2 - t1).count();
        }
        frames += static_cast<std::int64_t>(kBlocksPerRound) * kBlock;
        if (mixer->counters().activeVoices.load() != kVoices)
            state.SkipWithError("voices ended early");
    }
    const double audioSeconds = static_cast<double>(frames) / kSampleRate;
    state.counters["ratio_vs_reference"] = oursSeconds / referenceSeconds;
    state.counters["ours_core_share_percent"] = 100.0 * oursSeconds / audioSeconds;
    state.counters["reference_core_share_percent"] = 100.0 * referenceSeconds / audioSeconds;
}
BENCHMARK(BM_Mix256Voices)->Unit(benchmark::kMillisecond)->MinTime(2.0);

}  // namespace

BENCHMARK_MAIN();
