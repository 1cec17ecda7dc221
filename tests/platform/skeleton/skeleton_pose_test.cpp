/*
 * Checks the arithmetic of posing: parent chains, timelines at chosen times, skins, additive
 * layers, looping and crossfades. An animation or an AnimationState writes local bone and slot
 * values into a Skeleton, and UpdateWorldTransform then derives the world matrices from them.
 * Tests that look only at local values can therefore skip that last step. Most expected numbers
 * come from the fixture's setup pose, with the arm at 90 degrees and the hand at (5, 0), plus what
 * a timeline adds.
 */
#include <gtest/gtest.h>

#include "platform/log.hpp"
#include "platform/skeleton/animation_state.hpp"
#include "platform/skeleton/skeleton.hpp"
#include "platform/skeleton/skeleton_fixture.hpp"

namespace lt::platform::skeleton {
namespace {

// Holds one skeleton per test. The immutable data is shared with it, while the pose in the
// skeleton is free to change.
class SkeletonPoseTest : public ::testing::Test {
protected:
    void SetUp() override {
        data = testing::LoadMiniSkeleton();
        ASSERT_TRUE(data);
        skeleton = std::make_unique<Skeleton>(data);
    }
    // Poses the skeleton with one animation at `time`.
    void Pose(const char* animation, float time) {
        // The order matters: the reset removes what an earlier call left, Apply writes on top of
        // the setup values, and the world matrices are computed last from the result.
        skeleton->SetToSetupPose();
        data->FindAnimation(animation)->Apply(*skeleton, time, 1);
        skeleton->UpdateWorldTransform();
    }
    Bone& B(const char* name) { return *skeleton->FindBone(name); }

    std::shared_ptr<const SkeletonData> data;
    std::unique_ptr<Skeleton> skeleton;
};

TEST_F(SkeletonPoseTest, WorldTransformsFollowTheParentChain) {
    // root scales by 2; the arm sits 10 px along it, turned 90°; the hand 5 px along the arm.
    const Vec2 hand = B("hand").world.Apply({0, 0});
    // The arm's 10 px are doubled by the root to x 20. The hand's 5 px are turned upwards by the
    // arm and doubled as well, giving y 10.
    EXPECT_NEAR(hand.x, 20, 1e-4);
    EXPECT_NEAR(hand.y, 10, 1e-4);
    EXPECT_NEAR(B("hand").world.RotationDegrees(), 90, 1e-3);
    EXPECT_NEAR(B("hand").world.ScaleX(), 2, 1e-5);
    // A point one pixel along the hand's x points up the screen.
    const Vec2 along = B("hand").world.Apply({1, 0});
    EXPECT_NEAR(along.x - hand.x, 0, 1e-4);
    EXPECT_NEAR(along.y - hand.y, 2, 1e-4);

    B("arm").rotation = 0;  // straighten the arm: the hand moves with it
    // Changing a local rotation does not move the children until this runs. Afterwards both
    // offsets lie along x: (10 + 5) x 2 = 30.
    skeleton->UpdateWorldTransform();
    EXPECT_NEAR(B("hand").world.Apply({0, 0}).x, 30, 1e-4);
    EXPECT_NEAR(B("hand").world.Apply({0, 0}).y, 0, 1e-4);
}

TEST_F(SkeletonPoseTest, BoneTimelinesAtKnownTimes) {
    // The expected hand position and scale are local values, so the root's scale of 2 does not
    // show in them.
    struct Case {
        const char* animation;
        float time;
        float armRotation;
        Vec2 handPosition;
        Vec2 handScale;
    };
    // At 1.5 s in "linear" the arm has 90 + 20 x 1.5 = 120, the hand keeps its last offset (5 + 4,
    // 0 - 2), and its scale is half way from (1, 1) to (3, 0.5), which is (2, 0.75). The "stepped"
    // rows at 0.49 and 0.5 show that a key counts from its exact time.
    const Case cases[] = {
        // rotate 0 -> 40 over 2 s, linear, added to the setup's 90.
        {"linear", 0.0f, 90, {5, 0}, {1, 1}},
        {"linear", 1.0f, 110, {9, -2}, {1, 1}},
        // translate reaches (4,-2) at 1 s and holds; scale starts at 1 s, so it holds its first
        // value before.
        {"linear", 0.5f, 100, {7, -1}, {1, 1}},
        {"linear", 1.5f, 120, {9, -2}, {2, 0.75f}},
        {"linear", 2.0f, 130, {9, -2}, {3, 0.5f}},
        // stepped: the first value until the next key.
        {"stepped", 0.49f, 90, {5, 0}, {1, 1}},
        {"stepped", 0.5f, 120, {5, 0}, {1, 1}},
        {"stepped", 0.9f, 120, {5, 0}, {1, 1}},
        // bezier (0.42, 0, 0.58, 1) from 0 to 100: slow start, symmetric about the middle.
        {"bezier", 0.25f, 90 + 12.9162f, {5, 0}, {1, 1}},
        {"bezier", 0.5f, 140, {5, 0}, {1, 1}},
        {"bezier", 0.75f, 90 + 87.0838f, {5, 0}, {1, 1}},
    };
    for (const Case& c : cases) {
        Pose(c.animation, c.time);
        SCOPED_TRACE(std::string(c.animation) + " at " + std::to_string(c.time));
        EXPECT_NEAR(B("arm").rotation, c.armRotation, 2e-3);
        EXPECT_NEAR(B("hand").x, c.handPosition.x, 1e-4);
        EXPECT_NEAR(B("hand").y, c.handPosition.y, 1e-4);
        EXPECT_NEAR(B("hand").scaleX, c.handScale.x, 1e-4);
        EXPECT_NEAR(B("hand").scaleY, c.handScale.y, 1e-4);
    }
}

TEST_F(SkeletonPoseTest, SlotTimelinesSwitchAttachmentsAndReplaceColour) {
    // These references stay usable throughout, because Pose changes the same skeleton in place.
    Slot& hand = *skeleton->FindSlot("hand");
    Slot& body = *skeleton->FindSlot("body");
    Pose("slots", 0.1f);
    EXPECT_EQ(hand.attachmentName, "fist") << "before the first key the setup attachment stays";
    ASSERT_TRUE(hand.attachment);
    EXPECT_EQ(hand.attachment->name, "fist");
    // 0.1 of the way from white to (0, 0, 1, 0.5): the setup's pink is replaced, not tinted.
    EXPECT_NEAR(body.color.g, 0.9f, 1e-5);
    EXPECT_NEAR(body.color.a, 0.95f, 1e-5);
    Pose("slots", 0.5f);
    ASSERT_TRUE(hand.attachment);
    EXPECT_EQ(hand.attachment->name, "open");
    // Half way from white to (0, 0, 1, 0.5), red falls to 0.5, blue stays 1 and alpha is 0.75.
    EXPECT_NEAR(body.color.r, 0.5f, 1e-5);
    EXPECT_NEAR(body.color.b, 1.0f, 1e-5);
    EXPECT_NEAR(body.color.a, 0.75f, 1e-5);
    Pose("slots", 0.8f);
    // A key can also empty the slot, and then both the name and the resolved attachment must be
    // gone.
    EXPECT_FALSE(hand.attachmentName);
    EXPECT_FALSE(hand.attachment);
    skeleton->SetToSetupPose();
    EXPECT_EQ(hand.attachmentName, "fist");
    EXPECT_EQ(body.color, (Color{1, 0.5f, 0.5f, 1}));
}

TEST_F(SkeletonPoseTest, SkinsResolveTheSameAttachmentNames) {
    EXPECT_EQ(skeleton->skin()->name, "default");
    ASSERT_TRUE(skeleton->SetSkin("red"));
    Slot& hand = *skeleton->FindSlot("hand");
    ASSERT_TRUE(hand.attachment);
    // The name "fist" stays the same while the pointer now leads to the red skin's own attachment,
    // so a change of skin has to look the names up again.
    EXPECT_EQ(hand.attachment, data->FindSkin("red")->Find(data->FindSlot("hand"), "fist"));
    skeleton->SetAttachment(data->FindSlot("hand"), std::string("open"));
    EXPECT_FALSE(hand.attachment) << "the red skin has no open hand";
    // An unknown skin is refused and the current one stays on.
    EXPECT_FALSE(skeleton->SetSkin("blue"));
    EXPECT_EQ(skeleton->skin()->name, "red");
}

TEST_F(SkeletonPoseTest, AdditiveAnimationsAddToThePoseBelow) {
    Pose("linear", 1.5f);  // arm 120, hand scale (2, 0.75)
    // Half of 30 is added to the arm's 120, giving 135. The pose is not reset between these calls,
    // since additive layers build on what is there.
    data->FindAnimation("stepped")->Apply(*skeleton, 0.5f, 0.5f, true);  // +30 at half weight
    EXPECT_NEAR(B("arm").rotation, 135, 1e-3);
    data->FindAnimation("linear")->Apply(*skeleton, 2.0f, 1, true);  // +40, scale x3 / x0.5
    EXPECT_NEAR(B("arm").rotation, 175, 1e-3);
    // Scales multiply where rotations add: 2 x 3 = 6 and 0.75 x 0.5 = 0.375.
    EXPECT_NEAR(B("hand").scaleX, 6, 1e-4);
    EXPECT_NEAR(B("hand").scaleY, 0.375f, 1e-4);
    EXPECT_NEAR(B("hand").x, 9 + 4, 1e-4) << "translations add";
}

TEST_F(SkeletonPoseTest, LoopingWrapsAndOnceHoldsTheLastPose) {
    AnimationState looping(data), once(data);
    looping.SetAnimation(0, "linear", true);
    once.SetAnimation(0, "linear", false);
    looping.Update(2.5f);
    once.Update(2.5f);
    // The loop wraps 2.5 s by the 2 s duration to 0.5 s, while the single run is held at 2 s. The
    // arm angles below follow: 90 + 10 and 90 + 40.
    EXPECT_NEAR(looping.GetCurrent(0)->AnimationTime(), 0.5f, 1e-5);
    EXPECT_NEAR(once.GetCurrent(0)->AnimationTime(), 2.0f, 1e-5);
    EXPECT_FALSE(looping.GetCurrent(0)->IsComplete());
    EXPECT_TRUE(once.GetCurrent(0)->IsComplete());

    skeleton->SetToSetupPose();
    looping.Apply(*skeleton);
    EXPECT_NEAR(B("arm").rotation, 100, 1e-3);
    skeleton->SetToSetupPose();
    once.Apply(*skeleton);
    EXPECT_NEAR(B("arm").rotation, 130, 1e-3);
}

TEST_F(SkeletonPoseTest, SettingAnAnimationRestartsTrackZero) {
    AnimationState state(data);
    state.SetAnimation(0, "stepped", false);
    state.Update(0.7f);
    state.SetAnimation(0, "stepped", false);
    // Setting the animation that is already playing starts it again instead of letting it run on.
    EXPECT_EQ(state.GetCurrent(0)->trackTime, 0);
    // Created only now, so the single expected line must come from the unknown name below.
    platform::LogCapture log;
    EXPECT_FALSE(state.SetAnimation(0, "dance", true));
    ASSERT_EQ(log.Lines().size(), 1u);
    EXPECT_NE(log.Lines()[0].text.find("no animation \"dance\""), std::string::npos);
    EXPECT_EQ(state.GetCurrent(0)->animation, data->FindAnimation("stepped"))
        << "an unknown name changes nothing";
    state.ClearTrack(0);
    EXPECT_FALSE(state.GetCurrent(0));
}

TEST_F(SkeletonPoseTest, CrossfadeBlendsFromTheReplacedAnimation) {
    AnimationState state(data);
    // The mix lasts 0.2 s, so the 0.1 s update after the switch gives both animations a weight of
    // one half.
    state.defaultMix = 0.2f;
    state.SetAnimation(0, "stepped", false);
    state.Update(0.6f);  // stepped holds +30
    state.SetAnimation(0, "bezier", false);
    state.Update(0.1f);  // half way through the mix; bezier at 0.1 s is about +2.6
    skeleton->SetToSetupPose();
    state.Apply(*skeleton);
    const float bezierAt01 = 100 * Curve::Bezier(0.42f, 0, 0.58f, 1).Apply(0.1f);
    // The curve gives roughly 2 degrees at 0.1 s, so the arm is near 90 + (30 + 2) / 2 = 106.
    EXPECT_NEAR(B("arm").rotation, 90 + (30 + bezierAt01) / 2, 1e-2);
    state.Update(0.2f);  // mix over
    skeleton->SetToSetupPose();
    state.Apply(*skeleton);
    // The new animation has now run for 0.3 s, longer than the mix, so the old +30 no longer
    // contributes.
    EXPECT_NEAR(B("arm").rotation, 90 + 100 * Curve::Bezier(0.42f, 0, 0.58f, 1).Apply(0.3f), 1e-2);
}

}  // namespace
}  // namespace lt::platform::skeleton
