#include "player/loading_manager.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "ads/max_mediation_controller.hpp"
#include "foundation/event_global_manager.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "support/world_fixture.hpp"

namespace lt {
namespace {

class LoadingManagerTest : public lt::testing::WorldFixture {
protected:
    // Frames until the load has ended; the scene loader works on its own thread in real time.
    void RunUntilLoaded(LoadingManager* loading) {
        auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
        RunFor(0.5);
        while (loading->IsLoading() && std::chrono::steady_clock::now() < end) {
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Step();
        }
    }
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
    // Kept across scene loads, as on the game manager's object.
    auto* go = platform::GameObject::Create("Loading");
    platform::GameObject::DontDestroyOnLoad(go);
    auto* loading = go->AddComponent<LoadingManager>();
    int first = 0, second = 0;
    // Two fast taps on two album cards.
    EXPECT_TRUE(loading->LoadScene(
        SceneIndex::Gameplay, [&] { ++first; }, false));
    EXPECT_FALSE(loading->LoadScene(
        SceneIndex::Campaign, [&] { ++second; }, false));
    RunUntilLoaded(loading);
    EXPECT_EQ(first, 1);
    EXPECT_EQ(second, 0);
    EXPECT_EQ(loading->CurrentScene(), SceneIndex::Gameplay);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Scene3");
    EXPECT_FALSE(loading->IsLoading());
    // Once it has ended, the next load goes ahead.
    EXPECT_TRUE(loading->LoadScene(
        SceneIndex::Campaign, [&] { ++second; }, false));
    RunUntilLoaded(loading);
    EXPECT_EQ(second, 1);
    EXPECT_EQ(platform::SceneManager::GetActiveScene()->name(), "Scene4");
}

}  // namespace
}  // namespace lt
