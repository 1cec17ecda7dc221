#pragma once
// Storage of all tweens: pooled cores, the list of running top-level tweens and the tweens made
// since the last update. Cores that die stay in place until no tween operation is running any
// more, so a callback may kill its own tween (or any other) without pulling the floor away.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/tween/tween_core.hpp"

namespace lt::platform::detail {

class TweenPool {
public:
    static TweenPool& Get();

    // A fresh core, waiting in the pending list until the next update.
    TweenCore& Create(bool isSequence);
    // The live core a handle refers to, or null.
    TweenCore* Find(TweenRef ref);
    TweenCore& At(std::uint32_t slot) { return *_slots[slot]; }
    TweenRef RefOf(const TweenCore& core) const { return {core.slot, core.generation}; }

    // Marks a core (and everything in it, for a sequence) dead; no callback runs here.
    void MarkDead(TweenCore& core);

    // Moves the tweens made since the last update into the running list.
    void MergePending();
    std::vector<std::uint32_t>& running() { return _running; }
    std::vector<std::uint32_t>& pending() { return _pending; }
    // A core that now belongs to a sequence leaves the running lists at the next sweep.
    void MarkListsDirty() { _dirty = true; }

    bool updating = false;

    // Held by every operation that may run callbacks; dead cores are recycled when the
    // outermost one ends.
    class Scope {
    public:
        Scope() { ++Get()._depth; }
        ~Scope() {
            TweenPool& pool = Get();
            if (--pool._depth == 0) pool.Sweep();
        }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    int LiveCount() const;
    void Reserve(std::size_t count);

private:
    TweenPool();
    void Sweep();
    void CollectDead(std::vector<std::uint32_t>& list);
    void CollectTree(std::uint32_t slot);
    void Recycle(TweenCore& core);

    std::vector<std::unique_ptr<TweenCore>> _slots;
    std::vector<std::uint32_t> _free;
    std::vector<std::uint32_t> _running;
    std::vector<std::uint32_t> _pending;
    std::vector<std::uint32_t> _dead;  // scratch of the sweep
    int _depth = 0;
    bool _dirty = false;
    bool _sweeping = false;
};

}  // namespace lt::platform::detail
