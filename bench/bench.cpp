// Benchmarks: start-up against a bare Qt window, and the season pipeline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <string>
#include <vector>

#include "endless_game.h"

extern char** environ;

namespace {

std::string probePath() {
    char buf[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string self(buf, n > 0 ? static_cast<size_t>(n) : 0);
    return self.substr(0, self.rfind('/') + 1) + "startup_probe";
}

struct ProbeRun {
    double seconds = 0;    // from the spawn to its end
    double processor = 0;  // its user and system time, in seconds
    long peakKiB = 0;      // its peak resident memory
};

// Starts the probe and waits for it.
ProbeRun probe(const char* mode) {
    const std::string path = probePath();
    char* args[] = {const_cast<char*>(path.c_str()), const_cast<char*>(mode), nullptr};
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const auto t0 = std::chrono::steady_clock::now();
    posix_spawn_file_actions_t quiet;
    posix_spawn_file_actions_init(&quiet);
    posix_spawn_file_actions_addopen(&quiet, 2, "/dev/null", O_WRONLY, 0);
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, path.c_str(), &quiet, nullptr, args, environ);
    posix_spawn_file_actions_destroy(&quiet);
    if (failed) return {};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto t1 = std::chrono::steady_clock::now();
    const auto secondsOf = [](const timeval& t) {
        return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
    };
    return {std::chrono::duration<double>(t1 - t0).count(),
            secondsOf(usage.ru_utime) + secondsOf(usage.ru_stime), usage.ru_maxrss};
}

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v.empty() ? 0 : v[v.size() / 2];
}

void startup(benchmark::State& state, const char* mode) {
    long peak = 0;
    for (auto _ : state) {
        const ProbeRun r = probe(mode);
        state.SetIterationTime(r.seconds);
        peak = std::max(peak, r.peakKiB);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

void BM_StartupBareWindow(benchmark::State& state) { startup(state, "bare"); }
void BM_StartupGame(benchmark::State& state) { startup(state, "game"); }
BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

// The game against the bare window in pairs, one start of each in turn, so that whatever else
// the machine does falls on both alike: the medians of the pairs' ratios of time, of processor
// time and of peak memory.
void BM_StartupPairs(benchmark::State& state) {
    std::vector<double> wall, processor, memory;
    for (auto _ : state) {
        const ProbeRun bare = probe("bare"), game = probe("game");
        state.SetIterationTime(game.seconds);
        if (bare.seconds > 0) wall.push_back(game.seconds / bare.seconds);
        if (bare.processor > 0) processor.push_back(game.processor / bare.processor);
        if (bare.peakKiB > 0)
            memory.push_back(static_cast<double>(game.peakKiB) / static_cast<double>(bare.peakKiB));
    }
    state.counters["time_x"] = median(wall);
    state.counters["processor_x"] = median(processor);
    state.counters["memory_x"] = median(memory);
}
BENCHMARK(BM_StartupPairs)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(40);

void BM_SeasonPipeline(benchmark::State& state) {
    torvel::bench::EndlessGame game;
    for (auto _ : state) benchmark::DoNotOptimize(game.season());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeasonPipeline);

}  // namespace

BENCHMARK_MAIN();
