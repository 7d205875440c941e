#include "script/board/MatchAlgorithm.h"

#include "script/board/GridUtil.h"

#include <cstdlib>

namespace MatchAlgorithm {

namespace {

// A cell the player can drag from or onto (what touch accepts).
bool isSwappable(const Grid* cell)
{
    return cell && !cell->isEmpty && cell->bubble > 0 && !cell->nodata && !cell->hasLock && !cell->isGrass
        && !cell->isChocolate && !cell->isChocolateMaker && cell->bubble != CHESSID_MOUSE;
}

bool holdsSpecialOrBomb(const Grid& cell)
{
    return cell.bubble > 0 && (cell.isLineOrAreaSpecial() || cell.bubble == COMBINE_MATCH5);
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

} // namespace

Cells autoHint(const Board& board)
{
    for (auto check : {checkOneChessHintSpecial, checkOneChessHintNormal}) {
        for (int cell = 1; cell <= board.cellCount(); ++cell) {
            const int id = board.at(cell)->bubble;
            if (id == 0 || id == CHESSID_MOVEBARRIER)
                continue;
            if (auto hint = check(cell, board))
                return *hint;
        }
    }
    return {};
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
