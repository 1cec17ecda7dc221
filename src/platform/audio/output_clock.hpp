#pragma once
// Where a real output device stands, published by its thread after each buffer and read by the
// main thread without locks (a sequence lock over two numbers).
#include <atomic>
#include <cstdint>

namespace lt::platform::audio {

class OutputClock {
public:
    struct Reading {
        std::int64_t frames = 0;    // frames rendered so far (the write position)
        std::int64_t steadyNs = 0;  // steady-clock time just after they were rendered
        bool valid = false;
    };

    // Device thread.
    void Publish(std::int64_t frames, std::int64_t steadyNs) noexcept {
        const std::uint32_t s = _sequence.load(std::memory_order_relaxed);
        _sequence.store(s + 1, std::memory_order_relaxed);
        std::atomic_thread_fence(std::memory_order_release);
        _frames.store(frames, std::memory_order_relaxed);
        _steadyNs.store(steadyNs, std::memory_order_relaxed);
        _sequence.store(s + 2, std::memory_order_release);
    }

    // Any thread.
    Reading Read() const noexcept {
        for (;;) {
            const std::uint32_t before = _sequence.load(std::memory_order_acquire);
            if (before & 1u) continue;
            Reading r{_frames.load(std::memory_order_relaxed),
                      _steadyNs.load(std::memory_order_relaxed), before != 0};
            std::atomic_thread_fence(std::memory_order_acquire);
            if (_sequence.load(std::memory_order_relaxed) == before) return r;
        }
    }

    void Reset() noexcept {
        _frames.store(0);
        _steadyNs.store(0);
        _sequence.store(0);
    }

private:
    std::atomic<std::uint32_t> _sequence{0};
    std::atomic<std::int64_t> _frames{0};
    std::atomic<std::int64_t> _steadyNs{0};
};

}  // namespace lt::platform::audio
