#include "platform/audio/audio_timeline.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "platform/headless/virtual_clock.hpp"

namespace lt::platform::audio {
namespace {

constexpr int kRate = 48000;

// A frame loop as Time runs it: game time follows unscaled time times the scale, with long
// frames clamped.
struct Clock {
    double game = 0, real = 0;
    float scale = 1;
    void Advance(double delta) {
        real += delta;
        game += std::min(delta, 1.0 / 3.0) * scale;
    }
};

TEST(AudioTimeline, BeatsKeepTheirSpacingUnderFrameJitter) {
    // Beats at start + k * interval, started on the first frame at or after each ideal time.
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        SCOPED_TRACE(seed);
        AudioTimeline timeline(kRate);
        VirtualClock frames(60, 20, seed);
        Clock clock;
        const double start = 0.25, interval = 60.0 / 97.0;
        std::vector<std::int64_t> samples;
        while (samples.size() < 64) {
            clock.Advance(frames.NextDelta());
            timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate);
            while (start + samples.size() * interval <= clock.game)
                samples.push_back(timeline.SampleFor(start + samples.size() * interval));
        }
        for (std::size_t k = 1; k < samples.size(); ++k)
            EXPECT_NEAR(samples[k] - samples[0], std::llround(k * interval * kRate), 1) << k;
        EXPECT_EQ(timeline.AnchorCount(), 1);
    }
}

TEST(AudioTimeline, TimeScaleStretchesGameTimeOverTheOutput) {
    AudioTimeline timeline(kRate);
    Clock clock;
    clock.scale = 0.5f;
    clock.Advance(0.1);
    timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate);
    // One second of game time at half speed is two seconds of output.
    EXPECT_EQ(timeline.SampleFor(clock.game + 1.0) - timeline.SampleFor(clock.game), 2 * kRate);
}

TEST(AudioTimeline, PauseMapsEveryStartToNowAndResumeReanchors) {
    AudioTimeline timeline(kRate);
    timeline.SetLead(100);
    Clock clock;
    for (int i = 0; i < 10; ++i) {
        clock.Advance(0.02);
        timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate);
    }
    const double pausedAt = clock.game;
    clock.scale = 0;
    for (int i = 0; i < 50; ++i) {  // one second paused
        clock.Advance(0.02);
        timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate);
        EXPECT_EQ(timeline.SampleFor(pausedAt + 5.0), timeline.NowSample());
    }
    EXPECT_EQ(timeline.NowSample(), std::llround(clock.real * kRate) + 100);
    clock.scale = 1;
    clock.Advance(0.02);
    timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate);
    // Game time picks up where it stood; the output went on for the second of pause.
    EXPECT_EQ(timeline.SampleFor(clock.game), std::llround(clock.real * kRate) + 100);
    EXPECT_EQ(timeline.SampleFor(clock.game + 0.5) - timeline.SampleFor(clock.game), kRate / 2);
}

TEST(AudioTimeline, ReanchorsWhenGameTimeStopsFollowingRealTime) {
    AudioTimeline timeline(kRate);
    Clock clock;
    clock.Advance(0.02);
    timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate);
    clock.Advance(2.0);  // a hitch: game time only moves a third of a second
    timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate);
    EXPECT_EQ(timeline.AnchorCount(), 2);
    EXPECT_EQ(timeline.SampleFor(clock.game), std::llround(clock.real * kRate));
}

TEST(AudioTimeline, DeviceClockNoiseIsIgnoredAndRealDriftCorrected) {
    AudioTimeline timeline(kRate);
    timeline.SetDriftLimit(1000);
    Clock clock;
    clock.Advance(0.02);
    timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate);
    const std::int64_t beat = timeline.SampleFor(1.0);
    for (int i = 0; i < 100; ++i) {
        clock.Advance(0.016);
        const double noise = (i % 2 ? 1 : -1) * 600.0;  // buffer-sized steps of a device clock
        timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate + noise);
        EXPECT_EQ(timeline.SampleFor(1.0), beat) << i;  // the mapping does not wobble
    }
    EXPECT_EQ(timeline.AnchorCount(), 1);
    clock.Advance(0.016);
    timeline.BeginFrame(clock.game, clock.real, clock.scale, clock.real * kRate + 5000);
    EXPECT_EQ(timeline.AnchorCount(), 2);
    EXPECT_EQ(timeline.SampleFor(clock.game), std::llround(clock.real * kRate + 5000));
}

TEST(AudioTimeline, ASlightlyFastDeviceClockIsFollowedWithoutJumps) {
    // A device 200 ppm fast, read in buffer-sized steps, for two minutes.
    const double buffer = 256;
    AudioTimeline timeline(kRate);
    timeline.SetDriftLimit(2 * buffer + 720);
    timeline.SetSlew(buffer / 2 + 48, 0.5);
    VirtualClock frames(60, 8, 11);
    std::mt19937 rng(5);
    std::uniform_real_distribution<double> step(-buffer, 0.0);
    Clock clock;
    std::int64_t previousBeat = -1;
    double nextBeat = 1.0;
    while (clock.real < 120) {
        clock.Advance(frames.NextDelta());
        const double device = clock.real * kRate * 1.0002;
        timeline.BeginFrame(clock.game, clock.real, clock.scale, device + step(rng));
        EXPECT_NEAR(static_cast<double>(timeline.NowSample()), device, 2 * buffer + 720);
        if (clock.game >= nextBeat) {
            const std::int64_t beat = timeline.SampleFor(nextBeat);
            // 0.5 s is 24000 samples; following the device adds its 200 ppm (4.8) and at most a
            // third of a millisecond more, where a re-anchor would jump by the whole drift.
            if (previousBeat >= 0) {
                EXPECT_NEAR(beat - previousBeat, 24005, 16) << clock.real;
            }
            previousBeat = beat;
            nextBeat += 0.5;
        }
    }
    EXPECT_EQ(timeline.AnchorCount(), 1);
}

}  // namespace
}  // namespace lt::platform::audio
