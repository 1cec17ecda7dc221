#pragma once
// What the benchmark programs here print after their runs: ratios between benchmarks measured in
// the same run, so that the speed of a shared, noisy machine cancels out. The reporter prints the
// usual table and keeps each benchmark's real time per iteration, in seconds, by function name
// (the median when the benchmark is repeated).
#include <benchmark/benchmark.h>

#include <map>
#include <string>
#include <vector>

namespace lt::bench {

class RunTimes : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration || run.aggregate_name == "median")
                _seconds[run.run_name.function_name] =
                    run.GetAdjustedRealTime() / benchmark::GetTimeUnitMultiplier(run.time_unit);
        ConsoleReporter::ReportRuns(runs);
    }

    // 0 for a benchmark that did not run.
    double Seconds(const std::string& name) const {
        auto it = _seconds.find(name);
        return it == _seconds.end() ? 0.0 : it->second;
    }
    // a / b, or 0 when either did not run.
    double Ratio(const std::string& a, const std::string& b) const {
        return Seconds(b) > 0 ? Seconds(a) / Seconds(b) : 0.0;
    }

private:
    std::map<std::string, double> _seconds;
};

// Runs every registered benchmark, reporting through `times`.
inline void RunAll(int* argc, char** argv, RunTimes& times) {
    benchmark::Initialize(argc, argv);
    benchmark::RunSpecifiedBenchmarks(&times);
    benchmark::Shutdown();
}

}  // namespace lt::bench
