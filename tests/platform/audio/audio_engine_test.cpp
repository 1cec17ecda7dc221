// The engine end to end in lock-step: banks, instances, buses, the trace, rendered audio.
#include "platform/audio/audio_engine.hpp"

#include <gtest/gtest.h>

#include "audio_test_support.hpp"
#include "platform/audio/voice.hpp"
#include "platform/log.hpp"
#include "platform/trace.hpp"

namespace lt::platform::audio_test {
namespace {

using nlohmann::json;

// Matches the sample rate that WriteBank puts in each bank, so seconds turn into recorded frames
// by plain multiplication: 0.1 s is 4800 frames.
constexpr int kRate = 48000;
// Event ids, written to the bank through Hex and looked up through Id. Several events share
// level.wav and differ in bus and fade-out, so a difference in output comes from the routing and
// not from the sample.
constexpr int kLevel = 1, kMusicLevel = 2, kShort = 3, kFading = 4, kRamp = 5, kMasterLevel = 6;

// Gives each test an engine loaded with a six-event bank, a loop to step it and the list of traced
// sound starts. The member order matters: dir is declared first, so it is destroyed last and its
// files outlive the engine that uses them.
class AudioEngineTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A constant signal makes the output readable as a gain: a recorded value of 0.25 means
        // the 0.5 sample played at half volume. It lasts 4 s, longer than a single sound plays in
        // these tests, while the 480 frames of short.wav end after 10 ms.
        WriteSound(dir / "level.wav", Stereo(Constant(4 * kRate, 0.5f)), 2, kRate);
        WriteSound(dir / "short.wav", Stereo(Constant(480, 0.5f)), 2, kRate);
        std::vector<float> ramp(4 * kRate);
        // Each frame has its own value, so a recorded value tells the position in the sample: 0.05
        // is frame 10000. The last frame stays just under 0.96, below full scale.
        for (int i = 0; i < 4 * kRate; ++i) ramp[i] = i * 5e-6f;
        WriteSound(dir / "ramp.wav", Stereo(ramp), 2, kRate);
        json events = json::array({
            Event(kLevel, "sfx/level", "bus:/Sfx", {"level.wav"}),
            Event(kMusicLevel, "music/level", "bus:/Music", {"level.wav"}, 0.1),
            Event(kShort, "sfx/short", "bus:/Sfx", {"short.wav"}),
            Event(kFading, "sfx/fading", "bus:/Sfx", {"level.wav"}, 0.1),
            Event(kRamp, "music/ramp", "bus:/Music", {"ramp.wav"}),
            Event(kMasterLevel, "master/level", "bus:/", {"level.wav"}),
        });
        std::string error;
        ASSERT_TRUE(engine.LoadBank(WriteBank(dir / "bank.json", events).string(), &error))
            << error;
        traceId = Trace::AddObserver([this](const json& line) {
            if (line["ev"] == "sound_start") starts.push_back(line);
        });
    }
    // The observer captures this, so it must be gone before the fixture is destroyed.
    void TearDown() override { Trace::RemoveObserver(traceId); }

    // Records from the first frame on; Finish() hands back what the mixer produced.
    void Record() { ASSERT_TRUE(engine.StartRecording((dir / "out.wav").string())); }
    // Recording stops before the file is read, so the reader gets the finished file.
    Sound Finish() {
        engine.StopRecording();
        return ReadSound(dir / "out.wav");
    }

    TempDir dir;
    AudioEngine engine;
    FrameLoop loop{engine};
    int traceId = 0;
    std::vector<json> starts;
};

// Returns the largest magnitude on either side in the frames from `from` up to but not including
// `to`. The range is clipped to the recording, and an empty range gives 0. The indexing assumes
// stereo.
float Peak(const Sound& s, std::int64_t from, std::int64_t to) {
    float peak = 0;
    for (std::int64_t i = std::max<std::int64_t>(from, 0); i < to && i < s.FrameCount(); ++i)
        peak = std::max({peak, std::abs(s.frames[i * 2]), std::abs(s.frames[i * 2 + 1])});
    return peak;
}

TEST_F(AudioEngineTest, TheNullIdPlaysNothingAndItsHandleIsInert) {
    Record();
    EventInstance none = engine.CreateInstance(SoundEventId{});
    EventInstance empty;
    // Covers both ways to get an inert handle: one made from the null id and one
    // default-constructed. Setters are ignored and getters return fixed values, 0 for the volume
    // and -1 for the start sample, so callers need no check of their own.
    for (EventInstance* h : {&none, &empty}) {
        EXPECT_FALSE(h->IsValid());
        h->SetVolume(0.5f);
        h->SetPaused(true);
        h->SetPerformer(2);
        h->Start();
        h->StartAt(1.0);
        EXPECT_EQ(h->GetVolume(), 0.0f);
        EXPECT_FALSE(h->GetPaused());
        EXPECT_EQ(h->StartSample(), -1);
        EXPECT_TRUE(h->EventId().IsNull());
        h->Stop(true);
        h->Release();
    }
    loop.Run(0.5);
    EXPECT_TRUE(starts.empty());
    EXPECT_EQ(Peak(Finish(), 0, kRate), 0.0f);
    EXPECT_EQ(engine.Stats().liveInstances, 0u);
}

TEST_F(AudioEngineTest, AnUnknownIdWarnsOnceAndGivesAnEmptyHandle) {
    LogCapture log;
    // Each of the three calls returns an empty handle, but the log names the id only once, which
    // keeps a missing event from flooding it.
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(engine.CreateInstance(Id(999)).IsValid());
    EXPECT_EQ(CountLines(log, Hex(999)), 1);
}

TEST_F(AudioEngineTest, BusVolumesMultiplyDownTheTree) {
    struct Case {
        float master, music, sfx;
    };
    // In the second case music plays at 0.5 * 0.8 = 0.4 and is recorded as 0.2, sfx at 0.5 * 0.25
    // = 0.125 and is recorded as 0.0625. The third case shows that a master of 0 silences both
    // child buses.
    for (const Case c : {Case{1.0f, 0.4f, 1.0f}, Case{0.5f, 0.8f, 0.25f}, Case{0.0f, 1.0f, 1.0f}}) {
        SCOPED_TRACE(::testing::Message() << c.master << " " << c.music << " " << c.sfx);
        engine.Reset();
        // Reset has dropped the bank, so it is loaded again before the buses are used.
        ASSERT_TRUE(engine.LoadBank((dir / "bank.json").string()));
        engine.GetBus("bus:/").SetVolume(c.master);
        engine.GetBus("bus:/Music").SetVolume(c.music);
        engine.GetBus("bus:/Sfx").SetVolume(c.sfx);
        EXPECT_FLOAT_EQ(engine.GetBus("bus:/Music").GetVolume(), c.music);
        std::vector<EventInstance> playing;
        struct Played {
            int id;
            float level;
        };
        // The events play one after another, each in its own recording, so the last frame holds a
        // single sound. The stop and the short run at the end of the loop clear it away before the
        // next one starts.
        for (Played p : {Played{kMusicLevel, c.master * c.music}, Played{kLevel, c.master * c.sfx},
                         Played{kMasterLevel, c.master}}) {
            Record();
            EventInstance i = engine.CreateInstance(Id(p.id));
            loop.Step(0.01, [&] { i.Start(); });
            loop.Run(0.2);
            Sound out = Finish();
            EXPECT_NEAR(out.Left(out.FrameCount() - 1), 0.5f * p.level, 1e-5) << p.id;
            i.Stop(false);
            loop.Run(0.05);
        }
    }
}

TEST_F(AudioEngineTest, UnknownBusPathsGiveInertHandles) {
    Bus bus = engine.GetBus("bus:/Voices");
    EXPECT_FALSE(bus.IsValid());
    bus.SetVolume(0.3f);
    bus.StopAllEvents(true);
    // Had the unknown bus kept the 0.3, this would read it back; an inert handle reads 0 instead.
    EXPECT_EQ(bus.GetVolume(), 0.0f);
    EXPECT_EQ(engine.GetBus("bus:/Sfx").Path(), "bus:/Sfx");
}

TEST_F(AudioEngineTest, StopAllOnABusStopsItsInstancesWithTheirFadeOut) {
    engine.GetBus("bus:/").SetVolume(0.2f);  // keeps the sum of five sounds below full scale
    Record();
    std::vector<EventInstance> music, sfx;
    loop.Step(0.01, [&] {
        for (int i = 0; i < 3; ++i) music.push_back(engine.CreateInstance(Id(kMusicLevel)));
        for (int i = 0; i < 2; ++i) sfx.push_back(engine.CreateInstance(Id(kFading)));
        for (auto& i : music) i.Start();
        for (auto& i : sfx) i.Start();
    });
    loop.Run(0.2);
    // Taken right before the stop, this is the index of the first frame the stop can affect. Frame
    // musicStop - 1 is therefore still at full level.
    const std::int64_t musicStop = engine.SamplesProduced();
    engine.GetBus("bus:/Music").StopAllEvents(true);
    // The handles turn invalid at once, although the sounds can still be heard fading for another
    // 4800 frames.
    for (auto& i : music) EXPECT_FALSE(i.IsValid());
    for (auto& i : sfx) EXPECT_TRUE(i.IsValid());
    loop.Run(0.3);
    const std::int64_t allStop = engine.SamplesProduced();
    engine.GetBus("bus:/").StopAllEvents(true);  // the master bus reaches everything
    for (auto& i : sfx) EXPECT_FALSE(i.IsValid());
    loop.Run(0.3);
    Sound out = Finish();

    // Five sounds of 0.5 at master 0.2; both events fade out over 0.1 s (4800 frames).
    const int fade = kRate / 10;
    // At master 0.2 each sound adds 0.1, so music gives 0.3 and sfx 0.2, 0.5 together. Half way
    // through the music fade that is 0.2 + 0.15 = 0.35, and half way through the later sfx fade
    // 0.1.
    EXPECT_NEAR(out.Left(musicStop - 1), 0.5f, 1e-5);
    EXPECT_NEAR(out.Left(musicStop + fade / 2 - 1), 0.2f + 0.3f * 0.5f,
                1e-3);                                         // music half way down
    EXPECT_NEAR(out.Left(musicStop + fade + 10), 0.2f, 1e-5);  // only the sfx left
    EXPECT_NEAR(out.Left(allStop + fade / 2 - 1), 0.1f, 1e-3);
    EXPECT_EQ(Peak(out, allStop + fade, out.FrameCount()), 0.0f);
    EXPECT_EQ(engine.Stats().liveInstances, 0u);
}

TEST_F(AudioEngineTest, StoppedFinishedAndReleasedInstancesReadInvalid) {
    EventInstance stopped = engine.CreateInstance(Id(kLevel));
    EventInstance finished = engine.CreateInstance(Id(kShort));
    EventInstance released = engine.CreateInstance(Id(kShort));
    EventInstance created = engine.CreateInstance(Id(kLevel));
    loop.Step(0.01, [&] {
        stopped.Start();
        finished.Start();
        released.Start();
    });
    EXPECT_TRUE(stopped.IsValid());
    EXPECT_TRUE(finished.IsValid());
    stopped.Stop(true);
    // Releasing ends the handle's validity as stopping does, even while the sound is playing.
    released.Release();
    EXPECT_FALSE(stopped.IsValid());
    EXPECT_FALSE(released.IsValid());
    loop.Run(0.1);  // the short sample (10 ms) has ended
    EXPECT_FALSE(finished.IsValid());
    EXPECT_TRUE(created.IsValid());  // made but never started: ready, not over
    created.Release();
    EXPECT_FALSE(created.IsValid());
    EXPECT_EQ(engine.Stats().liveInstances, 0u);
    // A later instance in a reused slot is out of reach of the old handles.
    EventInstance next = engine.CreateInstance(Id(kLevel));
    // Commands through the old handles must not touch the new instance, so its volume, pause state
    // and validity are checked at their defaults afterwards.
    for (EventInstance* old : {&stopped, &finished, &released, &created}) {
        old->SetVolume(0.0f);
        old->SetPaused(true);
        old->Stop(false);
    }
    EXPECT_TRUE(next.IsValid());
    EXPECT_EQ(next.GetVolume(), 1.0f);
    EXPECT_FALSE(next.GetPaused());
}

TEST_F(AudioEngineTest, PauseAndResumeKeepThePhase) {
    Record();
    EventInstance i = engine.CreateInstance(Id(kRamp));  // every frame of the sample differs
    loop.Step(0.01, [&] { i.Start(); });
    loop.Run(0.3);
    // Both marks are taken just before their command, so the frames between them are the pause as
    // it was recorded.
    const std::int64_t pausedAt = engine.SamplesProduced();
    i.SetPaused(true);
    EXPECT_TRUE(i.GetPaused());
    loop.Run(0.5);
    const std::int64_t resumedAt = engine.SamplesProduced();
    i.SetPaused(false);
    loop.Run(0.3);
    Sound out = Finish();
    // The pause fade plays on for its few frames, then the position holds; the resume goes on
    // from the frame that played at the pause, so the sound keeps its place on the grid.
    const std::int64_t played = pausedAt - i.StartSample();
    EXPECT_GT(out.Left(pausedAt - 1), 0.0f);
    EXPECT_EQ(Peak(out, pausedAt + audio::kPauseFadeFrames, resumedAt), 0.0f);
    // Checking starts kPauseFadeFrames after the resume, leaving out the fade. If 14400 frames had
    // played at the pause, j = 1000 expects sample frame 15400, which is 0.077. A resume that
    // restarted the sample or skipped the paused time would miss this.
    for (std::int64_t j = audio::kPauseFadeFrames; j < audio::kPauseFadeFrames + 2000; ++j)
        ASSERT_NEAR(out.Left(resumedAt + j), (played + j) * 5e-6f, 1e-6f) << j;
}

TEST_F(AudioEngineTest, TheTraceNamesEventBusSampleAndPerformer) {
    EventInstance tagged = engine.CreateInstance(Id(kMusicLevel));
    EventInstance plain = engine.CreateInstance(Id(kLevel));
    tagged.SetPerformer(3);
    loop.Step(0.02, [&] {
        tagged.StartAt(0.05);
        plain.Start();
    });
    // Trace lines come in the order of the start calls, not of the sounds: the tagged event is
    // first here although it is heard later.
    ASSERT_EQ(starts.size(), 2u);
    EXPECT_EQ(starts[0]["event"], Hex(kMusicLevel));
    EXPECT_EQ(starts[0]["bus"], "bus:/Music");
    EXPECT_EQ(starts[0]["sample"], tagged.StartSample());
    EXPECT_EQ(starts[0]["performer"], 3);
    EXPECT_EQ(starts[1]["event"], Hex(kLevel));
    EXPECT_EQ(starts[1]["bus"], "bus:/Sfx");
    // The key is left out, not written as a default, when no performer was set.
    EXPECT_FALSE(starts[1].contains("performer"));
    // Sample 0 is this frame; 0.05 s of game time is 0.03 s later.
    EXPECT_EQ(starts[0]["sample"].get<std::int64_t>() - starts[1]["sample"].get<std::int64_t>(),
              std::llround(0.03 * kRate));
}

TEST_F(AudioEngineTest, BurstsOfThousandsOfCommandsPerFrameLoseNothing) {
    // A small ring and few voices make every frame overflow into the backlog.
    AudioEngine small(
        AudioEngineConfig{.voiceLimit = 16, .instanceCapacity = 32768, .commandCapacity = 64});
    ASSERT_TRUE(small.LoadBank((dir / "bank.json").string()));
    ASSERT_TRUE(small.StartRecording((dir / "burst.wav").string()));
    // Building a second loop resets the shared Time again. The fixture's own loop isn't stepped in
    // this test, so only the small engine follows the clock.
    FrameLoop burstLoop(small);
    std::vector<EventInstance> all;
    for (int frame = 0; frame < 5; ++frame) {
        burstLoop.Step(1.0 / 60, [&] {
            // Each frame makes 3000 volume calls, 3000 starts, 1000 stops and 600 pauses, 7600
            // calls against a ring of 64. Multiples of 15 are both stopped and paused, and the
            // stops alternate between fading and cutting off.
            for (int n = 0; n < 3000; ++n) {
                EventInstance i = small.CreateInstance(Id(n % 2 ? kShort : kLevel));
                i.SetVolume(0.25f);
                i.Start();
                if (n % 3 == 0) i.Stop(n % 2 == 0);
                if (n % 5 == 0) i.SetPaused(true);
                all.push_back(i);
            }
        });
        // Instances come back as their voices go: never more alive than voices.
        EXPECT_LE(small.Stats().liveInstances, 16u);
    }
    // All 15000 starts are traced, though no more than 16 can hold a voice. The observer sees them
    // because tracing isn't tied to one engine.
    EXPECT_EQ(starts.size(), 5u * 3000u);
    // The last command of all still arrives, in order, after the thousands before it.
    EventInstance last;
    // The stop of everything comes before the new start in the same frame. If the backlog let
    // commands overtake each other, the stop would end the last sound too.
    burstLoop.Step(1.0 / 60, [&] {
        small.GetBus("bus:/").StopAllEvents(false);
        last = small.CreateInstance(Id(kLevel));
        last.Start();
        last.SetVolume(0.5f);
    });
    burstLoop.Run(0.2);
    for (auto& i : all) ASSERT_FALSE(i.IsValid());
    EXPECT_TRUE(last.IsValid());
    EXPECT_EQ(small.Stats().commandBacklog, 0u);
    EXPECT_EQ(small.Stats().liveInstances, 1u);  // every other slot came back
    EXPECT_EQ(small.Stats().lateStarts, 0);
    small.StopRecording();
    Sound out = ReadSound(dir / "burst.wav");
    EXPECT_NEAR(out.Left(out.FrameCount() - 1), 0.25f, 1e-5);  // only the last one, at its volume
}

// An output that opens but never asks for audio: a device that died.
class DeadOutput final : public audio::AudioOutput {
public:
    // Reports success but never calls the renderer, so the engine sees a device that opened and
    // then takes no audio.
    bool Start(audio::AudioRenderer&, int, std::string*) override { return true; }
    void Stop() override {}
    int BufferFrames() const override { return 256; }
    double LatencySeconds() const override { return 0.01; }
    std::string Name() const override { return "dead"; }
};

TEST_F(AudioEngineTest, ADeviceThatStopsIsReplacedBySilentLockStep) {
    LogCapture log;
    ASSERT_TRUE(engine.UseDevice(std::make_unique<DeadOutput>()));
    EventInstance i = engine.CreateInstance(Id(kShort));
    loop.Step(1.0 / 60, [&] { i.Start(); });
    // Together with the first step this is about 0.42 s of silence, too little to give up on the
    // device. The run below brings it to about 1.9 s, so the limit lies somewhere between.
    loop.Run(0.4);
    EXPECT_TRUE(engine.IsDeviceActive());  // not yet: a short silence is no proof
    EXPECT_TRUE(i.IsValid());
    loop.Run(1.5);
    EXPECT_FALSE(engine.IsDeviceActive());
    EXPECT_EQ(CountLines(log, "stopped asking for audio"), 1);
    // Lock-step plays what was queued for the dead device, and time goes on from there.
    EXPECT_FALSE(i.IsValid());
    EventInstance later = engine.CreateInstance(Id(kShort));
    loop.Step(1.0 / 60, [&] { later.Start(); });
    EXPECT_TRUE(later.IsValid());
    // The short sound now ends in normal frame time, which shows that the silent replacement
    // really consumes audio.
    loop.Run(0.1);
    EXPECT_FALSE(later.IsValid());
}

TEST_F(AudioEngineTest, ResetDropsEverythingAndOldHandlesGoQuiet) {
    EventInstance i = engine.CreateInstance(Id(kLevel));
    loop.Step(0.01, [&] { i.Start(); });
    // Reset also unloads the banks, so the event is unknown until the bank is loaded again.
    engine.Reset();
    EXPECT_FALSE(i.IsValid());
    EXPECT_FALSE(engine.HasEvent(Id(kLevel)));
    ASSERT_TRUE(engine.LoadBank((dir / "bank.json").string()));
    EventInstance fresh = engine.CreateInstance(Id(kLevel));
    EXPECT_TRUE(fresh.IsValid());
    // Checked again after a new instance exists, because that one could occupy the place the old
    // handle referred to.
    EXPECT_FALSE(i.IsValid());
}

}  // namespace
}  // namespace lt::platform::audio_test
