/*
 * Builds the timeline of a sequence as a list of items sorted by start time. A building method
 * resolves the sequence handle first, then the child if there is one, and changes nothing unless
 * these checks pass. Two fields of the sequence place new items: duration is where appended ones
 * go, lastAddedAt is where Join puts its tween. A nested tween stays in its own pool slot; the
 * item stores that slot number, and the child's parent field points back.
 */
#include "platform/tween/sequence.hpp"

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.hpp"
#include "platform/tween/tween_pool.hpp"

namespace lt::platform {
namespace {

using detail::SequenceItem;
using detail::TweenCore;
using detail::TweenPool;

// Negative, NaN and infinite positions become 0; a NaN start would break the ordering that
// InsertItem relies on.
double SanePosition(float seconds) {
    return std::isfinite(seconds) && seconds > 0 ? static_cast<double>(seconds) : 0.0;
}

// The sequence, if it can still be built: alive, not started, not itself inside a sequence.
TweenCore* Buildable(TweenRef ref, const char* operation) {
    TweenCore* seq = TweenPool::Get().Find(ref);
    if (!seq) return nullptr;
    if (!seq->isSequence) {
        Log::Warning(std::string("Sequence::") + operation + ": the handle is not a sequence");
        return nullptr;
    }
    if (seq->started || seq->parent != TweenRef::kNone) {
        Log::Warning(std::string("Sequence::") + operation +
                     ": a sequence can only be built before it starts and before it is nested");
        return nullptr;
    }
    return seq;
}

// The tween to nest, if it may go in: alive, not started, not in a sequence yet.
TweenCore* Nestable(const TweenCore& seq, TweenRef ref, const char* operation) {
    TweenCore* child = TweenPool::Get().Find(ref);
    if (!child) {
        Log::Warning(std::string("Sequence::") + operation + ": the tween is not alive");
        return nullptr;
    }
    // The first test keeps a sequence out of itself. Longer cycles cannot form either: once A is
    // in B, Buildable refuses to add B to A.
    if (child == &seq || child->started || child->parent != TweenRef::kNone) {
        Log::Warning(std::string("Sequence::") + operation +
                     ": only a tween that has not started and is in no sequence can be added");
        return nullptr;
    }
    return child;
}

// Searching for the first item that starts later keeps equal starts in the order they were added.
// Duration never shrinks: at duration 2, an item at 5 with length 1 makes it 6, and a callback
// (length 0) at 5 makes it 5.
void InsertItem(TweenCore& seq, SequenceItem item) {
    auto at = std::upper_bound(
        seq.items.begin(), seq.items.end(), item.start,
        [](double start, const SequenceItem& other) { return start < other.start; });
    seq.duration = std::max(seq.duration, item.start + item.length);
    seq.items.insert(at, std::move(item));
}

// Takes the child out of independent play and returns its length on the timeline.
double Adopt(TweenCore& seq, TweenCore& child) {
    if (child.loops < 0) {
        Log::Warning("Sequence: endless loops are not possible inside a sequence; played once");
        child.loops = 1;
    }
    if (child.speedBased) {
        Log::Warning(
            "Sequence: speed-based tweens are not possible inside a sequence; the speed "
            "is taken as the duration");
        child.speedBased = false;
    }
    // With parent set, control calls, SetDelay, SetLoops and a second nesting are refused. Play is
    // refused too, so a tween paused earlier has to be set playing here.
    child.parent = seq.slot;
    child.playing = true;
    TweenPool::Get().MarkListsDirty();
    return child.duration * child.loops;
}

// The delay moves into the item's start and is then cleared, so it is not waited out twice. At
// duration 3, appending a tween with delay 0.5, duration 1 and 2 loops gives start 3.5, length 2
// and a new duration of 5.5. lastAddedAt becomes 3, without the delay.
void InsertChild(TweenCore& seq, TweenCore& child, double at) {
    double length = Adopt(seq, child);
    SequenceItem item;
    item.start = at + child.delay;  // the child's own delay is part of the timeline
    item.length = length;
    item.child = child.slot;
    child.delay = 0;
    child.delayDone = true;
    InsertItem(seq, std::move(item));
    seq.lastAddedAt = at;
}

void ShiftAll(TweenCore& seq, double by) {
    for (SequenceItem& item : seq.items) item.start += by;
    seq.duration += by;
}

}  // namespace

Sequence Sequence::Append(const TweenBase& tween) const {
    if (TweenCore* seq = Buildable(_ref, "Append"))
        if (TweenCore* child = Nestable(*seq, tween.ref(), "Append"))
            InsertChild(*seq, *child, seq->duration);
    return *this;
}

Sequence Sequence::Join(const TweenBase& tween) const {
    if (TweenCore* seq = Buildable(_ref, "Join"))
        if (TweenCore* child = Nestable(*seq, tween.ref(), "Join"))
            InsertChild(*seq, *child, seq->lastAddedAt);
    return *this;
}

Sequence Sequence::Insert(float atPosition, const TweenBase& tween) const {
    if (TweenCore* seq = Buildable(_ref, "Insert"))
        if (TweenCore* child = Nestable(*seq, tween.ref(), "Insert"))
            InsertChild(*seq, *child, SanePosition(atPosition));
    return *this;
}

Sequence Sequence::Prepend(const TweenBase& tween) const {
    if (TweenCore* seq = Buildable(_ref, "Prepend"))
        if (TweenCore* child = Nestable(*seq, tween.ref(), "Prepend")) {
            // Computed before InsertChild clears the delay; max counts endless loops (-1) as the
            // single run Adopt leaves. Shifting first keeps the new child itself at the start.
            double span = child->delay + child->duration * std::max(child->loops, 1);
            ShiftAll(*seq, span);
            InsertChild(*seq, *child, 0);
        }
    return *this;
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (TweenCore* seq = Buildable(_ref, "AppendInterval")) {
        // An interval stores no item. At duration 2, an interval of 3 sets lastAddedAt to 2 and
        // duration to 5, so a following Join runs alongside the interval.
        seq->lastAddedAt = seq->duration;
        seq->duration += SanePosition(seconds);
    }
    return *this;
}

Sequence Sequence::PrependInterval(float seconds) const {
    if (TweenCore* seq = Buildable(_ref, "PrependInterval")) {
        ShiftAll(*seq, SanePosition(seconds));
        seq->lastAddedAt = 0;
    }
    return *this;
}

Sequence Sequence::AppendCallback(TweenCallback callback) const {
    if (TweenCore* seq = Buildable(_ref, "AppendCallback")) {
        SequenceItem item;
        item.start = seq->duration;
        item.callback = std::move(callback);
        seq->lastAddedAt = item.start;
        InsertItem(*seq, std::move(item));
    }
    return *this;
}

Sequence Sequence::InsertCallback(float atPosition, TweenCallback callback) const {
    if (TweenCore* seq = Buildable(_ref, "InsertCallback")) {
        SequenceItem item;
        item.start = SanePosition(atPosition);
        item.callback = std::move(callback);
        seq->lastAddedAt = item.start;
        InsertItem(*seq, std::move(item));
    }
    return *this;
}

}  // namespace lt::platform
