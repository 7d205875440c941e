// Shipped 30-move levels played by the simulation in process, through the real level scene on
// the simulated clock, with the game's generated assets: the board's hint is swapped every move
// until the 30 moves are spent. Baseline: the same level played for one move, which is mostly
// the level's start; the difference over the other 29 moves gives the cost of a move.
// Goal: a whole 30-move level within 30 ms (the balance report plays thousands of them).
#include "BenchTurns.h"

#include "script/level/sim/LevelSimulation.h"

#include <algorithm>
#include <sstream>
#include <string>

namespace {

constexpr int kMoves = 30;

std::string script(int level, int turns)
{
    return "{\"level\": " + std::to_string(level) + ", \"seed\": 1, \"swaps\": \"hint\", \"maxTurns\": "
        + std::to_string(turns) + "}";
}

// The number of lines printed: the start and one per move played.
int play(const std::string& text, std::string& error)
{
    const SimulationStage::Setup setup{VEMKO_ASSET_DIR, {}};
    std::ostringstream out;
    std::ostringstream err;
    if (LevelSimulation::runScriptText(text, setup, out, err) != 0) {
        error = err.str();
        return 0;
    }
    const std::string lines = out.str();
    return static_cast<int>(std::count(lines.begin(), lines.end(), '\n'));
}

void BM_SimulateThirtyMoveLevel(benchmark::State& state)
{
    const int level = static_cast<int>(state.range(0));
    const std::string whole = script(level, kMoves);
    const std::string oneMove = script(level, 1);
    std::string error;
    int lines = 0;
    bench::timeInTurns(
        state, [&] { lines = play(whole, error); }, [&] { play(oneMove, error); });
    if (!error.empty() || lines != kMoves + 1) {
        state.SkipWithError(error.empty() ? "the level ended before its 30 moves" : error.c_str());
        return;
    }
    const double wholeMs = state.counters["baseline_us"] * state.counters["ratio"] / 1000;
    const double startMs = state.counters["baseline_us"] / 1000;
    bench::reportGoal(state, "level_ms", wholeMs, 30);
    state.counters["per_move_ms"] = (wholeMs - startMs) / (kMoves - 1);
}
// With the hint player and seed 1: 56 is a whole level of 30 moves, played to its end (lost with
// its last move, the failed dialog shown); 14 (gaps and ice, 51 moves) and 34 (42 moves, long
// cascades) play their first 30 of them. Each is checked to print its start and 30 move lines.
BENCHMARK(BM_SimulateThirtyMoveLevel)->ArgName("level")->Arg(14)->Arg(34)->Arg(56)->UseManualTime()->Unit(
    benchmark::kMillisecond);

} // namespace
