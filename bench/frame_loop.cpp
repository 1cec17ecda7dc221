// Cost of one frame of the engine loop with many idle components and running routines, as a
// ratio against an empty frame measured in the same run.
#include <benchmark/benchmark.h>

#include "platform/component.hpp"
#include "platform/engine.hpp"
#include "platform/game_object.hpp"
#include "platform/scene_manager.hpp"
#include "platform/time.hpp"
#include "run_times.hpp"

namespace {

using namespace lt::platform;

class Idle : public Component {};

class Ticker : public Component {
public:
    int ticks = 0;
    Coroutine Loop() {
        while (true) {
            ++ticks;
            co_await WaitForSeconds(0.25);
        }
    }
    void Start() override {
        for (int i = 0; i < 10; ++i) StartCoroutine(Loop());
    }
};

void Populate(int idleComponents, int routineOwners) {
    Engine::Reset();
    Time::Reset();
    SceneDefinition def;
    def.buildIndex = 0;
    def.name = "Bench";
    SceneManager::Register(def);
    SceneManager::LoadScene(0);
    for (int i = 0; i < idleComponents; ++i) GameObject::Create("Idle")->AddComponent<Idle>();
    for (int i = 0; i < routineOwners; ++i) GameObject::Create("Ticker")->AddComponent<Ticker>();
    Engine::Step(1.0 / 60);  // Start runs here
}

void BM_EmptyFrame(benchmark::State& state) {
    Populate(0, 0);
    for (auto _ : state) Engine::Step(1.0 / 60);
    Engine::Reset();
}

// 10,000 idle components and 1,000 running routines (100 objects x 10 routines).
void BM_BusyFrame(benchmark::State& state) {
    Populate(10000, 100);
    for (auto _ : state) Engine::Step(1.0 / 60);
    Engine::Reset();
}

BENCHMARK(BM_EmptyFrame);
BENCHMARK(BM_BusyFrame);

}  // namespace

int main(int argc, char** argv) {
    lt::bench::RunTimes times;
    lt::bench::RunAll(&argc, argv, times);
    if (times.Ratio("BM_BusyFrame", "BM_EmptyFrame") > 0)
        std::printf("busy frame / empty frame = %.1fx (%.3f ms per busy frame)\n",
                    times.Ratio("BM_BusyFrame", "BM_EmptyFrame"),
                    times.Seconds("BM_BusyFrame") * 1e3);
    return 0;
}
