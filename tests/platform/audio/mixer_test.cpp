// The mixer on its own: commands in, audio out, rendered on the test's thread.
#include "platform/audio/mixer.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <optional>
#include <vector>

namespace lt::platform::audio {
namespace {

SampleData MakeSample(const std::function<float(int)>& signal, int frames) {
    SampleData s;
    for (int i = 0; i < frames; ++i) {
        s.frames.push_back(signal(i));
        s.frames.push_back(signal(i));
    }
    return s;
}

class MixerTest : public ::testing::Test {
public:
    MixerTest() { Fresh(8); }
    void Fresh(int voiceLimit) {
        mixer.emplace(Mixer::Config{voiceLimit, 64, 256});
        left.clear();
    }

    void Start(std::uint32_t slot, const SampleData& sample, std::int64_t at, float volume = 1.0f,
               MixBus bus = MixBus::Sfx, std::int32_t fadeOut = 0) {
        MixerCommand c;
        c.kind = MixerCommand::Kind::Start;
        c.slot = slot;
        c.generation = 1;
        c.sample = &sample;
        c.startSample = at;
        c.volume = volume;
        c.bus = bus;
        c.fadeOutFrames = fadeOut;
        ASSERT_TRUE(mixer->TryPush(c));
    }
    void Send(MixerCommand::Kind kind, std::uint32_t slot, bool flag = false, float volume = 1.0f,
              MixBus bus = MixBus::Sfx) {
        MixerCommand c;
        c.kind = kind;
        c.slot = slot;
        c.generation = 1;
        c.flag = flag;
        c.volume = volume;
        c.bus = bus;
        ASSERT_TRUE(mixer->TryPush(c));
    }
    // Renders until the output holds `frames` frames, in blocks of 256.
    void RenderTo(std::int64_t frames) {
        float block[512];
        while (mixer->RenderedFrames() < frames) {
            const int n =
                static_cast<int>(std::min<std::int64_t>(256, frames - mixer->RenderedFrames()));
            mixer->Render(block, n);
            for (int i = 0; i < n; ++i) left.push_back(block[2 * i]);
        }
    }
    std::vector<std::uint32_t> Reports() {
        std::vector<std::uint32_t> slots;
        MixerReport r;
        while (mixer->TryPopReport(r)) slots.push_back(r.slot);
        return slots;
    }
    float MaxStep(std::size_t from, std::size_t to) const {
        float step = 0;
        for (std::size_t i = std::max<std::size_t>(from, 1); i < to && i < left.size(); ++i)
            step = std::max(step, std::abs(left[i] - left[i - 1]));
        return step;
    }
    float Peak(std::size_t from, std::size_t to) const {
        float peak = 0;
        for (std::size_t i = from; i < to && i < left.size(); ++i)
            peak = std::max(peak, std::abs(left[i]));
        return peak;
    }

    std::optional<Mixer> mixer;
    std::vector<float> left;
};

// 200 Hz at 0.5 moves at most 0.013 per frame; a click is a jump of up to 0.5.
constexpr float kSmooth = 0.025f;
const SampleData& Cosine() {
    static const SampleData s =
        MakeSample([](int i) { return 0.5f * std::cos(2 * M_PI * 200 * i / 48000.0); }, 96000);
    return s;
}

TEST_F(MixerTest, StartsOnItsExactSample) {
    const SampleData& s = Cosine();
    Start(0, s, 1234);
    RenderTo(4000);
    EXPECT_EQ(Peak(0, 1234), 0.0f);
    EXPECT_NE(left[1234], 0.0f);
    EXPECT_EQ(mixer->counters().lateStarts.load(), 0);
}

TEST_F(MixerTest, AStartThatArrivesTooLateBeginsAtOnceAndIsCounted) {
    RenderTo(1000);
    Start(0, Cosine(), 500);
    RenderTo(2000);
    EXPECT_NE(left[1000], 0.0f);
    EXPECT_EQ(mixer->counters().lateStarts.load(), 1);
}

struct FadeCase {
    const char* what;
    std::function<void(MixerTest&)> act;  // at frame 4800, voice 0 playing at full level
    bool silentAfter;                     // heard nothing at the end
};

TEST_F(MixerTest, NoClicksAtStartStopPauseResumeVolumeAndSteal) {
    const FadeCase cases[] = {
        {"stop at once", [](MixerTest& t) { t.Send(MixerCommand::Kind::Stop, 0, false); }, true},
        {"stop with fade-out", [](MixerTest& t) { t.Send(MixerCommand::Kind::Stop, 0, true); },
         true},
        {"pause", [](MixerTest& t) { t.Send(MixerCommand::Kind::SetPaused, 0, true); }, true},
        {"pause and resume",
         [](MixerTest& t) {
             t.Send(MixerCommand::Kind::SetPaused, 0, true);
             t.RenderTo(7000);
             t.Send(MixerCommand::Kind::SetPaused, 0, false);
         },
         false},
        {"mute", [](MixerTest& t) { t.Send(MixerCommand::Kind::SetVolume, 0, false, 0.0f); }, true},
        {"bus volume",
         [](MixerTest& t) {
             t.Send(MixerCommand::Kind::SetBusVolume, 0, false, 0.0f, MixBus::Sfx);
         },
         true},
        {"stop all on the bus",
         [](MixerTest& t) { t.Send(MixerCommand::Kind::StopBus, 0, true, 1, MixBus::Master); },
         true},
    };
    for (const FadeCase& c : cases) {
        SCOPED_TRACE(c.what);
        MixerTest& t = *this;
        Fresh(8);
        Start(0, Cosine(), 100, 1.0f, MixBus::Sfx, 2400);  // cosine: full level on its first frame
        RenderTo(4800);
        c.act(t);
        RenderTo(12000);
        EXPECT_LT(MaxStep(0, 12000), kSmooth);
        EXPECT_GT(Peak(200, 4800), 0.45f);  // it did play
        if (c.silentAfter) {
            EXPECT_EQ(Peak(11000, 12000), 0.0f);
        } else {
            EXPECT_GT(Peak(11000, 12000), 0.45f);
        }
    }
}

TEST_F(MixerTest, StealingAVoiceFadesItOut) {
    Fresh(1);
    Start(0, Cosine(), 0);
    RenderTo(4800);
    Start(1, Cosine(), 5000);
    RenderTo(12000);
    EXPECT_EQ(Reports(), std::vector<std::uint32_t>{0});
    EXPECT_LT(MaxStep(0, 12000), kSmooth);
    EXPECT_EQ(mixer->counters().stolenVoices.load(), 1);
}

TEST_F(MixerTest, FadeOutTakesTheEventsTimeAndStopAtOnceIsShort) {
    const SampleData level = MakeSample([](int) { return 0.5f; }, 96000);
    Start(0, level, 0, 1.0f, MixBus::Sfx, 2400);
    Start(1, level, 20000, 1.0f, MixBus::Sfx, 2400);
    RenderTo(10000);
    Send(MixerCommand::Kind::Stop, 0, true);
    RenderTo(30000);
    Send(MixerCommand::Kind::Stop, 1, false);
    RenderTo(40000);
    EXPECT_NEAR(left[9999], 0.5f, 1e-6);
    EXPECT_NEAR(left[10000 + 1199], 0.25f, 0.01f);  // half way down a linear 50 ms fade
    EXPECT_GT(left[10000 + 2390], 0.0f);
    EXPECT_EQ(left[10000 + 2400], 0.0f);
    EXPECT_NEAR(left[29999], 0.5f, 1e-6);
    EXPECT_EQ(Peak(30000 + kCutFadeFrames, 40000), 0.0f);
    EXPECT_EQ(Reports(), (std::vector<std::uint32_t>{0, 1}));
}

TEST_F(MixerTest, PauseAndResumeContinueTheSampleWhereItStopped) {
    // A ramp: every frame of the sample has its own value, so the output tells its position.
    const SampleData ramp = MakeSample([](int i) { return i * 1e-5f; }, 90000);
    Start(0, ramp, 0);
    RenderTo(10000);
    Send(MixerCommand::Kind::SetPaused, 0, true);
    RenderTo(15000);
    Send(MixerCommand::Kind::SetPaused, 0, false);
    RenderTo(30000);
    // The pause fade plays on for its length, then the position holds; the resume goes on from
    // the frame that played at the pause, so the sound keeps its place on the grid.
    EXPECT_EQ(Peak(10000 + kPauseFadeFrames, 15000), 0.0f);
    const int resumedFrom = 10000;
    for (int j = 0; j < 5000; ++j)
        ASSERT_NEAR(left[15000 + kPauseFadeFrames + j],
                    (resumedFrom + kPauseFadeFrames + j) * 1e-5f, 2e-6f)
            << j;
}

// A pause and a resume sent ahead take effect on their own output samples, inside the blocks
// that hold them, not at the starts of those blocks.
TEST_F(MixerTest, PauseAndResumeTakeEffectOnTheirOwnSample) {
    const SampleData ramp = MakeSample([](int i) { return i * 1e-5f; }, 90000);
    Start(0, ramp, 0);
    RenderTo(10000);
    auto pauseAt = [&](bool paused, std::int64_t at) {
        MixerCommand c;
        c.kind = MixerCommand::Kind::SetPaused;
        c.slot = 0;
        c.generation = 1;
        c.flag = paused;
        c.startSample = at;
        ASSERT_TRUE(mixer->TryPush(c));
    };
    pauseAt(true, 10100);  // within the next block of 256
    RenderTo(15000);
    pauseAt(false, 15123);
    RenderTo(30000);
    for (int i = 10000; i < 10100; ++i) ASSERT_NEAR(left[i], i * 1e-5f, 2e-6f) << i;
    EXPECT_LT(std::abs(left[10100 + kPauseFadeFrames / 2]), 10100 * 1e-5f * 0.6f) << "fading";
    EXPECT_EQ(Peak(10100 + kPauseFadeFrames, 15123), 0.0f);
    // Frame 10100 of the sound is heard again at 15123, and the sound goes on from there.
    for (int j = kPauseFadeFrames; j < kPauseFadeFrames + 3000; ++j)
        ASSERT_NEAR(left[15123 + j], (10100 + j) * 1e-5f, 2e-6f) << j;
}

TEST_F(MixerTest, VoiceLimitStealsFadingThenQuietestThenOldest) {
    Fresh(3);
    const SampleData& s = Cosine();
    Start(0, s, 0, 1.0f, MixBus::Sfx, 48000);
    Start(1, s, 0, 0.2f);
    Start(2, s, 0, 1.0f);
    RenderTo(1000);
    Start(3, s, 1000);  // the quietest goes: 1
    RenderTo(2000);
    EXPECT_EQ(Reports(), std::vector<std::uint32_t>{1});
    Send(MixerCommand::Kind::Stop, 0, true);  // 0 fades out for a second, still holding a voice
    RenderTo(3000);
    EXPECT_EQ(Reports(), std::vector<std::uint32_t>{0});
    Start(4, s, 3000);  // takes the fading voice
    RenderTo(4000);
    EXPECT_TRUE(Reports().empty());
    Start(5, s, 4000);  // now all are equal: the oldest, 2
    RenderTo(5000);
    EXPECT_EQ(Reports(), std::vector<std::uint32_t>{2});
    EXPECT_EQ(mixer->counters().activeVoices.load(), 3);
}

}  // namespace
}  // namespace lt::platform::audio
