// Conversions between world, viewport and screen points.
#include "platform/render/camera.hpp"

#include <gtest/gtest.h>

#include "platform/render/screen.hpp"
#include "support/world_fixture.hpp"

namespace lt::testing {
namespace {

using namespace platform;

// Checks the camera's point conversions in both directions, and which aspect ratio and which main
// camera are in effect. The fixture sets a 1280x720 screen and one tagged orthographic camera at
// (2, 1, -10). Expected pixels can therefore be worked out by hand from that position.
class CameraTest : public WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        Screen::SetSize(1280, 720);
        auto* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        cam = go->AddComponent<Camera>();
        // The size is half the visible height: 2 * 3.6 = 7.2 units fill 720 px.
        cam->orthographicSize = 3.6f;  // 100 px per world unit
        go->transform()->SetPosition({2, 1, -10});
    }
    Camera* cam = nullptr;
};

TEST_F(CameraTest, WorldPointsLandWhereTheOrthographicSizeSays) {
    // Screen z is the distance from the camera, so world z 5 gives 5 - (-10) = 15.
    struct Case {
        Vec3 world;
        Vec3 screen;
    } cases[] = {{{2, 1, 0}, {640, 360, 10}},
                 {{3, 1, 0}, {740, 360, 10}},
                 {{2, -2.6f, 5}, {640, 0, 15}},
                 {{-4.4f, 4.6f, 0}, {0, 720, 10}}};
    for (auto& c : cases) {
        Vec3 s = cam->WorldToScreenPoint(c.world);
        EXPECT_NEAR(s.x, c.screen.x, 1e-3);
        EXPECT_NEAR(s.y, c.screen.y, 1e-3);
        EXPECT_NEAR(s.z, c.screen.z, 1e-4);
        Vec3 back = cam->ScreenToWorldPoint(s);
        EXPECT_NEAR(back.x, c.world.x, 1e-4);
        EXPECT_NEAR(back.y, c.world.y, 1e-4);
        EXPECT_NEAR(back.z, c.world.z, 1e-4);
    }
    Vec3 v = cam->WorldToViewportPoint({2, 1, 0});
    EXPECT_NEAR(v.x, 0.5f, 1e-6);
    // Viewport x 1 is the right edge, half a width from the centre: 2 + 6.4 = 8.4.
    EXPECT_NEAR(cam->ViewportToWorldPoint({1, 1, 0}).x, 2 + 3.6f * 1280 / 720, 1e-4);
}

TEST_F(CameraTest, AspectFollowsTheScreenUnlessSetAndMainPrefersTheTag) {
    Screen::SetSize(1000, 1000);
    EXPECT_FLOAT_EQ(cam->aspect(), 1);
    cam->SetAspect(2);
    EXPECT_FLOAT_EQ(cam->aspect(), 2);
    auto* other = GameObject::Create("Other")->AddComponent<Camera>();
    EXPECT_EQ(Camera::main(), cam);
    // With the tagged camera disabled, the untagged one takes over.
    cam->SetEnabled(false);
    EXPECT_EQ(Camera::main(), other);
}

}  // namespace
}  // namespace lt::testing
