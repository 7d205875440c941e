// Board rules on a full 9 x 10 board with specials and obstacles, per call:
// the whole hint search, one swap with its cascade on the rules side, the mouse path.
#include "platform/core/Random.h"
#include "script/board/Board.h"
#include "script/board/BoardEventSink.h"
#include "script/board/FindPath.h"
#include "script/board/GridController.h"
#include "script/board/LevelViewerInterface.h"
#include "script/board/MatchAlgorithm.h"

#include <benchmark/benchmark.h>

#include <utility>

namespace {

constexpr int kColumns = 9;
constexpr int kRows = 10;

// Colours in a pattern without runs, a spawner row on top, and a scatter of
// specials, locks, grass, chocolate, walls, a block and a mouse.
Board makeBoard()
{
    Board board(kColumns, kRows);
    board.resetForLevel();
    board.chessList() = {1001, 1002, 1003, 1004, 1005};
    for (int index = 1; index <= board.cellCount(); ++index) {
        Grid& cell = *board.at(index);
        const int row0 = board.rowOf(index);
        const int col = board.colOf(index);
        if (row0 == 0)
            continue;  // spawners
        cell.isEmpty = cell.nodata = cell.isRealEmpty = false;
        cell.bubble = static_cast<std::uint16_t>(1001 + (col + 2 * row0 + (row0 / 2) * 2) % 5);
        cell.hasLock = index % 17 == 0;
        cell.isGrass = index % 13 == 0;
        cell.isChocolate = index % 29 == 0;
        cell.hasRightBarrier = index % 11 == 0;
        cell.hasBottomBarrier = index % 19 == 0;
    }
    board.at(40)->isMatch4H = true;
    board.at(52)->isMatchL = true;
    board.at(70)->bubble = 6101;
    board.at(70)->isMoveBarrier = true;
    board.at(84)->bubble = 1103;
    return board;
}

// The scene's side reduced to what keeps the cascade going: removed cells get new colours.
class CascadeScene : public LevelViewerInterface, public BoardEventSink {
public:
    using Cells = std::vector<int>;

    CascadeScene(Board& board, platform::Random& random) : board_(board), random_(random) {}
    GridController* controller = nullptr;

    void matchBegan(const Cells& cells) override
    {
        for (int cell : cells)
            board_.at(cell)->bubble = static_cast<std::uint16_t>(1001 + random_.nextInt(0, 4));
        pending_ = true;
    }
    void swapBegan(int first, int second, Board& board) override { controller->swapComplete(first, second, board); }
    void runCascade()
    {
        while (pending_) {
            pending_ = false;
            controller->autoMatch(board_);
        }
    }

    void setCanTouch(bool) override {}
    void moveSmallStep(int, int) override {}
    void swapRollback(int, int, Board&) override {}
    void matchComplete(Board&) override {}
    void postHint() override {}
    void cancelHint() override {}
    void addGingerbreadMoves() override {}
    void addMouseMoves() override {}
    void addMatch5Count() override {}
    bool isNeedFlyJewelInGameScene() override { return false; }
    void jewelFly(double, double) override {}
    void showCombineChess(int) override {}
    void removeOneChess(int, Board&, int) override {}
    void combineMoveToOneChess(int, const Cells&) override {}
    void createChessIntoView(int cell, int pieceId) override { board_.at(cell)->bubble = static_cast<std::uint16_t>(pieceId); }
    void changeToSpecial(int, SpecialKind, Board&) override {}
    void changeToNormal(int, Board&) override {}
    void doTask(int, int, FlyIcon) override {}
    void playEffectSound(std::string_view) override {}
    void playMatchLxLEffect(int) override {}
    void setMatchLxL(int, bool) override {}
    void playColorClearEffects(const Cells&, std::function<void()> continuation) override { continuation(); }
    void changeMoveTimes(int, bool) override {}
    void match4HVx4HV(double, const Cells&, int, int, int, const std::string&, int, bool) override {}
    void match4HVxL(double, const Cells&, int, const std::string&, int, bool) override {}
    void matchLxL(double, const Cells&, bool) override {}
    void match5x4HVL(double, int, int, int, const Cells&, SpecialKind, bool) override {}
    void match5x5(double, int, const Cells&, bool) override {}
    void match5xBubble(double, int, const Cells&, bool) override {}

private:
    Board& board_;
    platform::Random& random_;
    bool pending_ = false;
};

void BM_HintSearch(benchmark::State& state)
{
    const Board board = makeBoard();
    for (auto _ : state)
        benchmark::DoNotOptimize(MatchAlgorithm::autoHint(board));
}
BENCHMARK(BM_HintSearch);

// The first swap to the right or downwards that makes a match.
std::pair<int, int> matchingSwap(Board board)
{
    for (int cell = kColumns + 1; cell <= board.cellCount(); ++cell) {
        for (int other : {cell + 1, cell + kColumns}) {
            if (!board.at(other) || board.rowOf(other) != board.rowOf(cell) + (other - cell == 1 ? 0 : 1))
                continue;
            GridController::swapData(cell, other, board);
            const bool matches = MatchAlgorithm::findByIndex(cell, board) || MatchAlgorithm::findByIndex(other, board);
            GridController::swapData(cell, other, board);
            if (matches)
                return {cell, other};
        }
    }
    return {kColumns + 1, kColumns + 2};
}

void BM_SwapWithCascade(benchmark::State& state)
{
    const Board start = makeBoard();
    const auto [first, second] = matchingSwap(start);
    platform::Random random(3);
    Board board = start;
    CascadeScene scene(board, random);
    GridController controller(scene, scene, random);
    scene.controller = &controller;
    for (auto _ : state) {
        board = start;
        controller.swapCheck(first, second, board);
        scene.runCascade();
    }
}
BENCHMARK(BM_SwapWithCascade);

void BM_MousePath(benchmark::State& state)
{
    Board board = makeBoard();
    FindPath path(board);
    for (auto _ : state)
        benchmark::DoNotOptimize(path.getSwapChessIndex(84, 12));
}
BENCHMARK(BM_MousePath);

} // namespace
