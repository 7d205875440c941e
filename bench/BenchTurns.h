#pragma once

// Goal benchmarks time what they measure and its baseline in turns within one run, so that a
// busy machine slows both alike; the ratio between them is the figure to read, the absolute
// times drift with the load.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

namespace bench {

// Per iteration: `batch` calls of `measured`, then `batch` calls of `baseline`. Register the
// benchmark with UseManualTime(): its time is the measured call's. Counters: the baseline's
// time per call, ratio = measured / baseline, and the goal for that ratio when one is given.
template <typename Measured, typename Baseline>
void timeInTurns(benchmark::State& state, Measured&& measured, Baseline&& baseline, int batch = 1,
                 double ratioGoal = 0)
{
    using Clock = std::chrono::steady_clock;
    double measuredTotal = 0;
    double baselineTotal = 0;
    for (auto _ : state) {
        const auto start = Clock::now();
        for (int i = 0; i < batch; ++i)
            measured();
        const auto middle = Clock::now();
        for (int i = 0; i < batch; ++i)
            baseline();
        const auto end = Clock::now();
        const double measuredSeconds = std::chrono::duration<double>(middle - start).count() / batch;
        measuredTotal += measuredSeconds;
        baselineTotal += std::chrono::duration<double>(end - middle).count() / batch;
        state.SetIterationTime(measuredSeconds);
    }
    const auto iterations = static_cast<double>(state.iterations());
    if (iterations == 0 || baselineTotal <= 0)
        return;
    state.counters["baseline_us"] = baselineTotal / iterations * 1e6;
    state.counters["ratio"] = measuredTotal / baselineTotal;
    if (ratioGoal > 0)
        state.counters["ratio_goal"] = ratioGoal;
}

// The time a benchmark reports is per call, so one that times `batch` calls an iteration runs
// `batch` times as long as its minimum time (and the baseline's share on top): give it this
// minimum instead, which keeps its whole run near the library's default half second.
constexpr double minTimeFor(int batch) { return 0.5 / batch; }

// An absolute goal beside the figure: the measured value and the goal in the same unit.
inline void reportGoal(benchmark::State& state, const std::string& name, double value, double goal)
{
    state.counters[name] = value;
    state.counters[name + "_goal"] = goal;
}

} // namespace bench
