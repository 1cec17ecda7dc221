#include "platform/tween/tween_pool.hpp"

#include <utility>

namespace lt::platform::detail {

TweenPool& TweenPool::Get() {
    static TweenPool pool;
    return pool;
}

TweenPool::TweenPool() {
    Reserve(512);
}

void TweenPool::Reserve(std::size_t count) {
    _slots.reserve(count);
    _free.reserve(count);
    _running.reserve(count);
    _pending.reserve(count / 2);
    _dead.reserve(count / 2);
}

TweenCore& TweenPool::Create(bool isSequence) {
    std::uint32_t slot;
    if (!_free.empty()) {
        slot = _free.back();
        _free.pop_back();
    } else {
        slot = static_cast<std::uint32_t>(_slots.size());
        _slots.push_back(std::make_unique<TweenCore>());
        _slots.back()->slot = slot;
    }
    TweenCore& core = *_slots[slot];
    core.inUse = true;
    core.killed = false;
    core.isSequence = isSequence;
    _pending.push_back(slot);
    return core;
}

TweenCore* TweenPool::Find(TweenRef ref) {
    if (ref.slot >= _slots.size()) return nullptr;
    TweenCore& core = *_slots[ref.slot];
    if (!core.Alive() || core.generation != ref.generation) return nullptr;
    return &core;
}

void TweenPool::MarkDead(TweenCore& core) {
    if (core.killed) return;
    core.killed = true;
    core.playing = false;
    ++core.generation;
    _dirty = true;
    for (const SequenceItem& item : core.items)
        if (item.child != TweenRef::kNone) MarkDead(At(item.child));
}

void TweenPool::MergePending() {
    for (std::uint32_t slot : _pending) {
        const TweenCore& core = At(slot);
        if (!core.Alive() || core.parent != TweenRef::kNone) _dirty = true;
        if (core.parent == TweenRef::kNone) _running.push_back(slot);
    }
    _pending.clear();
}

int TweenPool::LiveCount() const {
    int count = 0;
    for (auto* list : {&_running, &_pending})
        for (std::uint32_t slot : *list) {
            const TweenCore& core = *_slots[slot];
            if (core.Alive() && core.parent == TweenRef::kNone) ++count;
        }
    return count;
}

// Drops dead and nested cores from a running list; dead top-level ones go to the scratch list.
void TweenPool::CollectDead(std::vector<std::uint32_t>& list) {
    std::size_t kept = 0;
    for (std::uint32_t slot : list) {
        const TweenCore& core = At(slot);
        if (core.parent != TweenRef::kNone) continue;  // owned by a sequence now
        if (!core.Alive()) {
            _dead.push_back(slot);
            continue;
        }
        list[kept++] = slot;
    }
    list.resize(kept);
}

void TweenPool::CollectTree(std::uint32_t slot) {
    for (const SequenceItem& item : At(slot).items)
        if (item.child != TweenRef::kNone) {
            _dead.push_back(item.child);
            CollectTree(item.child);
        }
}

void TweenPool::Sweep() {
    if (_sweeping) return;
    _sweeping = true;
    // Releasing callbacks runs destructors of whatever they captured, which may kill more
    // tweens; go round until nothing is left to do.
    while (_dirty) {
        _dirty = false;
        CollectDead(_running);
        CollectDead(_pending);
        // Lists are consistent from here on; only now may user code (destructors) run.
        std::size_t roots = _dead.size();
        for (std::size_t i = 0; i < roots; ++i) CollectTree(_dead[i]);
        while (!_dead.empty()) {
            std::uint32_t slot = _dead.back();
            _dead.pop_back();
            Recycle(At(slot));
        }
    }
    _sweeping = false;
}

void TweenPool::Recycle(TweenCore& core) {
    if (!core.inUse) return;
    // The old state owns user objects (callbacks, getters, setters); it dies at the end of this
    // function, after the core is a clean, free slot again.
    TweenCore old = std::move(core);
    core = TweenCore{};
    core.slot = old.slot;
    core.generation = old.generation;
    // Keep the containers' capacity for the next tween in this slot.
    core.items = std::move(old.items);
    core.items.clear();
    core.curve = std::move(old.curve);
    core.curve.Clear();
    _free.push_back(core.slot);
}

}  // namespace lt::platform::detail
