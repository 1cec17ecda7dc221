#include "player/loading_manager.hpp"

#include <gtest/gtest.h>

#include "ads/max_mediation_controller.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/scene_manager.hpp"
#include "support/world_fixture.hpp"

namespace lt {
namespace {

class LoadingManagerTest : public lt::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        LoadingManager::ResetForTests();
        EventGlobalManager::ResetForTests();
        // No first app-open ad to wait for.
        MaxMediationController::showedFirstOpenAd = true;
    }
    void TearDown() override {
        WorldFixture::TearDown();
        LoadingManager::ResetForTests();
        EventGlobalManager::ResetForTests();
    }
};

TEST_F(LoadingManagerTest, ASecondLoadWhileOneRunsIsRefusedAndTheFirstEndsWithItsOwnAction) {
    auto* loading = LoadingManager::Instance();
    int first = 0, second = 0;
    // Two fast taps on two album cards.
    EXPECT_TRUE(loading->LoadScene(
        SceneIndex::Gameplay, [&] { ++first; }, false));
    EXPECT_FALSE(loading->LoadScene(
        SceneIndex::Campaign, [&] { ++second; }, false));
    RunFor(3);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(loading->CurrentScene(), SceneIndex::Gameplay);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Scene3");
    EXPECT_FALSE(loading->IsLoading());
    // Once it has ended, the next load goes ahead.
    EXPECT_TRUE(loading->LoadScene(
        SceneIndex::Campaign, [&] { ++second; }, false));
    RunFor(3);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Scene4");
}

}  // namespace
}  // namespace lt
