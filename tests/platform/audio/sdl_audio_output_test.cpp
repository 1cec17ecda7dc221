// The engine on a real (SDL) output, and on no output at all.
#include "platform/sdl/sdl_audio_output.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "audio_test_support.hpp"

namespace lt::platform::audio_test {
namespace {

constexpr int kRate = 48000;

// Holds an engine with one event loaded, Id(1), whose sound is 2400 stereo frames of constant 0.5,
// which is 50 ms at 48 kHz. The flat level lets a test tell from single samples where the sound
// begins and ends.
class SdlAudioOutputTest : public ::testing::Test {
protected:
    void SetUp() override {
        const char* driver = std::getenv("SDL_AUDIODRIVER");
        // An unset variable and an empty one are both kept as an empty string, so TearDown unsets
        // it in either case.
        savedDriver = driver ? driver : "";
        WriteSound(dir / "short.wav", Stereo(Constant(2400, 0.5f)), 2, kRate);
        ASSERT_TRUE(engine.LoadBank(
            WriteBank(dir / "bank.json",
                      nlohmann::json::array({Event(1, "short", "bus:/Sfx", {"short.wav"})}))
                .string()));
    }
    void TearDown() override {
        engine.Reset();
        if (savedDriver.empty())
            unsetenv("SDL_AUDIODRIVER");
        else
            setenv("SDL_AUDIODRIVER", savedDriver.c_str(), 1);
    }
    // Frames in real time until `done` holds (or a generous limit passes).
    bool RunUntil(FrameLoop& loop, const std::function<bool()>& done) {
        auto last = std::chrono::steady_clock::now();
        // The condition is asked before each sleep, so one that already holds costs no frame. 500
        // sleeps of 10 ms give up after about five seconds.
        for (int i = 0; i < 500 && !done(); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
            const auto now = std::chrono::steady_clock::now();
            // Steps by the measured time rather than a nominal 10 ms, because a sleep may last
            // longer than asked while a device's thread runs on in real time.
            loop.Step(std::chrono::duration<double>(now - last).count());
            last = now;
        }
        // Asked once more so that a condition met by the very last frame still counts.
        return done();
    }

    std::string savedDriver;
    TempDir dir;
    AudioEngine engine;
};

TEST_F(SdlAudioOutputTest, ADeviceRunsTheMixerOnItsThread) {
    // The driver has to be chosen before the output is opened. SDL's dummy driver needs no sound
    // hardware.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    ASSERT_TRUE(
        engine.StartRecording((dir / "device.wav").string()));  // from the device's first frame
    ASSERT_TRUE(engine.UseDevice(std::make_unique<SdlAudioOutput>()));
    EXPECT_TRUE(engine.IsDeviceActive());
    EXPECT_GT(engine.OutputLatencySeconds(), 0.0);
    FrameLoop loop(engine);
    EventInstance i = engine.CreateInstance(Id(1));
    loop.Step(0.01, [&] { i.Start(); });
    const std::int64_t at = i.StartSample();
    EXPECT_GE(at, engine.SamplesProduced());  // never placed in the past
    // The device's thread plays it to its end; the main thread hears of it through the reports.
    EXPECT_TRUE(RunUntil(loop, [&] { return !i.IsValid(); }));
    // Twice the sound's length past its start, so the frame at + 2400 read below has been produced
    // before the recording stops.
    EXPECT_TRUE(RunUntil(loop, [&] { return engine.SamplesProduced() > at + 4800; }));
    engine.StopRecording();
    const Sound out = ReadSound(dir / "device.wav");
    ASSERT_GT(out.FrameCount(), at + 2400);
    // Frame at - 1 is read next, so a start at frame 0 would leave nothing before it to check.
    ASSERT_GT(at, 0);
    // The sound covers frames at to at + 2399. The three probes fall on the last frame before it,
    // in its middle and on the first frame after it.
    EXPECT_EQ(out.Left(at - 1), 0.0f);
    EXPECT_NEAR(out.Left(at + 1200), 0.5f, 1e-5);  // recorded where it was scheduled
    EXPECT_EQ(out.Left(at + 2400), 0.0f);
    EXPECT_EQ(engine.Stats().lateStarts, 0);
}

TEST_F(SdlAudioOutputTest, WithoutADeviceTheGameRunsSilentAndKeepsTime) {
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    LogCapture log;
    EXPECT_FALSE(engine.UseDevice(std::make_unique<SdlAudioOutput>()));
    EXPECT_FALSE(engine.IsDeviceActive());
    int warnings = 0;
    // Adds one for each line at warning level, so that a warning repeated for the same failed
    // device is caught.
    for (const auto& line : log.Lines()) warnings += line.level == LogLevel::Warning;
    EXPECT_EQ(warnings, 1);
    EXPECT_EQ(CountLines(log, "runs silent"), 1);

    FrameLoop loop(engine);
    EventInstance i = engine.CreateInstance(Id(1));
    loop.Step(0.02, [&] { i.StartAt(0.05); });
    const std::int64_t at = i.StartSample();
    // The event is set for 0.05 s and the frame advances 0.02 s, which leaves 0.03 s, or frame
    // 1440.
    EXPECT_EQ(at, std::llround(0.03 * kRate));
    EXPECT_TRUE(i.IsValid());
    EXPECT_TRUE(RunUntil(loop, [&] { return !i.IsValid(); }));  // it "played" and finished
    EXPECT_GE(engine.SamplesProduced(), at + 2400);
}

}  // namespace
}  // namespace lt::platform::audio_test
