// A whole stage recorded headless under uneven frames: four performers get their tracks on
// different beats, one is muted and unmuted, and the game is paused and resumed. The recording
// itself must hold exactly the expected sound: every burst sample-exact at its beat's place on
// the output grid (the beat's due time in real seconds x 48000, within one sample), nothing from
// the muted performer, nothing lost or added across the pause, and silence everywhere else.
#include <gtest/gtest.h>

#include <cmath>
#include <random>

#include "foundation/event_global_manager.hpp"
#include "music/character_control_panel.hpp"
#include "music/stage_world.hpp"
#include "platform/headless/virtual_clock.hpp"

namespace lt {
namespace {

constexpr int kLayers = 4;
constexpr int kBurst = 960;      // 20 ms of noise per sound
constexpr int kLeadIn = 240;     // silence before it, past the 1 ms start fade
constexpr int kLayerGap = 1200;  // each layer's burst sits in its own 25 ms slot after the beat
constexpr int kSoundFrames = kLeadIn + kLayers * kLayerGap;

// The sound of layer L: silence, then its own noise in its slot, then silence.
std::vector<float> LayerSound(int layer, std::vector<float>& burst) {
    std::mt19937 rng(1000 + layer);
    std::uniform_real_distribution<float> noise(-0.2f, 0.2f);
    burst.resize(kBurst);
    for (float& v : burst) v = noise(rng);
    std::vector<float> sound(kSoundFrames, 0.0f);
    std::copy(burst.begin(), burst.end(), sound.begin() + kLeadIn + layer * kLayerGap);
    return sound;
}

struct ExpectedBurst {
    int layer;
    int tick;  // index of the tick since the clock started
    bool muted;
};

class StageRecordingTest : public testing::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        for (int layer = 0; layer < kLayers; ++layer) {
            const std::string file = "layer" + std::to_string(layer) + ".wav";
            testing::WriteWav(dir / file, LayerSound(layer, bursts[layer]));
            events.push_back({{"id", testing::HexId(10 + layer)},
                              {"name", "rec/" + std::to_string(layer)},
                              {"bus", "bus:/Music"},
                              {"volume", 1.0},
                              {"fadeOut", 0.01},
                              {"samples", {file}}});
        }
        LoadBank();
        album->tempo = 97;  // 29690.72 samples a beat: the rounding of the grid matters
        album->totalBeats = 16;
        std::vector<std::int32_t> all, odd;
        for (int b = 1; b <= 16; ++b) {
            all.push_back(b);
            if (b % 2) odd.push_back(b);
        }
        tracks[0] = &testing::AddTrack(*album, {{10, all}});
        tracks[1] = &testing::AddTrack(*album, {{11, odd}});
        tracks[2] = &testing::AddTrack(*album, {{12, {2, 6, 10, 14}}});
        tracks[3] = &testing::AddTrack(*album, {{13, {1, 4, 7, 10, 13, 16}}});
        BuildStage(3, kLayers);

        DriveLikeAController([this](int beat) {
            const int tick = static_cast<int>(due.size());
            due.push_back(stage.metronome->LastTickTime());
            for (PlayableCharacter* p : stage.characters)
                if (p->Track() && p->GetState() != CharacterState::Idle)
                    for (int point : p->Track()->trackSounds[0].startPoints)
                        if (point == beat)
                            expected.push_back(
                                {p->stageIndex, tick, p->GetState() == CharacterState::Muted});
        });
    }

    // Runs uneven frames until `realTime`.
    void RunUntil(double realTime) {
        while (platform::Time::unscaledTime() < realTime) Step(1, frames.NextDelta());
    }

    std::vector<float> bursts[kLayers];
    const TrackConfig* tracks[kLayers] = {};
    std::vector<double> due;  // game time each tick was due
    std::vector<ExpectedBurst> expected;
    platform::VirtualClock frames{60, 8, 2024};
};

TEST_F(StageRecordingTest, EveryOnsetOnTheGridSilenceWhileMutedNothingLostAcrossThePause) {
    StartRecording();
    Step(1, frames.NextDelta());
    // Output sample 0 is the first frame's moment: the output runs in step with real time.
    const double outputStart = platform::Time::unscaledTime();
    RunUntil(0.1);
    stage.characters[0]->SetTrack(*tracks[0]);  // starts the clock on beat 1
    RunUntil(1.0);
    stage.characters[1]->SetTrack(*tracks[1]);  // waits for beat 3
    RunUntil(2.2);
    stage.characters[2]->SetTrack(*tracks[2]);
    RunUntil(3.4);
    stage.characters[3]->SetTrack(*tracks[3]);
    RunUntil(4.05);
    stage.characters[1]->controlPanel->ToggleMute();
    RunUntil(7.0);
    stage.characters[1]->controlPanel->ToggleMute();

    // Pause between beats (no sound is playing then), as the pause button does.
    RunUntil(7.75);
    const double pausedAt = platform::Time::unscaledTime();
    platform::Time::SetTimeScale(0);
    EventGlobalManager::Instance()->OnGamePause.Dispatch(true);
    const int ticksBeforePause = static_cast<int>(due.size());
    RunUntil(9.05);
    EXPECT_EQ(static_cast<int>(due.size()), ticksBeforePause) << "no beat while paused";
    const double pauseLength = platform::Time::unscaledTime() - pausedAt;
    platform::Time::SetTimeScale(1);
    EventGlobalManager::Instance()->OnGamePause.Dispatch(false);
    const double resumedAtGameTime = platform::Time::time();
    RunUntil(16.0);
    const std::vector<float> out = StopRecording();

    ASSERT_GE(due.size(), 20u) << "the loop wrapped into its second cycle";
    ASSERT_GT(expected.size(), 40u);
    // Where each tick belongs on the output: its due time in real seconds (game time plus the
    // real time spent paused before it), counted from the output's start, in samples.
    auto gridSample = [&](int tick) {
        const double gameTime = due[static_cast<std::size_t>(tick)];
        const double realTime =
            gameTime + (gameTime >= resumedAtGameTime - 1e-9 ? pauseLength : 0.0);
        return static_cast<std::int64_t>(std::llround((realTime - outputStart) * testing::kRate));
    };

    std::vector<bool> covered(out.size(), false);
    std::vector<std::int64_t> onsetOfTick(due.size(), -1);
    int heard = 0, silent = 0;
    for (const ExpectedBurst& b : expected) {
        const std::int64_t grid = gridSample(b.tick);
        const std::int64_t slot = kLeadIn + b.layer * kLayerGap;
        SCOPED_TRACE("layer " + std::to_string(b.layer) + " tick " + std::to_string(b.tick));
        ASSERT_LT(static_cast<std::size_t>(grid + slot + kBurst + 2), out.size());
        for (std::int64_t n = grid + slot - 2; n < grid + slot + kBurst + 2; ++n)
            covered[static_cast<std::size_t>(n)] = true;
        if (b.muted) {
            for (std::int64_t n = grid + slot - 2; n < grid + slot + kBurst + 2; ++n)
                ASSERT_EQ(out[static_cast<std::size_t>(n)], 0.0f)
                    << "a muted performer is silent, sample " << n;
            ++silent;
            continue;
        }
        // The burst, sample for sample, within one sample of the grid.
        std::int64_t found = -1;
        for (std::int64_t lag = -1; lag <= 1 && found < 0; ++lag) {
            bool same = true;
            for (int n = 0; n < kBurst && same; ++n)
                same = std::fabs(out[static_cast<std::size_t>(grid + slot + lag + n)] -
                                 bursts[b.layer][static_cast<std::size_t>(n)]) < 1e-6f;
            if (same) found = grid + lag;
        }
        ASSERT_GE(found, 0) << "no exact burst within one sample of the grid at " << grid;
        if (onsetOfTick[static_cast<std::size_t>(b.tick)] < 0)
            onsetOfTick[static_cast<std::size_t>(b.tick)] = found;
        EXPECT_EQ(found, onsetOfTick[static_cast<std::size_t>(b.tick)])
            << "every layer of a beat starts on one sample";
        ++heard;
    }
    EXPECT_EQ(silent, 2) << "the mute covered beats 9 and 11 of the muted performer";
    EXPECT_GT(heard, 40);
    // Nothing else: no extra onsets, no tails, no clicks.
    for (std::size_t n = 0; n < out.size(); ++n) {
        if (!covered[n]) {
            ASSERT_EQ(out[n], 0.0f) << "unexpected sound at sample " << n;
        }
    }
    // Beats across the pause keep their spacing once the pause is taken out.
    const std::int64_t spacing = onsetOfTick[static_cast<std::size_t>(ticksBeforePause)] -
                                 onsetOfTick[static_cast<std::size_t>(ticksBeforePause - 1)];
    const double beat = static_cast<double>(60.0f / 97.0f) * testing::kRate;
    EXPECT_NEAR(static_cast<double>(spacing), beat + pauseLength * testing::kRate, 1.5);
}

}  // namespace
}  // namespace lt
