/*
 * Drives the skeleton component inside a test world and checks its playback clock, the swapping of
 * its skeleton data and its world-space bounds. SetUp gives a new game object the small fixture
 * skeleton with the default skin; Step then advances game time, and the tests read the arm's
 * rotation as the visible result. Expected angles follow from the "linear" animation, which adds 0
 * to 40 degrees to the arm's setup 90 over 2 seconds.
 */
#include "platform/skeleton/skeleton_animation.hpp"

#include <gtest/gtest.h>

#include <fstream>
#include <nlohmann/json.hpp>

#include "platform/skeleton/skeleton_fixture.hpp"
#include "platform/time.hpp"
#include "support/world_fixture.hpp"

namespace lt::platform {
namespace {

class SkeletonAnimationTest : public testing::WorldFixture {
protected:
    void SetUp() override {
        // The base class runs first, because the game object below is created in the world it
        // prepares.
        WorldFixture::SetUp();
        data = testing::LoadMiniSkeleton();
        ASSERT_TRUE(data);
        performer = GameObject::Create("Performer")->AddComponent<SkeletonAnimation>();
        performer->SetSkeletonDataAsset({data, "default"});
    }
    // This is the bone's own rotation relative to its parent. It needs a skeleton, so it must not
    // be called after the data has been cleared.
    float ArmRotation() { return performer->Skeleton()->FindBone("arm")->rotation; }

    std::shared_ptr<const skeleton::SkeletonData> data;
    SkeletonAnimation* performer = nullptr;
};

TEST_F(SkeletonAnimationTest, PlaysOnGameTimeAndStandsStillWhilePaused) {
    ASSERT_TRUE(performer->SetAnimation(0, "linear", true));
    EXPECT_NEAR(ArmRotation(), 90, 1e-3) << "the first pose shows at once";
    Step(30);  // 0.5 s
    // A quarter of the 2 seconds has passed: 90 + 40 / 4 = 100.
    EXPECT_NEAR(ArmRotation(), 100, 1e-2);
    Time::SetTimeScale(0);
    Step(60);
    EXPECT_NEAR(ArmRotation(), 100, 1e-2);
    Time::SetTimeScale(1);
    performer->timeScale = 2;
    Step(30);  // 0.5 s at double speed
    // The component's own scale multiplies game time: 0.5 s + 2 x 0.5 s = 1.5 s, and 90 + 20 x 1.5
    // = 120. The paused frames added nothing.
    EXPECT_NEAR(ArmRotation(), 120, 1e-2);
    EXPECT_FLOAT_EQ(performer->AnimationDuration("linear"), 2);
    EXPECT_EQ(performer->AnimationDuration("missing"), 0);
}

TEST_F(SkeletonAnimationTest, ReplacingTheDataReinitialisesTheSkeleton) {
    performer->SetColor({0.5f, 0.5f, 0.5f, 1});
    performer->SetAnimation(0, "linear", true);
    Step(30);
    performer->SetSkeletonDataAsset({data, "red"});
    ASSERT_TRUE(performer->Skeleton());
    EXPECT_EQ(performer->Skeleton()->skin()->name, "red");
    EXPECT_FALSE(performer->AnimationState()->GetCurrent(0)) << "a fresh skeleton plays nothing";
    EXPECT_NEAR(ArmRotation(), 90, 1e-3) << "back in the setup pose";
    EXPECT_EQ(performer->GetColor(), (Color{0.5f, 0.5f, 0.5f, 1})) << "the tint stays";
    // The new skeleton must receive the tint as well, not just the component that remembers it.
    EXPECT_EQ(performer->Skeleton()->color, (Color{0.5f, 0.5f, 0.5f, 1}));

    // Other data altogether: a skeleton with one more bone.
    std::ifstream in(testing::SkeletonFixturePath());
    nlohmann::json j = nlohmann::json::parse(in);
    j["bones"].push_back({{"name", "tail"}, {"parent", "root"}, {"x", -3}});
    std::string error;
    auto other = skeleton::SkeletonData::FromJson(j, LT_TEST_DATA_DIR, "tail.json", &error);
    ASSERT_TRUE(other) << error;
    performer->SetSkeletonDataAsset({other, ""});
    EXPECT_EQ(performer->Skeleton()->bones().size(), 4u);
    EXPECT_EQ(performer->Skeleton()->skin()->name, "default")
        << "an empty skin name wears the default";

    // An asset without data removes the skeleton, and later calls then fail quietly by returning
    // false.
    performer->SetSkeletonDataAsset({});
    EXPECT_FALSE(performer->Skeleton());
    EXPECT_FALSE(performer->SetAnimation(0, "linear", true));
}

TEST_F(SkeletonAnimationTest, BoundsCoverEveryPlacedRegion) {
    // body: 8x8 hanging from its top-centre pivot at the root (scale 2); fist: 4x4 centred on
    // the hand at (20, 10); 100 skeleton pixels per world unit.
    Rect bounds;
    ASSERT_TRUE(performer->WorldBounds(bounds));
    // Doubled by the root, the body is 16 px wide and high, giving x from -8 to 8 and y from 0 to
    // 16. The fist becomes 8 px wide around x 20, so it sets the right edge at 24 px, or 0.24.
    EXPECT_NEAR(bounds.xMin(), -0.08f, 1e-5);
    EXPECT_NEAR(bounds.xMax(), 0.24f, 1e-5);
    EXPECT_NEAR(bounds.yMin(), 0.0f, 1e-5);
    EXPECT_NEAR(bounds.yMax(), 0.16f, 1e-5);
    // The open hand is turned 90° and offset 1 px along the hand bone, which points up.
    performer->Skeleton()->SetAttachment(data->FindSlot("hand"), std::string("open"));
    // Clearing the body's slot leaves the open hand alone in the bounds. Its centre moves up by 1
    // px x scale 2, from y 10 to 12, so 4 px either side give 8 to 16.
    performer->Skeleton()->SetAttachment(data->FindSlot("body"), std::nullopt);
    ASSERT_TRUE(performer->WorldBounds(bounds));
    EXPECT_NEAR(bounds.xMin(), 0.16f, 1e-5);
    EXPECT_NEAR(bounds.xMax(), 0.24f, 1e-5);
    EXPECT_NEAR(bounds.yMin(), 0.08f, 1e-5);
    EXPECT_NEAR(bounds.yMax(), 0.16f, 1e-5);
    // The object's transform carries the whole skeleton.
    performer->transform()->SetPosition({1, 2, 0});
    ASSERT_TRUE(performer->WorldBounds(bounds));
    EXPECT_NEAR(bounds.xMin(), 1.16f, 1e-5);
    EXPECT_NEAR(bounds.yMin(), 2.08f, 1e-5);
}

}  // namespace
}  // namespace lt::platform
