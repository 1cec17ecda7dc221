/*
 * Checks how a performer on the stage reacts to tracks, beats, mutes, swipes and pauses, and how
 * its scheduler shows the countdown to a new track. The fixture loads four sounds, adds tracks
 * that use them and builds a stage; tests then mostly call OnMetronomeTick by hand, so beats pass
 * without game time passing. Results are read from the performer, from the log of controller
 * events kept by the stage fixture, and from traced sound starts. The scheduler tests run the real
 * clock instead, because their countdown depends on the time to the next start beat.
 */
#include "music/playable_character.hpp"

#include <gtest/gtest.h>

#include "content/animator_param.hpp"
#include "music/character_control_panel.hpp"
#include "music/stage_world.hpp"
#include "music/track_scheduler.hpp"
#include "platform/render/animator.hpp"
#include "platform/render/sprite_renderer.hpp"
#include "platform/skeleton/skeleton_animation.hpp"
#include "platform/trace.hpp"
#include "platform/ui/slider.hpp"

namespace lt {
namespace {

using testing::SoundId;

// Reads the inherited log as "state <index> <old>>old-to-new entries", beside "set" and "clear"
// entries, so a whole sequence of events can be compared at once.
class PlayableCharacterTest : public testing::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        // Sounds last 0.8 s, longer than a 0.5 s beat, so instances started on neighbouring beats
        // overlap.
        for (std::uint32_t id = 1; id <= 4; ++id) AddSound(id, "bus:/Music", 0.8, 0.1f, 0.02);
        LoadBank();
        // Each entry pairs a sound id with the beats it starts on. Sounds are added and the bank
        // loaded before the tracks that name them, and the tracks exist before the stage is built.
        beatOne = &testing::AddTrack(*album, {{1, {1}}});
        beatThree = &testing::AddTrack(*album, {{2, {3}}}, "red", "linear");
        // Both sounds want beat 1, which lets a test see which one wins; sound 4 is alone on beat
        // 2.
        twoOnOne = &testing::AddTrack(*album, {{3, {1}}, {4, {1, 2}}});
        everyBeat = &testing::AddTrack(*album, {{1, {1, 2, 3, 4, 5, 6, 7, 8}}});
        BuildStage();
        InitPerformers();
        performer = stage.characters[0];
        // The observer captures this and is registered globally, so TearDown removes it before the
        // fixture goes away.
        trace = platform::Trace::AddObserver([this](const nlohmann::json& line) {
            if (line["ev"] == "sound_start") sounds.push_back(line);
        });
    }
    void TearDown() override {
        platform::Trace::RemoveObserver(trace);
        StageWorld::TearDown();
    }

    const TrackConfig* beatOne = nullptr;
    const TrackConfig* beatThree = nullptr;
    const TrackConfig* twoOnOne = nullptr;
    const TrackConfig* everyBeat = nullptr;
    PlayableCharacter* performer = nullptr;
    int trace = 0;
    // Filled by the trace observer with one entry per started sound, muted ones included.
    std::vector<nlohmann::json> sounds;
};

TEST_F(PlayableCharacterTest, InitGoesIdleBeforeTheControllerListens) {
    EXPECT_TRUE(log.empty()) << "the controller sees no event from Init";
    EXPECT_EQ(performer->GetState(), CharacterState::Idle);
    EXPECT_FALSE(performer->controlPanel->IsEnable());
    EXPECT_FALSE(performer->highlight->activeSelf());
    EXPECT_EQ(performer->skeleton->GetColor(), PlayableCharacter::kStateGrey);
}

// The clear is announced first, while the performer goes straight from Playing to Playing without
// passing through Idle. Code that counts occupied performers from these events sees a clear
// followed by a set.
TEST_F(PlayableCharacterTest, ReplacingATrackClearsItBeforeSettingTheNewOne) {
    performer->SetTrack(*beatOne);
    performer->OnMetronomeTick(1);
    platform::EventInstance first = performer->SoundEvent();
    ASSERT_TRUE(first.IsValid());
    log.clear();

    performer->SetTrack(*beatThree);
    const std::vector<std::string> expected{"clear 0", "state 0 Playing>Playing",
                                            "set 0 " + beatThree->trackId};
    EXPECT_EQ(log, expected);
    EXPECT_FALSE(first.IsValid()) << "the old sound is stopped (with its fade-out)";
    EXPECT_EQ(performer->Track(), beatThree);

    // The performer still holds the handle of the stopped sound until a new one starts. Its id is
    // unchanged on beat 1 because the new track begins on beat 3.
    performer->OnMetronomeTick(1);
    EXPECT_EQ(performer->SoundEvent().EventId(), first.EventId()) << "nothing new on beat 1";
    performer->OnMetronomeTick(3);
    EXPECT_EQ(performer->SoundEvent().EventId(), SoundId(2));
    EXPECT_TRUE(performer->SoundEvent().IsValid());
}

// A muted performer starts its sounds at volume 0 rather than skipping them. That keeps them in
// time, so unmuting in the middle of a sound makes it audible from its current position instead of
// waiting for the next start beat.
TEST_F(PlayableCharacterTest, MutedPerformerKeepsStartingSilentInstances) {
    performer->SetTrack(*everyBeat);
    performer->SetState(CharacterState::Muted);
    performer->OnMetronomeTick(1);
    platform::EventInstance first = performer->SoundEvent();
    ASSERT_TRUE(first.IsValid());
    EXPECT_EQ(first.GetVolume(), 0.0f);
    performer->OnMetronomeTick(2);
    platform::EventInstance second = performer->SoundEvent();
    EXPECT_TRUE(second.IsValid());
    EXPECT_EQ(second.GetVolume(), 0.0f);
    EXPECT_TRUE(first.IsValid()) << "the earlier instance plays out";
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1]["performer"], 0);

    performer->SetState(CharacterState::Playing);  // unmuted mid-sound: audible at once
    EXPECT_EQ(second.GetVolume(), 1.0f);
    EXPECT_EQ(first.GetVolume(), 1.0f) << "the tail of the earlier instance is heard again too";
}

// The mute has to reach each instance still playing, not just the one returned by SoundEvent, or
// the tail of the previous beat would stay audible.
TEST_F(PlayableCharacterTest, MutingSilencesEveryOverlappingInstance) {
    performer->SetTrack(*everyBeat);
    performer->OnMetronomeTick(1);
    platform::EventInstance first = performer->SoundEvent();
    performer->OnMetronomeTick(2);  // the 0.8 s sound of beat 1 still plays
    performer->SetState(CharacterState::Muted);
    EXPECT_EQ(performer->SoundEvent().GetVolume(), 0.0f);
    EXPECT_EQ(first.GetVolume(), 0.0f) << "its tail is silent from the mute on";
    EXPECT_TRUE(first.IsValid()) << "muted, not stopped";
}

// On beat 1 both sounds match and the one listed first in the track, sound 3, is started. Sound 4
// gets its turn on beat 2, where nothing precedes it.
TEST_F(PlayableCharacterTest, OnlyTheFirstSoundOfABeatStarts) {
    performer->SetTrack(*twoOnOne);
    performer->OnMetronomeTick(1);
    ASSERT_EQ(sounds.size(), 1u);
    EXPECT_EQ(sounds[0]["event"], SoundId(3).ToHex());
    performer->OnMetronomeTick(2);
    ASSERT_EQ(sounds.size(), 2u);
    EXPECT_EQ(sounds[1]["event"], SoundId(4).ToHex());
}

// Covers both ways of being idle: never given a track, and cleared after having one.
TEST_F(PlayableCharacterTest, IdlePerformerIgnoresBeats) {
    performer->OnMetronomeTick(1);
    performer->SetTrack(*beatOne);
    performer->ClearTrack(false);
    performer->OnMetronomeTick(1);
    EXPECT_TRUE(sounds.empty());
}

// Here the state event comes before the clear event, the reverse of the order when a track is
// replaced. Both are sent, and the exit trigger is set, even though there was no track to remove.
TEST_F(PlayableCharacterTest, DownwardSwipeClearsEvenAnIdlePerformer) {
    for (Vector2Int other : {Vector2Int::up(), Vector2Int::left(), Vector2Int::right()})
        performer->OnSwipe(other);
    EXPECT_TRUE(log.empty()) << "only down clears";
    EXPECT_FALSE(performer->animator->IsTriggerSet(AnimatorParam::Deactive));
    performer->OnSwipe(Vector2Int::down());
    const std::vector<std::string> expected{"state 0 Idle>Idle", "clear 0"};
    EXPECT_EQ(log, expected);
    EXPECT_TRUE(performer->animator->IsTriggerSet(AnimatorParam::Deactive));
}

TEST_F(PlayableCharacterTest, ClearWithoutAnimationFiresNoTrigger) {
    performer->SetTrack(*beatOne);
    performer->animator->ResetTrigger(AnimatorParam::Active);
    performer->OnMetronomeTick(1);
    platform::EventInstance sound = performer->SoundEvent();
    // False leaves out the exit animation; the sound, the track and the special background are
    // dropped all the same.
    performer->ClearTrack(false);
    EXPECT_FALSE(performer->animator->IsTriggerSet(AnimatorParam::Deactive));
    EXPECT_FALSE(sound.IsValid()) << "going idle stops the sound";
    EXPECT_EQ(performer->Track(), nullptr);
    EXPECT_EQ(performer->SpecialBackground(), BackgroundType::None);
}

// There is no early return for an unchanged state, so a listener must cope with repeated events
// whose old and new state are equal.
TEST_F(PlayableCharacterTest, SetStateToTheSameStateStillDispatches) {
    performer->SetTrack(*beatOne);
    log.clear();
    performer->SetState(CharacterState::Playing);
    performer->SetState(CharacterState::Playing);
    const std::vector<std::string> expected{"state 0 Playing>Playing", "state 0 Playing>Playing"};
    EXPECT_EQ(log, expected);
}

// The highlight overrides the state colour with white. Muted and Idle are the telling cases, since
// they have to return to grey when it is switched off; for the two playing states the skeleton
// stays white throughout.
TEST_F(PlayableCharacterTest, StateAndHighlightColours) {
    struct Case {
        CharacterState state;
        platform::Color skeleton;
    };
    performer->SetTrack(*beatOne);
    for (const Case& c : {Case{CharacterState::Playing, platform::Color::White()},
                          Case{CharacterState::PlayingSolo, platform::Color::White()},
                          Case{CharacterState::Muted, PlayableCharacter::kStateGrey},
                          Case{CharacterState::Idle, PlayableCharacter::kStateGrey}}) {
        performer->SetState(c.state);
        EXPECT_EQ(performer->skeleton->GetColor(), c.skeleton) << ToString(c.state);
        performer->SetHighlight(true);
        EXPECT_EQ(performer->skeleton->GetColor(), platform::Color::White());
        EXPECT_TRUE(performer->highlight->activeSelf());
        EXPECT_EQ(performer->shadow->color, PlayableCharacter::kShadowHighlighted);
        performer->SetHighlight(false);
        EXPECT_EQ(performer->skeleton->GetColor(), c.skeleton) << "the state colour comes back";
        EXPECT_FALSE(performer->highlight->activeSelf());
        EXPECT_EQ(performer->shadow->color, PlayableCharacter::kShadowNormal);
    }
}

// Two instances overlap here, so the pause has to reach the older one as well as the latest. Both
// are resumed before the performer is disabled, which makes the final check show that the second
// pause was not heard.
TEST_F(PlayableCharacterTest, GamePausePausesEverySoundingInstanceWhileEnabled) {
    performer->SetTrack(*everyBeat);
    performer->OnMetronomeTick(1);
    platform::EventInstance first = performer->SoundEvent();
    performer->OnMetronomeTick(2);
    EventGlobalManager::Instance()->OnGamePause.Dispatch(true);
    EXPECT_TRUE(performer->SoundEvent().GetPaused());
    EXPECT_TRUE(first.GetPaused()) << "the older tail holds too";
    EventGlobalManager::Instance()->OnGamePause.Dispatch(false);
    EXPECT_FALSE(performer->SoundEvent().GetPaused());
    EXPECT_FALSE(first.GetPaused());

    performer->SetEnabled(false);
    EventGlobalManager::Instance()->OnGamePause.Dispatch(true);
    EXPECT_FALSE(performer->SoundEvent().GetPaused()) << "a disabled performer does not listen";
}

TEST_F(PlayableCharacterTest, TapOpensThePanelOnlyWhilePlaying) {
    performer->TryShowControlPanel();
    EXPECT_FALSE(performer->controlPanel->IsEnable()) << "an idle performer has nothing to control";
    performer->SetTrack(*beatOne);
    // Lets the panel's opening cooldown run out, otherwise the tap could be refused for that
    // reason instead of the performer's state.
    Step(10);
    performer->TryShowControlPanel();
    EXPECT_TRUE(performer->controlPanel->IsEnable());
}

// Inherits the tracks and the built stage, and adds access to the countdown slider of a performer
// by stage index.
class TrackSchedulerTest : public PlayableCharacterTest {
protected:
    platform::Slider* Countdown(int i) {
        return stage.characters[static_cast<std::size_t>(i)]->scheduler->slider.get();
    }
};

// With the clock standing still there is no beat to count down to, so the slider stays hidden even
// though the track is set.
TEST_F(TrackSchedulerTest, NoCountdownForTheFirstTrackOnTheStage) {
    performer->SetTrack(*beatThree);  // the clock does not tick yet
    EXPECT_FALSE(Countdown(0)->gameObject()->activeSelf());
}

// The slider rises from 0 to 1 over the wait: 30 frames are 0.5 s of 1 s, so it reads about 0.5,
// with a tolerance of nearly two frames. After 61 frames the wait is over by one frame and it is
// hidden.
TEST_F(TrackSchedulerTest, CountdownFillsOverTheWaitAndHides) {
    stage.metronome->StartTicking(1);
    stage.characters[1]->SetTrack(*beatThree);  // beat 3 is 1 s away
    platform::Slider* slider = Countdown(1);
    ASSERT_TRUE(slider->gameObject()->activeSelf());
    EXPECT_EQ(slider->value(), 0.0f);
    Step(30);
    EXPECT_NEAR(slider->value(), 0.5f, 0.03f);
    Step(31);
    EXPECT_FALSE(slider->gameObject()->activeSelf());

    // Beat 3 has just ticked, so the wait runs to its next occurrence in the following cycle.
    stage.characters[2]->SetTrack(*beatThree);  // now 2 s away; cleared before it completes
    Step(10);
    stage.characters[2]->ClearTrack(true);
    EXPECT_FALSE(Countdown(2)->gameObject()->activeSelf());
    // Hiding the slider is not enough: its tween has to end as well, or it would go on changing a
    // countdown that no longer applies.
    EXPECT_FALSE(platform::TweenManager::IsTweening(Countdown(2)));
}

TEST_F(TrackSchedulerTest, NoCountdownForAWaitUnderTwoTenths) {
    stage.metronome->StartTicking(2);
    Step(21);  // 0.35 s after beat 2: beat 3 is 0.15 s away
    stage.characters[1]->SetTrack(*beatThree);
    EXPECT_FALSE(Countdown(1)->gameObject()->activeSelf());
}

// Derives from StageWorld directly because PlayableCharacterTest already builds its stage in
// SetUp, while this test passes its own argument to BuildStage.
class CampaignSchedulerTest : public testing::StageWorld {};

TEST_F(CampaignSchedulerTest, NeverACountdownInTheCampaign) {
    const TrackConfig& track = testing::AddTrack(*album, {{1, {5}}});
    BuildStage(4);
    InitPerformers();
    // Started before the track is set, so the missing countdown cannot be put down to a stopped
    // clock.
    stage.metronome->StartTicking(1);
    stage.characters[0]->SetTrack(track);
    EXPECT_FALSE(stage.characters[0]->scheduler->slider->gameObject()->activeSelf());
}

}  // namespace
}  // namespace lt

namespace lt {
namespace {

// The skeleton's own "Active" motion plays on top of the dressed pose when the trigger fires.
TEST_F(PlayableCharacterTest, EnterMotionPlaysOnTopOfTheTrackPoseAndGoesAway) {
    // Tracks 0 and 1 below are layers of the skeleton's animation state, not music tracks. Layer 0
    // holds the looping pose and layer 1 the additive enter motion.
    performer->SetTrack(*beatThree);  // dressed: "linear" loops on track 0
    Step();
    auto* state = performer->skeleton->AnimationState();
    ASSERT_TRUE(state->GetCurrent(1));
    EXPECT_EQ(state->GetCurrent(1)->animation->name, "Active");
    EXPECT_TRUE(state->GetCurrent(1)->additive);
    Step(12);  // the motion rises to +30 at 0.25 s, on top of the loop's own angle
    // The expected angle is the sum of both layers, each computed from its own animation time: the
    // loop climbs 40 in 2 s from 90, and the motion climbs 30 in 0.25 s. Around 0.2 s the motion
    // gives about 24. The second formula holds just up to the peak at 0.25 s, which is why the
    // test stops short of it.
    const float loopAngle = 90 + 40 * state->GetCurrent(0)->AnimationTime() / 2;
    const float motionAngle = 30 * state->GetCurrent(1)->AnimationTime() / 0.25f;
    EXPECT_NEAR(performer->skeleton->Skeleton()->FindBone("arm")->rotation, loopAngle + motionAngle,
                1e-3f);
    EXPECT_GT(motionAngle, 20);
    // About 0.75 s after the trigger the additive layer is empty again, while the loop underneath
    // continues undisturbed.
    Step(32);
    EXPECT_FALSE(state->GetCurrent(1)) << "the motion is over";
    EXPECT_EQ(state->GetCurrent(0)->animation->name, "linear");
}

}  // namespace
}  // namespace lt
