// Benchmarks: start-up against a bare Qt window, and the season pipeline.
#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <climits>
#include <string>

#include "endless_game.h"

extern char** environ;

namespace {

std::string probePath() {
    char buf[PATH_MAX] = {};
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    std::string self(buf, n > 0 ? static_cast<size_t>(n) : 0);
    return self.substr(0, self.rfind('/') + 1) + "startup_probe";
}

// Starts the probe, waits for it, and gives wall seconds and its peak resident memory in KiB.
std::pair<double, long> runProbe(const char* mode) {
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
    if (failed) return {0, 0};
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    const auto t1 = std::chrono::steady_clock::now();
    return {std::chrono::duration<double>(t1 - t0).count(), usage.ru_maxrss};
}

void startup(benchmark::State& state, const char* mode) {
    long peak = 0;
    for (auto _ : state) {
        auto [seconds, kib] = runProbe(mode);
        state.SetIterationTime(seconds);
        peak = std::max(peak, kib);
    }
    state.counters["peak_KiB"] = static_cast<double>(peak);
}

void BM_StartupBareWindow(benchmark::State& state) { startup(state, "bare"); }
void BM_StartupGame(benchmark::State& state) { startup(state, "game"); }
BENCHMARK(BM_StartupBareWindow)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK(BM_StartupGame)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(20);

void BM_SeasonPipeline(benchmark::State& state) {
    torvel::bench::EndlessGame game;
    for (auto _ : state) benchmark::DoNotOptimize(game.season());
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SeasonPipeline);

}  // namespace

BENCHMARK_MAIN();
