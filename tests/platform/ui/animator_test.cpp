// Trigger-driven enter and leave motions.
#include "platform/render/animator.hpp"

#include <gtest/gtest.h>

#include "platform/render/sprite_renderer.hpp"
#include "support/world_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

class AnimatorTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        go = GameObject::Create("Performer");
        // A rest scale other than 1 shows that the motions work relative to the object's own
        // scale: settling at 1 would fail the tests.
        go->transform()->SetLocalScale({2, 2, 1});
        sprite = go->AddComponent<SpriteRenderer>();
        animator = go->AddComponent<Animator>();
        animator->runtimeAnimatorController = AnimatorController::PopInOut();
        // One step with no trigger set, so the animator has already run at the rest pose before a
        // test starts a motion.
        Step();
    }
    GameObject* go = nullptr;
    SpriteRenderer* sprite = nullptr;
    Animator* animator = nullptr;
};

TEST_F(AnimatorTest, HashesAreStableAndDistinct) {
    EXPECT_EQ(Animator::StringToHash("Active"), Animator::StringToHash(std::string("Active")));
    EXPECT_NE(Animator::StringToHash("Active"), Animator::StringToHash("Deactive"));
    EXPECT_EQ(Animator::StringToHash(""), 0);
}

TEST_F(AnimatorTest, ActivePopsInFromSmallAndTransparentAndSettlesAtRest) {
    animator->SetTrigger(Animator::StringToHash("Active"));
    Step();
    EXPECT_EQ(animator->currentStateName(), "Active");
    EXPECT_LT(go->transform()->localScale().x, 1.5f);
    EXPECT_LT(sprite->alphaMultiplier, 0.5f);
    // Tracks the largest scale on the way, because the overshoot is over by the time the motion
    // has settled.
    float peak = 0;
    for (int i = 0; i < 60; ++i) {
        Step();
        peak = std::max(peak, go->transform()->localScale().x);
    }
    EXPECT_GT(peak, 2.0f);  // overshoots a little
    EXPECT_EQ(animator->currentStateName(), "Idle");
    EXPECT_EQ(go->transform()->localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(sprite->alphaMultiplier, 1.0f);
}

TEST_F(AnimatorTest, DeactiveInterruptsAndReturnsToTheSameRestPose) {
    animator->SetTrigger("Active");
    // Five steps in, the scale and alpha are still away from rest. If the animator took its rest
    // pose from this moment, the checks below would not get back to {2, 2, 1} and 1.
    Step(5);
    animator->SetTrigger("Deactive");
    Step();
    EXPECT_EQ(animator->currentStateName(), "Deactive");
    Step(60);
    EXPECT_EQ(go->transform()->localScale(), (Vec3{2, 2, 1}));
    EXPECT_EQ(sprite->alphaMultiplier, 1.0f);
}

TEST_F(AnimatorTest, UnknownTriggersWaitAndIdleLeavesTheTransformToItsOwner) {
    animator->SetTrigger(Animator::StringToHash("Dance"));
    Step();
    // A trigger that starts nothing stays set instead of being dropped.
    EXPECT_TRUE(animator->IsTriggerSet(Animator::StringToHash("Dance")));
    go->transform()->SetLocalScale({3, 3, 1});  // the owner may scale an idle performer
    Step(3);
    EXPECT_EQ(go->transform()->localScale(), (Vec3{3, 3, 1}));
}

TEST_F(AnimatorTest, ScaledTimeZeroHoldsTheMotionUnlessUnscaled) {
    Time::SetTimeScale(0);
    animator->SetTrigger("Active");
    Step(10);
    EXPECT_FLOAT_EQ(animator->stateTime(), 0);
    // The same motion now advances although the time scale is still 0.
    animator->unscaledTime = true;
    Step(10);
    EXPECT_GT(animator->stateTime(), 0.1f);
    // The time scale is static and outlives the test object, so it is put back to normal here.
    Time::SetTimeScale(1);
}

}  // namespace
}  // namespace lt::testing
