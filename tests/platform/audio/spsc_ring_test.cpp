/*
 * Checks the ring first on one thread, for its limit and its order, and then between one producer
 * and one consumer thread running at once.
 */
#include "platform/audio/spsc_ring.hpp"

#include <gtest/gtest.h>

#include <cstdint>
#include <thread>

namespace lt::platform::audio {
namespace {

TEST(SpscRing, RefusesWhenFullAndKeepsOrder) {
    SpscRing<int> ring(4);
    ASSERT_EQ(ring.Capacity(), 4u);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(ring.TryPush(i));
    EXPECT_FALSE(ring.TryPush(99));
    int v = -1;
    ASSERT_TRUE(ring.TryPop(v));
    EXPECT_EQ(v, 0);
    EXPECT_TRUE(ring.TryPush(4));  // wraps around
    for (int expected = 1; expected <= 4; ++expected) {
        ASSERT_TRUE(ring.TryPop(v));
        EXPECT_EQ(v, expected);
    }
    EXPECT_FALSE(ring.TryPop(v));
}

TEST(SpscRing, TwoThreadsPassEveryItemOnceInOrder) {
    SpscRing<std::uint64_t> ring(64);
    constexpr std::uint64_t kItems = 200000;
    std::thread producer([&] {
        // Batches of 7 go in and up to 5 come out of a ring of 64. Neither size divides 64, so
        // batches can straddle the end of the storage.
        std::uint64_t batch[7];
        std::uint64_t next = 0;
        while (next < kItems) {
            std::size_t n = 0;
            while (n < 7 && next + n < kItems) {
                batch[n] = next + n;
                ++n;
            }
            // PushMany may take fewer than n when the ring is nearly full. Advancing by what it
            // took makes the next batch begin with the first item refused.
            next += ring.PushMany(batch, n);
        }
    });
    std::uint64_t expected = 0;
    std::uint64_t out[5];
    while (expected < kItems) {
        const std::size_t n = ring.PopMany(out, 5);
        for (std::size_t i = 0; i < n; ++i) ASSERT_EQ(out[i], expected++);
    }
    producer.join();
    EXPECT_TRUE(ring.Empty());
}

}  // namespace
}  // namespace lt::platform::audio
