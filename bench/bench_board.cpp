// Board rules on 9 x 10 boards like the game's: a spawner row on top, five colours dealt without
// a line, locks, grass, chocolate, ice, walls, a movable block, a mouse and line and area
// specials.
// - The hint search, beside a plain reference search written here from the rules (every cell,
//   every pattern, every entry); both must give the same answer on every board. Full search:
//   boards with no move at all, so every cell and pattern is tried (goal: within 5 us).
//   Typical: boards dealt at random, where a move is usually found early.
// - A swap that matches, with its whole cascade on the rules side, beside a refused swap on
//   the same board.
// - The mouse's path.
#include "BenchTurns.h"

#include "platform/core/Random.h"
#include "script/board/Board.h"
#include "script/board/BoardEventSink.h"
#include "script/board/FindPath.h"
#include "script/board/GridController.h"
#include "script/board/GridUtil.h"
#include "script/board/LevelViewerInterface.h"
#include "script/board/MatchAlgorithm.h"

#include <array>
#include <cstdlib>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace {

constexpr int kColumns = 9;
constexpr int kRows = 10;
constexpr int kBlock = 6101;
constexpr int kMouse = 1103;
constexpr int kColourBomb = 1007;

using HintCells = std::vector<int>;

// Calls timed in a row, each on its own board.
constexpr int kHintBoards = 64;
constexpr int kSwapBatch = 16;

// ---- Boards ----

void clearBoard(Board& board)
{
    // Resets first, then opens the playing cells; in the other order the reset could undo the
    // flags set below.
    board.resetForLevel();
    board.chessList() = {1001, 1002, 1003, 1004, 1005};
    // Cells count from 1, row by row: 1 to 9 are the spawner row, so starting at 10 leaves that
    // row as the reset made it.
    for (int index = kColumns + 1; index <= board.cellCount(); ++index) {
        Grid& cell = *board.at(index);
        cell.isEmpty = cell.nodata = cell.isRealEmpty = false;
    }
}

// Obstacles sprinkled over the playing cells (row 0 holds the spawners).
void sprinkleObstacles(Board& board, platform::Random& random)
{
    for (int index = kColumns + 1; index <= board.cellCount(); ++index) {
        Grid& cell = *board.at(index);
        // One roll decides among four obstacles, so a cell gets at most one of them: 0 to 5 a
        // lock, 6 to 9 grass, 10 to 12 chocolate, 13 to 19 ice, and the other 80 values none. A
        // roll of 11 gives chocolate. The walls below have rolls of their own and can come on top.
        const int roll = random.nextInt(0, 99);
        cell.hasLock = roll < 6;
        cell.isGrass = roll >= 6 && roll < 10;
        cell.isChocolate = roll >= 10 && roll < 13;
        cell.hasIce = roll >= 13 && roll < 20;
        cell.hasRightBarrier = random.nextInt(0, 99) < 8;
        cell.hasBottomBarrier = random.nextInt(0, 99) < 8;
    }
}

// Colours in a pattern that leaves no move, obstacles at random, and specials apart from each
// other: the hint search has to try every cell and pattern.
Board noMoveBoard(platform::Random& random)
{
    Board board(kColumns, kRows);
    clearBoard(board);
    for (int index = kColumns + 1; index <= board.cellCount(); ++index) {
        const int row0 = board.rowOf(index);
        const int col = board.colOf(index);
        // Along a row the colours cycle with period five, so equal ones lie five columns apart,
        // beyond the reach of a pattern. The row terms shift the cycle from row to row. With row0
        // = 1 and col = 1 the sum is 3, which gives 1004.
        board.at(index)->bubble = static_cast<std::uint16_t>(1001 + (col + 2 * row0 + (row0 / 2) * 2) % 5);
    }
    sprinkleObstacles(board, random);
    // The two specials go to rows 1 to 4 and rows 6 to 9. Row 5 always separates them, because two
    // specials side by side would count as a move and spoil the board.
    board.at(kColumns * random.nextInt(1, 4) + random.nextInt(1, 9))->isMatch4H = true;
    board.at(kColumns * random.nextInt(6, 9) + random.nextInt(1, 9))->isMatchL = true;
    Grid& block = *board.at(kColumns * 5 + random.nextInt(1, 9));
    block.bubble = kBlock;
    block.isMoveBarrier = true;
    board.at(kColumns * 5 + 9)->bubble = kMouse;
    return board;
}

// Dealt like the game deals a board: random colours, none making a line as dealt.
Board dealtBoard(platform::Random& random)
{
    Board board(kColumns, kRows);
    clearBoard(board);
    for (int index = kColumns + 1; index <= board.cellCount(); ++index) {
        const int row0 = board.rowOf(index);
        const int col = board.colOf(index);
        // Reads cells to the left and above, which have their colour by the time they are asked
        // for.
        auto same = [&](int other) { return board.at(other)->bubble; };
        int colour = 0;
        do {
            // The loop always ends: the pair to the left rules out at most one colour and the pair
            // above at most one more, so three of the five remain. The limits on col and row0 keep
            // the look-back inside the same row and out of the spawner row.
            colour = 1001 + random.nextInt(0, 4);
        } while ((col > 2 && same(index - 1) == colour && same(index - 2) == colour)
                 || (row0 > 2 && same(index - kColumns) == colour && same(index - 2 * kColumns) == colour));
        board.at(index)->bubble = static_cast<std::uint16_t>(colour);
    }
    sprinkleObstacles(board, random);
    // Specials are set as flags and may land on any playing cell, next to each other too, so dealt
    // boards can offer a special pair as their move.
    board.at(kColumns * random.nextInt(1, 9) + random.nextInt(1, 9))->isMatch4V = true;
    board.at(kColumns * random.nextInt(1, 9) + random.nextInt(1, 9))->isMatchL = true;
    if (random.nextInt(0, 3) == 0)
        board.at(kColumns * random.nextInt(1, 9) + random.nextInt(1, 9))->bubble = kColourBomb;
    // Placed last, so the mouse replaces the colour or the colour bomb that was in its cell.
    board.at(kColumns * random.nextInt(1, 9) + random.nextInt(1, 9))->bubble = kMouse;
    return board;
}

// ---- The plain reference search ----

struct Pattern {
    std::array<std::pair<int, int>, 5> entries;  // (row, column) offsets from the start cell
};

// Entries 1 to 3 line up; entry 4 is where the moving piece goes, entry 5 the moving piece.
const std::array<Pattern, 16> kPatterns = {{
    {{{{0, 0}, {0, 1}, {1, 2}, {0, 2}, {1, 2}}}},
    {{{{0, 0}, {-1, 1}, {-1, 2}, {-1, 0}, {0, 0}}}},
    {{{{0, 0}, {0, 1}, {0, 3}, {0, 2}, {0, 3}}}},
    {{{{0, 0}, {0, 2}, {0, 3}, {0, 1}, {0, 0}}}},
    {{{{0, 0}, {1, 1}, {0, 2}, {0, 1}, {1, 1}}}},
    {{{{0, 0}, {-1, 1}, {0, 2}, {0, 1}, {-1, 1}}}},
    {{{{0, 0}, {1, 1}, {1, 2}, {1, 0}, {0, 0}}}},
    {{{{0, 0}, {0, 1}, {-1, 2}, {0, 2}, {-1, 2}}}},
    {{{{0, 0}, {1, 0}, {2, 1}, {2, 0}, {2, 1}}}},
    {{{{0, 0}, {1, 0}, {2, -1}, {2, 0}, {2, -1}}}},
    {{{{0, 0}, {1, 0}, {3, 0}, {2, 0}, {3, 0}}}},
    {{{{0, 0}, {2, 0}, {3, 0}, {1, 0}, {0, 0}}}},
    {{{{0, 0}, {1, 1}, {2, 0}, {1, 0}, {1, 1}}}},
    {{{{0, 0}, {1, 1}, {2, 1}, {0, 1}, {0, 0}}}},
    {{{{0, 0}, {1, -1}, {2, 0}, {1, 0}, {1, -1}}}},
    {{{{0, 0}, {1, -1}, {2, -1}, {0, -1}, {0, 0}}}},
}};

// Scan order matters as much as the rules: disagreement compares the returned cells exactly, so a
// change in the order of cells, neighbours or patterns here shows up as a mismatch. The object
// keeps a reference to the board, which must outlive it.
class ReferenceHint {
public:
    explicit ReferenceHint(const Board& board) : board_(board) {}

    // Gives two cells for a special pair, three for a line, and an empty list when the board has
    // no move.
    HintCells find() const
    {
        // A full pass for special pairs comes first, so a pair in the last row still wins over a
        // line in the first.
        for (int row = 0; row < board_.rows(); ++row)
            for (int col = 1; col <= board_.columns(); ++col)
                if (startsSearch(row, col))
                    if (auto pair = specialPair(row, col))
                        return *pair;
        for (int row = 0; row < board_.rows(); ++row)
            for (int col = 1; col <= board_.columns(); ++col)
                if (startsSearch(row, col))
                    if (auto line = lineUp(row, col))
                        return *line;
        return {};
    }

private:
    const Grid* cell(int row, int col) const
    {
        // Without the column check a step past the right edge would land in the next row: row 0,
        // column 10 works out as cell 10, which is row 1, column 1.
        if (row < 0 || row >= board_.rows() || col < 1 || col > board_.columns())
            return nullptr;
        return board_.at(row * board_.columns() + col);
    }
    int index(int row, int col) const { return row * board_.columns() + col; }

    bool startsSearch(int row, int col) const
    {
        const int id = cell(row, col)->bubble;
        return id != 0 && id != kBlock;
    }

    static bool swappable(const Grid* c)
    {
        // Accepts null, so callers can pass a neighbour beyond the edge. The movable block and
        // iced pieces do pass; specialPair rules the block out itself where a colour bomb is
        // concerned.
        return c && !c->isEmpty && c->bubble != 0 && !c->nodata && !c->hasLock && !c->isGrass && !c->isChocolate
            && !c->isChocolateMaker && c->bubble != kMouse;
    }
    static bool special(const Grid* c)
    {
        // Expects a cell that is not null; both callers test swappable first. A flag on a cell
        // without a piece does not count.
        return c->bubble != 0 && (c->isMatch4H || c->isMatch4V || c->isMatchL || c->bubble == kColourBomb);
    }
    static bool sameColour(const Grid* entry, const Grid* start)
    {
        // Locks and grass are not looked at, since a piece that stays in place can still be part
        // of a line. Only the piece that moves and the cell it moves to must also be swappable.
        return entry && entry->bubble != 0 && !entry->isChocolate && !start->isChocolate && entry->bubble != kColourBomb
            && entry->bubble != kBlock && entry->bubble == start->bubble;
    }

    // A wall between two neighbouring cells.
    bool wall(int row, int col, int otherRow, int otherCol) const
    {
        // A wall is stored once, on the upper or the left cell of the two, so a step up or left
        // reads the other cell's flag. The cells must be direct neighbours on the board: anything
        // that is not down, up or right is taken as left.
        if (otherRow == row + 1)
            return cell(row, col)->hasBottomBarrier;
        if (otherRow == row - 1)
            return cell(otherRow, otherCol)->hasBottomBarrier;
        if (otherCol == col + 1)
            return cell(row, col)->hasRightBarrier;
        return cell(otherRow, otherCol)->hasRightBarrier;
    }

    std::optional<HintCells> specialPair(int row, int col) const
    {
        const Grid* self = cell(row, col);
        if (!swappable(self) || !special(self))
            return std::nullopt;
        std::optional<int> partner;
        for (auto [dr, dc] : {std::pair{-1, 0}, {1, 0}, {0, -1}, {0, 1}}) {
            const Grid* other = cell(row + dr, col + dc);
            // The order of the tests matters: swappable turns away null before the piece is read
            // and before wall looks at the cell.
            if (!swappable(other) || GridUtil::isDropItem(other->bubble, board_) || wall(row, col, row + dr, col + dc))
                continue;
            // A colour bomb keeps overwriting its partner, so the last fitting neighbour in the
            // order up, down, left, right wins; with all four open that is the right one. Another
            // special stops at the first special neighbour.
            if (self->bubble == kColourBomb) {
                if (other->bubble != kBlock)
                    partner = index(row + dr, col + dc);
            } else if (special(other)) {
                partner = index(row + dr, col + dc);
                break;
            }
        }
        if (!partner)
            return std::nullopt;
        return HintCells{index(row, col), *partner};
    }

    std::optional<HintCells> lineUp(int row, int col) const
    {
        const Grid* start = cell(row, col);
        for (const Pattern& pattern : kPatterns) {
            bool fits = true;
            for (int k = 0; k < 5 && fits; ++k) {
                const auto [dr, dc] = pattern.entries[k];
                const Grid* entry = cell(row + dr, col + dc);
                // The first three entries must share the start's colour, the last two must be able
                // to swap. Entry 5 repeats one of the first three, so the moving piece passes both
                // tests.
                fits = entry && (k < 3 ? sameColour(entry, start) : swappable(entry));
            }
            if (!fits)
                continue;
            const auto [targetRow, targetCol] = pattern.entries[3];
            const auto [movingRow, movingCol] = pattern.entries[4];
            if (wall(row + movingRow, col + movingCol, row + targetRow, col + targetCol))
                continue;
            HintCells line;
            // Returns the three pieces where they stand now, without the target cell. For the
            // first pattern from row 3, column 4, the pieces are cells 31, 32 and 42; the piece in
            // 42 would move up to 33 to complete the line.
            for (int k = 0; k < 3; ++k)
                line.push_back(index(row + pattern.entries[k].first, col + pattern.entries[k].second));
            return line;
        }
        return std::nullopt;
    }

    const Board& board_;
};

std::vector<Board> boards(bool withoutMoves, int count)
{
    // The fixed seed deals the same boards on every run, so figures from different runs can be
    // compared.
    platform::Random random(17);
    std::vector<Board> out;
    while (static_cast<int>(out.size()) < count) {
        Board board = withoutMoves ? noMoveBoard(random) : dealtBoard(random);
        // The colour pattern is not relied on alone: a board meant to have no move is kept only if
        // the reference search finds none.
        if (!withoutMoves || ReferenceHint(board).find().empty())
            out.push_back(std::move(board));
    }
    return out;
}

// The two searches agree on every board, or the benchmark says where they part.
std::optional<std::string> disagreement(const std::vector<Board>& set)
{
    for (std::size_t n = 0; n < set.size(); ++n) {
        // Compares the cells themselves, so two different but valid moves also count as a
        // disagreement.
        if (MatchAlgorithm::autoHint(set[n]) != ReferenceHint(set[n]).find())
            return "the hint search and the reference disagree on board " + std::to_string(n);
    }
    return std::nullopt;
}

void hintSearch(benchmark::State& state, bool withoutMoves)
{
    const std::vector<Board> set = boards(withoutMoves, kHintBoards);
    // Checked before any timing starts, since the speed of a search that gives wrong answers means
    // nothing.
    if (auto problem = disagreement(set)) {
        state.SkipWithError(problem->c_str());
        return;
    }
    // Each search has its own counter, and a batch is as long as the set, so in every iteration
    // both go through all 64 boards once and in the same order.
    std::size_t next = 0;
    std::size_t nextReference = 0;
    const int batch = static_cast<int>(set.size());
    bench::timeInTurns(
        state, [&] { benchmark::DoNotOptimize(MatchAlgorithm::autoHint(set[next++ % set.size()])); },
        [&] { benchmark::DoNotOptimize(ReferenceHint(set[nextReference++ % set.size()]).find()); }, batch);
    // Baseline time multiplied by the ratio gives back the measured time per call. A baseline of
    // 40 us with a ratio of 0.1 means 4 us and a speedup of 10, within the goal of 5.
    const double ours = state.counters["baseline_us"] * state.counters["ratio"];
    state.counters["speedup"] = 1 / state.counters["ratio"];
    if (withoutMoves)
        bench::reportGoal(state, "search_us", ours, 5);
}

void BM_HintSearchFull(benchmark::State& state) { hintSearch(state, true); }
// The minimum comes to 0.5 / 64, about 0.0078 s of time per call, or half a second over the 64
// calls of each iteration.
BENCHMARK(BM_HintSearchFull)->UseManualTime()->MinTime(bench::minTimeFor(kHintBoards));

void BM_HintSearchTypical(benchmark::State& state) { hintSearch(state, false); }
BENCHMARK(BM_HintSearchTypical)->UseManualTime()->MinTime(bench::minTimeFor(kHintBoards));

// ---- Swap and cascade ----

// The scene's side reduced to what keeps the cascade going: removed cells get new colours.
class CascadeScene : public LevelViewerInterface, public BoardEventSink {
public:
    using Cells = std::vector<int>;

    CascadeScene(Board& board, platform::Random& random) : board_(board), random_(random) {}
    // Filled in after construction, because the controller's own constructor needs the scene. It
    // must be set before the first swap.
    GridController* controller = nullptr;
    int groups = 0;

    void matchBegan(const Cells& cells) override
    {
        ++groups;
        // Fresh random colours can line up again, which is what makes a cascade run on.
        for (int cell : cells)
            board_.at(cell)->bubble = static_cast<std::uint16_t>(1001 + random_.nextInt(0, 4));
        // Only leaves a note for runCascade; the next pass starts from its loop and not from
        // inside the controller's call.
        pending_ = true;
    }
    // There is no animation to wait for, so the swap is completed at once, within the controller's
    // own call.
    void swapBegan(int first, int second, Board& board) override { controller->swapComplete(first, second, board); }
    void runCascade()
    {
        while (pending_) {
            // Cleared before the pass, as matchBegan may set it again during autoMatch; clearing
            // it afterwards would lose that and end the cascade early. The loop stops after a pass
            // that begins no match.
            pending_ = false;
            controller->autoMatch(board_);
        }
    }

    // Of the callbacks from here on, two act: createChessIntoView writes the new piece to the
    // board, and playColorClearEffects goes on at once.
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
    // The rest of the controller's work arrives as this continuation; if it were not called, that
    // work would never happen.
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

// The first swap to the right or downwards that makes a match, or that makes none.
std::optional<std::pair<int, int>> firstSwap(const Board& board, bool matching)
{
    for (int cell = kColumns + 1; cell <= board.cellCount(); ++cell) {
        // Looking right and down is enough to meet each pair of neighbours once.
        for (int other : {cell + 1, cell + kColumns}) {
            // Skips the cell below the last row, and a step right from the last column: from cell
            // 18 it would reach 19, the first cell of the next row.
            if (!board.at(other) || (other == cell + 1 && board.colOf(cell) == kColumns))
                continue;
            // The swap is tried on a copy, so the caller's board stays as it was.
            Board trial = board;
            GridController::swapData(cell, other, trial);
            // Either of the two pieces may complete a line at its new place, so both cells are
            // searched.
            const bool matches = MatchAlgorithm::findByIndex(cell, trial) || MatchAlgorithm::findByIndex(other, trial);
            if (matches == matching)
                return std::pair{cell, other};
        }
    }
    return std::nullopt;
}

void BM_SwapWithCascade(benchmark::State& state)
{
    platform::Random dealer(5);
    std::optional<Board> start;
    std::optional<std::pair<int, int>> swap;
    // Deals on until a board offers a matching swap; the fixed seed makes it the same board on
    // each run.
    while (!swap) {
        start = dealtBoard(dealer);
        swap = firstSwap(*start, true);
    }
    const auto [first, second] = *swap;
    const auto [refusedFirst, refusedSecond] = firstSwap(*start, false).value();
    platform::Random random(3);
    // The scene keeps a reference to this board, so each call restores it by assignment instead of
    // making a new one.
    Board board = *start;
    CascadeScene scene(board, random);
    GridController controller(scene, scene, random);
    scene.controller = &controller;
    int groups = 0;
    bench::timeInTurns(
        state,
        [&] {
            // The copy is timed, but the baseline makes the same copy, so both sides carry that
            // cost. The random source is not reset, so cascades may differ in length from call to
            // call, and groups keeps the count of the latest.
            board = *start;
            scene.groups = 0;
            controller.swapCheck(first, second, board);
            scene.runCascade();
            groups = scene.groups;
        },
        [&] {
            board = *start;
            controller.swapCheck(refusedFirst, refusedSecond, board);
            scene.runCascade();
        },
        kSwapBatch);
    // If the controller did not accept the swap, the figures would not describe a cascade, so the
    // result is reported as an error.
    if (groups == 0)
        state.SkipWithError("the swap matched nothing");
    state.counters["groups"] = groups;
}
BENCHMARK(BM_SwapWithCascade)->UseManualTime()->MinTime(bench::minTimeFor(kSwapBatch));

void BM_MousePath(benchmark::State& state)
{
    platform::Random random(9);
    Board board = noMoveBoard(random);
    // Cell 84 is row 9, column 3 (9 * 9 + 3), in the bottom row; the search below is asked to
    // start from it.
    board.at(84)->bubble = kMouse;
    // Built once outside the loop, so the time covers the search and not the set-up.
    FindPath path(board);
    for (auto _ : state)
        benchmark::DoNotOptimize(path.getSwapChessIndex(84, 12));
}
BENCHMARK(BM_MousePath);

} // namespace
