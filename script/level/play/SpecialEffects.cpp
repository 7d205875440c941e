/*
 * Carries out changes to pieces and swaps of two specials, working through the LevelPlay it is
 * given for the board records, the views, the removal and the fall. A conversion updates a cell's
 * record and its view together, since neither follows the other by itself. The swap handlers start
 * or schedule the removals first and arm the fall after them, and only when asked to by their last
 * argument. The bomb with a line or area special takes two calls: one converts the cells, the
 * other removes them in turn.
 */
#include "script/level/play/SpecialEffects.h"

#include "platform/core/Random.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/level/play/LevelPlay.h"

#include <algorithm>

namespace {

inline constexpr double DELAYED_REMOVAL_STEP = 0.2;
inline constexpr double DELAYED_REMOVAL_CAP = 1.2;

std::optional<std::string_view> creationSound(SpecialKind kind)
{
    switch (kind) {
    case SpecialKind::COMBINE_MATCH4H:
    case SpecialKind::COMBINE_MATCH4V:
        return SOUND_COMPOSITE_4HV;
    case SpecialKind::COMBINE_MATCHL:
        return SOUND_COMPOSITE_TL;
    case SpecialKind::COMBINE_MATCH5:
        return SOUND_COMPOSITE_5;
    default:
        return std::nullopt;
    }
}

} // namespace

// A cell that is already a colour bomb, a line or an area special is left as it is, so a second
// call cannot overwrite the first special. The same goes for a cell without a record or a view.
void SpecialEffects::changeToSpecial(int index, SpecialKind kind)
{
    Grid* cell = play_.board().at(index);
    const LevelPlayHost& host = play_.host();
    if (!cell || cell->bubble == COMBINE_MATCH5 || cell->isLineOrAreaSpecial() || !host.pieces.hasChessView(index))
        return;
    if (auto sound = creationSound(kind))
        host.display.playSound(*sound);
    cell->isGingerbread = false;
    // A count of 0 or more is a running counter and -1 means none; the number on the view goes
    // with it.
    if (cell->boomCount >= 0) {
        cell->boomCount = -1;
        host.pieces.removeBoomFont(index);
    }
    switch (kind) {
    case SpecialKind::COMBINE_MATCH5:
        cell->bubble = COMBINE_MATCH5;
        // This call changes the view alone, which is why the record's bubble is set beside it.
        host.pieces.setChessViewItem(index, COMBINE_MATCH5);
        break;
    case SpecialKind::COMBINE_MATCH4H:
        cell->isMatch4H = true;
        break;
    case SpecialKind::COMBINE_MATCH4V:
        cell->isMatch4V = true;
        break;
    case SpecialKind::COMBINE_MATCHL:
        cell->isMatchL = true;
        break;
    case SpecialKind::COMBINE_FIRST_JEWEL:
        cell->bubble = COLLECT_FIRST_JEWEL;
        cell->isCollectJewel = true;
        break;
    // The record gets no new mark here, though the gingerbread flag and the counter above are
    // already cleared.
    case SpecialKind::COMBINE_SECOND_JEWEL:
        break;
    }
    using Look = PieceViewHost::ChessLook;
    // The look follows the record's flags rather than the kind, and at most one is switched on. A
    // colour bomb needs none, as its new item already shows it.
    if (cell->isMatch4H)
        host.pieces.setChessLook(index, Look::RemoveRow, true);
    else if (cell->isMatch4V)
        host.pieces.setChessLook(index, Look::RemoveColumn, true);
    else if (cell->isMatchL)
        host.pieces.setChessLook(index, Look::RemoveMatrix, true);
    else if (cell->bubble == COLLECT_FIRST_JEWEL)
        host.pieces.setChessLook(index, Look::FirstCollectJewel, true);
}

void SpecialEffects::randomChangeToSpecial(int index)
{
    changeToSpecial(index, GridUtil::randomLineSpecial(play_.random()));
}

// Pieces without an ordinary colour, such as a bomb, a jewel or a drop item, first get a random
// one from the board's list; other pieces keep their colour and lose only a running counter.
void SpecialEffects::changeToGingerMan(int index)
{
    const LevelPlayHost& host = play_.host();
    Board& board = play_.board();
    Grid* cell = board.at(index);
    if (!cell || !host.pieces.hasChessView(index))
        return;
    const int id = cell->bubble;
    const bool dropItem = id > 0 && GridUtil::isDropItem(id, board);
    const std::vector<int>& colours = board.chessList();
    if ((id == COMBINE_MATCH5 || id == JEWEL_CHESS || id == COLLECT_FIRST_JEWEL || cell->isCollectJewel || dropItem)
        && !colours.empty()) {
        // The drop item ceases to exist here, so its count on the board goes down before the id is
        // overwritten.
        if (dropItem)
            --play_.state().dropItemCountOnBoard[id];
        int position = play_.random().nextInt(0, static_cast<int>(colours.size()) - 1);
        // A jewel drawn from the list gives way to the entry before it: if position 3 holds the
        // jewel, position 2 is used.
        if (colours[static_cast<std::size_t>(position)] == JEWEL_CHESS && position > 0)
            --position;
        cell->bubble = static_cast<std::uint16_t>(colours[static_cast<std::size_t>(position)]);
    } else if (cell->boomCount >= 0) {
        cell->boomCount = -1;
        host.pieces.removeBoomFont(index);
    }
    host.pieces.setChessViewItem(index, cell->bubble);
    cell->isGingerbread = true;
    host.pieces.setChessLook(index, PieceViewHost::ChessLook::Gingerbread, true);
    // These flags are cleared last because the colour choice above still reads isCollectJewel.
    // Left set, a line or area flag would also be undone by changeToNormal ahead of the
    // gingerbread.
    cell->isMatch4H = false;
    cell->isMatch4V = false;
    cell->isMatchL = false;
    cell->isCollectJewel = false;
}

// Undoes one mark per call, the first found in this order, and switches off the matching look. The
// piece id stays unchanged.
void SpecialEffects::changeToNormal(int index)
{
    Grid* cell = play_.board().at(index);
    if (!cell)
        return;
    using Look = PieceViewHost::ChessLook;
    const LevelPlayHost& host = play_.host();
    if (cell->isMatch4H) {
        cell->isMatch4H = false;
        host.pieces.setChessLook(index, Look::RemoveRow, false);
    } else if (cell->isMatch4V) {
        cell->isMatch4V = false;
        host.pieces.setChessLook(index, Look::RemoveColumn, false);
    } else if (cell->isMatchL) {
        cell->isMatchL = false;
        host.pieces.setChessLook(index, Look::RemoveMatrix, false);
    } else if (cell->isGingerbread) {
        cell->isGingerbread = false;
        host.pieces.setChessLook(index, Look::Gingerbread, false);
    } else if (cell->isCollectJewel) {
        cell->isCollectJewel = false;
        host.pieces.setChessLook(index, Look::FirstCollectJewel, false);
    }
}

void SpecialEffects::changeAllGingerToNormal()
{
    // With GenerateGingerSteps at 5, the counter is set to 4.
    play_.state().gingerbreadMoves = play_.tuning().generateGingerSteps - 1;
    for (int ginger : GridUtil::getGingerbreads(play_.board())) {
        changeToNormal(ginger);
        play_.host().pieces.setChessVisible(ginger, true);
    }
}

void SpecialEffects::combineMoveToOneChess(int target, const Cells& cells)
{
    const double x = GridUtil::getPosX(target);
    const double y = GridUtil::getPosY(target);
    for (int cell : cells) {
        // The target itself stays put, and locked pieces do not slide.
        const Grid* grid = play_.board().at(cell);
        if (cell != target && grid && !grid->hasLock)
            play_.host().pieces.combineMoveToTarget(cell, play_.tuning().board.chessRemoveTime, x, y);
    }
}

void SpecialEffects::addColorLine(int cell, const std::string& frame, int direction)
{
    play_.host().effects.addColorLine(cell, frame, direction);
}

void SpecialEffects::armStandardFall()
{
    play_.fall().sendMovechessEvent(GridUtil::getMoveChessDelay(play_.tuning().board));
}

void SpecialEffects::removeAndFall(const Cells& cells, std::optional<int> removalType, bool fall)
{
    play_.removal().removeChesses(cells, removalType, false);
    if (fall)
        armStandardFall();
}

void SpecialEffects::match4HVx4HV(const Cells& cells, int rayCell, const std::string& rayFrame, int direction,
                                  bool fall)
{
    play_.removal().removeChesses(cells, REMOVETYPE_LINE, false);
    addColorLine(rayCell, rayFrame, direction);
    if (fall)
        armStandardFall();
}

// Differs from two line specials only in the cells the caller passes; removal, ray and fall are
// the same.
void SpecialEffects::match4HVxL(const Cells& cells, int rayCell, const std::string& rayFrame, int direction, bool fall)
{
    match4HVx4HV(cells, rayCell, rayFrame, direction, fall);
}

void SpecialEffects::matchLxL(const Cells& cells, bool fall) { removeAndFall(cells, REMOVETYPE_CROSS, fall); }

// Step 1 removes the two swapped pieces and turns the listed cells into specials; any other step
// removes the listed cells one after another. The caller makes both calls, passing the cells each
// time.
void SpecialEffects::match5x4HVL(int step, int bombCell, int partnerCell, const Cells& cells, SpecialKind kind,
                                 bool fall)
{
    Board& board = play_.board();
    if (step == 1) {
        play_.removal().removeOneChess(bombCell, REMOVETYPE_SUN, false);
        play_.removal().removeOneChess(partnerCell, REMOVETYPE_SUN, false);
        for (int cell : cells) {
            const Grid* grid = board.at(cell);
            // Cells with a counter are not converted, so theirs keeps running.
            if (!grid || grid->boomCount != -1)
                continue;
            if (kind == SpecialKind::COMBINE_MATCHL)
                changeToSpecial(cell, SpecialKind::COMBINE_MATCHL);
            else
                randomChangeToSpecial(cell);
        }
        if (fall)
            armStandardFall();
        return;
    }
    double last = 0;
    for (std::size_t i = 0; i < cells.size(); ++i) {
        // Three cells go at 0.2, 0.4 and 0.6; from the sixth cell on, all go at 1.2.
        last = std::min(DELAYED_REMOVAL_STEP * static_cast<double>(i + 1), DELAYED_REMOVAL_CAP);
        play_.postKeeping(last, BoardEvents::RemoveOneChess{cells[i], std::nullopt});
    }
    // The fall waits 0.2 beyond the last removal: 0.8 for three cells, 1.4 for six or more, and
    // 0.2 for an empty list.
    if (fall)
        play_.fall().sendMovechessEvent(last + 0.2);
}

// Passes no removal type, whereas a bomb swapped with a plain piece uses REMOVETYPE_SUN.
void SpecialEffects::match5x5(int, const Cells& cells, bool fall) { removeAndFall(cells, std::nullopt, fall); }

void SpecialEffects::match5xBubble(int, const Cells& cells, bool fall) { removeAndFall(cells, REMOVETYPE_SUN, fall); }
