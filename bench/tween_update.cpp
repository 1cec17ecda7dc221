// Cost of one tween-manager update with 300 running tweens (the busiest screens), as ratios
// against an empty update and against a hand-written loop that eases 300 values and calls their
// setters, both measured in the same run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "platform/math.hpp"
#include "platform/tween/easing.hpp"
#include "platform/tween/tween_manager.hpp"
#include "run_times.hpp"

namespace lt::platform {
namespace {

constexpr int kTweens = 300;
constexpr float kFrame = 1.0f / 60.0f;

struct Values {
    std::vector<float> alphas = std::vector<float>(150);
    std::vector<Vec3> scales = std::vector<Vec3>(100);
    std::vector<Color> tints = std::vector<Color>(50);
};

// A mix like a busy screen: fades, scale pops and colour pulses, endless so that all stay alive,
// on both clocks, with targets and ids as the game gives them.
void StartTweens(Values& v) {
    for (std::size_t i = 0; i < v.alphas.size(); ++i)
        TweenManager::To(&v.alphas[i], 1, 0.5f + 0.01f * i).SetLoops(-1, LoopType::Yoyo);
    for (std::size_t i = 0; i < v.scales.size(); ++i)
        TweenManager::To(&v.scales[i], Vec3(1.1f, 1.1f, 1), 0.35f)
            .SetEase(Ease::OutBack)
            .SetLoops(-1, LoopType::Yoyo)
            .SetUpdate(i % 2 == 0)
            .SetId(static_cast<int>(i));
    for (std::size_t i = 0; i < v.tints.size(); ++i)
        TweenManager::To(&v.tints[i], Color(1, 0.5f, 0.2f, 1), 0.8f)
            .SetEase(Ease::InOutSine)
            .SetLoops(-1, LoopType::Yoyo)
            .OnUpdate([] {});
}

void BM_EmptyUpdate(benchmark::State& state) {
    TweenManager::KillAll();
    TweenManager::Update(0, 0);
    for (auto _ : state) TweenManager::Update(kFrame, kFrame);
}
BENCHMARK(BM_EmptyUpdate);

void BM_Update300Tweens(benchmark::State& state) {
    Values values;
    StartTweens(values);
    TweenManager::Update(kFrame, kFrame);
    for (auto _ : state) {
        TweenManager::Update(kFrame, kFrame);
        benchmark::DoNotOptimize(values.alphas.data());
    }
    state.counters["tweens"] = TweenManager::ActiveCount();
    TweenManager::KillAll();
}
BENCHMARK(BM_Update300Tweens);

// The floor: the same number of eased values written through std::function setters, no
// bookkeeping at all.
void BM_Reference300Setters(benchmark::State& state) {
    std::vector<float> values(kTweens);
    std::vector<std::function<void(float)>> setters;
    for (float& v : values) setters.push_back([&v](float x) { v = x; });
    std::vector<double> elapsed(kTweens, 0);
    for (auto _ : state) {
        for (int i = 0; i < kTweens; ++i) {
            elapsed[i] += kFrame;
            float t = static_cast<float>(elapsed[i] - static_cast<long>(elapsed[i]));
            setters[i](Easing::Evaluate(Ease::OutQuad, t));
        }
        benchmark::DoNotOptimize(values.data());
    }
}
BENCHMARK(BM_Reference300Setters);

}  // namespace
}  // namespace lt::platform

int main(int argc, char** argv) {
    lt::bench::RunTimes times;
    lt::bench::RunAll(&argc, argv, times);
    for (auto [a, b] : {std::pair{"BM_Update300Tweens", "BM_EmptyUpdate"},
                        std::pair{"BM_Update300Tweens", "BM_Reference300Setters"}})
        if (times.Ratio(a, b) > 0) std::printf("ratio %s / %s = %.1f\n", a, b, times.Ratio(a, b));
    return 0;
}
