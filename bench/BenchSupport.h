#pragma once
// Side-by-side measurement: the game's code and a bare program doing the same work run in
// turn, a batch of calls each, for as long as the benchmark runs. Taking them in turn keeps
// the ratio meaningful when the machine's speed drifts during the run.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

namespace bench {

// Reports `ours_ns` and `bare_ns` (per call) and `ratio` (ours / bare) as counters.
template <class Ours, class Bare>
void Paired(benchmark::State& state, int batch, Ours&& ours, Bare&& bare) {
    using Clock = std::chrono::steady_clock;
    double oursSeconds = 0.0, bareSeconds = 0.0;
    std::int64_t calls = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        for (int i = 0; i < batch; ++i) ours();
        const auto t1 = Clock::now();
        for (int i = 0; i < batch; ++i) bare();
        const auto t2 = Clock::now();
        oursSeconds += std::chrono::duration<double>(t1 - t0).count();
        bareSeconds += std::chrono::duration<double>(t2 - t1).count();
        calls += batch;
    }
    if (calls == 0 || bareSeconds <= 0.0) return;
    state.counters["ours_ns"] = oursSeconds * 1e9 / static_cast<double>(calls);
    state.counters["bare_ns"] = bareSeconds * 1e9 / static_cast<double>(calls);
    state.counters["ratio"] = oursSeconds / bareSeconds;
}

}  // namespace bench
