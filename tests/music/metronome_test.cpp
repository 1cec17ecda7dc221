/*
 * Drives a Metronome frame by frame with chosen frame lengths and checks when it ticks, in what
 * order its events fire and what its counters say. The fixture builds a 120 bpm, 16-beat album and
 * a clock on its own game object, and its listeners record each tick with its game time and log
 * ticks and cycle starts into one list. Tests start the clock, advance time with Step or RunFor,
 * then compare those records with hand-computed grid times. Since the first tick fires inside
 * StartTicking, listeners and observers have to be attached before it is called.
 */
#include "music/metronome.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/album_builder.hpp"
#include "platform/headless/virtual_clock.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"
#include "platform/trace.hpp"
#include "support/world_fixture.hpp"

namespace lt {
namespace {

using platform::Time;

// Time is the game time of the frame in which the tick was heard, so it can lie after the grid
// time by part of a frame.
struct TickRecord {
    int beat;
    double time;
};

class MetronomeTest : public testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        // 120 bpm gives 60 / 120 = 0.5 s per beat, and 16 beats make a loop of 8 s. The expected
        // times below rest on these two numbers.
        album = testing::MakeAlbum(120, 16);
        clock = platform::GameObject::Create("Metronome")->AddComponent<Metronome>();
        clock->Init(album.get());
        // Listeners are registered under an owner and a number. Numbers 1 to 3 are used here, and
        // tests that add another tick listener take 10.
        clock->onTick.AddListener(this, 1, [this](int beat) {
            ticks.push_back({beat, Time::time()});
        });
        clock->onStartNewCycle.AddListener(this, 2, [this] { events.push_back("cycle"); });
        clock->onTick.AddListener(
            this, 3, [this](int beat) { events.push_back("tick " + std::to_string(beat)); });
    }

    // Owned by the fixture, while the clock works from the raw pointer given to Init. Tests that
    // change the tempo after Init still affect the next StartTicking.
    std::unique_ptr<AlbumConfig> album;
    Metronome* clock = nullptr;
    std::vector<TickRecord> ticks;
    // Cycle starts and ticks share one list so that their relative order can be compared.
    std::vector<std::string> events;
};

TEST_F(MetronomeTest, FirstTickInsideStartThenOneBeatPerInterval) {
    Step(3);
    const double start = Time::time();
    clock->StartTicking(5);
    ASSERT_EQ(ticks.size(), 1u) << "the first tick happens before StartTicking returns";
    EXPECT_EQ(ticks[0].beat, 5);
    EXPECT_TRUE(clock->IsTicking());
    EXPECT_FLOAT_EQ(clock->BeatInterval(), 0.5f);

    RunFor(2.0);  // 60 fps: each beat is exactly 30 frames
    ASSERT_EQ(ticks.size(), 5u);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        EXPECT_EQ(ticks[k].beat, 5 + static_cast<int>(k));
        EXPECT_NEAR(ticks[k].time, start + 0.5 * static_cast<double>(k), 1e-9);
    }
}

// Beats are due at 0.5 and 1.0. Beat 2 is heard at 0.52, so the next wait is 0.5 - 0.02 = 0.48 s.
// At 0.99 just 0.47 s of it has passed; at 1.00 it is over and beat 3 lands back on the grid.
TEST_F(MetronomeTest, LateTickShortensTheNextWait) {
    clock->StartTicking(1);  // t = 0
    Step(2, 0.26);           // t = 0.52: beat 2 arrives 0.02 s late
    ASSERT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(ticks[1].time, 0.52, 1e-9);
    Step(2, 0.235);  // t = 0.99: the next wait is 0.48 s, not yet over
    EXPECT_EQ(ticks.size(), 2u);
    Step(1, 0.01);  // t = 1.00
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_NEAR(ticks[2].time, 1.0, 1e-9);
}

// Jittered frames: every tick lands within one frame after its grid time, however many beats
// have passed (taking each tick's lateness off only the next wait would let the error grow).
TEST_F(MetronomeTest, LatenessNeverAccumulatesUnderFrameJitter) {
    album->tempo = 97;  // an interval that is no multiple of the frame
    platform::VirtualClock frames(60, 8, 1234);
    clock->StartTicking(1);
    const double start = Time::time();
    double longestFrame = 0;
    while (ticks.size() < 400) {
        const double dt = frames.NextDelta();
        longestFrame = std::max(longestFrame, dt);
        Step(1, dt);
    }
    // Divided in float and then widened, to carry the same rounding as a float beat interval. A
    // double quotient can differ by about 3e-8, which over 399 beats grows far beyond the 1e-9
    // tolerance below.
    const double interval = static_cast<double>(60.0f / 97.0f);
    for (std::size_t k = 0; k < ticks.size(); ++k) {
        const double due = start + static_cast<double>(k) * interval;
        ASSERT_GE(ticks[k].time, due - 1e-9) << "tick " << k << " came early";
        ASSERT_LT(ticks[k].time, due + longestFrame) << "tick " << k << " drifted";
    }
    // LastTickTime reports the grid time of the tick, not the frame time at which listeners heard
    // it. Tick 400 is 399 intervals after the first.
    EXPECT_NEAR(clock->LastTickTime(), start + 399 * interval, 1e-9);
}

// Beat 17 of a 16-beat loop becomes beat 1 of cycle 2. The total keeps counting across the wrap:
// one full loop of 16 plus beat 1 is 17.
TEST_F(MetronomeTest, WrapStartsCycleTwoBeforeItsFirstTick) {
    clock->StartTicking(15);
    RunFor(1.0);  // beats 16 and 1
    const std::vector<std::string> expected{"tick 15", "tick 16", "cycle", "tick 1"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(clock->CurrentBeat(), 1);
    EXPECT_EQ(clock->CurrentCycle(), 2);
    EXPECT_EQ(clock->CurrentBeatTotal(), 17);
}

// Starting at 17 runs the same wrap inside StartTicking, so no tick with an out-of-range beat
// number reaches the listeners.
TEST_F(MetronomeTest, StartAboveTheLoopWrapsOnTheFirstTick) {
    clock->StartTicking(17);
    const std::vector<std::string> expected{"cycle", "tick 1"};
    EXPECT_EQ(events, expected);
    EXPECT_EQ(clock->CurrentCycle(), 2);
    EXPECT_EQ(clock->CurrentBeatTotal(), 17);
}

// Beats 3, 4 and 5 come at 0, 0.5 and 1.0 s. Had the second call taken effect, the current beat
// would be 10 and an extra tick would be recorded.
TEST_F(MetronomeTest, SecondStartWhileTickingIsIgnored) {
    clock->StartTicking(3);
    RunFor(0.5);
    clock->StartTicking(10);
    EXPECT_EQ(clock->CurrentBeat(), 4);
    RunFor(0.5);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks.back().beat, 5);
}

TEST_F(MetronomeTest, TimeToNextStartPointCountsPassedPointsInTheNextCycle) {
    // The track has start points on beats 9 and 1. A point on the current beat counts as passed:
    // from 9 the next one is beat 1 of the following cycle, 17 - 9 = 8 beats away, and from 10 it
    // is 7.
    TrackConfig& track = testing::AddTrack(*album, {{1, {9}}, {2, {1}}});
    struct Case {
        int startBeat;
        float beatsAway;
    };
    for (const Case& c : {Case{9, 8}, Case{8, 1}, Case{1, 8}, Case{16, 1}, Case{10, 7}}) {
        // A ticking clock ignores StartTicking, so each case has to stop it first. On the first
        // pass this stops a clock that was never started.
        clock->StopTicking();
        clock->StartTicking(c.startBeat);
        EXPECT_NEAR(clock->GetTimeToPlayTrack(track), 0.5f * c.beatsAway, 1e-5)
            << "on beat " << c.startBeat;
        Step(6);  // 0.1 s later the wait is 0.1 s shorter
        EXPECT_NEAR(clock->GetTimeToPlayTrack(track), 0.5f * c.beatsAway - 0.1f, 1e-5)
            << "on beat " << c.startBeat;
    }
}

// Progress is elapsed time over the 8 s loop: 4 s gives 0.5 and 7.9 s gives 0.9875. It moves
// between beats too, and falls back to 0 at the wrap instead of passing 1.
TEST_F(MetronomeTest, ProgressRisesOverTheCycle) {
    clock->StartTicking(1);
    EXPECT_FLOAT_EQ(clock->GetCurrentProgress(), 0.0f);
    RunFor(4.0);  // beat 9 of 16: half the loop
    EXPECT_NEAR(clock->GetCurrentProgress(), 0.5f, 1e-5);
    RunFor(3.9);
    EXPECT_GT(clock->GetCurrentProgress(), 0.98f);
    EXPECT_LE(clock->GetCurrentProgress(), 1.0f);
    RunFor(0.1);  // beat 1 of cycle 2
    EXPECT_NEAR(clock->GetCurrentProgress(), 0.0f, 1e-5);
}

TEST_F(MetronomeTest, StoppedClockAnswersZeroAndKeepsItsCounts) {
    TrackConfig& track = testing::AddTrack(*album, {{1, {4}}});
    EXPECT_EQ(clock->GetTimeToPlayTrack(track), 0.0f);
    EXPECT_EQ(clock->GetCurrentProgress(), 0.0f);
    clock->StartTicking(2);
    RunFor(0.5);
    clock->StopTicking();
    EXPECT_FALSE(clock->IsTicking());
    EXPECT_EQ(clock->GetTimeToPlayTrack(track), 0.0f);
    EXPECT_EQ(clock->GetCurrentProgress(), 0.0f);
    RunFor(3.0);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_EQ(clock->CurrentBeat(), 3);
    EXPECT_EQ(clock->RunningCoroutineCount(), 0) << "a stopped clock leaves no routine behind";
}

// Had the cycle count survived the stop, beat 4 of cycle 2 would give a total of 16 + 4 = 20.
TEST_F(MetronomeTest, RestartBeginsAtTheNewBeatInCycleOne) {
    clock->StartTicking(15);
    RunFor(1.0);  // into cycle 2
    clock->StopTicking();
    clock->StartTicking(4);
    EXPECT_EQ(clock->CurrentBeat(), 4);
    EXPECT_EQ(clock->CurrentBeatTotal(), 4);
}

TEST_F(MetronomeTest, ListenerThatStopsTheClockEndsTheTicking) {
    clock->onTick.AddListener(this, 10, [this](int beat) {
        if (beat == 3) clock->StopTicking();
    });
    clock->StartTicking(1);
    RunFor(5.0);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_FALSE(clock->IsTicking());
}

// The restart happens inside the old routine's own tick callback at 1.0 s. After the records are
// cleared, the new routine yields beats 11 to 14 in 2 s; a surviving old one would add ticks of
// its own.
TEST_F(MetronomeTest, ListenerThatRestartsTheClockLeavesOneRoutine) {
    bool restarted = false;
    clock->onTick.AddListener(this, 10, [&](int beat) {
        if (beat == 3 && !restarted) {
            restarted = true;
            clock->StopTicking();
            clock->StartTicking(10);
        }
    });
    clock->StartTicking(1);
    RunFor(1.0);
    ticks.clear();
    RunFor(2.0);
    ASSERT_EQ(ticks.size(), 4u) << "the old routine must not tick on alongside the new one";
    EXPECT_EQ(ticks.front().beat, 11);
}

TEST_F(MetronomeTest, PauseFreezesTheClockWithoutLosingABeat) {
    clock->StartTicking(1);
    RunFor(0.75);  // beat 2 ticked at 0.5, next due at 1.0
    Time::SetTimeScale(0);
    RunFor(3.0);
    EXPECT_EQ(ticks.size(), 2u);
    EXPECT_NEAR(clock->GetTimeToPlayTrack(testing::AddTrack(*album, {{1, {3}}})), 0.25f, 1e-5);
    Time::SetTimeScale(1);
    RunFor(0.25);
    ASSERT_EQ(ticks.size(), 3u);
    EXPECT_EQ(ticks.back().beat, 3);
    EXPECT_NEAR(ticks.back().time, 1.0, 1e-9) << "game time stood still while paused";
}

TEST_F(MetronomeTest, EachTickIsTraced) {
    std::vector<nlohmann::json> lines;
    // Observers are registered globally and this one captures a local vector, so it has to be
    // removed before the test returns.
    const int observer = platform::Trace::AddObserver([&](const nlohmann::json& line) {
        if (line["ev"] == "tick") lines.push_back(line);
    });
    clock->StartTicking(16);
    RunFor(0.5);
    platform::Trace::RemoveObserver(observer);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["beat"], 16);
    EXPECT_EQ(lines[0]["total"], 16);
    EXPECT_EQ(lines[1]["beat"], 1);
    EXPECT_EQ(lines[1]["total"], 17);
}

// A tempo of 0 has no usable beat interval, and a null album has no tempo at all. Both starts are
// refused without a tick, and the two refusals leave two log lines in total.
TEST_F(MetronomeTest, MissingOrBrokenAlbumRefusesToStart) {
    platform::LogCapture log;
    album->tempo = 0;
    clock->StartTicking(1);
    EXPECT_FALSE(clock->IsTicking());
    EXPECT_TRUE(ticks.empty());
    clock->Init(nullptr);
    clock->StartTicking(1);
    EXPECT_FALSE(clock->IsTicking());
    EXPECT_EQ(log.Lines().size(), 2u);
}

}  // namespace
}  // namespace lt
