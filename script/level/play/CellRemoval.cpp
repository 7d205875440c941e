/*
 * Takes one layer off a cell and pays for it. removeGrid chooses the layer, calls the matching
 * remove method, which changes both the cell and its view, and then books the sum in the play
 * state. Removing a match-5 piece can go further: colorClear picks a colour and, after its
 * effects, sends every cell of it back through the removal. Scores and colours are read before the
 * cell is cleared, because clearing wipes the data they come from.
 */
#include "script/level/play/CellRemoval.h"

#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/level/play/LevelPlay.h"

#include <algorithm>

namespace {

inline constexpr int ICE_TARGET = 6102;

// A removal without a type equals none of these, so its score is gathered instead of popping at
// once.
bool popsAtOnce(std::optional<int> type)
{
    return type == REMOVETYPE_LINE || type == REMOVETYPE_SUN || type == REMOVETYPE_CROSS;
}

PlayState::PopColor popColor(int pieceId)
{
    // Ids without a colour of their own pop in green.
    const BubbleColor color = bubbleColor(pieceId).value_or(GreenColor);
    return {color.r, color.g, color.b};
}

} // namespace

void CellRemoval::removeGrid(int index, std::optional<int> removalType)
{
    Board& board = play_.board();
    Grid* cell = board.at(index);
    if (!cell)
        return;
    const LevelPlayHost& host = play_.host();
    const BoardTuning& scores = play_.tuning().board;
    const int chain = host.board.getContinueMatchTime();
    if (cell->bubble == CHESSID_MOUSE)
        host.display.playSound(SOUND_REMOVE_MOUSE);
    else if (cell->isGingerbread)
        host.display.playSound(SOUND_REMOVE_GINGER);
    // Colour and drop-item status are read now, since the removal below sets bubble to 0.
    const PlayState::PopColor color = popColor(cell->bubble);
    const bool wasDropItem = cell->bubble > 0 && GridUtil::isDropItem(cell->bubble, board);

    int sum = 0;
    // This empties the bubble, so the choice below goes on to what lies under it: a barrier on
    // grass costs a grass layer in the same call.
    if (cell->bubble == CHESSID_MOVEBARRIER) {
        removeMoveBarrier(index);
        sum += GridUtil::getMoveBarrierScore(scores, chain);
    }
    // One layer per call, from the top: chocolate, then the lock, then the piece, then grass. A
    // locked piece loses its lock and stays.
    if (cell->isChocolate) {
        removeChocolate(index);
        sum += GridUtil::getChocolateScore(scores, chain);
    } else if (cell->bubble > 0) {
        if (cell->hasLock) {
            removeLock(index);
            sum += GridUtil::getLockScore(scores, chain);
        } else {
            sum += removePiece(index, removalType);
        }
    } else if (cell->isGrass) {
        removeGrass(index);
        sum += GridUtil::getGrassScore(scores, chain);
    }
    // Nothing was scored, as when REMOVETYPE_EXCLUDE_TARGET takes a piece without points.
    if (sum == 0)
        return;

    PlayState& state = play_.state();
    host.display.updateScore(sum);
    const double x = GridUtil::getPosX(index);
    const double y = GridUtil::getPosY(index);
    if (popsAtOnce(removalType) || wasDropItem) {
        host.effects.popScore(sum, x, y, color);
    } else {
        // Scores of an ordinary match are gathered for a single pop-up. Two cells of 30 give 60,
        // with the place and colour of the second.
        state.popupScore += sum;
        state.scorePopX = x;
        state.scorePopY = y;
        state.color = color;
    }
    state.matchScore += sum;
}

// Ice goes together with the piece on it, so both scores add up. The excluding type leaves the ice
// and pays nothing, but still removes the piece.
int CellRemoval::removePiece(int index, std::optional<int> removalType)
{
    Board& board = play_.board();
    Grid& cell = *board.at(index);
    const BoardTuning& scores = play_.tuning().board;
    const int chain = play_.host().board.getContinueMatchTime();
    const bool excluded = removalType == REMOVETYPE_EXCLUDE_TARGET;
    int sum = 0;
    if (cell.hasIce && !excluded && cell.bubble != CHESSID_MOUSE) {
        removeIce(index);
        sum += GridUtil::getIceScore(scores, chain);
    }
    if (cell.bubble == COMBINE_MATCH5) {
        if (!excluded)
            sum += GridUtil::getCombine5Score(scores, chain);
        removeCombine5(index, removalType);
    } else {
        if (!excluded)
            sum += GridUtil::getBubbleScore(index, board, scores, chain);
        removeBubble(index, removalType);
    }
    return sum;
}

void CellRemoval::removeLock(int index)
{
    play_.host().display.playSound(SOUND_REMOVE_LOCK);
    play_.host().obstacles.removeLockView(index);
    play_.board().at(index)->hasLock = false;
}

void CellRemoval::removeIce(int index)
{
    const LevelPlayHost& host = play_.host();
    if (!host.obstacles.hasIceView(index))
        return;
    Board& board = play_.board();
    LevelTargets::Slot* slot = board.targets().find(ICE_TARGET);
    // Ice counts towards its target until that is met; after that it just disappears.
    if (slot && !board.targets().isCollectOK(ICE_TARGET)) {
        slot->count = std::max(0, slot->count - 1);
        host.obstacles.flyIceToTarget(index);
    }
    host.obstacles.removeIceView(index);
    Grid& cell = *board.at(index);
    // Thick ice takes two removals: iceId 2 becomes 1 and hasIce stays set, and the next removal
    // clears it.
    if (cell.iceId <= 1) {
        host.display.playSound(SOUND_ONE_LAYER_ICE);
        cell.hasIce = false;
    } else {
        host.display.playSound(SOUND_TWO_LAYER_ICE);
        cell.iceId = 1;
        host.obstacles.placeOneLayerIce(index);
    }
}

void CellRemoval::removeBubble(int index, std::optional<int> removalType)
{
    const LevelPlayHost& host = play_.host();
    if (!host.pieces.hasChessView(index))
        return;
    host.pieces.removeChessView(index, play_.tuning().board.chessRemoveTime, removalType);
    Grid& cell = *play_.board().at(index);
    // -1 marks a cell without a bomb; 0 would stand for one that has run out.
    cell.boomCount = -1;
    cell.bubble = 0;
    cell.nodata = true;
    cell.isMatch4H = false;
    cell.isMatch4V = false;
    cell.isMatchL = false;
    cell.isGingerbread = false;
    cell.isCollectJewel = false;
}

void CellRemoval::removeCombine5(int index, std::optional<int> removalType)
{
    // Checked here as well as in removeBubble, so a piece without a view can't set off a colour
    // clear.
    if (!play_.host().pieces.hasChessView(index))
        return;
    removeBubble(index, removalType);
    const PlayState& state = play_.state();
    // Lines, crosses and the bonus phase make the piece choose a colour by itself. Other removals
    // during play just put the fall off.
    if (removalType == REMOVETYPE_LINE || removalType == REMOVETYPE_CROSS || state.isBonusPhase())
        colorClear();
    else if (state.state == GameState::GAMESTATE_GAMING)
        rearmFallAfterSun();
}

void CellRemoval::colorClear()
{
    Board& board = play_.board();
    PlayState& state = play_.state();
    const LevelPlayHost& host = play_.host();
    // removingChess holds the colours whose clear is still under way, and the choice takes them
    // into account.
    const std::optional<int> color = GridUtil::getMostBubbleColor(board, state.removingChess);
    host.display.playSound(SOUND_REMOVESUPER);
    // Rearmed before the colour is checked, so the board goes on falling even when there is none
    // to clear.
    rearmFallAfterSun();
    if (!color)
        return;
    state.removingChess.push_back(*color);
    // The cells are fixed now and removed when the effects end.
    const std::vector<int> cells = GridUtil::getBubbleByColor(*color, board);
    host.effects.playColorClearEffects(cells, play_.forThisLevel([this, cells] {
        play_.state().removingChess.clear();
        for (int cell : cells)
            play_.removal().removeOneChess(cell, REMOVETYPE_SUN, false);
    }));
}

void CellRemoval::rearmFallAfterSun()
{
    const PlayTuning& tuning = play_.tuning();
    // With a sun delay of 0.5 and a removal time of 0.2, the fall is asked for after 0.8, past the
    // end of the removals.
    play_.fall().sendMovechessEvent(tuning.sunRemoveDelay + tuning.board.chessRemoveTime + 0.1);
}

void CellRemoval::removeMoveBarrier(int index)
{
    const LevelPlayHost& host = play_.host();
    if (host.pieces.hasChessView(index)) {
        host.display.playSound(SOUND_MOVE_BARRIER);
        host.pieces.removeChessView(index, play_.tuning().board.chessRemoveTime, std::nullopt);
    }
    // The cell is cleared whether or not it had a view, unlike in removeBubble.
    Grid& cell = *play_.board().at(index);
    cell.bubble = 0;
    cell.nodata = true;
    cell.isMoveBarrier = false;
}

void CellRemoval::removeGrass(int index)
{
    const LevelPlayHost& host = play_.host();
    if (host.obstacles.hasGrassView(index))
        host.obstacles.removeGrassView(index);
    Grid& cell = *play_.board().at(index);
    // Works in two steps like ice, but counts down no target here.
    if (cell.grassId <= 1) {
        host.display.playSound(SOUND_ONE_LAYER_GRASS);
        cell.isGrass = false;
    } else {
        host.display.playSound(SOUND_TWO_LAYER_GRASS);
        cell.grassId = 1;
        host.obstacles.placeOneLayerGrass(index);
    }
}

void CellRemoval::removeChocolate(int index)
{
    const LevelPlayHost& host = play_.host();
    if (host.obstacles.hasChocolateView(index)) {
        host.display.playSound(SOUND_REMOVE_INFECT);
        host.obstacles.removeChocolateView(index);
    }
    // A piece under the chocolate stays, and a later call can reach it.
    play_.board().at(index)->isChocolate = false;
    play_.state().hasChocolateRemove = true;
}
