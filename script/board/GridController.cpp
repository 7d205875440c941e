/*
 * Turns a finger move into a judged swap and then a cascade. swapCheck exchanges the data and
 * starts the animation; swapComplete then either hands over to the special pairs, asks for a
 * rollback or removes the groups found. autoMatch takes one further group per call until none is
 * left. combine serves both paths and shortens the group it is given, so it has to run before
 * matchBegan receives the cells.
 */
#include "script/board/GridController.h"

#include "platform/core/Random.h"
#include "script/board/GridUtil.h"
#include "script/board/MatchAlgorithm.h"

#include <algorithm>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

std::optional<SpecialKind> specialFor(MatchKind kind)
{
    switch (kind) {
    case MatchKind::MATCH5: return SpecialKind::COMBINE_MATCH5;
    case MatchKind::MATCH4H: return SpecialKind::COMBINE_MATCH4H;
    case MatchKind::MATCH4V: return SpecialKind::COMBINE_MATCH4V;
    case MatchKind::MATCHL: return SpecialKind::COMBINE_MATCHL;
    case MatchKind::MATCHJEWEL: return SpecialKind::COMBINE_FIRST_JEWEL;
    default: return std::nullopt;  // threes and collect jewels earn nothing
    }
}

} // namespace

GridController::GridController(LevelViewerInterface& scene, BoardEventSink& events, platform::Random& random)
    : scene_(scene), events_(events), random_(random), pairs_(scene, events)
{
}

void GridController::swapCheck(int first, int second, Board& board)
{
    if (!canSwap(first, second, board))
        return;
    // A wall stops the swap before any data changes, so the small step needs no rollback.
    if (isHasBarrier(first, second, board)) {
        scene_.moveSmallStep(first, second);
        return;
    }
    // The board holds the new layout from here on, which is why swapComplete can judge it directly
    // and a failed swap has to be undone.
    swapData(first, second, board);
    scene_.swapBegan(first, second, board);
}

bool GridController::canSwap(int first, int second, const Board& board) const
{
    const Grid* a = board.at(first);
    const Grid* b = board.at(second);
    if (!a || !b || a->isEmpty || b->isEmpty)
        return false;
    // Index distance alone would not do: on 9 columns, 9 and 10 are consecutive but lie in
    // different rows. The same cell twice gives a distance of 0 and is refused too.
    const bool sameRow = board.rowOf(first) == board.rowOf(second);
    const bool sameColumn = board.colOf(first) == board.colOf(second);
    return (sameRow && std::abs(board.colOf(first) - board.colOf(second)) == 1)
        || (sameColumn && std::abs(board.rowOf(first) - board.rowOf(second)) == 1);
}

bool GridController::isHasBarrier(int first, int second, const Board& board) const
{
    return GridUtil::isHasBarrier(first, second, board);
}

// Doing this twice restores the board, which the rollback relies on. Locks, ice, grass and
// chocolate are not exchanged.
void GridController::swapData(int first, int second, Board& board)
{
    Grid* a = board.at(first);
    Grid* b = board.at(second);
    if (!a || !b)
        return;
    std::swap(a->bubble, b->bubble);
    std::swap(a->isMatch4H, b->isMatch4H);
    std::swap(a->isMatch4V, b->isMatch4V);
    std::swap(a->isMatchL, b->isMatchL);
    std::swap(a->isGingerbread, b->isGingerbread);
    std::swap(a->isCollectJewel, b->isCollectJewel);
    std::swap(a->isMoveBarrier, b->isMoveBarrier);
    std::swap(a->boomCount, b->boomCount);
    std::swap(a->compose, b->compose);
}

void GridController::swapComplete(int first, int second, Board& board)
{
    // A pair that is handled here skips the search for groups, the rollback and the move charge
    // below.
    if (pairs_.findSpecilByIndex(first, second, board))
        return;
    // Both groups are judged before either special changes the board.
    std::optional<MatchResult> firstGroup = MatchAlgorithm::findByIndex(first, board);
    std::optional<MatchResult> secondGroup = MatchAlgorithm::findByIndex(second, board);
    if (!firstGroup && !secondGroup) {
        // The exchanged data is put back later, in swapRollbackComplete.
        scene_.swapRollback(first, second, board);
        return;
    }
    std::vector<int> cells;
    for (auto [group, assigned] : {std::pair{&firstGroup, first}, std::pair{&secondGroup, second}}) {
        if (!*group)
            continue;
        combine(**group, assigned, board);
        // Copied after combine, so a cell that just became a special is missing from the list
        // handed to matchBegan.
        cells.insert(cells.end(), (*group)->chess.begin(), (*group)->chess.end());
    }
    scene_.addGingerbreadMoves();
    scene_.addMouseMoves();
    events_.changeMoveTimes(-1, true);
    events_.matchBegan(cells);
}

void GridController::swapRollbackComplete(int first, int second, Board& board)
{
    swapData(first, second, board);
    scene_.postHint();
    scene_.setCanTouch(true);
}

void GridController::autoMatch(Board& board)
{
    std::optional<MatchResult> group = MatchAlgorithm::findAll(board);
    if (!group) {
        // The resolver's own removals still score with the last group's counter.
        scene_.matchComplete(board);
        continueMatchTime_ = 1;
        return;
    }
    // Raised before matchBegan, so with the counter at 1 after a swap the first cascade group
    // counts as 2 and the next as 3.
    ++continueMatchTime_;
    scene_.cancelHint();
    combine(*group, -1, board);
    events_.matchBegan(group->chess);
    scene_.setCanTouch(false);
}

void GridController::combine(MatchResult& result, int assigned, Board& board)
{
    const std::optional<SpecialKind> kind = specialFor(result.type);
    if (!kind || result.chess.empty())
        return;
    if (*kind == SpecialKind::COMBINE_MATCH5)
        scene_.addMatch5Count();
    const int cell = pickSpecialCell(result, assigned, board);
    // Read before removeOneChess is handed the board, since the piece may be gone afterwards.
    const int pieceId = board.at(cell)->bubble;
    const bool locked = board.at(cell)->hasLock;
    scene_.showCombineChess(cell);
    scene_.removeOneChess(cell, board, REMOVETYPE_LINE);
    scene_.combineMoveToOneChess(cell, result.chess);
    if (*kind == SpecialKind::COMBINE_MATCH5 && scene_.isNeedFlyJewelInGameScene())
        scene_.jewelFly(GridUtil::getPosX(cell), GridUtil::getPosY(cell));
    if (!locked)
        scene_.createChessIntoView(cell, pieceId);
    scene_.changeToSpecial(cell, *kind, board);
    // The removal that follows spares the new special.
    std::erase(result.chess, cell);
}

// The swapped cell unless it is already special; else up to 16 uniform draws
// from the group, the 16th kept even when it fails.
int GridController::pickSpecialCell(const MatchResult& result, int assigned, const Board& board)
{
    if (assigned != -1 && !GridUtil::isSpecial(assigned, board))
        return assigned;
    const int last = static_cast<int>(result.chess.size()) - 1;
    // combine has already turned away empty groups, so front() and the range 0 to last are valid.
    int drawn = result.chess.front();
    for (int attempt = 0; attempt < 16; ++attempt) {
        drawn = result.chess[random_.nextInt(0, last)];
        if (!GridUtil::isSpecial(drawn, board) && board.at(drawn)->bubble > 0)
            return drawn;
    }
    return drawn;
}
