/*
 * Counts the moves that pass while gingerbreads or mice are short and turns a generator cell's
 * piece into a gingerbread when the wait is over. The counts live in the session, so this class
 * keeps no state of its own. addGingerbreadMoves() and generateGingerMan() use the same limit of
 * two gingerbreads.
 */
#include "script/level/ObstacleTiming.h"

#include "script/level/LevelSession.h"
#include "script/level/play/LevelPlay.h"

#include "platform/core/Random.h"
#include "script/board/Board.h"
#include "script/board/GridUtil.h"
#include "script/shell/SrcPicKeyToValue.h"

ObstacleTiming::ObstacleTiming(Board& board, LevelSession& session, LevelPlay& play, PieceViewHost& pieces)
    : board_(board), session_(session), play_(play), pieces_(pieces)
{
}

void ObstacleTiming::addGingerbreadMoves()
{
    if (GridUtil::getGingerbreads(board_).size() < 2)
        ++session_.gingerbreadMoves;
}

void ObstacleTiming::addMouseMoves()
{
    if (getMiceCount() < session_.totalMiceCount)
        ++session_.mouseMoves;
}

int ObstacleTiming::getMiceCount() const
{
    return static_cast<int>(GridUtil::getMice(board_).size());
}

bool ObstacleTiming::generateGingerMan()
{
    std::vector<int> candidates = GridUtil::getGenerateGingerGrids(board_);
    if (candidates.empty() || GridUtil::getGingerbreads(board_).size() >= 2)
        return false;
    const int steps = play_.tuning().generateGingerSteps;
    bool made = false;
    if (session_.gingerbreadMoves >= steps) {
        while (!candidates.empty()) {
            const int pick = platform::gameRandom().nextInt(0, static_cast<int>(candidates.size()) - 1);
            const int index = candidates[static_cast<std::size_t>(pick)];
            const Grid& cell = *board_.at(index);
            if (!cell.isMoveBarrier && cell.bubble != CHESSID_MOUSE && !cell.isGingerbread && pieces_.hasChessView(index)) {
                play_.specials().changeToGingerMan(index);
                made = true;
                break;
            }
            // Dropping the rejected pick lets the loop end: each pass makes a gingerbread or
            // leaves one candidate fewer.
            candidates.erase(candidates.begin() + pick);
        }
        // The wait starts over even when no candidate fitted.
        session_.gingerbreadMoves = 0;
    }
    // With no gingerbread on the board the wait is almost over: with steps at 5 the count becomes
    // 4, and one more counted move reaches the limit.
    if (GridUtil::getGingerbreads(board_).empty())
        session_.gingerbreadMoves = steps - 1;
    return made;
}
