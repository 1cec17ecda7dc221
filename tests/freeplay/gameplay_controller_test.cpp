// The free-play controller: the clock runs exactly while some performer holds a track, starting
// at the first track's first start point; solo stays consistent across performers.
#include "freeplay/gameplay_controller.hpp"

#include <gtest/gtest.h>

#include "free_play_world.hpp"
#include "music/metronome.hpp"
#include "music/playable_character.hpp"

namespace lt::testing {
namespace {

using S = CharacterState;

class GameplayControllerTest : public FreePlayWorld {
protected:
    void SetUp() override {
        FreePlayWorld::SetUp();
        SkipHints();
        album = MakeAlbum();
        Play(*album);
    }
    const TrackConfig& Track(int i) const { return album->tracks[static_cast<std::size_t>(i)]; }
    std::vector<S> States() const {
        std::vector<S> out;
        for (PlayableCharacter* p : performers) out.push_back(p->GetState());
        return out;
    }
    std::unique_ptr<AlbumConfig> album;
};

TEST_F(GameplayControllerTest, TheFirstTrackStartsTheClockAtOnceOnItsSmallestStartPoint) {
    EXPECT_FALSE(metronome->IsTicking());
    Performer(2)->SetTrack(Track(4));  // start points {13, 5}
    ASSERT_TRUE(metronome->IsTicking());
    ASSERT_EQ(beats, std::vector<int>{5});  // the first tick happened inside SetTrack
    EXPECT_EQ(metronome->CurrentCycle(), 1);

    // A second track waits for its own start beat; the loop goes on counting.
    RunGameTime(0.5);
    Performer(0)->SetTrack(Track(1));
    RunGameTime(0.5);
    EXPECT_EQ(beats, (std::vector<int>{5, 6, 7}));
}

TEST_F(GameplayControllerTest,
       ClearingTheLastTrackStopsTheClockAndTheNextTrackStartsCycleOneAgain) {
    Performer(0)->SetTrack(Track(2));
    Performer(1)->SetTrack(Track(3));
    RunGameTime(9);  // into the second cycle
    ASSERT_EQ(metronome->CurrentCycle(), 2);

    Performer(0)->ClearTrack(true);
    EXPECT_TRUE(metronome->IsTicking());
    Performer(1)->ClearTrack(true);
    EXPECT_FALSE(metronome->IsTicking());
    beats.clear();
    RunGameTime(2);
    EXPECT_TRUE(beats.empty());

    Performer(3)->SetTrack(Track(6));
    EXPECT_EQ(beats, std::vector<int>{7});
    EXPECT_EQ(metronome->CurrentCycle(), 1);
}

TEST_F(GameplayControllerTest, ReplacingTheOnlyTrackRestartsTheClockAtTheNewTracksFirstStartPoint) {
    Performer(0)->SetTrack(Track(0));
    RunGameTime(1.2);
    beats.clear();
    Performer(0)->SetTrack(Track(7));
    EXPECT_TRUE(metronome->IsTicking());
    EXPECT_EQ(beats, std::vector<int>{8});
}

struct SoloCase {
    const char* name;
    std::vector<int> withTrack;  // performers given a track first
    std::function<void(GameplayController&, std::vector<PlayableCharacter*>&, const AlbumConfig&)>
        act;
    std::vector<S> expected;  // of performers 0..3
};

class SoloRulesTest : public GameplayControllerTest,
                      public ::testing::WithParamInterface<SoloCase> {};

TEST_P(SoloRulesTest, StatesAfterTheAction) {
    const SoloCase& c = GetParam();
    for (int i : c.withTrack) Performer(i)->SetTrack(Track(i));
    c.act(*controller, performers, *album);
    std::vector<S> states = States();
    states.resize(4);
    EXPECT_EQ(states, c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Rules, SoloRulesTest,
    ::testing::Values(SoloCase{"SoloMutesOnlyPerformersWithATrack",
                               {0, 1, 2},
                               [](auto& gc, auto& p, auto&) { gc.SetSoloCharacter(p[1]); },
                               {S::Muted, S::PlayingSolo, S::Muted, S::Idle}},
                      SoloCase{"SoloingAnotherMovesTheSolo",
                               {0, 1, 2},
                               [](auto& gc, auto& p, auto&) {
                                   gc.SetSoloCharacter(p[1]);
                                   gc.SetSoloCharacter(p[2]);
                               },
                               {S::Muted, S::Muted, S::PlayingSolo, S::Idle}},
                      SoloCase{"UnmutingOneEndsTheSoloButLeavesTheOthersMuted",
                               {0, 1, 2},
                               [](auto& gc, auto& p, auto&) {
                                   gc.SetSoloCharacter(p[1]);
                                   p[0]->SetState(S::Playing);  // the mute toggle of performer 0
                               },
                               {S::Playing, S::Playing, S::Muted, S::Idle}},
                      SoloCase{"ClearingTheSoloedPerformerUnmutesEverybody",
                               {0, 1, 2},
                               [](auto& gc, auto& p, auto&) {
                                   gc.SetSoloCharacter(p[1]);
                                   p[1]->ClearTrack(true);
                               },
                               {S::Playing, S::Idle, S::Playing, S::Idle}},
                      SoloCase{"ANewTrackOnTheSoloedPerformerLeavesTheOthersMuted",
                               {0, 1, 2},
                               [](auto& gc, auto& p, auto& album) {
                                   gc.SetSoloCharacter(p[1]);
                                   p[1]->SetTrack(album.tracks[5]);
                               },
                               {S::Muted, S::Playing, S::Muted, S::Idle}},
                      SoloCase{"UnmuteAllEndsSoloAndMute",
                               {0, 1, 2},
                               [](auto& gc, auto& p, auto&) {
                                   gc.SetSoloCharacter(p[0]);
                                   gc.UnmuteAllCharacter();
                               },
                               {S::Playing, S::Playing, S::Playing, S::Idle}}),
    [](const ::testing::TestParamInfo<SoloCase>& info) { return std::string(info.param.name); });

TEST_F(GameplayControllerTest, TheSoloButtonOfAPerformersPanelReachesTheController) {
    // The panel finds the stage's solo keeper in the scene.
    Performer(0)->SetTrack(Track(0));
    Performer(1)->SetTrack(Track(1));
    SoloController* solo = platform::SceneManager::FindObjectOfType<SoloController>();
    ASSERT_EQ(solo, controller);
    solo->SetSoloCharacter(Performer(0));
    EXPECT_EQ(Performer(1)->GetState(), S::Muted);
}

}  // namespace
}  // namespace lt::testing
