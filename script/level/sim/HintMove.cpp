#include "script/level/sim/HintMove.h"

#include "script/board/Board.h"
#include "script/board/GridUtil.h"
#include "script/board/MatchAlgorithm.h"

#include <algorithm>
#include <cstdlib>

namespace {

bool neighbours(int a, int b, const Board& board)
{
    const int rows = std::abs(board.rowOf(a) - board.rowOf(b));
    const int cols = std::abs(board.colOf(a) - board.colOf(b));
    return rows + cols == 1;
}

// Whether moving the piece at `from` onto `to` lines up every hinted cell.
bool linesUp(int from, int to, const MatchAlgorithm::Cells& hinted, const Board& board)
{
    Board moved = board;
    std::swap(moved.at(from)->bubble, moved.at(to)->bubble);
    std::optional<MatchResult> match = MatchAlgorithm::findByIndex(to, moved);
    if (!match)
        return false;
    return std::all_of(hinted.begin(), hinted.end(), [&](int cell) {
        const int at = cell == from ? to : cell;
        return std::find(match->chess.begin(), match->chess.end(), at) != match->chess.end();
    });
}

} // namespace

std::optional<std::pair<int, int>> HintMove::find(const Board& board)
{
    const MatchAlgorithm::Cells hinted = MatchAlgorithm::autoHint(board);
    if (hinted.size() == 2)
        return std::pair{hinted[0], hinted[1]};
    for (int from : hinted) {
        for (int to : {from - board.columns(), from + board.columns(), from - 1, from + 1}) {
            if (!board.at(to) || !neighbours(from, to, board) || GridUtil::isHasBarrier(from, to, board)
                || std::find(hinted.begin(), hinted.end(), to) != hinted.end())
                continue;
            if (linesUp(from, to, hinted, board))
                return std::pair{from, to};
        }
    }
    return std::nullopt;
}
