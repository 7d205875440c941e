/*
 * Carries out the swap of two special pieces, or of a colour bomb with another piece.
 * findSpecilByIndex chooses one handler from the flags and ids of the two cells; the handler
 * charges one move, asks the scene for the presentation and posts timed removal events to the
 * event sink. Within a handler the closing event alone passes true as its last argument, so it has
 * to be posted on every path. Handlers with a colour bomb hold that event back until the
 * colour-clear effects end, or post it at once when there is nothing to clear.
 */
#include "script/board/SpecialPairs.h"

#include "script/board/GridUtil.h"

#include <algorithm>
#include <functional>

namespace {

bool isLine(const Grid& cell) { return cell.isMatch4H || cell.isMatch4V; }
bool isArea(const Grid& cell) { return cell.isMatchL; }
bool isBomb(const Grid& cell) { return cell.bubble == COMBINE_MATCH5; }
bool isBlock(const Grid& cell) { return cell.bubble == CHESSID_MOVEBARRIER; }

std::string rayFrame(int second, const Board& board)
{
    // Only the six colours have a ray frame; other ids draw their ray without one.
    auto frame = removeLineFrame(board.at(second)->bubble);
    return frame ? std::string(*frame) : std::string();
}

// Despite its name, `left` lists the cells to drop. The list is taken by value, so the caller's
// cells stay as they were.
std::vector<int> without(std::vector<int> cells, std::initializer_list<int> left)
{
    std::erase_if(cells, [&](int cell) { return std::find(left.begin(), left.end(), cell) != left.end(); });
    return cells;
}

// Effects may end after the level was left or restarted: their steps then belong to no board.
std::function<void()> sameLevelOnly(const Board& board, std::function<void()> steps)
{
    return board.run().guard(std::move(steps));
}

} // namespace

// Returns false, with no move charged and nothing posted, when a cell is absent, either piece is a
// drop item or the two do not combine. The order of the tests matters: two bombs are caught before
// the last pairing, so find5xBubbleByIndex gets exactly one bomb. A bomb against a block combines
// with nothing.
bool SpecialPairs::findSpecilByIndex(int first, int second, Board& board)
{
    const Grid* a = board.at(first);
    const Grid* b = board.at(second);
    if (!a || !b || GridUtil::isDropItem(a->bubble, board) || GridUtil::isDropItem(b->bubble, board))
        return false;
    if (isLine(*a) && isLine(*b))
        find4HVx4HVByIndex(first, second, board);
    else if ((isLine(*a) && isArea(*b)) || (isArea(*a) && isLine(*b)))
        find4HVxLByIndex(first, second, board);
    else if (isArea(*a) && isArea(*b))
        findLxLByIndex(first, second, board);
    else if ((isBomb(*a) && (isLine(*b) || isArea(*b))) || (isBomb(*b) && (isLine(*a) || isArea(*a))))
        find5xHLByIndex(first, second, board);
    else if (isBomb(*a) && isBomb(*b))
        find5x5ByIndex(first, second, board);
    else if ((isBomb(*a) || isBomb(*b)) && !isBlock(*a) && !isBlock(*b))
        find5xBubbleByIndex(first, second, board);
    else
        return false;
    return true;
}

void SpecialPairs::find4HVx4HVByIndex(int first, int second, Board& board)
{
    events_.changeMoveTimes(-1, true);
    // Both units are counted before changeToNormal takes the special flags and looks away.
    scene_.doTask(CHESSID_STREAK, first, LevelViewerInterface::FlyIcon::Line);
    scene_.doTask(CHESSID_STREAK, second, LevelViewerInterface::FlyIcon::Line);
    scene_.changeToNormal(first, board);
    scene_.changeToNormal(second, board);
    const int row0 = board.rowOf(second);
    const int col = board.colOf(second);
    const std::string frame = rayFrame(second, board);
    // rowOf counts from 0 while getRowChess takes a row counted from 1, hence the + 1; the event
    // itself gets the 0-based row. With 9 columns, cell 23 has row0 2 and column 5, so row 3 is
    // fetched.
    const Cells rowCells = GridUtil::getRowChess(row0 + 1, board);
    const Cells columnCells = GridUtil::getColumnChess(col, board);
    events_.match4HVx4HV(0, rowCells, row0, -1, second, frame, RAYDIRECTION_HORIZONAL, false);
    events_.match4HVx4HV(0.1, columnCells, -1, col, second, frame, RAYDIRECTION_VERTICAL, true);
}

void SpecialPairs::find4HVxLByIndex(int first, int second, Board& board)
{
    events_.changeMoveTimes(-1, true);
    // Must be read before the changeToNormal calls, which drop the flag that tells the area piece
    // from the line piece.
    const bool firstIsArea = board.at(first)->isMatchL;
    scene_.doTask(CHESSID_MATCHL, firstIsArea ? first : second, LevelViewerInterface::FlyIcon::Area);
    scene_.doTask(CHESSID_STREAK, firstIsArea ? second : first, LevelViewerInterface::FlyIcon::Line);
    scene_.changeToNormal(first, board);
    scene_.changeToNormal(second, board);
    const std::string frame = rayFrame(second, board);
    postLineRows(second, frame, board);
    postLineColumns(second, frame, board);
}

// Rows r - 1, r, r + 1 through the second cell, at 0, 0.1 and 0.2 s.
void SpecialPairs::postLineRows(int second, const std::string& frame, Board& board)
{
    const int columns = board.columns();
    const int row = board.rowOf(second) + 1;
    const Cells above = GridUtil::getRowChess(row - 1, board);
    const Cells middle = GridUtil::getRowChess(row, board);
    const Cells below = GridUtil::getRowChess(row + 1, board);
    if (second - columns >= 0 && !above.empty())
        events_.match4HVxL(0, above, second - columns, frame, RAYDIRECTION_HORIZONAL, false);
    events_.match4HVxL(0.1, middle, second, frame, RAYDIRECTION_HORIZONAL, false);
    // At a board edge the outer row is left out and the other delays stay the same. On a 9 by 9
    // board, cell 76 gives 76 + 9 = 85, past 81, so no lower row is posted.
    if (second + columns <= board.cellCount() && !below.empty())
        events_.match4HVxL(0.2, below, second + columns, frame, RAYDIRECTION_HORIZONAL, false);
}

// Columns c - 1 and c + 1 at 0.4 and 0.5 s, then c itself at 0.6 s, which restarts the fall.
void SpecialPairs::postLineColumns(int second, const std::string& frame, Board& board)
{
    const int col = board.colOf(second);
    // The column test keeps second - 1 in the same row: with 9 columns, cell 19 is in column 1 and
    // 18 would be the end of the row above.
    if (col > 1) {
        if (const Cells left = GridUtil::getColumnChess(col - 1, board); !left.empty())
            events_.match4HVxL(0.4, left, second - 1, frame, RAYDIRECTION_VERTICAL, false);
    }
    if (col < board.columns()) {
        if (const Cells right = GridUtil::getColumnChess(col + 1, board); !right.empty())
            events_.match4HVxL(0.5, right, second + 1, frame, RAYDIRECTION_VERTICAL, false);
    }
    // The second cell's own column exists wherever the cell lies, so the closing event is posted
    // even when side columns are left out.
    events_.match4HVxL(0.6, GridUtil::getColumnChess(col, board), second, frame, RAYDIRECTION_VERTICAL, true);
}

void SpecialPairs::findLxLByIndex(int first, int second, Board& board)
{
    events_.changeMoveTimes(-1, true);
    Cells cells = GridUtil::getMatrix(first, 5, board);
    // The squares of two swapped neighbours overlap; a cell in both is listed once, so the single
    // event names no cell twice.
    for (int cell : GridUtil::getMatrix(second, 5, board)) {
        if (std::find(cells.begin(), cells.end(), cell) == cells.end())
            cells.push_back(cell);
    }
    events_.matchLxL(0.5, cells, true);
    scene_.playMatchLxLEffect(first);
    scene_.playMatchLxLEffect(second);
    // Their own square effects are skipped when they fire inside the big one.
    scene_.setMatchLxL(first, true);
    scene_.setMatchLxL(second, true);
}

void SpecialPairs::find5xHLByIndex(int first, int second, Board& board)
{
    scene_.playEffectSound(SOUND_REMOVESUPER);
    const int bomb = isBomb(*board.at(first)) ? first : second;
    // The bomb may be on either side of the swap. The dispatcher has ensured that the other cell
    // is a line or area special, so a partner that is neither isMatchL nor isMatch4H is a vertical
    // line.
    const int partner = bomb == first ? second : first;
    const Grid& partnerCell = *board.at(partner);
    const SpecialKind kind = partnerCell.isMatchL  ? SpecialKind::COMBINE_MATCHL
                             : partnerCell.isMatch4H ? SpecialKind::COMBINE_MATCH4H
                                                     : SpecialKind::COMBINE_MATCH4V;
    // The partner has the searched colour itself, so it is taken out here and passed to the first
    // event separately.
    const Cells cells = without(GridUtil::getBubbleByColor(partnerCell.bubble, board), {partner});
    events_.changeMoveTimes(-1, true);
    BoardEventSink& events = events_;
    // Cells and indices are captured by value because the steps may run after this method has
    // returned.
    auto steps = [&events, bomb, partner, cells, kind] {
        events.match5x4HVL(0.1, 1, bomb, partner, cells, kind, false);
        events.match5x4HVL(0.2, 2, -1, -1, cells, kind, true);
    };
    // An empty list plays no effect, so its continuation would never run and the closing event
    // would be lost; the steps are called directly instead.
    if (cells.empty())
        steps();
    else
        scene_.playColorClearEffects(cells, sameLevelOnly(board, steps));
}

void SpecialPairs::find5x5ByIndex(int first, int second, Board& board)
{
    scene_.playEffectSound(SOUND_REMOVESUPER);
    const Cells cells = without(GridUtil::getAllColoredBubble(board), {first, second});
    events_.changeMoveTimes(-1, true);
    BoardEventSink& events = events_;
    auto steps = [&events, first, second, cells] {
        events.match5x5(0, 1, {first, second}, false);
        events.match5x5(0, 2, cells, true);
    };
    if (cells.empty())
        steps();
    else
        scene_.playColorClearEffects(cells, sameLevelOnly(board, steps));
}

void SpecialPairs::find5xBubbleByIndex(int first, int second, Board& board)
{
    scene_.playEffectSound(SOUND_REMOVESUPER);
    // Exactly one of the two is a bomb here, so the other one's id gives the colour to clear.
    const int colour = isBomb(*board.at(first)) ? board.at(second)->bubble : board.at(first)->bubble;
    const Cells cells = without(GridUtil::getBubbleByColor(colour, board), {first, second});
    events_.changeMoveTimes(-1, true);
    // The swapped pair goes out at once, without waiting for the effects; only the rest of the
    // colour waits. In find5x5ByIndex both events wait.
    events_.match5xBubble(0.2, 1, {first, second}, false);
    BoardEventSink& events = events_;
    auto lastStep = [&events, cells] { events.match5xBubble(0, 2, cells, true); };
    if (cells.empty())
        lastStep();
    else
        scene_.playColorClearEffects(cells, sameLevelOnly(board, lastStep));
}
