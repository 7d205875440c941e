#pragma once

#include "script/board/Board.h"
#include "script/board/MatchResult.h"

#include <array>
#include <optional>
#include <vector>

// Match finding and move hints: stateless reads of the board. Each search yields
// at most one group; the order of the tests decides which group and which kind.
namespace MatchAlgorithm {

using Cells = std::vector<int>;

struct Run {
    int direction = 0;  // FINDDIR_X or FINDDIR_Y
    Cells cells;
};

// Start cell first, then the nearest cells left (up), then right (down); capped at n.
Cells findX(int index, const Board& board, int n);
Cells findY(int index, const Board& board, int n);
std::optional<Run> findOnePass(int index, const Board& board, int n);
std::optional<Cells> findTwoPass(int index, const Board& board);

std::optional<MatchResult> find5Chess(int index, const Board& board);
std::optional<MatchResult> find4Chess(int index, const Board& board);
std::optional<MatchResult> findLChess(int index, const Board& board);
std::optional<MatchResult> find3Chess(int index, const Board& board);

// The first group on the board: passes five, four, L, three, each in index order.
std::optional<MatchResult> findAll(const Board& board);
// The best group through one cell: five, L, four, three.
std::optional<MatchResult> findByIndex(int index, const Board& board);

// A cell the player can drag from or onto (what touch accepts).
bool isSwappable(const Grid* cell);

// Move hints: a special with a partner (two cells), else three cells one swap
// would line up, else empty.
Cells autoHint(const Board& board);
std::optional<Cells> checkOneChessHintSpecial(int cell, const Board& board);
std::optional<Cells> checkOneChessHintNormal(int cell, const Board& board);
using HintPattern = std::array<int, 5>;
std::optional<Cells> isNeedHint(const std::vector<HintPattern>& patterns, int cell, const Board& board);

} // namespace MatchAlgorithm
