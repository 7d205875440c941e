#include "script/board/MatchAlgorithm.h"

#include "script/board/GridUtil.h"

#include <array>
#include <cstdint>

namespace MatchAlgorithm {

namespace {

// Walks one way from the start cell; offsets that name no position are skipped.
template <class Out, class CellAt>
void walk(const Board& board, const Grid* start, int from, int to, int step, int n, Out& out,
          const CellAt& cellAt)
{
    for (int offset = from; step > 0 ? offset <= to : offset >= to; offset += step) {
        std::optional<int> index = cellAt(offset);
        if (!index)
            continue;
        if (!GridUtil::isSameColor(start, board.at(*index)))
            return;
        if (static_cast<int>(out.size()) < n)
            out.push_back(*index);
    }
}

// Stands in for the cells where only their number matters: most searches find no run, and
// building the cells of each one would allocate for every cell of every pass.
struct Count {
    int cells = 0;
    std::size_t size() const { return static_cast<std::size_t>(cells); }
    void push_back(int) { ++cells; }
};

template <class Out>
void lineX(int index, const Board& board, int n, Out& out)
{
    const int row0 = board.rowOf(index);
    const int col = board.colOf(index);
    const int columns = board.columns();
    const Grid* start = board.at(index);
    auto cellAt = [&](int offset) -> std::optional<int> {
        const int c = col + offset;
        if (c < 1 || c > columns)
            return std::nullopt;
        return board.indexOf(row0, c);
    };
    walk(board, start, 0, -columns, -1, n, out, cellAt);
    walk(board, start, 1, columns, 1, n, out, cellAt);
}

template <class Out>
void lineY(int index, const Board& board, int n, Out& out)
{
    const int row0 = board.rowOf(index);
    const int col = board.colOf(index);
    const int rows = board.rows();
    const Grid* start = board.at(index);
    // Row 0 never joins a vertical run; below the last row there is no cell.
    auto cellAt = [&](int offset) -> std::optional<int> {
        const int r = row0 + offset;
        if (r < 1 || r > rows)
            return std::nullopt;
        return board.indexOf(r, col);
    };
    walk(board, start, 0, -rows, -1, n, out, cellAt);
    walk(board, start, 1, rows, 1, n, out, cellAt);
}

int countX(int index, const Board& board, int n)
{
    Count count;
    lineX(index, board, n, count);
    return count.cells;
}

int countY(int index, const Board& board, int n)
{
    Count count;
    lineY(index, board, n, count);
    return count.cells;
}

std::optional<MatchResult> named(std::optional<Cells> cells, MatchKind kind)
{
    if (!cells)
        return std::nullopt;
    return MatchResult{kind, std::move(*cells)};
}

// A match started on a jewel or a collect jewel takes their kind whatever its size.
std::optional<MatchResult> withJewelOverride(int index, const Board& board, std::optional<MatchResult> result)
{
    if (!result)
        return result;
    const Grid* start = board.at(index);
    if (start->bubble == JEWEL_CHESS)
        result->type = MatchKind::MATCHJEWEL;
    else if (start->bubble == COLLECT_FIRST_JEWEL)
        result->type = MatchKind::COLLECTFIRSTJEWEL;
    else if (start->isCollectJewel)
        result->type = MatchKind::COLLECTSECONDJEWEL;
    return result;
}

bool canStart(int index, const Board& board)
{
    const Grid* cell = board.at(index);
    return cell && !cell->isEmpty && !GridUtil::isDropItem(cell->bubble, board);
}

using Finder = std::optional<MatchResult> (*)(int, const Board&);

// How many like pieces the run along the row (across) and down the column (down) through each
// cell holds, as the line walks count them. Cells are alike by isSameColor, which links two
// neighbours whichever of them the walk starts from; a cell that matches nothing is a run of one.
using Lengths = std::array<std::uint8_t, Board::kMaxCells + 1>;
struct RunLengths {
    Lengths across{};
    Lengths down{};
};

// Gives every cell of the run that ends before `end` (a position on the line) its length.
template <class IndexAt>
void closeRun(Lengths& lengths, int start, int end, const IndexAt& indexAt)
{
    for (int position = start; position < end; ++position)
        lengths[static_cast<std::size_t>(indexAt(position))] = static_cast<std::uint8_t>(end - start);
}

// One line of cells, positions 0 to count - 1.
template <class IndexAt>
void measureLine(const Board& board, Lengths& lengths, int count, const IndexAt& indexAt)
{
    int start = 0;
    for (int position = 1; position <= count; ++position) {
        const Grid* first = board.at(indexAt(start));
        if (position < count && GridUtil::isSameColor(first, board.at(indexAt(position))))
            continue;
        closeRun(lengths, start, position, indexAt);
        start = position;
    }
}

RunLengths runLengths(const Board& board)
{
    RunLengths runs;
    const int columns = board.columns();
    const int rows = board.rows();
    for (int row0 = 0; row0 < rows; ++row0)
        measureLine(board, runs.across, columns, [&](int position) { return board.indexOf(row0, position + 1); });
    // Row 0 never joins a vertical run.
    for (int col = 1; col <= columns; ++col)
        measureLine(board, runs.down, rows - 1, [&](int position) { return board.indexOf(position + 1, col); });
    return runs;
}

} // namespace

Cells findX(int index, const Board& board, int n)
{
    Cells out;
    lineX(index, board, n, out);
    return out;
}

Cells findY(int index, const Board& board, int n)
{
    Cells out;
    lineY(index, board, n, out);
    return out;
}

std::optional<Run> findOnePass(int index, const Board& board, int n)
{
    if (countX(index, board, n) == n)
        return Run{FINDDIR_X, findX(index, board, n)};
    if (countY(index, board, n) == n)
        return Run{FINDDIR_Y, findY(index, board, n)};
    return std::nullopt;
}

std::optional<Cells> findTwoPass(int index, const Board& board)
{
    if (countX(index, board, 3) != 3 || countY(index, board, 3) != 3)
        return std::nullopt;
    Cells row = findX(index, board, 3);
    const Cells column = findY(index, board, 3);
    for (int cell : column) {
        if (cell != index)
            row.push_back(cell);
    }
    return row;
}

std::optional<MatchResult> find5Chess(int index, const Board& board)
{
    auto run = findOnePass(index, board, 5);
    return withJewelOverride(index, board, named(run ? std::optional(run->cells) : std::nullopt, MatchKind::MATCH5));
}

std::optional<MatchResult> find4Chess(int index, const Board& board)
{
    auto run = findOnePass(index, board, 4);
    if (!run)
        return std::nullopt;
    // A horizontal four earns the column clearer, a vertical four the row clearer.
    const MatchKind kind = run->direction == FINDDIR_X ? MatchKind::MATCH4V : MatchKind::MATCH4H;
    return withJewelOverride(index, board, MatchResult{kind, std::move(run->cells)});
}

std::optional<MatchResult> findLChess(int index, const Board& board)
{
    return withJewelOverride(index, board, named(findTwoPass(index, board), MatchKind::MATCHL));
}

std::optional<MatchResult> find3Chess(int index, const Board& board)
{
    auto run = findOnePass(index, board, 3);
    return withJewelOverride(index, board, named(run ? std::optional(run->cells) : std::nullopt, MatchKind::MATCH3));
}

std::optional<MatchResult> findAll(const Board& board)
{
    // The run lengths tell which cell each pass starts its group from; the pass itself then
    // builds that one group, as it would have found it.
    const RunLengths runs = runLengths(board);
    struct Pass {
        Finder finder;
        bool (*starts)(const RunLengths&, int);
    };
    static constexpr Pass passes[] = {
        {find5Chess, [](const RunLengths& r, int i) { return r.across[i] >= 5 || r.down[i] >= 5; }},
        {find4Chess, [](const RunLengths& r, int i) { return r.across[i] >= 4 || r.down[i] >= 4; }},
        {findLChess, [](const RunLengths& r, int i) { return r.across[i] >= 3 && r.down[i] >= 3; }},
        {find3Chess, [](const RunLengths& r, int i) { return r.across[i] >= 3 || r.down[i] >= 3; }},
    };
    for (const Pass& pass : passes) {
        for (int index = board.columns() + 1; index <= board.cellCount(); ++index) {
            if (pass.starts(runs, index) && canStart(index, board))
                return pass.finder(index, board);
        }
    }
    return std::nullopt;
}

std::optional<MatchResult> findByIndex(int index, const Board& board)
{
    if (!canStart(index, board))
        return std::nullopt;
    static constexpr Finder order[] = {find5Chess, findLChess, find4Chess, find3Chess};
    for (Finder finder : order) {
        if (auto result = finder(index, board))
            return result;
    }
    return std::nullopt;
}

} // namespace MatchAlgorithm
