/*
 * Follows a character's animation frame by frame by reading the name, loop flag and time of the
 * skeleton's current entry. Undressed, the character alternates a looping rest with single
 * fidgets; SetTrack with a skinned track ends that routine and loops the track's idle animation,
 * and PlayTrackAnim plays a sound's animation once before going back to that loop. Calling Idle
 * undresses it and starts the routine again. Times are counted in steps of 1/60 second, so a step
 * count is also a length of game time.
 */
#include "music/character_anim.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

#include "music/stage_world.hpp"
#include "platform/random.hpp"
#include "platform/skeleton/skeleton_animation.hpp"

namespace lt {
namespace {

class CharacterAnimTest : public testing::StageWorld {
protected:
    void SetUp() override {
        StageWorld::SetUp();
        track = &testing::AddTrack(*album, {{1, {1}, "bezier"}}, "red", "linear");
        // This track has no skin and no idle animation. The first track's address stays good only
        // if adding this one does not make the vector grow, so the album needs space reserved.
        bareTrack = &testing::AddTrack(*album, {{1, {1}, "stepped"}});
        BuildStage(3, 1);
        anim = stage.characters[0]->characterAnim.get();
        skeleton = stage.characters[0]->skeleton.get();
    }
    std::string Playing() {
        auto* entry =
            skeleton->AnimationState() ? skeleton->AnimationState()->GetCurrent(0) : nullptr;
        return entry && entry->animation ? entry->animation->name : "";
    }
    bool Looping() { return skeleton->AnimationState()->GetCurrent(0)->loop; }
    float TrackTime() { return skeleton->AnimationState()->GetCurrent(0)->trackTime; }

    const TrackConfig* track = nullptr;
    const TrackConfig* bareTrack = nullptr;
    CharacterAnim* anim = nullptr;
    platform::SkeletonAnimation* skeleton = nullptr;
};

// Resting pose ("linear", looping) for 2, 3 or 4 s, then one fidget played once, and again.
TEST_F(CharacterAnimTest, IdleRestsTwoToFourSecondsBetweenFidgets) {
    platform::Random::InitState(99);
    anim->Idle();
    struct Segment {
        std::string name;
        double start;
        double length = 0;
    };
    std::vector<Segment> segments{{Playing(), platform::Time::time()}};
    for (int frame = 0; frame < 60 * 60; ++frame) {
        Step();
        if (Playing() != segments.back().name) {
            segments.back().length = platform::Time::time() - segments.back().start;
            segments.push_back({Playing(), platform::Time::time()});
        }
    }
    // Even with rests of 4 seconds and fidgets of 1, a minute holds 12 rounds, or about 24
    // segments.
    ASSERT_GT(segments.size(), 10u);
    // The last segment is left out, being cut off by the end of the loop with its length still 0.
    for (std::size_t i = 0; i + 1 < segments.size(); ++i) {
        const Segment& s = segments[i];
        if (s.name == "linear") {
            EXPECT_GE(s.length, 2.0 - 1e-6) << "segment " << i;
            // A change is noticed only at the next frame, hence one frame more than 4 seconds.
            EXPECT_LE(s.length, 4.0 + 1.0 / 60) << "segment " << i;
            EXPECT_NE(segments[i + 1].name, "linear");
        } else {
            EXPECT_TRUE(s.name == "stepped" || s.name == "bezier") << s.name;
            EXPECT_NEAR(s.length, 1.0, 1.0 / 60 + 1e-6) << "a fidget plays once, for its duration";
            EXPECT_EQ(segments[i + 1].name, "linear");
        }
    }
    std::set<double> restLengths;
    for (const Segment& s : segments)
        if (s.name == "linear" && &s != &segments.back()) restLengths.insert(std::round(s.length));
    EXPECT_EQ(restLengths, (std::set<double>{2, 3, 4})) << "each whole number of seconds occurs";
}

TEST_F(CharacterAnimTest, DressingWearsTheSkinAndLoopsTheTrackIdle) {
    anim->Idle();
    anim->SetTrack(*track);
    EXPECT_EQ(skeleton->Skeleton()->skin()->name, "red");
    EXPECT_EQ(Playing(), "linear");
    EXPECT_TRUE(Looping());
    EXPECT_EQ(anim->Track(), track);
    // Longer than the longest rest of 4 seconds, so a routine still running would have shown a
    // fidget.
    Step(60 * 5);
    EXPECT_EQ(Playing(), "linear") << "no fidget routine while dressed";

    anim->PlayTrackAnim("bezier");
    anim->SetTrack(*bareTrack);  // no skin: neither skin nor animation change
    EXPECT_EQ(skeleton->Skeleton()->skin()->name, "red");
    EXPECT_EQ(Playing(), "bezier");

    anim->Idle();
    EXPECT_EQ(skeleton->Skeleton()->skin()->name, "default");
    EXPECT_EQ(Playing(), "linear");
    EXPECT_EQ(anim->Track(), nullptr);
}

TEST_F(CharacterAnimTest, OneShotThenTheTrackIdleLoop) {
    anim->SetTrack(*track);
    anim->PlayTrackAnim("bezier");
    EXPECT_EQ(Playing(), "bezier");
    EXPECT_FALSE(Looping());
    Step(60);  // the 1 s one-shot is over, the 0.1 s hold is not
    EXPECT_EQ(Playing(), "bezier");
    // 67 frames make 1.117 seconds, just past the 1 second animation and the 0.1 second hold.
    Step(7);
    EXPECT_EQ(Playing(), "linear");
    EXPECT_TRUE(Looping());
}

TEST_F(CharacterAnimTest, ASoundAgainRestartsItsAnimation) {
    anim->SetTrack(*track);
    anim->PlayTrackAnim("bezier");
    Step(40);
    EXPECT_GT(TrackTime(), 0.6f);
    anim->PlayTrackAnim("bezier");
    EXPECT_EQ(TrackTime(), 0.0f) << "from the beginning";
    // This ends 100 frames after the first call, whose routine would have ended at about 66; the
    // second call's routine still has its hold to go.
    Step(60);  // the first routine would have gone back to idle by now
    EXPECT_EQ(Playing(), "bezier");
    Step(7);
    EXPECT_EQ(Playing(), "linear");
}

TEST_F(CharacterAnimTest, ASoundWithoutAnimationLeavesTheCurrentOneRunning) {
    anim->SetTrack(*track);
    Step(20);
    const float before = TrackTime();
    anim->PlayTrackAnim("");
    EXPECT_EQ(Playing(), "linear");
    // No frame has passed, so even a restart of the same loop would show as a changed time.
    EXPECT_EQ(TrackTime(), before);

    anim->PlayTrackAnim("bezier");
    Step(30);
    anim->PlayTrackAnim("");  // ends the routine: the one-shot keeps playing, then holds
    Step(120);
    EXPECT_EQ(Playing(), "bezier");
}

TEST_F(CharacterAnimTest, RoutinesStandStillWhileThePauseHoldsGameTime) {
    anim->SetTrack(*track);
    anim->PlayTrackAnim("bezier");
    Step(30);
    platform::Time::SetTimeScale(0);
    Step(300);
    EXPECT_EQ(Playing(), "bezier");
    EXPECT_NEAR(TrackTime(), 0.5f, 1e-3f) << "the skeleton plays on game time too";
    platform::Time::SetTimeScale(1);
    // 30 frames before the pause and 37 after it make the same 67 as without one; the 300 in
    // between do not count.
    Step(37);
    EXPECT_EQ(Playing(), "linear");
}

}  // namespace
}  // namespace lt
