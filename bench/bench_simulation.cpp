// One whole level of 30 moves played by the simulation through the real level scene on the
// simulated clock: the board's hint is swapped every move until the moves run out. Reported
// per move.
#include "script/level/sim/LevelSimulation.h"

#include <benchmark/benchmark.h>
#include <nlohmann/json.hpp>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

constexpr int kMoves = 30;

const std::filesystem::path kRepo = std::filesystem::path(__FILE__).parent_path().parent_path();

// 9 x 10 of random colours under a row of spawners; a lock target without locks is never met.
nlohmann::json writeLevel(const std::filesystem::path& folder)
{
    nlohmann::json rows = nlohmann::json::array();
    std::string spawn;
    std::string plain;
    for (int col = 1; col <= 9; ++col) {
        spawn += (col > 1 ? "|" : "") + std::string("11-0-0-0-0-0-0-0-0-0-0-0");
        plain += (col > 1 ? "|" : "") + std::string("0-0-0-0-0-0-0-0-0-100z-0-0");
    }
    rows.push_back(spawn);
    for (int row = 1; row < 10; ++row)
        rows.push_back(plain);
    const nlohmann::json level = {{"bubbletypes", 5}, {"moves", kMoves}, {"chessbordmovetype", 1}, {"level", rows}};
    const nlohmann::json target = {{"starscore", {1000, 2000, 3000}},
                                   {"coinParameters", {10, 20, 30}},
                                   {"drop1", {{"id", 6104}, {"count", 1}}}};
    std::ofstream(folder / "level.json") << level.dump();
    std::ofstream(folder / "target.json") << target.dump();
    return {{"levelFile", (folder / "level.json").string()},
            {"targetFile", (folder / "target.json").string()},
            {"seed", 1},
            {"swaps", "hint"},
            {"maxTurns", kMoves}};
}

void BM_SimulateThirtyMoveLevel(benchmark::State& state)
{
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("vemko-bench-simulation-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string script = writeLevel(folder).dump();
    const SimulationStage::Setup setup{(kRepo / "assets").string(), {(kRepo / "script/level/data").string()}};
    for (auto _ : state) {
        std::ostringstream out;
        std::ostringstream err;
        if (LevelSimulation::runScriptText(script, setup, out, err) != 0) {
            state.SkipWithError(err.str().c_str());
            break;
        }
        benchmark::DoNotOptimize(out.str());
    }
    state.counters["per_move"] =
        benchmark::Counter(kMoves, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_SimulateThirtyMoveLevel)->Unit(benchmark::kMillisecond);

} // namespace
