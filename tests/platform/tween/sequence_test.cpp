/*
 * Plays tween sequences frame by frame and checks where the animated floats stand and in which
 * order callbacks run. A test builds a sequence by chained calls, moves time on, then compares the
 * values and the list of recorded events with the timeline worked out by hand. Building has to be
 * finished before the first update, because a sequence that has started takes no more items.
 * Tweens and callbacks refer to the fixture's fields or to locals of the test, which must outlive
 * the updates.
 */
#include "platform/tween/sequence.hpp"

#include <gtest/gtest.h>

#include <memory>

#include "platform/log.hpp"
#include "tween_fixture.hpp"

namespace lt::platform {
namespace {

using Strings = std::vector<std::string>;

class SequenceTest : public TweenFixture {
protected:
    // With linear easing the value is the same fraction of the way as the time, so the expected
    // numbers can be read off the timeline.
    Tween Linear(float* value, float to, float duration) {
        return TweenManager::To(value, to, duration).SetEase(Ease::Linear);
    }
    // Notes the frame time with every event, so the test sees when things happened.
    TweenCallback At(std::string what) {
        return [this, what] { events.push_back(what + "@" + std::to_string(now)); };
    }
    void Step(int frames, float dt) {
        for (int i = 0; i < frames; ++i) {
            // Moved on before the update, so an event carries the time at the end of its frame: a
            // callback at 0 is noted at 0.25. Steps of 0.25 add up exactly in a float.
            now += dt;
            TweenManager::Update(dt, dt);
        }
    }
    float now = 0;
};

TEST_F(SequenceTest, ItemsRunAtTheirPlaceOnTheTimeline) {
    Sequence s = TweenManager::NewSequence();
    // The resulting timeline: x runs 0 to 1, y 0 to 0.5, z 0.25 to 0.75, and the interval 1 to
    // 1.5. Join starts at the start of the item appended before it, while Insert takes an absolute
    // time and does not move the end.
    s.AppendCallback(At("c0"))
        .Append(Linear(&x, 1, 1).OnStart(At("x start")).OnComplete(At("x done")))
        .Join(Linear(&y, 1, 0.5f).OnStart(At("y start")).OnComplete(At("y done")))
        .Insert(0.25f, Linear(&z, 1, 0.5f).OnStart(At("z start")).OnComplete(At("z done")))
        .InsertCallback(0.75f, At("c0.75"))
        .AppendInterval(0.5f)
        .AppendCallback(At("c1.5"))
        .OnComplete(At("sequence done"));
    EXPECT_FLOAT_EQ(s.Duration(), 1.5f);

    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(z, 0.5f);
    Step(4, 0.25f);
    EXPECT_EQ(events,
              (Strings{"c0@0.250000", "x start@0.250000", "y start@0.250000", "z start@0.250000",
                       "y done@0.500000", "z done@0.750000", "c0.75@0.750000", "x done@1.000000",
                       "c1.5@1.500000", "sequence done@1.500000"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, EachTweenStartsFromTheValueItFindsWhenReached) {
    TweenManager::NewSequence().Append(Linear(&x, 5, 1)).Append(Linear(&x, 10, 1));
    Step(6, 0.25f);
    // At 1.5 the second tween is half way from 5 to 10. Had it taken its start value while being
    // built, when x was 0, this would be 5.
    EXPECT_FLOAT_EQ(x, 7.5f);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 10);
}

TEST_F(SequenceTest, DelaysAndPrependsMoveItemsLater) {
    Sequence s = TweenManager::NewSequence();
    s.Append(Linear(&x, 1, 1).SetDelay(0.5f))  // 0.5 .. 1.5
        .PrependInterval(0.5f)                 // now 1 .. 2
        .Prepend(Linear(&y, 1, 0.5f))          // y 0 .. 0.5, x 1.5 .. 2.5
        .SetDelay(0.25f);                      // the sequence's own delay
    // The end of x, 1.5 + 1. The sequence's own delay of 0.25 is not counted, though it does put
    // off the finish to 2.75, the eleventh frame.
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Step(3, 0.25f);  // 0.5 into the sequence
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_FLOAT_EQ(x, 0);
    Step(5, 0.25f);  // 1.75 into the sequence
    EXPECT_FLOAT_EQ(x, 0.25f);
    Step(3, 0.25f);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FALSE(s.IsActive());
}

TEST_F(SequenceTest, OneLongFrameRunsEverythingInOrder) {
    TweenManager::NewSequence()
        .Append(Linear(&x, 1, 1).OnComplete(Note("x")))
        .AppendCallback(Note("after x"))
        .Append(Linear(&y, 1, 1).OnStart(Note("y start")))
        .InsertCallback(0.5f, Note("middle"))
        .OnComplete(Note("done"));
    // One update covers the whole two seconds. "middle" was added last but sits at 0.5, so it runs
    // first: order follows the place in time, not the order of building.
    TweenManager::Update(10, 10);
    EXPECT_EQ(events, (Strings{"middle", "x", "after x", "y start", "done"}));
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
}

TEST_F(SequenceTest, RestartLoopsRewindAndRunCallbacksEveryLoop) {
    TweenManager::NewSequence()
        .AppendCallback(Note("begin"))
        .Append(Linear(&x, 10, 1))
        .AppendCallback(Note("end"))
        .SetLoops(2, LoopType::Restart)
        .OnStepComplete(Note("loop"));
    Step(5, 0.25f);  // 1.25: second loop, a quarter in
    EXPECT_FLOAT_EQ(x, 2.5f);
    Step(3, 0.25f);
    EXPECT_FLOAT_EQ(x, 10);
    // The callback at the end of a loop runs before that loop's step-complete event, and the
    // second loop starts only after it.
    EXPECT_EQ(events, (Strings{"begin", "end", "loop", "begin", "end", "loop"}));
}

TEST_F(SequenceTest, YoyoLoopsPlayBackwardsWithoutCallbacks) {
    TweenManager::NewSequence()
        .Append(Linear(&x, 10, 1))
        .InsertCallback(0.5f, Note("half"))
        .SetLoops(3, LoopType::Yoyo);
    Step(5, 0.25f);  // backwards, a quarter in
    EXPECT_FLOAT_EQ(x, 7.5f);
    Step(3, 0.25f);  // back at the start
    EXPECT_FLOAT_EQ(x, 0);
    Step(4, 0.25f);
    EXPECT_FLOAT_EQ(x, 10);
    // Three loops pass the middle, but only the first and third go forwards, so there are two
    // events and not three.
    EXPECT_EQ(events, (Strings{"half", "half"}));
}

TEST_F(SequenceTest, RealTimeSequencePlaysWhileTheGameIsPaused) {
    // A grade notice: rise, then fade, then back to the pool; all while time scale is 0.
    float alpha = 1;
    TweenManager::NewSequence()
        .Append(TweenManager::To(&y, 75, 1).SetEase(Ease::OutQuad))
        .Append(Linear(&alpha, 0, 0.5f))
        .AppendCallback(Note("to pool"))
        .SetUpdate(true);
    // Scaled time stands still while 0.25 of real time passes per frame. Four frames finish the
    // rise, and the fade has not moved yet.
    Frames(4, 0, 0.25f);
    EXPECT_FLOAT_EQ(y, 75);
    EXPECT_FLOAT_EQ(alpha, 1);
    Frames(2, 0, 0.25f);
    EXPECT_FLOAT_EQ(alpha, 0);
    EXPECT_EQ(events, Strings{"to pool"});
}

TEST_F(SequenceTest, KillAndCompleteReachTheWholeSequence) {
    int notice = 0;
    auto build = [&](const char* name) {
        return TweenManager::NewSequence()
            .Append(Linear(&x, 1, 1))
            .AppendCallback(Note(std::string(name) + " callback"))
            .Append(Linear(&y, 1, 1))
            .SetTarget(&notice)
            .SetId(name)
            .OnComplete(Note(std::string(name) + " done"));
    };
    build("first");
    Step(2, 0.25f);
    // The count is 1 because the sequence is killed as one unit; its two tweens are not counted.
    // Killing leaves x where it stood, at 0.5, and runs neither the callback nor the completion.
    EXPECT_EQ(TweenManager::KillByTarget(&notice), 1);
    Step(8, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_TRUE(events.empty());

    Sequence second = build("second");
    Step(1, 0.25f);
    // Unlike a kill, completing takes both tweens to their end values and still runs the callback
    // between them, then the completion.
    EXPECT_EQ(TweenManager::CompleteById("second"), 1);
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(events, (Strings{"second callback", "second done"}));
    EXPECT_FALSE(second.IsActive());
}

TEST_F(SequenceTest, ACallbackKillingItsSequenceStopsTheRest) {
    Sequence s = TweenManager::NewSequence();
    // The first three callbacks and the start of x all lie at time 0, so the kill happens in the
    // middle of one update. What follows it in that same update must be skipped, while OnKill
    // still runs.
    s.AppendCallback(Note("first"))
        .AppendCallback([&] { s.Kill(); })
        .AppendCallback(Note("never"))
        .Append(Linear(&x, 1, 1))
        .OnKill(Note("killed"));
    Step(4, 0.25f);
    EXPECT_EQ(events, (Strings{"first", "killed"}));
    EXPECT_EQ(x, 0);
}

TEST_F(SequenceTest, TweensInsideBelongToTheSequence) {
    LogCapture log;
    Tween inner = Linear(&x, 1, 1).SetId("inner");
    Sequence s = TweenManager::NewSequence().Append(inner);
    // Refused with a log line: the steps below show that x goes on moving.
    inner.Kill();
    EXPECT_TRUE(
        log.Contains("Tween::Kill: the tween belongs to a sequence; control the sequence instead"));
    EXPECT_EQ(TweenManager::KillById("inner"), 0);
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_EQ(TweenManager::ActiveCount(), 1);  // the sequence; not its tween

    // A tween that already plays cannot join a sequence, nor can a sequence grow once playing.
    Tween running = Linear(&y, 1, 1);
    // Starts the tween, so that adding it is refused. It keeps playing on its own, and y reaches
    // 0.5 one frame later.
    Step(1, 0.25f);
    TweenManager::NewSequence().Append(running);
    EXPECT_TRUE(log.Contains(
        "Sequence::Append: only a tween that has not started and is in no sequence can be added"));
    s.AppendInterval(5);
    EXPECT_TRUE(log.Contains(
        "Sequence::AppendInterval: a sequence can only be built before it starts and before it "
        "is nested"));
    EXPECT_FLOAT_EQ(s.Duration(), 1);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
}

TEST_F(SequenceTest, ATweenWhoseTargetDiesIsSkippedAndTheRestGoesOn) {
    auto hand = std::make_shared<int>(0);
    TweenManager::NewSequence()
        .Append(Linear(&x, 1, 1).SetLink(hand).OnComplete(Note("hand done")))
        .Join(Linear(&y, 1, 1))
        .OnComplete(Note("sequence done"));
    Step(2, 0.25f);
    // The linked object dies half way. x stays at 0.5 and its completion is not reported, but y
    // plays on and the sequence still completes.
    hand.reset();
    Step(2, 0.25f);
    EXPECT_FLOAT_EQ(x, 0.5f);
    EXPECT_FLOAT_EQ(y, 1);
    EXPECT_EQ(events, Strings{"sequence done"});
}

TEST_F(SequenceTest, SequencesNest) {
    // Lasts one second in all: a wait of 0.5, then y for 0.5. Appended after x, it covers 0.5 to
    // 1.5 of the outer sequence, so y starts to move at 1.0.
    Sequence inner = TweenManager::NewSequence()
                         .AppendInterval(0.5f)
                         .Append(Linear(&y, 1, 0.5f))
                         .AppendCallback(Note("inner end"));
    TweenManager::NewSequence()
        .Append(Linear(&x, 1, 0.5f))
        .Append(inner)
        .AppendCallback(Note("outer end"));
    Step(4, 0.25f);  // 1.0: inner is half way through its interval
    EXPECT_FLOAT_EQ(x, 1);
    EXPECT_EQ(y, 0);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(y, 0.5f);
    Step(1, 0.25f);
    EXPECT_FLOAT_EQ(y, 1);
    // Both callbacks fall at 1.5 in the same frame; the nested sequence finishes its own before
    // the outer one goes on.
    EXPECT_EQ(events, (Strings{"inner end", "outer end"}));
}

}  // namespace
}  // namespace lt::platform
