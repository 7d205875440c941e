/*
 * Answers questions about a board: where a cell lies on screen, what it holds, which cells a row,
 * column or area effect reaches, and what a removal scores. Cells are indices counted from 1, left
 * to right and top to bottom, and the single-cell tests answer false for an index outside the
 * board. The position helpers take their sizes from GridModel, the board walks from the Board
 * passed in, so both have to describe the same grid. Apart from unmatchGenerate and
 * randomChangeToSpecial, which alter pieces, the functions only read.
 */
#include "script/board/GridUtil.h"

#include "platform/core/Random.h"
#include "script/board/GridModel.h"
#include "script/board/LevelViewerInterface.h"
#include "script/board/MatchAlgorithm.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <map>

namespace GridUtil {

namespace {

Cells collect(const Board& board, const std::function<bool(const Grid&)>& wanted)
{
    Cells out;
    for (int i = 1; i <= board.cellCount(); ++i) {
        if (wanted(*board.at(i)))
            out.push_back(i);
    }
    return out;
}

bool isOfKind(const Grid& cell, int kind)
{
    switch (kind) {
    case GRIDTYPE_GRASS: return cell.isGrass;
    case GRIDTYPE_CHOCOLATE: return cell.isChocolate;
    case GRIDTYPE_MOVEBARRIER: return cell.isMoveBarrier;
    case GRIDTYPE_MOUSE: return cell.bubble == CHESSID_MOUSE;
    default: return false;
    }
}

// Refuses targets outside the board, which lets getChocolateInfect pass the cells above and below
// unchecked. Only a plain piece can be taken over, and boomCount has to be -1, its value on a
// reset cell.
bool canChocolateSpreadInto(int from, int to, const Board& board)
{
    const Grid* cell = board.at(to);
    if (!cell)
        return false;
    return !cell->hasLock && !cell->isGrass && !cell->isChocolate && !cell->isChocolateMaker
        && !cell->isLineOrAreaSpecial() && !isDropItem(cell->bubble, board) && cell->bubble > 0
        && cell->bubble != CHESSID_MOVEBARRIER && cell->boomCount == -1 && cell->bubble != COMBINE_MATCH5
        && !cell->isGingerbread && !isHasBarrier(from, to, board) && cell->bubble != COLLECT_FIRST_JEWEL
        && !cell->isCollectJewel && cell->bubble != CHESSID_MOUSE;
}

// Walks a line of cells; the first movable block taken keeps every later one out.
Cells lineChess(const Cells& line, const Board& board)
{
    Cells out;
    bool excludeMoveBarrier = false;
    for (int index : line) {
        // Cells that cannot be removed are stepped over, not treated as the end of the line, so
        // pieces behind them are still hit.
        if (!canRemove(index, board, excludeMoveBarrier))
            continue;
        out.push_back(index);
        if (board.at(index)->isMoveBarrier)
            excludeMoveBarrier = true;
    }
    return out;
}

int bubbleAt(int index, const Board& board)
{
    const Grid* cell = board.at(index);
    return cell ? cell->bubble : 0;
}

} // namespace

int getCol(int index)
{
    const int columns = GridModel::instance().Column;
    int col = index % columns;
    // The remainder is 0 in the last column and is lifted to the column count: with 9 columns, 9
    // gives 9 and 10 gives 1.
    return col <= 0 ? col + columns : col;
}

int getRow(int index)
{
    // Rows count from 0 here. With 9 columns, 9 gives floor(8 / 9) = 0 and 10 gives 1; the
    // floating-point floor turns index 0 into -1, where integer division would give 0.
    return static_cast<int>(std::floor(static_cast<double>(index - 1) / GridModel::instance().Column));
}

double getPosX(int index)
{
    return (getCol(index) - 0.5) * GridModel::instance().GridWidth;
}

double getPosY(int index)
{
    const GridModel& model = GridModel::instance();
    // Row 0 is the top one and y grows upward: with 9 rows of height 80 its centre is at (9 - 0 -
    // 0.5) * 80 = 680.
    return (model.Row - getRow(index) - 0.5) * model.GridHeight;
}

int toCol(double x)
{
    return static_cast<int>(std::floor(x / GridModel::instance().GridWidth)) + 1;
}

int toRow(double y)
{
    // Counts from 1 starting at y = 0, so the bottom row is 1, unlike getRow, which counts from 0
    // at the top: 680 at height 80 gives 9 for the row getRow calls 0.
    return static_cast<int>(std::floor(y / GridModel::instance().GridHeight)) + 1;
}

bool isEmpty(const Grid* cell) { return cell && cell->isEmpty; }
bool canDrop(const Grid* cell) { return cell && cell->canDrop; }
bool noData(const Grid* cell) { return cell && cell->nodata; }

bool isSameColor(const Grid* a, const Grid* b)
{
    return a && b && a->bubble > 0 && !a->isChocolate && !b->isChocolate && a->bubble != COMBINE_MATCH5
        && a->bubble != CHESSID_MOVEBARRIER && a->bubble == b->bubble;
}

bool isMouse(int index, const Board& board) { return bubbleAt(index, board) == CHESSID_MOUSE; }
bool isJewel(int index, const Board& board) { return bubbleAt(index, board) == JEWEL_CHESS; }
bool isCollectFirstJewel(int index, const Board& board) { return bubbleAt(index, board) == COLLECT_FIRST_JEWEL; }
bool isDropItem(int id, const Board& board) { return board.targets().isDropItem(id); }

bool canRemove(int index, const Board& board, bool excludeMoveBarrier)
{
    const Grid* cell = board.at(index);
    if (!cell || cell->isEmpty || (excludeMoveBarrier && cell->isMoveBarrier))
        return false;
    const bool dropItem = isDropItem(cell->bubble, board);
    // Ice, grass and chocolate make a cell removable even with no piece on it. A drop item rules
    // out the piece and the ice, but not grass or chocolate.
    return (cell->bubble > 0 && !dropItem) || (cell->hasIce && !dropItem) || cell->isGrass || cell->isChocolate;
}

bool isHasBarrier(int first, int second, const Board& board)
{
    const Grid* a = board.at(first);
    const Grid* b = board.at(second);
    if (!a || !b)
        return false;
    const int columns = board.columns();
    // A wall is stored once, on the upper or left cell of the pair. With 9 columns, 14 and 5 ask
    // for the bottom wall of 5. The sideways cases do not compare rows, so callers pass true
    // neighbours.
    if (first == second + columns)
        return b->hasBottomBarrier;
    if (first == second - columns)
        return a->hasBottomBarrier;
    if (first == second + 1)
        return b->hasRightBarrier;
    if (first == second - 1)
        return a->hasRightBarrier;
    return false;
}

Cells getBubbleByColor(int id, const Board& board)
{
    return collect(board, [id](const Grid& c) { return c.bubble == id; });
}

Cells getAllColoredBubble(const Board& board)
{
    return collect(board, [&board](const Grid& c) {
        return (c.bubble > 0 || c.isGrass || c.isChocolate) && c.bubble != CHESSID_MOVEBARRIER
            && !isDropItem(c.bubble, board);
    });
}

Cells getGenerateGingerGrids(const Board& board) { return collect(board, [](const Grid& c) { return c.isGeneraterGinger; }); }
Cells getRandomChangeGrid(const Board& board) { return collect(board, [](const Grid& c) { return c.isRandChange; }); }
Cells getGingerbreads(const Board& board) { return collect(board, [](const Grid& c) { return c.isGingerbread; }); }
Cells getSwallowGrid(const Board& board) { return collect(board, [](const Grid& c) { return c.isSwallow; }); }
// 0 still counts as a boom; -1, the reset value, does not.
Cells getAllBoom(const Board& board) { return collect(board, [](const Grid& c) { return c.boomCount >= 0; }); }
Cells getMice(const Board& board) { return collect(board, [](const Grid& c) { return c.bubble == CHESSID_MOUSE; }); }

Cells CollectUsefulChocolate(const Board& board)
{
    Cells out;
    for (int i = 1; i <= board.cellCount(); ++i) {
        const Grid& cell = *board.at(i);
        // Sources that cannot spread anywhere are left out, so a caller may pick any entry and
        // find a target.
        if ((cell.isChocolate || cell.isChocolateMaker) && !getChocolateInfect(i, board).empty())
            out.push_back(i);
    }
    return out;
}

Cells getRowChess(int row, const Board& board)
{
    if (row < 1 || row > board.rows())
        return {};
    Cells line;
    for (int col = 1; col <= board.columns(); ++col)
        line.push_back(board.indexOf(row - 1, col));
    return lineChess(line, board);
}

Cells getColumnChess(int col, const Board& board)
{
    Cells line;
    for (int row0 = 0; row0 < board.rows(); ++row0)
        line.push_back(board.indexOf(row0, col));
    return lineChess(line, board);
}

Cells getMatrix(int index, int n, const Board& board)
{
    // Integer division makes h the reach on each side: n = 3 gives 3 by 3, and n = 4 gives h = 2
    // and so 5 by 5.
    const int h = n / 2;
    const int row0 = board.rowOf(index);
    const int col = board.colOf(index);
    Cells out;
    for (int i = h; i >= -h; --i) {
        for (int j = h; j >= -h; --j) {
            const int candidate = board.indexOf(row0 + i, col + j);
            // Past a side edge the index runs on into the neighbouring row; such a cell has a
            // column far from col and is dropped. Rows off the board fail in canRemove, and
            // movable blocks are left out.
            if (std::abs(board.colOf(candidate) - col) <= h && canRemove(candidate, board, true))
                out.push_back(candidate);
        }
    }
    return out;
}

Cells GetRoundByType(int index, int kind, int n, const Board& board)
{
    const int h = n / 2;
    Cells out;
    // The two walks form a cross, not a square. Both pass through index itself, so a matching
    // centre appears twice in the result.
    for (int i = h; i >= -h; --i) {
        const int candidate = index + i * board.columns();
        if (const Grid* cell = board.at(candidate); cell && isOfKind(*cell, kind))
            out.push_back(candidate);
    }
    for (int j = h; j >= -h; --j) {
        const int candidate = index + j;
        if (std::abs(board.colOf(candidate) - board.colOf(index)) > h)
            continue;
        if (const Grid* cell = board.at(candidate); cell && isOfKind(*cell, kind))
            out.push_back(candidate);
    }
    return out;
}

Cells getChocolateInfect(int index, const Board& board)
{
    const int columns = board.columns();
    const int col = board.colOf(index);
    // Up and down need no guard, since an index beyond the board is refused later, but a sideways
    // step from an edge column would land on a real cell of another row.
    Cells neighbours = {index - columns, index + columns};
    if (col != columns)
        neighbours.push_back(index + 1);
    if (col != 1)
        neighbours.push_back(index - 1);
    Cells out;
    for (int neighbour : neighbours) {
        if (canChocolateSpreadInto(index, neighbour, board))
            out.push_back(neighbour);
    }
    return out;
}

std::optional<int> getMostBubbleColor(const Board& board, const std::vector<int>& excluded)
{
    std::map<int, int> counts;
    for (int i = 1; i <= board.cellCount(); ++i) {
        const int id = board.at(i)->bubble;
        if (id > 0 && id != CHESSID_MOVEBARRIER && std::find(excluded.begin(), excluded.end(), id) == excluded.end())
            ++counts[id];
    }
    std::optional<int> best;
    int bestCount = 0;
    for (const auto& [id, count] : counts) {
        // The map runs through ids in ascending order and only a larger count replaces the best,
        // so the lower id wins a tie. With nothing counted the result stays empty.
        if (count > bestCount) {
            best = id;
            bestCount = count;
        }
    }
    return best;
}

void unmatchGenerate(int index, Board& board, platform::Random& random)
{
    Cells candidates;
    std::copy_if(board.chessList().begin(), board.chessList().end(), std::back_inserter(candidates),
                 [](int id) { return id != JEWEL_CHESS; });
    Grid* cell = board.at(index);
    if (!cell || candidates.empty())
        return;
    // findByIndex judges the board itself, so each draw is written first. If all 99 draws form a
    // match, the last one stays.
    for (int attempt = 0; attempt < 99; ++attempt) {
        cell->bubble = static_cast<std::uint16_t>(candidates[random.nextInt(0, static_cast<int>(candidates.size()) - 1)]);
        if (!MatchAlgorithm::findByIndex(index, board))
            return;
    }
}

std::vector<int> getTargetIndexContaienr(const Board& board)
{
    return board.targets().ids();
}

int getBubbleScore(int index, const Board& board, const BoardTuning& tuning, int chain)
{
    const Grid* cell = board.at(index);
    if (!cell)
        return tuning.scoreBubble * chain;
    // The first matching kind sets the score, and being a line or area special outranks the rest.
    // A base of 60 at chain 3 gives 180.
    int score = tuning.scoreBubble;
    if (cell->isLineOrAreaSpecial())
        score = tuning.scoreBubbleHVL;
    else if (isDropItem(cell->bubble, board))
        score = tuning.scoreDropItem;
    else if (cell->bubble == CHESSID_MOUSE)
        score = tuning.scoreMouse;
    else if (cell->isGingerbread)
        score = tuning.scoreGinger;
    else if (cell->bubble == COLLECT_FIRST_JEWEL)
        score = tuning.scoreFirstJewel;
    else if (cell->bubble == JEWEL_CHESS)
        score = tuning.scoreJewel;
    return score * chain;
}

int getMoveBarrierScore(const BoardTuning& tuning, int chain) { return tuning.scoreMoveBarrier * chain; }
int getChocolateScore(const BoardTuning& tuning, int chain) { return tuning.scoreChocolate * chain; }
int getLockScore(const BoardTuning& tuning, int chain) { return tuning.scoreLock * chain; }
int getCombine5Score(const BoardTuning& tuning, int chain) { return tuning.scoreCake * chain; }
int getIceScore(const BoardTuning& tuning, int chain) { return tuning.scoreIce * chain; }
int getGrassScore(const BoardTuning& tuning, int chain) { return tuning.scoreGrass * chain; }

bool isRemoveItem(int id, int index, const Board& board)
{
    const LevelTargets::Slot* slot = board.targets().find(id);
    const Grid* cell = board.at(index);
    return slot && !slot->isDrop && !(cell && cell->isLineOrAreaSpecial());
}

bool isCollectOK(int id, const Board& board) { return board.targets().isCollectOK(id); }

bool isSpecialItem(int index, const Board& board)
{
    const Grid* cell = board.at(index);
    // Narrower than isSpecial: the piece id must also lie between 1 and 1099.
    return cell && cell->bubble > 0 && cell->bubble < 1100 && (cell->isLineOrAreaSpecial() || cell->bubble == COMBINE_MATCH5);
}

bool isSpecial(int index, const Board& board)
{
    const Grid* cell = board.at(index);
    return cell && (cell->bubble == COMBINE_MATCH5 || cell->isLineOrAreaSpecial());
}

bool isNormalItem(int index, const Board& board)
{
    const Grid* cell = board.at(index);
    if (!cell || cell->bubble == 0)
        return false;
    const int id = cell->bubble;
    return !(cell->isChocolate || isDropItem(id, board) || cell->hasLock || cell->isChocolateMaker || cell->isGrass
             || cell->isLineOrAreaSpecial() || id == COMBINE_MATCH5 || id == CHESSID_MOVEBARRIER || cell->boomCount != -1
             || cell->isGingerbread || id == CHESSID_MOUSE || cell->isCollectJewel || id == COLLECT_FIRST_JEWEL
             || id == JEWEL_CHESS);
}

double getMoveChessDelay(const BoardTuning& tuning) { return tuning.chessRemoveTime * 1.2; }
double getFlyChessDelay(const BoardTuning& tuning) { return tuning.chessFlyTime; }

SpecialKind randomLineSpecial(platform::Random& random)
{
    // The range holds 4,500,000 even and as many odd numbers, so both kinds are equally likely.
    return random.nextInt(1000000, 9999999) % 2 == 0 ? SpecialKind::COMBINE_MATCH4H : SpecialKind::COMBINE_MATCH4V;
}

void randomChangeToSpecial(int index, Board& board, LevelViewerInterface& scene, platform::Random& random)
{
    scene.changeToSpecial(index, randomLineSpecial(random), board);
}

int topPlayableIndex(int col, const Board& board)
{
    int row0 = 0;
    // Stopping at the last row keeps the index on the board; a column that is empty all the way
    // yields its bottom cell.
    while (row0 < board.rows() - 1 && board.at(board.indexOf(row0, col))->isRealEmpty)
        ++row0;
    return board.indexOf(row0, col);
}

} // namespace GridUtil
