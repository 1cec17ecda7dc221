// Seven layers started on the same beats under uneven frames, rendered headless to a WAV: the
// recording itself must show every layer of a beat on one sample and beats exactly an interval
// apart.
#include <gtest/gtest.h>

#include "audio_test_support.hpp"
#include "platform/trace.hpp"

namespace lt::platform::audio_test {
namespace {

using nlohmann::json;

constexpr int kRate = 48000;
constexpr int kLayers = 7;
constexpr int kBurstFrames = 960;  // 20 ms of noise per layer and beat

struct Case {
    const char* what;
    float timeScale;
    int pauseAtBeat;  // -1: no pause; else game time stands still for 0.5 s just before this beat
};

class BeatRecordingTest : public ::testing::TestWithParam<Case> {
protected:
    void SetUp() override {
        json events = json::array();
        for (int layer = 0; layer < kLayers; ++layer) {
            // Noise of a different seed per layer: each layer can be found in the mix on its own.
            templates[layer] = Noise(kBurstFrames, 0.1f, 100 + layer);
            const std::string file = "layer" + std::to_string(layer) + ".wav";
            WriteSound(dir / file, Stereo(templates[layer]), 2, kRate);
            events.push_back(Event(10 + layer, "album_test/layer_" + std::to_string(layer),
                                   "bus:/Music", {file}));
        }
        std::string error;
        ASSERT_TRUE(engine.LoadBank(WriteBank(dir / "bank.json", events).string(), &error))
            << error;
    }

    // The sample at which `layer` starts near `around`: the best match of its noise in the mix.
    std::int64_t FindLayer(const Sound& out, int layer, std::int64_t around) const {
        std::int64_t best = -1;
        double bestScore = -1e30;
        for (std::int64_t lag = around - 48; lag <= around + 48; ++lag) {
            double score = 0;
            for (int n = 0; n < kBurstFrames && lag + n < out.FrameCount(); ++n)
                if (lag + n >= 0) score += out.Left(lag + n) * templates[layer][n];
            if (score > bestScore) {
                bestScore = score;
                best = lag;
            }
        }
        return best;
    }

    TempDir dir;
    AudioEngine engine;
    std::vector<float> templates[kLayers];
};

TEST_P(BeatRecordingTest, LayersShareOneSampleAndBeatsKeepTheInterval) {
    const Case c = GetParam();
    const double interval = 60.0 / 97.0;  // 29690.72 samples: rounding matters
    const int beats = 16;
    ASSERT_TRUE(engine.StartRecording((dir / "beats.wav").string()));
    std::vector<std::int64_t> traced;
    const int traceId = Trace::AddObserver([&](const json& line) {
        if (line["ev"] == "sound_start") traced.push_back(line["sample"].get<std::int64_t>());
    });

    FrameLoop loop(engine);
    VirtualClock frames(60, 20, 7);
    Time::SetTimeScale(c.timeScale);
    double start = -1;
    int beat = 0;
    double pauseLeft = 0.5;
    bool pausing = false;
    while (beat < beats) {
        loop.Step(frames.NextDelta(), [&] {
            if (start < 0 && Time::frameCount() == 5)
                start = Time::time();  // the clock starts on a frame
            if (start < 0) return;
            if (pausing) {
                pauseLeft -= Time::unscaledDeltaTime();
                if (pauseLeft <= 0) {
                    pausing = false;
                    Time::SetTimeScale(c.timeScale);
                }
                return;
            }
            // The beat clock: every beat whose ideal time has come, at its ideal time.
            while (beat < beats && start + beat * interval <= Time::time()) {
                for (int layer = 0; layer < kLayers; ++layer) {
                    EventInstance i = engine.CreateInstance(Id(10 + layer));
                    i.StartAt(start + beat * interval);
                    i.Release();
                }
                ++beat;
                if (beat == c.pauseAtBeat) {
                    // The game pauses between two beats (a Miss): time scale 0 from the next frame.
                    pausing = true;
                    Time::SetTimeScale(0);
                    return;
                }
            }
        });
    }
    loop.Run(1.0);
    engine.StopRecording();
    Trace::RemoveObserver(traceId);
    ASSERT_EQ(traced.size(), static_cast<std::size_t>(beats * kLayers));

    const Sound out = ReadSound(dir / "beats.wav");
    std::vector<std::int64_t> onsets;
    std::int64_t searchFrom = 0;
    for (int k = 0; k < beats; ++k) {
        SCOPED_TRACE("beat " + std::to_string(k));
        // Rough onset from the audio: the first sound after the previous beat's noise ended.
        std::int64_t rough = searchFrom;
        while (rough < out.FrameCount() && std::abs(out.Left(rough)) < 1e-4f) ++rough;
        ASSERT_LT(rough, out.FrameCount());
        const std::int64_t onset = FindLayer(out, 0, rough);
        for (int layer = 1; layer < kLayers; ++layer)
            EXPECT_EQ(FindLayer(out, layer, rough), onset) << "layer " << layer;
        EXPECT_EQ(onset, traced[k * kLayers]);  // and the trace says the same
        onsets.push_back(onset);
        searchFrom = onset + kBurstFrames + 10;
    }
    // Beats an exact number of samples apart; across a pause only the beats on each side of it.
    const int segmentStart = c.pauseAtBeat > 0 ? c.pauseAtBeat : 0;
    auto checkSpacing = [&](int from, int to) {
        for (int k = from + 1; k < to; ++k)
            EXPECT_NEAR(onsets[k] - onsets[from],
                        std::llround((k - from) * interval / c.timeScale * kRate), 1)
                << "beat " << k;
    };
    checkSpacing(0, c.pauseAtBeat > 0 ? c.pauseAtBeat : beats);
    if (c.pauseAtBeat > 0) {
        checkSpacing(segmentStart, beats);
        // The pause added its half second (give or take a frame) and nothing else moved.
        EXPECT_NEAR(onsets[segmentStart] - onsets[segmentStart - 1],
                    (interval / c.timeScale + 0.5) * kRate, 0.05 * kRate);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, BeatRecordingTest,
                         ::testing::Values(Case{"normal speed", 1.0f, -1},
                                           Case{"half speed", 0.5f, -1},
                                           Case{"paused mid-song", 1.0f, 8}),
                         [](const auto& info) {
                             std::string name = info.param.what;
                             std::replace(name.begin(), name.end(), ' ', '_');
                             std::erase(name, '-');
                             return name;
                         });

}  // namespace
}  // namespace lt::platform::audio_test
