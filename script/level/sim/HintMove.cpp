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

// Whether the hinted cells, with `from` standing for `at` after the swap, all hold one colour
// and a match forms at `at`. The found match may take other cells first (an L before the
// hinted row), so the hint is checked by colour, not by the match's cells.
bool linesUp(const Board& moved, int at, int from, const MatchAlgorithm::Cells& hinted)
{
    const int colour = moved.at(at)->bubble;
    const bool sameColour = std::all_of(hinted.begin(), hinted.end(), [&](int cell) {
        return moved.at(cell == from ? at : cell)->bubble == colour;
    });
    return sameColour && MatchAlgorithm::findByIndex(at, moved).has_value();
}

// The hinted piece moves onto `to`, or the piece at `to` moves into the hinted cell `from`.
bool swapLinesUp(int from, int to, const MatchAlgorithm::Cells& hinted, const Board& board)
{
    Board moved = board;
    std::swap(moved.at(from)->bubble, moved.at(to)->bubble);
    return linesUp(moved, to, from, hinted) || linesUp(moved, from, from, hinted);
}

} // namespace

std::optional<std::pair<int, int>> HintMove::find(const Board& board)
{
    const MatchAlgorithm::Cells hinted = MatchAlgorithm::autoHint(board);
    if (hinted.size() == 2)
        return std::pair{hinted[0], hinted[1]};
    for (int from : hinted) {
        for (int to : {from - board.columns(), from + board.columns(), from - 1, from + 1}) {
            if (!MatchAlgorithm::isSwappable(board.at(from)) || !MatchAlgorithm::isSwappable(board.at(to)) || !neighbours(from, to, board) || GridUtil::isHasBarrier(from, to, board)
                || std::find(hinted.begin(), hinted.end(), to) != hinted.end())
                continue;
            if (swapLinesUp(from, to, hinted, board))
                return std::pair{from, to};
        }
    }
    return std::nullopt;
}
