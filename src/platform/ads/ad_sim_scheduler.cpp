/*
 * Holds delayed callbacks in one list and runs them from a frame-start hook that the first call to
 * After installs. Pump moves the due items out of the list and then runs them by due time. Chance
 * draws from a generator kept in the same state, seeded at its first real draw.
 */
#include "platform/ads/ad_sim_scheduler.hpp"

#include <algorithm>
#include <random>
#include <vector>

#include "platform/ads/ad_sim_settings.hpp"
#include "platform/engine.hpp"
#include "platform/time.hpp"

namespace lt::platform {
namespace {

struct Item {
    std::uint64_t id;
    double due;
    std::int64_t notBeforeFrame;  // never in the frame that scheduled it
    std::function<void()> work;
};

struct State {
    std::vector<Item> items;
    std::uint64_t nextId = 1;
    std::mt19937_64 rng{1};
    bool seeded = false;
    int hook = 0;
};

State& S() {
    static State state;
    return state;
}

void EnsureHook() {
    State& s = S();
    if (s.hook == 0)
        s.hook = Engine::AddHook(Engine::Phase::FrameStart, [] { AdSimScheduler::Pump(); });
}

}  // namespace

std::uint64_t AdSimScheduler::After(double seconds, std::function<void()> work) {
    EnsureHook();
    State& s = S();
    std::uint64_t id = s.nextId++;
    // A negative delay counts as 0, and the frame bound still holds the work back until the next
    // frame.
    s.items.push_back({id, Time::unscaledTime() + std::max(0.0, seconds), Time::frameCount() + 1,
                       std::move(work)});
    return id;
}

void AdSimScheduler::Cancel(std::uint64_t id) {
    // Reaches only items still in the list; work that Pump has already taken out for this frame
    // runs regardless.
    std::erase_if(S().items, [id](const Item& i) { return i.id == id; });
}

bool AdSimScheduler::Chance(double p) {
    if (p <= 0) return false;
    if (p >= 1) return true;
    State& s = S();
    // Seeding waits for the first draw so that a seed applied before it counts; Reset clears the
    // flag to seed again.
    if (!s.seeded) {
        s.rng.seed(AdSimSettings::Seed());
        s.seeded = true;
    }
    return std::uniform_real_distribution<double>(0.0, 1.0)(s.rng) < p;
}

void AdSimScheduler::Pump() {
    State& s = S();
    double now = Time::unscaledTime() + 1e-9;
    std::int64_t frame = Time::frameCount();
    // Take what is due first: work scheduled while running waits for a later frame.
    std::vector<Item> due;
    for (auto it = s.items.begin(); it != s.items.end();) {
        if (it->due <= now && it->notBeforeFrame <= frame) {
            due.push_back(std::move(*it));
            it = s.items.erase(it);
        } else {
            ++it;
        }
    }
    // Items with equal due times keep the order in which they were scheduled.
    std::stable_sort(due.begin(), due.end(),
                     [](const Item& a, const Item& b) { return a.due < b.due; });
    for (auto& item : due) item.work();
}

int AdSimScheduler::PendingCount() {
    return static_cast<int>(S().items.size());
}

void AdSimScheduler::Reset() {
    State& s = S();
    s.items.clear();
    s.seeded = false;
}

}  // namespace lt::platform
