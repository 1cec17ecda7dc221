// Sounds held across a pause, sounds started after it and sounds started late after a long frame
// all keep one beat grid, measured on the recording. Every layer is a ramp (frame n of the sound
// has the value n x slope), so the recording tells which frame of a sound plays at each output
// sample: its origin, the output sample its frame 0 belongs to.
#include <gtest/gtest.h>

#include <cmath>

#include "audio_test_support.hpp"
#include "platform/headless/virtual_clock.hpp"
#include "platform/trace.hpp"

namespace lt::platform::audio_test {
namespace {

using nlohmann::json;

constexpr int kRate = 48000;
constexpr float kSlope = 2e-6f;
constexpr int kHeld = 1, kShort = 2;

class GridRecordingTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto ramp = [](int frames) {
            std::vector<float> r(frames);
            for (int i = 0; i < frames; ++i) r[i] = static_cast<float>(i) * kSlope;
            return r;
        };
        WriteSound(dir / "held.wav", Stereo(ramp(8 * kRate)), 2, kRate);
        WriteSound(dir / "short.wav", Stereo(ramp(6000)), 2, kRate);
        json events = json::array({Event(kHeld, "music/held", "bus:/Music", {"held.wav"}),
                                   Event(kShort, "music/short", "bus:/Music", {"short.wav"})});
        std::string error;
        ASSERT_TRUE(engine.LoadBank(WriteBank(dir / "bank.json", events).string(), &error))
            << error;
        ASSERT_TRUE(engine.StartRecording((dir / "out.wav").string()));
    }

    // The origin of the one ramp heard at output sample `at` (the only sound there).
    static double OriginAt(const Sound& out, std::int64_t at) {
        return static_cast<double>(at) - out.Left(at) / kSlope;
    }

    TempDir dir;
    AudioEngine engine;
};

struct PauseCase {
    double fps;
    double jitterMs;
};

class PauseGridTest : public GridRecordingTest, public ::testing::WithParamInterface<PauseCase> {};

// A long layer held through a pause and short layers started on the beats after it: the held
// layer comes back exactly where the grid of the new ones puts it.
TEST_P(PauseGridTest, HeldAndNewLayersShareOneGrid) {
    const PauseCase c = GetParam();
    const double interval = 60.0 / 97.0;
    FrameLoop loop(engine);
    VirtualClock frames(c.fps, c.jitterMs, 11);
    double start = -1;
    int beat = 0;
    EventInstance held;
    std::vector<std::pair<int, std::int64_t>> newStarts;  // beat, start sample
    bool paused = false, resumed = false;
    double pausedFor = 0;
    std::int64_t resumeSample = -1;
    while (newStarts.size() < 3) {
        loop.Step(frames.NextDelta(), [&] {
            if (start < 0 && Time::frameCount() == 4) {
                start = Time::time();
                held = engine.CreateInstance(Id(kHeld));
                held.StartAt(start);
            }
            if (start < 0) return;
            if (paused) {
                pausedFor += Time::unscaledDeltaTime();
                if (pausedFor >= 0.43) {
                    paused = false;
                    resumed = true;
                    held.SetPaused(false);
                    resumeSample = engine.SampleForGameTime(Time::time());
                    Time::SetTimeScale(1);
                }
                return;
            }
            if (!resumed && Time::time() > start + 1.4 * interval) {
                paused = true;  // between two beats, as the pause button does
                held.SetPaused(true);
                Time::SetTimeScale(0);
                return;
            }
            while (start + beat * interval <= Time::time()) {
                if (resumed && beat > 0) {
                    EventInstance i = engine.CreateInstance(Id(kShort));
                    i.StartAt(start + beat * interval);
                    newStarts.emplace_back(beat, i.StartSample());
                    i.Release();
                }
                ++beat;
            }
        });
    }
    loop.Run(0.2, 1.0 / c.fps);
    engine.StopRecording();
    const Sound out = ReadSound(dir / "out.wav");
    ASSERT_GT(resumeSample, 0);
    // The held layer alone, after its resume fade and before the first new layer.
    const std::int64_t probe = resumeSample + 600;
    ASSERT_LT(probe, newStarts.front().second);
    const double heldOrigin = OriginAt(out, probe);
    EXPECT_NEAR(OriginAt(out, probe + 400), heldOrigin, 0.05);  // one steady ramp
    for (auto [k, sample] : newStarts) {
        SCOPED_TRACE("beat " + std::to_string(k));
        EXPECT_NEAR(static_cast<double>(sample) - heldOrigin, k * interval * kRate, 1.0);
    }
}

INSTANTIATE_TEST_SUITE_P(Frames, PauseGridTest,
                         ::testing::Values(PauseCase{24, 12}, PauseCase{60, 5}, PauseCase{144, 2},
                                           PauseCase{60, 0}),
                         [](const auto& info) {
                             return std::to_string(static_cast<int>(info.param.fps)) + "fps_" +
                                    std::to_string(static_cast<int>(info.param.jitterMs)) +
                                    "msJitter";
                         });

// After a frame longer than a beat the clock catches up one beat per frame, so a beat's start
// can reach the engine after its sample was mixed: it begins at once, at the frame of the sound
// that is due by then, and its origin stays on the grid.
TEST_F(GridRecordingTest, ALateStartBeginsAtItsOffsetIntoTheSound) {
    const double interval = 0.125;  // 6000 frames: each short ramp ends as the next begins
    FrameLoop loop(engine);
    double start = -1;
    int beat = 0;
    std::vector<std::int64_t> traced;
    std::vector<json> lines;
    const int traceId = Trace::AddObserver([&](const json& line) {
        if (line["ev"] == "sound_start") lines.push_back(line);
    });
    while (beat < 8) {
        const double dt = Time::frameCount() == 30 ? 0.3 : 1.0 / 60;  // one hitch
        loop.Step(dt, [&] {
            if (start < 0 && Time::frameCount() == 4) start = Time::time();
            if (start < 0) return;
            if (start + beat * interval <= Time::time()) {  // at most one beat per frame
                EventInstance i = engine.CreateInstance(Id(kShort));
                i.StartAt(start + beat * interval);
                traced.push_back(i.StartSample());
                i.Release();
                ++beat;
            }
        });
    }
    loop.Run(0.3);
    engine.StopRecording();
    Trace::RemoveObserver(traceId);
    const Sound out = ReadSound(dir / "out.wav");
    const double origin0 = OriginAt(out, traced[0] + 300);
    bool sawLate = false;
    for (int k = 0; k < 8; ++k) {
        SCOPED_TRACE("beat " + std::to_string(k));
        const double origin = OriginAt(out, traced[k] + 300);
        EXPECT_NEAR(origin - origin0, k * interval * kRate, 1.0);
        if (lines[k].contains("offset")) {
            sawLate = true;
            EXPECT_NEAR(static_cast<double>(traced[k] - lines[k]["offset"].get<std::int64_t>()),
                        origin, 1.0);
        }
    }
    EXPECT_TRUE(sawLate) << "the hitch made no start late; the case shows nothing";
}

}  // namespace
}  // namespace lt::platform::audio_test
