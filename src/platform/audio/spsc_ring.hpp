#pragma once
// A bounded lock-free queue for exactly one producer thread and one consumer thread. Storage is
// allocated once, in the constructor, so both ends are safe to use on the audio thread.
#include <atomic>
#include <cstddef>
#include <new>
#include <vector>

namespace lt::platform::audio {

template <typename T>
class SpscRing {
public:
    // Holds at least `capacity` items (rounded up to a power of two).
    explicit SpscRing(std::size_t capacity) {
        std::size_t size = 2;
        while (size < capacity) size *= 2;
        _items.resize(size);
        _mask = size - 1;
    }
    SpscRing(const SpscRing&) = delete;
    SpscRing& operator=(const SpscRing&) = delete;

    std::size_t Capacity() const { return _items.size(); }

    // Producer side.
    bool TryPush(const T& item) { return PushMany(&item, 1) == 1; }
    std::size_t PushMany(const T* items, std::size_t count) {
        const std::size_t tail = _tail.load(std::memory_order_relaxed);
        const std::size_t head = _head.load(std::memory_order_acquire);
        const std::size_t space = _items.size() - (tail - head);
        if (count > space) count = space;
        for (std::size_t i = 0; i < count; ++i) _items[(tail + i) & _mask] = items[i];
        _tail.store(tail + count, std::memory_order_release);
        return count;
    }
    std::size_t FreeSpace() const {
        return _items.size() -
               (_tail.load(std::memory_order_relaxed) - _head.load(std::memory_order_acquire));
    }

    // Consumer side.
    bool TryPop(T& item) { return PopMany(&item, 1) == 1; }
    std::size_t PopMany(T* out, std::size_t count) {
        const std::size_t head = _head.load(std::memory_order_relaxed);
        const std::size_t tail = _tail.load(std::memory_order_acquire);
        const std::size_t available = tail - head;
        if (count > available) count = available;
        for (std::size_t i = 0; i < count; ++i) out[i] = _items[(head + i) & _mask];
        _head.store(head + count, std::memory_order_release);
        return count;
    }
    bool Empty() const {
        return _head.load(std::memory_order_relaxed) == _tail.load(std::memory_order_acquire);
    }

private:
    std::vector<T> _items;
    std::size_t _mask = 0;
    // Apart, so the two threads do not fight over one cache line.
    alignas(64) std::atomic<std::size_t> _head{0};  // next item to pop; written by the consumer
    alignas(64) std::atomic<std::size_t> _tail{0};  // next free place; written by the producer
};

}  // namespace lt::platform::audio
