#include "script/board/MatchAlgorithm.h"

#include "script/board/GridUtil.h"

#include <cstdint>
#include <cstdlib>

namespace MatchAlgorithm {

bool isSwappable(const Grid* cell)
{
    return cell && !cell->isEmpty && cell->bubble > 0 && !cell->nodata && !cell->hasLock && !cell->isGrass
        && !cell->isChocolate && !cell->isChocolateMaker && cell->bubble != CHESSID_MOUSE;
}

namespace {

bool holdsSpecialOrBomb(const Grid& cell)
{
    return cell.bubble > 0 && (cell.isLineOrAreaSpecial() || cell.bubble == COMBINE_MATCH5);
}

// The colour a cell lines up with, or 0 when it lines up with nothing (isSameColor's test).
std::uint16_t colourOf(const Grid& cell)
{
    const bool matchable = cell.bubble > 0 && !cell.isChocolate && cell.bubble != COMBINE_MATCH5
        && cell.bubble != CHESSID_MOVEBARRIER;
    return matchable ? cell.bubble : 0;
}

struct Offset {
    int row;
    int col;
};

// Entries 1 to 3 line up; entry 4 is where the moving piece goes, entry 5 the moving piece.
constexpr std::array<std::array<Offset, 5>, 16> kPatterns = {{
    {{{0, 0}, {0, 1}, {1, 2}, {0, 2}, {1, 2}}},
    {{{0, 0}, {-1, 1}, {-1, 2}, {-1, 0}, {0, 0}}},
    {{{0, 0}, {0, 1}, {0, 3}, {0, 2}, {0, 3}}},
    {{{0, 0}, {0, 2}, {0, 3}, {0, 1}, {0, 0}}},
    {{{0, 0}, {1, 1}, {0, 2}, {0, 1}, {1, 1}}},
    {{{0, 0}, {-1, 1}, {0, 2}, {0, 1}, {-1, 1}}},
    {{{0, 0}, {1, 1}, {1, 2}, {1, 0}, {0, 0}}},
    {{{0, 0}, {0, 1}, {-1, 2}, {0, 2}, {-1, 2}}},
    {{{0, 0}, {1, 0}, {2, 1}, {2, 0}, {2, 1}}},
    {{{0, 0}, {1, 0}, {2, -1}, {2, 0}, {2, -1}}},
    {{{0, 0}, {1, 0}, {3, 0}, {2, 0}, {3, 0}}},
    {{{0, 0}, {2, 0}, {3, 0}, {1, 0}, {0, 0}}},
    {{{0, 0}, {1, 1}, {2, 0}, {1, 0}, {1, 1}}},
    {{{0, 0}, {1, 1}, {2, 1}, {0, 1}, {0, 0}}},
    {{{0, 0}, {1, -1}, {2, 0}, {1, 0}, {1, -1}}},
    {{{0, 0}, {1, -1}, {2, -1}, {0, -1}, {0, 0}}},
}};

bool entryFits(int k, const HintPattern& pattern, int start, const Board& board)
{
    const Grid* entry = board.at(pattern[k]);
    if (!entry || std::abs(board.colOf(pattern[k]) - board.colOf(start)) > 3
        || std::abs(board.rowOf(pattern[k]) - board.rowOf(start)) > 3)
        return false;
    if (GridUtil::isHasBarrier(pattern[4], pattern[3], board) || GridUtil::isMouse(pattern[3], board))
        return false;
    if (k >= 3)
        return isSwappable(entry);
    return GridUtil::isSameColor(entry, board.at(start));
}

// What a pattern needs besides its offsets: the columns its entries reach left and right of the
// start, and the wall the moving piece would cross as isHasBarrier finds it (the lower or left
// cell of the two holds it).
struct PatternShape {
    int left = 0;
    int right = 0;
    bool wallIsBottom = false;
    bool wallOnTarget = false;
};

constexpr std::array<PatternShape, 16> shapesOf(const std::array<std::array<Offset, 5>, 16>& patterns)
{
    std::array<PatternShape, 16> shapes{};
    for (std::size_t t = 0; t < patterns.size(); ++t) {
        PatternShape& shape = shapes[t];
        for (const Offset& entry : patterns[t]) {
            shape.left = entry.col < shape.left ? entry.col : shape.left;
            shape.right = entry.col > shape.right ? entry.col : shape.right;
        }
        const Offset target = patterns[t][3];
        const Offset moving = patterns[t][4];
        shape.wallIsBottom = moving.row != target.row;
        shape.wallOnTarget = moving.row == target.row + 1 || (!shape.wallIsBottom && moving.col == target.col + 1);
    }
    return shapes;
}

constexpr std::array<PatternShape, 16> kShapes = shapesOf(kPatterns);

// The normal pass over a whole board. What the patterns ask of a cell (its colour, whether it can
// be swapped, its walls) is read once into flat tables, with an empty row above the board and
// three below, so that a pattern is a few lookups at fixed offsets and no entry needs a bounds
// test; patterns that would run past a row's end are left out by column.
class LineSearch {
public:
    explicit LineSearch(const Board& board) : columns_(board.columns()), cellCount_(board.cellCount())
    {
        for (int index = 1; index <= cellCount_; ++index) {
            const Grid& cell = *board.at(index);
            const int at = padded(index);
            colour_[at] = colourOf(cell);
            flags_[at] = static_cast<std::uint8_t>((isSwappable(&cell) ? kSwappable : 0)
                                                   | (cell.hasRightBarrier ? kRightWall : 0)
                                                   | (cell.hasBottomBarrier ? kBottomWall : 0));
        }
        for (std::size_t t = 0; t < kPatterns.size(); ++t) {
            for (std::size_t k = 0; k < 5; ++k)
                offsets_[t][k] = kPatterns[t][k].row * columns_ + kPatterns[t][k].col;
        }
    }

    // The first cell, in cell order, that starts a pattern.
    std::optional<Cells> find() const
    {
        for (int cell = 1, col = 1; cell <= cellCount_; ++cell, col = col == columns_ ? 1 : col + 1) {
            if (auto hint = at(cell, col))
                return hint;
        }
        return std::nullopt;
    }

private:
    static constexpr std::uint8_t kSwappable = 1;
    static constexpr std::uint8_t kRightWall = 2;
    static constexpr std::uint8_t kBottomWall = 4;
    static constexpr int kRowsAbove = 1;
    static constexpr int kRowsBelow = 3;
    static constexpr std::size_t kSize = Board::kMaxCells + (kRowsAbove + kRowsBelow) * (Board::kMaxCells / 2) + 1;

    std::optional<Cells> at(int cell, int col) const
    {
        const int start = padded(cell);
        const std::uint16_t colour = colour_[start];
        if (colour == 0)
            return std::nullopt;
        for (std::size_t t = 0; t < kPatterns.size(); ++t) {
            const PatternShape& shape = kShapes[t];
            if (col + shape.left < 1 || col + shape.right > columns_)
                continue;
            const auto& offset = offsets_[t];
            if (colour_[start + offset[1]] != colour || colour_[start + offset[2]] != colour)
                continue;
            const int target = start + offset[3];
            const int moving = start + offset[4];
            if (!(flags_[target] & kSwappable) || !(flags_[moving] & kSwappable))
                continue;
            const std::uint8_t wall = shape.wallIsBottom ? kBottomWall : kRightWall;
            if (flags_[shape.wallOnTarget ? target : moving] & wall)
                continue;
            return Cells{cell + offset[0], cell + offset[1], cell + offset[2]};
        }
        return std::nullopt;
    }

    int padded(int index) const { return index - 1 + kRowsAbove * columns_; }

    int columns_;
    int cellCount_;
    std::array<std::uint16_t, kSize> colour_{};
    std::array<std::uint8_t, kSize> flags_{};
    std::array<std::array<int, 5>, 16> offsets_{};
};

} // namespace

Cells autoHint(const Board& board)
{
    for (int cell = 1; cell <= board.cellCount(); ++cell) {
        const int id = board.at(cell)->bubble;
        if (id == 0 || id == CHESSID_MOVEBARRIER)
            continue;
        if (auto hint = checkOneChessHintSpecial(cell, board))
            return *hint;
    }
    // A cell with no piece or a block starts no line either: its colour is none.
    return LineSearch(board).find().value_or(Cells{});
}

std::optional<Cells> checkOneChessHintSpecial(int cell, const Board& board)
{
    const Grid* self = board.at(cell);
    if (!isSwappable(self) || !holdsSpecialOrBomb(*self))
        return std::nullopt;
    const int columns = board.columns();
    std::optional<int> partner;
    for (int candidate : {cell - columns, cell + columns, cell - 1, cell + 1}) {
        const Grid* other = board.at(candidate);
        if (std::abs(board.colOf(candidate) - board.colOf(cell)) > 1 || !isSwappable(other)
            || GridUtil::isDropItem(other->bubble, board) || GridUtil::isHasBarrier(cell, candidate, board))
            continue;
        if (self->bubble == COMBINE_MATCH5) {
            if (other->bubble != CHESSID_MOVEBARRIER)
                partner = candidate;  // the last one wins
        } else if (holdsSpecialOrBomb(*other)) {
            partner = candidate;
            break;
        }
    }
    if (!partner)
        return std::nullopt;
    return Cells{cell, *partner};
}

std::optional<Cells> checkOneChessHintNormal(int cell, const Board& board)
{
    const int row0 = board.rowOf(cell);
    const int col = board.colOf(cell);
    std::vector<HintPattern> patterns;
    for (const auto& offsets : kPatterns) {
        HintPattern pattern{};
        bool onBoard = true;
        for (size_t k = 0; k < offsets.size(); ++k) {
            const int c = col + offsets[k].col;
            onBoard = onBoard && c >= 1 && c <= board.columns();
            pattern[k] = board.indexOf(row0 + offsets[k].row, c);
        }
        // A pattern that would run past a row's end is no move at all.
        if (onBoard)
            patterns.push_back(pattern);
    }
    return isNeedHint(patterns, cell, board);
}

std::optional<Cells> isNeedHint(const std::vector<HintPattern>& patterns, int cell, const Board& board)
{
    for (const HintPattern& pattern : patterns) {
        bool fits = true;
        for (int k = 0; k < 5 && fits; ++k)
            fits = entryFits(k, pattern, cell, board);
        if (fits)
            return Cells{pattern[0], pattern[1], pattern[2]};
    }
    return std::nullopt;
}

} // namespace MatchAlgorithm
