// Reading and writing the saved game with 1,000 and with 10,000 entries in a map: linear time
// shows as a cost per entry that stays the same (a ratio near 1, against 10 for a search per
// insert, which the ordered JSON object of the library does).
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

#include "player/game_data.hpp"
#include "run_times.hpp"

namespace {

std::string SavedText(int entries) {
    lt::GameData data;
    for (int i = 0; i < entries; ++i) data.user.albumBestScoreMap["album_" + std::to_string(i)] = i;
    return lt::SerializeGameData(data);
}

void ReadAndWrite(benchmark::State& state, int entries) {
    const std::string text = SavedText(entries);
    for (auto _ : state) {
        lt::GameData data;
        lt::DeserializeGameData(text, data);
        benchmark::DoNotOptimize(lt::SerializeGameData(data));
    }
}

void BM_SavedMap1k(benchmark::State& state) {
    ReadAndWrite(state, 1000);
}
void BM_SavedMap10k(benchmark::State& state) {
    ReadAndWrite(state, 10000);
}
BENCHMARK(BM_SavedMap1k)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SavedMap10k)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    lt::bench::RunTimes times;
    lt::bench::RunAll(&argc, argv, times);
    // Time per entry at 10,000 over time per entry at 1,000.
    if (double ratio = times.Ratio("BM_SavedMap10k", "BM_SavedMap1k"); ratio > 0)
        std::printf("saved map: cost per entry at 10k / at 1k = %.2f (linear: about 1)\n",
                    ratio / 10.0);
    return 0;
}
