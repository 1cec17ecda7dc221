/*
 * Tests the lifetime of two kinds of singleton, one that persists across scene loads and one that
 * dies with its scene, and the one-second tick of EventGlobalManager. Each test runs in the
 * fixture's simulated world, where scene loads, application quit and time are driven by hand. Log
 * captures check the warning and error texts.
 */
#include "foundation/singleton.hpp"

#include <gtest/gtest.h>

#include "foundation/event_global_manager.hpp"
#include "foundation/zo_behaviour.hpp"
#include "platform/engine.hpp"
#include "platform/log.hpp"
#include "platform/time.hpp"
#include "support/world_fixture.hpp"

namespace lt {
namespace {

class AudioService : public Singleton<AudioService> {};
class StageController : public ZOSingletonDestroy<StageController> {};

// The singletons keep their state outside the test object, so it would carry over from one test to
// the next. Both are reset after the world is set up and again after it is torn down.
class SingletonTest : public lt::testing::WorldFixture {
protected:
    void SetUp() override {
        WorldFixture::SetUp();
        AudioService::ResetForTests();
        EventGlobalManager::ResetForTests();
    }
    void TearDown() override {
        WorldFixture::TearDown();
        AudioService::ResetForTests();
        EventGlobalManager::ResetForTests();
    }
};

TEST_F(SingletonTest, FirstReadCreatesANamedObjectThatSurvivesSceneLoads) {
    AudioService* service = AudioService::Instance();
    ASSERT_NE(service, nullptr);
    EXPECT_EQ(service->gameObject()->name(), "(singleton) AudioService");
    platform::SceneManager::LoadScene(1);
    EXPECT_EQ(AudioService::Instance(), service);
    EXPECT_EQ(platform::SceneManager::FindObjectsOfType<AudioService>().size(), 1u);
}

// The component is found without Instance() creating an object, and its game object ends up in the
// persistent scene although it was created as an ordinary one.
TEST_F(SingletonTest, AComponentPlacedInTheSceneBecomesTheInstance) {
    auto* go = platform::GameObject::Create("Placed");
    auto* placed = go->AddComponent<AudioService>();
    EXPECT_EQ(AudioService::Instance(), placed);
    EXPECT_EQ(go->scene(), platform::SceneManager::PersistentScene());
}

TEST_F(SingletonTest, AfterQuitItReturnsNoneWithTheWarningAndCreatesNothing) {
    // This read creates the instance, so the null after quitting cannot be explained by the
    // service never having existed.
    AudioService::Instance();
    platform::Engine::SendApplicationQuit();
    platform::LogCapture log;
    EXPECT_EQ(AudioService::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains("[Singleton] Instance 'AudioService' already destroyed on application "
                     "quit. Won't create again - returning null."));
}

TEST_F(SingletonTest, DuplicatesAreReportedWithTheErrorText) {
    platform::GameObject::Create("One")->AddComponent<AudioService>();
    platform::GameObject::Create("Two")->AddComponent<AudioService>();
    AudioService::ResetForTests();  // forget the instance so that the lookup runs
    platform::LogCapture log;
    EXPECT_NE(AudioService::Instance(), nullptr);
    EXPECT_TRUE(
        log.Contains("[Singleton] Something went really wrong  - there should never be "
                     "more than 1 singleton! Reopening the scene might fix it."));
}

// Unlike AudioService, this kind does not survive LoadScene, so a component added later can take
// over as the instance.
TEST_F(SingletonTest, SceneSingletonFollowsTheScene) {
    auto* first = platform::GameObject::Create("Stage")->AddComponent<StageController>();
    EXPECT_EQ(StageController::Instance(), first);
    platform::SceneManager::LoadScene(1);
    EXPECT_FALSE(StageController::HasInstance()) << "died with its scene";
    auto* second = platform::GameObject::Create("Stage")->AddComponent<StageController>();
    EXPECT_EQ(StageController::Instance(), second);
}

TEST_F(SingletonTest, OneSecondTickStopsWhilePausedAndResumesASecondAfterUnpausing) {
    auto* hub = EventGlobalManager::Instance();
    int ticks = 0;
    // The counter's address doubles as the owner half of the listener's identity.
    hub->OnEverySecondTick.AddListener(&ticks, 1, [&] { ++ticks; });
    Step();  // Start: first tick at once
    EXPECT_EQ(ticks, 1);
    // Ticks fall about 0, 1 and 2 seconds after the start, which makes three. The wait for the
    // next one is then half used up.
    RunFor(2.5);
    EXPECT_EQ(ticks, 3);
    platform::Time::SetTimeScale(0);
    // With a time scale of 0 the pending wait does not advance, however long the pause lasts.
    RunFor(5);
    EXPECT_EQ(ticks, 3);
    platform::Time::SetTimeScale(1);
    RunFor(0.45);
    EXPECT_EQ(ticks, 3) << "the pending wait still has half a second to go";
    // The resumed wait has now had 0.45 + 0.1 seconds, just past the half second it still needed,
    // so the fourth tick fires. A further second brings the fifth.
    RunFor(0.1);
    EXPECT_EQ(ticks, 4);
    RunFor(1.0);
    EXPECT_EQ(ticks, 5);
}

}  // namespace
}  // namespace lt
