/*
 * Drives the tween engine with hand-fed frames: a test creates tweens through TweenManager,
 * advances time with Frames, then compares the animated values, the handles and the logged
 * callbacks. The manager is shared static state, so several tweens in one test run side by side
 * and are told apart by target, id or handle. Settings are chained right after creation because
 * timing is fixed once a tween has started. Many tests use linear easing and steps of 0.25 or 0.5
 * seconds, which binary floats hold exactly, so the expected numbers can be worked out by hand.
 * Callback order is checked by comparing the whole event log, which also catches calls that should
 * not have happened.
 */
#include "platform/tween/tween.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/log.hpp"
#include "tween_fixture.hpp"

namespace lt::platform {
namespace {

using Strings = std::vector<std::string>;

class TweenTest : public TweenFixture {};

TEST_F(TweenTest, EasesFromTheValueAtStartToTheEnd) {
    Tween t = TweenManager::To(&x, 10, 1).OnComplete(Note("complete"));
    Frames(1, 0.25f);
    // A quarter of the way, OutQuad gives 1 - 0.75 * 0.75 = 0.4375.
    EXPECT_FLOAT_EQ(x, 10 * 0.4375f);  // the default easing is OutQuad
    EXPECT_TRUE(t.IsPlaying());
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(x, 10);
    // Completion kills the tween by default, so the handle turns inactive without a call to Kill.
    EXPECT_FALSE(t.IsActive());
    EXPECT_EQ(events, Strings{"complete"});
}

TEST_F(TweenTest, StartValueIsReadWhenTheDelayEnds) {
    TweenManager::To(&x, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    Frames(1, 0.25f);
    EXPECT_EQ(x, 0);
    x = 4;  // changed by someone else while the tween waits
    // One second has passed in all. Half of it went on the delay, so the tween has run for 0.5 s
    // from the 4 it found when the delay ended, which gives 7. Had it read x at creation, it would
    // show 5.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(x, 4 + 6 * 0.5f);
}

TEST_F(TweenTest, RelativeAndFrom) {
    x = 2;
    // Relative makes 3 a distance: x runs from 2 to 5 and passes 3.5 halfway.
    TweenManager::To(&x, 3, 1).SetRelative().SetEase(Ease::Linear);
    y = 5;
    // From swaps the ends: y runs from the given 0 back to the 5 it holds now.
    TweenManager::To(&y, 0, 1).From().SetEase(Ease::Linear);
    EXPECT_EQ(y, 0);  // From jumps at once
    z = 5;
    // From(true) reads the given value as an offset from the current one, so z starts at 5 + 2 = 7
    // and returns to 5. Halfway it is at 6.
    TweenManager::To(&z, 2, 1).From(true).SetEase(Ease::Linear);
    EXPECT_EQ(z, 7);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 3.5f);
    EXPECT_FLOAT_EQ(y, 2.5f);
    EXPECT_FLOAT_EQ(z, 6);
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 5);
    EXPECT_FLOAT_EQ(z, 5);
}

TEST_F(TweenTest, SpeedBasedDurationIsDistanceOverSpeed) {
    Vec2 offset;
    // With SetSpeedBased the 10 is units per second, not seconds. The distance is the vector's
    // length, sqrt(9 + 16) = 5, so the tween lasts 0.5 s and both components arrive together.
    Tween t = TweenManager::To(&offset, Vec2(3, 4), 10).SetSpeedBased().SetEase(Ease::Linear);
    Frames(1, 0.25f);
    // The duration is read after a frame because it depends on the start value, which is taken
    // when the tween starts.
    EXPECT_FLOAT_EQ(t.Duration(), 0.5f);
    EXPECT_FLOAT_EQ(offset.x, 1.5f);
    EXPECT_FLOAT_EQ(offset.y, 2);
    Frames(1, 0.25f);
    EXPECT_EQ(offset, Vec2(3, 4));
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, EndlessSpeedBasedIncrementalScroll) {
    // A scrolling texture: half a unit per second to the left, each loop continuing the last.
    Vec2 offset;
    TweenManager::To(&offset, Vec2(-1, 0), 0.5f)
        .SetSpeedBased()
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetUpdate(true);
    // Twelve frames make 3 s of real time and no game time, so movement here also proves that
    // SetUpdate(true) selects the real clock. One loop covers 1 unit in 2 s; after 3 s the second
    // loop is half done, at -1 - 0.5 = -1.5.
    Frames(12, 0, 0.25f);
    EXPECT_NEAR(offset.x, -1.5f, 1e-5);
    EXPECT_EQ(offset.y, 0);
}

TEST_F(TweenTest, EndlessSpeedBasedTweenOfNoDistanceEndsInsteadOfSpinning) {
    Vec2 offset;
    // No distance at any speed gives a duration of zero. An endless loop of zero length would
    // never use up the frame's time, so the tween has to end in its first frame.
    Tween t = TweenManager::To(&offset, Vec2(0, 0), 0.5f)
                  .SetSpeedBased()
                  .SetLoops(-1, LoopType::Incremental);
    Frames(1, 0.016f);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, UnscaledTweensRunWhileTimeScaleIsZero) {
    Tween scaled = TweenManager::To(&x, 1, 0.5f).SetEase(Ease::Linear);
    Tween unscaled = TweenManager::To(&y, 1, 0.5f).SetEase(Ease::Linear).SetUpdate(true);
    // The last argument puts the call on real time; without it the call waits for game time.
    TweenManager::DelayedCall(0.4f, Note("real-time call"), true);
    TweenManager::DelayedCall(0.4f, Note("game-time call"));
    Frames(2, 0, 0.25f);  // the game is paused: game time stands still
    EXPECT_EQ(x, 0);
    EXPECT_TRUE(scaled.IsPlaying());
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FALSE(unscaled.IsActive());
    EXPECT_EQ(events, Strings{"real-time call"});
    // Game time moves again and the scaled tween gets its full 0.5 s, since it lost nothing during
    // the pause. The game-time call comes due in the second frame, when 0.5 s passes its 0.4 s.
    Frames(2, 0.25f, 0.25f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(events, (Strings{"real-time call", "game-time call"}));
}

// One row of the loop table: how to loop, what x should read at given times, and the state after
// the last sample.
struct LoopCase {
    const char* name;
    LoopType type;
    int loops;
    std::vector<std::pair<float, float>> samples;  // (seconds since start, value), increasing
    int stepCompletes;                             // when the last sample was taken
    bool aliveAtEnd;
};

// Each case tweens x from 0 to 10 in one second per loop. At 1.25 s, a quarter into the second
// loop, Restart reads 2.5, Yoyo is on its way back at 7.5 and Incremental has carried on to 12.5.
// A yoyo with an even number of loops ends at its start value, 0.
TEST_F(TweenTest, LoopsRestartYoyoAndIncrement) {
    const LoopCase cases[] = {
        {"restart", LoopType::Restart, 3, {{1.25f, 2.5f}, {2.5f, 5}, {3, 10}}, 3, false},
        {"yoyo", LoopType::Yoyo, 3, {{0.5f, 5}, {1.25f, 7.5f}, {2.5f, 5}, {3, 10}}, 3, false},
        {"yoyo even", LoopType::Yoyo, 2, {{1.5f, 5}, {2, 0}}, 2, false},
        {"incremental", LoopType::Incremental, 3, {{1.25f, 12.5f}, {2.5f, 25}, {3, 30}}, 3, false},
        {"endless incremental", LoopType::Incremental, -1, {{5.5f, 55}}, 5, true},
    };
    for (const LoopCase& c : cases) {
        SCOPED_TRACE(c.name);
        x = 0;
        int steps = 0;
        Tween t = TweenManager::To(&x, 10, 1)
                      .SetEase(Ease::Linear)
                      .SetLoops(c.loops, c.type)
                      .OnStepComplete([&steps] { ++steps; });
        float now = 0;
        for (auto [at, value] : c.samples) {
            // Each sample is reached in a single frame, which may cross several loop ends. The
            // endless case jumps 5.5 s at once and must still report 5 finished loops, not one.
            Frames(1, at - now);
            now = at;
            EXPECT_NEAR(x, value, 1e-4) << "at " << at;
        }
        EXPECT_EQ(steps, c.stepCompletes);
        EXPECT_EQ(t.IsActive(), c.aliveAtEnd);
        // The endless case is still running here. Left alive, it would go on writing x during
        // later cases and call back into a `steps` that no longer exists.
        t.Kill();
    }
}

TEST_F(TweenTest, CallbacksRunInTheirOrder) {
    TweenManager::To(&x, 1, 1)
        .SetLoops(2)
        .OnStart(Note("start"))
        .OnUpdate(Note("update"))
        .OnStepComplete(Note("step"))
        .OnComplete(Note("complete"))
        .OnKill(Note("kill"));
    // Frame by frame the log reads: start, update; step, update; update; update, step, complete,
    // kill. When a loop ends in the middle of the tween, its step comes before that frame's
    // update. At the final end the update comes first, then the step, the completion and the kill.
    Frames(4, 0.5f);
    EXPECT_EQ(events, (Strings{"start", "update", "step", "update", "update", "update", "step",
                               "complete", "kill"}));
}

TEST_F(TweenTest, KillStopsWhereItIsCompleteJumpsToTheEnd) {
    Tween killed = TweenManager::To(&x, 10, 1)
                       .SetEase(Ease::Linear)
                       .OnComplete(Note("x done"))
                       .OnKill(Note("x killed"));
    Tween killedComplete = TweenManager::To(&y, 10, 1).OnComplete(Note("y done"));
    Tween completed = TweenManager::To(&z, 10, 1).OnComplete(Note("z done"));
    Frames(1, 0.5f);
    killed.Kill();
    // Kill(true) finishes the tween first, so y jumps to its end value and OnComplete runs, unlike
    // the plain Kill above, which runs only OnKill.
    killedComplete.Kill(true);
    completed.Complete();
    EXPECT_FLOAT_EQ(x, 5);
    EXPECT_FLOAT_EQ(y, 10);
    EXPECT_FLOAT_EQ(z, 10);
    EXPECT_EQ(events, (Strings{"x killed", "y done", "z done"}));
    EXPECT_FALSE(killed.IsActive());
    EXPECT_FALSE(killedComplete.IsActive());
    EXPECT_FALSE(completed.IsActive());
    Frames(2, 0.5f);
    EXPECT_FLOAT_EQ(x, 5);  // a killed tween never moves again
}

TEST_F(TweenTest, CompletingAnEndlessLoopEndsItsCurrentLoop) {
    TweenManager::To(&x, 10, 1)
        .SetEase(Ease::Linear)
        .SetLoops(-1, LoopType::Incremental)
        .SetId("scroll")
        .OnComplete(Note("done"));
    // After 2.5 s x is at 25, halfway through the third loop. Completing has no last loop to jump
    // to, so it runs the current one to its end, 30.
    Frames(1, 2.5f);
    EXPECT_EQ(TweenManager::CompleteById("scroll"), 1);
    EXPECT_FLOAT_EQ(x, 30);
    EXPECT_EQ(events, Strings{"done"});
}

TEST_F(TweenTest, KillAndCompleteByTargetAndId) {
    int panel = 0, button = 0, other = 0;
    auto a1 = TweenManager::To(&x, 1, 1).SetTarget(&panel).OnComplete(Note("a1 done"));
    auto a2 =
        TweenManager::To(&y, 1, 1).SetTarget(&panel).SetId("fade").OnComplete(Note("a2 done"));
    TweenManager::To(&z, 1, 1).SetTarget(&button).SetId(7).OnComplete(Note("b done"));
    // This tween has neither target nor id. It is here to show that the filters below pass it by.
    auto untargeted = TweenManager::To([] { return 0.0f; }, [](float) {}, 1.0f, 1);
    // Filtered operations reach tweens made this very frame, before any update.
    EXPECT_EQ(TweenManager::KillByTarget(&panel), 2);
    EXPECT_FALSE(a1.IsActive());
    EXPECT_FALSE(a2.IsActive());
    EXPECT_TRUE(events.empty());  // a kill does not complete
    // A null target matches nothing. If it matched tweens without a target, this call would kill
    // `untargeted`.
    EXPECT_EQ(TweenManager::KillByTarget(nullptr), 0);
    EXPECT_EQ(TweenManager::KillByTarget(&other), 0);
    EXPECT_EQ(TweenManager::KillById("7"), 0);  // a text id never matches a number id
    EXPECT_TRUE(TweenManager::IsTweening(&button));
    EXPECT_TRUE(TweenManager::IsTweening(TweenId(7)));
    EXPECT_TRUE(untargeted.IsActive());

    Frames(1, 0.25f);
    EXPECT_EQ(TweenManager::CompleteById(7), 1);
    EXPECT_FLOAT_EQ(z, 1);
    EXPECT_EQ(events, Strings{"b done"});
    EXPECT_FALSE(TweenManager::IsTweening(&button));

    auto c = TweenManager::To(&x, 5, 1).SetTarget(&other).OnComplete(Note("c done"));
    // Completing by target needs no earlier update: the tween was made on the line above, and x
    // still goes straight to 5.
    EXPECT_EQ(TweenManager::CompleteByTarget(&other), 1);
    EXPECT_FLOAT_EQ(x, 5);
    auto d = TweenManager::To(&y, 5, 1).SetId("d").OnComplete(Note("d done"));
    // The second argument asks for completion before the kill, so y reaches 5 and "d done" is
    // logged.
    EXPECT_EQ(TweenManager::KillById("d", true), 1);
    EXPECT_FLOAT_EQ(y, 5);
    EXPECT_EQ(events, (Strings{"b done", "c done", "d done"}));
    EXPECT_FALSE(c.IsActive());
    EXPECT_FALSE(d.IsActive());
}

// SetLink ties a tween to the life of a shared object. Once the object is gone the tween counts as
// inactive at once, before the next frame, and none of its callbacks run, not even OnKill, since
// they might use the dead object.
TEST_F(TweenTest, TweenDiesSilentlyWithItsTarget) {
    auto owner = std::make_shared<int>(0);
    Tween t = TweenManager::To(&x, 10, 1)
                  .SetLink(owner)
                  .OnComplete(Note("complete"))
                  .OnKill(Note("kill"))
                  .OnUpdate(Note("update"));
    Frames(1, 0.5f);
    float before = x;
    owner.reset();  // the object is destroyed
    EXPECT_FALSE(t.IsActive());
    Frames(1, 0.5f);
    EXPECT_EQ(x, before);
    EXPECT_EQ(events, Strings{"update"});
    // Completing a dead target's tween does not run its callbacks either.
    auto owner2 = std::make_shared<int>(0);
    TweenManager::To(&y, 1, 1).SetTarget(owner2.get()).SetLink(owner2).OnComplete(Note("y"));
    // The address is kept only as a key to search by; it is never dereferenced after the reset.
    const void* target = owner2.get();
    owner2.reset();
    TweenManager::CompleteByTarget(target);
    EXPECT_EQ(y, 0);
    EXPECT_EQ(events, Strings{"update"});
    // Both tweens lost their owners, and neither is counted any more.
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, DelayedCallsWithIds) {
    TweenManager::DelayedCall(2, Note("tutorial")).SetId("ShowCampaignTut1");
    TweenManager::DelayedCall(2, Note("refuse button")).SetId("refuse");
    TweenManager::DelayedCall(1, Note("retry"));
    Frames(1, 0.5f);
    EXPECT_EQ(TweenManager::KillById("ShowCampaignTut1"), 1);  // the tap came first
    // Completing a delayed call runs its callback early and uses it up. The frames below go well
    // past its 2 s, and the log must not show it twice.
    EXPECT_EQ(TweenManager::CompleteById("refuse"), 1);        // runs it now
    EXPECT_EQ(events, Strings{"refuse button"});
    Frames(6, 0.5f);
    EXPECT_EQ(events, (Strings{"refuse button", "retry"}));
}

TEST_F(TweenTest, KillingFromInsideCallbacks) {
    // A tween killing itself from its update: no more updates, no completion, one OnKill.
    Tween self;
    int updates = 0;
    // The callback captures the handle by reference, so `self` has to be declared before the tween
    // is made and assigned from the finished chain. `victim` below works the same way.
    self = TweenManager::To(&x, 1, 1)
               .OnUpdate([&] {
                   if (++updates == 2) self.Kill();
               })
               .OnComplete(Note("self complete"))
               .OnKill(Note("self kill"));
    // One tween's completion kills another that would move later in the same frame, and a third
    // kills everything.
    Tween victim;
    // Creation order matters here. This call is made before the victim, so at 0.5 s it runs first
    // and the victim gets no update in that frame; the other way round, y would already have moved
    // to 0.5.
    TweenManager::DelayedCall(0.5f, [&] { victim.Kill(); });
    victim = TweenManager::To(&y, 1, 1).SetEase(Ease::Linear).OnKill(Note("victim kill"));
    Tween later = TweenManager::To(&z, 1, 1).SetEase(Ease::Linear);
    // KillAll runs from a callback while the manager is in the middle of its update, which must
    // survive losing its tweens. `later` has no callback, so only its handle shows that it was
    // killed.
    TweenManager::DelayedCall(0.75f, [] { TweenManager::KillAll(); });
    Frames(1, 0.25f);
    float yBefore = y;
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(y, yBefore);  // killed before its turn in the frame
    EXPECT_EQ(updates, 2);
    Frames(1, 0.25f);
    EXPECT_FALSE(later.IsActive());
    Frames(4, 0.25f);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(events, (Strings{"self kill", "victim kill"}));
    EXPECT_EQ(TweenManager::ActiveCount(), 0);
}

TEST_F(TweenTest, ReplacingTweensOfATargetFromItsOwnCallback) {
    // The usual pattern "stop the object's tweens, start a new one" run inside a completion.
    int object = 0;
    TweenManager::To(&x, 1, 0.5f).SetTarget(&object).OnComplete([&] {
        // The finishing tween still has this target while its completion runs. The kill must not
        // upset it or reach the replacement made on the next line.
        TweenManager::KillByTarget(&object);
        TweenManager::To(&x, 0, 0.5f).SetEase(Ease::Linear).SetTarget(&object);
    });
    Frames(1, 0.5f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_TRUE(TweenManager::IsTweening(&object));
    Frames(1, 0.25f);
    // The replacement started from the 1 its predecessor left and is halfway to 0.
    EXPECT_FLOAT_EQ(x, 0.5f);
    // Restarting from the completion keeps a tween alive.
    Tween again;
    int rounds = 0;
    again = TweenManager::To(&y, 1, 0.5f).OnComplete([&] {
        // The first two completions restart the tween and the third lets it end. Three rounds of
        // 0.5 s take 1.5 s, within the 2 s that follow.
        if (++rounds < 3) again.Restart();
    });
    Frames(8, 0.25f);
    EXPECT_EQ(rounds, 3);
    EXPECT_FALSE(again.IsActive());
}

TEST_F(TweenTest, PausePlayRestart) {
    // Without SetAutoKill(false) the tween would die on completion, and the Restart below would
    // have nothing to act on.
    Tween t = TweenManager::To(&x, 10, 1).SetEase(Ease::Linear).SetDelay(0.5f).SetAutoKill(false);
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    t.Pause();
    EXPECT_FALSE(t.IsPlaying());
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
    t.Play();
    // The pause kept the 0.25 s already run, so three more frames finish the tween.
    Frames(3, 0.25f);
    EXPECT_FLOAT_EQ(x, 10);
    EXPECT_TRUE(t.IsComplete());
    EXPECT_TRUE(t.IsActive());  // no auto-kill
    t.Restart();
    EXPECT_FLOAT_EQ(x, 0);  // back at the start value, waiting out the delay again
    // These two frames only use up the delay; x moves in the one after them.
    Frames(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 0);
    Frames(1, 0.25f);
    EXPECT_FLOAT_EQ(x, 2.5f);
}

TEST_F(TweenTest, IntegerTweensRoundAndEndExactly) {
    n = 0;
    TweenManager::ToInt(&n, 7, 1).SetEase(Ease::Linear);
    std::vector<int> shown;
    TweenManager::VirtualInt(0, 666666, 1.5f, [&shown](int v) {
        shown.push_back(v);
    }).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    EXPECT_EQ(n, 2);  // 1.75 rounds to 2
    // 1.75 s in all, past the end of both tweens, so the last value has to be the exact end value
    // and not an overshoot.
    Frames(6, 0.25f);
    EXPECT_EQ(n, 7);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.back(), 666666);
    // Rounding must never make the number on show step backwards.
    EXPECT_TRUE(std::is_sorted(shown.begin(), shown.end()));
}

TEST_F(TweenTest, CounterRestartsFromTheShownValue) {
    // A coin counter: a second change within the count starts from the value on display.
    int counter = 0;
    int shown = 100;
    // Kill first, then start: two live tweens would both write `shown`. `counter` serves only as
    // an address to find the tween by. The getter supplies the start value, so the second count
    // runs from 150 to 300 and reads 225 halfway.
    auto count = [&](int to) {
        TweenManager::KillByTarget(&counter);
        TweenManager::ToInt([&] { return shown; }, [&](int v) { shown = v; }, to, 0.2f)
            .SetEase(Ease::Linear)
            .SetTarget(&counter);
    };
    count(200);
    Frames(1, 0.1f);
    EXPECT_EQ(shown, 150);
    count(300);
    Frames(1, 0.1f);
    EXPECT_EQ(shown, 225);
    Frames(1, 0.1f);
    EXPECT_EQ(shown, 300);
}

TEST_F(TweenTest, CustomCurveEasing) {
    TweenManager::To(&x, 10, 1).SetEase(AnimationCurve::EaseInOut());
    // A curve authored over two seconds is read over its own key range.
    TweenManager::To(&y, 10, 1).SetEase(AnimationCurve::Linear(0, 0, 2, 1));
    Frames(1, 0.25f);
    // EaseInOut follows 3t² - 2t³, which at t = 0.25 is 0.15625, so x is about 1.56.
    EXPECT_NEAR(x, 10 * (3 * 0.0625f - 2 * 0.015625f), 1e-4);
    // A quarter of the tween maps to 0.5 s on the two-second curve, where it reads 0.25. Reading
    // the curve at 0.25 s would give 1.25 instead.
    EXPECT_NEAR(y, 2.5f, 1e-4);
}

TEST_F(TweenTest, VectorAndColourValues) {
    Vec3 scale(0, 0, 1);
    Color tint(1, 1, 1, 0);
    TweenManager::To([&] { return scale; }, [&](Vec3 v) { scale = v; }, Vec3(1, 2, 1), 1)
        .SetEase(Ease::Linear);
    // Each channel moves on its own, alpha included. Blue starts and ends at 1 and stays there.
    TweenManager::To(&tint, Color(0, 0.5f, 1, 1), 1).SetEase(Ease::Linear);
    Frames(1, 0.5f);
    EXPECT_EQ(scale, Vec3(0.5f, 1, 1));
    EXPECT_EQ(tint, Color(0.5f, 0.75f, 1, 0.5f));
}

TEST_F(TweenTest, StaleHandlesNeverReachANewTween) {
    Tween old = TweenManager::To(&x, 1, 0.1f);
    Frames(1, 0.25f);  // completes, its slot is reused below
    ASSERT_FALSE(old.IsActive());
    Tween fresh = TweenManager::To(&y, 1, 1);
    // The old handle must recognise that its slot now holds another tween. If it knew only the
    // slot, Kill would stop `fresh` and Complete would push y to 1.
    old.Kill();
    old.Complete();
    EXPECT_TRUE(fresh.IsActive());
    EXPECT_EQ(y, 0);
}

TEST_F(TweenTest, BadRequestsAreRefusedClearly) {
    // Captures log lines from here on, so it has to exist before the calls whose reports are
    // checked.
    LogCapture log;
    Tween none = TweenManager::To(static_cast<float*>(nullptr), 1, 1);
    EXPECT_FALSE(none.IsActive());
    EXPECT_TRUE(log.Contains("TweenManager::To: the value pointer is null"));
    // An empty std::function throws when called, so a tween without a setter is turned away at
    // creation instead of failing in a later update.
    Tween noSetter = TweenManager::To([] { return 0.0f; }, std::function<void(float)>(), 1.0f, 1);
    EXPECT_FALSE(noSetter.IsActive());
    EXPECT_EQ(TweenManager::ActiveCount(), 0);

    // Timing settings after the start would tear the running tween; they are refused.
    Tween t = TweenManager::To(&x, 1, 1).SetEase(Ease::Linear);
    Frames(1, 0.25f);
    t.SetDelay(5);
    EXPECT_TRUE(log.Contains(
        "Tween::SetDelay: set it before the tween starts and before it goes into a sequence"));
    Frames(1, 0.25f);
    // The refused delay changed nothing: x is where two plain quarter-second frames put it.
    EXPECT_FLOAT_EQ(x, 0.5f);
    // An easing number outside the authored range falls back to the default.
    TweenManager::To(&y, 1, 1).SetEase(static_cast<Ease>(99));
    Frames(1, 0.25f);
    // 0.4375 is OutQuad at a quarter, the same default as in the first test.
    EXPECT_FLOAT_EQ(y, 0.4375f);
    EXPECT_TRUE(log.Contains("Tween::SetEase: unknown easing 99; the default is used"));
}

}  // namespace
}  // namespace lt::platform
