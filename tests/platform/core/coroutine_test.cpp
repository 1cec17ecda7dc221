/*
 * Runs coroutines on a component in a stepped world and reads their progress from the log each one
 * writes. Starting a routine runs it at once up to its first wait, and the steps of the world
 * carry it on from there. The tests cover waits in game time and in real time, nested routines,
 * and the ways a routine is stopped.
 */
#include <gtest/gtest.h>

#include <vector>

#include "platform/component.hpp"
#include "platform/time.hpp"
#include "support/world_fixture.hpp"

namespace lt::platform {
namespace {

class Runner : public Component {
public:
    std::vector<std::string> log;
    // Kept so that the StopCoroutine case can name the routine through the same signature as the
    // other ways of stopping.
    CoroutineHandle handle;

    Coroutine GameWait(double s) {
        co_await WaitForSeconds(s);
        log.push_back("game");
    }
    Coroutine RealWait(double s) {
        co_await WaitForSecondsRealtime(s);
        log.push_back("real");
    }
    Coroutine Child() {
        log.push_back("child-start");
        co_await NextFrame();
        log.push_back("child-end");
    }
    Coroutine Parent() {
        log.push_back("parent-start");
        // The child runs inside this wait, so "parent-end" cannot be logged before the child has
        // finished.
        co_await Child();
        log.push_back("parent-end");
    }
    Coroutine StopsItself() {
        log.push_back("before");
        // The call returns normally and the body goes on to its next co_await, where it ends for
        // good.
        StopAllCoroutines();
        log.push_back("after-stop-call");
        co_await NextFrame();
        log.push_back("never");
    }
    Coroutine Forever() {
        while (true) {
            log.push_back("tick");
            co_await NextFrame();
        }
    }
};

class CoroutineTest : public lt::testing::WorldFixture {
protected:
    Runner* MakeRunner() { return GameObject::Create("R")->AddComponent<Runner>(); }
};

TEST_F(CoroutineTest, GameTimeWaitsFreezeAtTimeScaleZeroWhileRealTimeWaitsGoOn) {
    auto* r = MakeRunner();
    Step();
    // Set before the routines start, so the game wait has no time behind it when the scale goes
    // back to 1.
    Time::SetTimeScale(0);
    r->StartCoroutine(r->GameWait(0.5));
    r->StartCoroutine(r->RealWait(0.5));
    RunFor(1.0);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real"}));
    Time::SetTimeScale(1);
    // 0.45 s falls short of the 0.5 s wait, and the 0.1 s that follows brings it to 0.55 s. The
    // margin of 0.05 s on both sides leaves room for whole frames.
    RunFor(0.45);
    EXPECT_EQ(r->log.size(), 1u) << "the game wait had not started counting while paused";
    RunFor(0.1);
    EXPECT_EQ(r->log, (std::vector<std::string>{"real", "game"}));
}

TEST_F(CoroutineTest, StartRunsUpToTheFirstWaitAndNestedRoutinesFinishFirst) {
    auto* r = MakeRunner();
    r->StartCoroutine(r->Parent());
    EXPECT_EQ(r->log, (std::vector<std::string>{"parent-start", "child-start"}));
    Step();
    EXPECT_EQ(r->log,
              (std::vector<std::string>{"parent-start", "child-start", "child-end", "parent-end"}));
}

TEST_F(CoroutineTest, RoutinesStopWithTheirComponent) {
    struct Case {
        const char* what;
        // A captureless lambda converts to this plain function pointer, so each way of stopping
        // fits in the table.
        void (*stop)(Runner*);
    };
    for (const Case& c :
         {Case{"disabled", [](Runner* r) { r->SetEnabled(false); }},
          Case{"object inactive", [](Runner* r) { r->gameObject()->SetActive(false); }},
          Case{"StopCoroutine", [](Runner* r) { r->StopCoroutine(r->handle); }},
          Case{"destroyed", [](Runner* r) { GameObject::Destroy(r->gameObject()); }}}) {
        auto* r = MakeRunner();
        r->handle = r->StartCoroutine(r->Forever());
        Step(2);
        std::size_t ticks = r->log.size();
        c.stop(r);
        // Destruction waits for the end of the frame, so r can still be referred to here. After
        // the steps the handle reads empty in the "destroyed" case, which then skips the checks
        // that would touch a dead object.
        Ref<Runner> ref(r);
        Step(3);
        if (ref) {
            EXPECT_EQ(r->log.size(), ticks) << c.what;
            EXPECT_EQ(r->RunningCoroutineCount(), 0) << c.what;
            // Brings the component back to a running state, so that an unchanged log proves the
            // routine was ended and not merely paused.
            if (!r->enabled()) r->SetEnabled(true);
            if (!r->gameObject()->activeSelf()) r->gameObject()->SetActive(true);
            Step(2);
            EXPECT_EQ(r->log.size(), ticks) << c.what << ": a stopped routine stays stopped";
        }
    }
}

TEST_F(CoroutineTest, ARoutineThatStopsItselfEndsAtItsNextWait) {
    auto* r = MakeRunner();
    r->StartCoroutine(r->StopsItself());
    Step(3);
    EXPECT_EQ(r->log, (std::vector<std::string>{"before", "after-stop-call"}));
    EXPECT_EQ(r->RunningCoroutineCount(), 0);
}

TEST_F(CoroutineTest, InactiveComponentCannotStartRoutines) {
    auto* r = MakeRunner();
    r->gameObject()->SetActive(false);
    EXPECT_FALSE(r->StartCoroutine(r->Forever()));
    // Forever logs before its first wait, so an empty log shows that making the routine runs none
    // of its body.
    EXPECT_TRUE(r->log.empty());
}

}  // namespace
}  // namespace lt::platform
