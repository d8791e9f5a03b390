// Memory over many races: the whole game headless with the autopilot, saving and writing its
// analytics into a data folder as the program does, and the resident memory after a warm-up and
// after many more races. Nothing the game keeps may grow with the number of races (every
// analytics line once stayed in memory: 2.1 KB a race); the goal is under 1 MB over 10,000 races,
// about 100 bytes a race. Run: build/Bench/bench_memorybench (a few minutes).
#include "Tests/Game/HeadlessGame.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

namespace {

// The resident set, from /proc (Linux), in KB.
long ResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmRSS:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

void BM_ResidentMemoryOverRaces(benchmark::State& state) {
    const auto races = static_cast<size_t>(state.range(0));
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("tarvio-bench-memory-" + std::to_string(::getpid()));
    for (auto _ : state) {
        std::filesystem::remove_all(dir);
        Testing::HeadlessGame game(1, Tarvio::Race::RaceAutopilot::Style::Play,
                                   {.dataDir = dir, .logSink = [](Engine::LogLevel, std::string_view) {}});
        // The caches a first lap of every level fills (meshes, sounds, levels) are not growth.
        // Races are played in rounds whose records are dropped, so the bench keeps nothing itself.
        constexpr size_t Round = 100;
        const auto play = [&game](size_t count) {
            for (size_t played = 0; played < count; played += Round) {
                game.records.clear();
                if (!game.PlayRaces(Round, 1e6f)) return false;
            }
            return true;
        };
        play(Round);
        const long start = ResidentKb();
        const int before = game.races;
        if (!play(races)) state.SkipWithError("the autopilot stopped finishing races");
        const long end = ResidentKb();
        const int played = game.races - before;
        state.counters["rss_start_kb"] = static_cast<double>(start);
        state.counters["rss_end_kb"] = static_cast<double>(end);
        state.counters["growth_bytes_per_race"] = static_cast<double>(end - start) * 1024.0 / played;
        state.counters["races"] = played;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ResidentMemoryOverRaces)->Arg(2000)->Iterations(1)->Unit(benchmark::kSecond);

} // namespace
