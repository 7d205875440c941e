#pragma once

#include "script/board/Board.h"
#include "script/board/BoardTuning.h"
#include "script/board/RuleConstants.h"

#include <optional>
#include <vector>

namespace platform { class Random; }

class LevelViewerInterface;

// Stateless board queries: geometry, cell tests, cell sets, score lookups and
// target tests. Indexes outside the board count as no cell everywhere.
namespace GridUtil {

using Cells = std::vector<int>;

// Geometry on the board size of GridModel (board space: origin bottom-left, y up).
int getCol(int index);
int getRow(int index);
double getPosX(int index);
double getPosY(int index);
int toCol(double x);
int toRow(double y);  // counted from 1 at the bottom

// Tests on a record; an absent record gives false.
bool isEmpty(const Grid* cell);
bool canDrop(const Grid* cell);
bool noData(const Grid* cell);
bool isSameColor(const Grid* a, const Grid* b);

bool isMouse(int index, const Board& board);
bool isJewel(int index, const Board& board);
bool isCollectFirstJewel(int index, const Board& board);
bool isDropItem(int id, const Board& board);
bool canRemove(int index, const Board& board, bool excludeMoveBarrier);

// A wall between two neighbouring cells; it is stored on the upper or left cell.
bool isHasBarrier(int first, int second, const Board& board);

// Cell sets, ascending index order.
Cells getBubbleByColor(int id, const Board& board);
Cells getAllColoredBubble(const Board& board);
Cells getGenerateGingerGrids(const Board& board);
Cells getRandomChangeGrid(const Board& board);
Cells getGingerbreads(const Board& board);
Cells getSwallowGrid(const Board& board);
Cells getAllBoom(const Board& board);
Cells getMice(const Board& board);
Cells CollectUsefulChocolate(const Board& board);

// Lines, squares and crosses.
Cells getRowChess(int row, const Board& board);  // 1-based row
Cells getColumnChess(int col, const Board& board);
Cells getMatrix(int index, int n, const Board& board);
Cells GetRoundByType(int index, int kind, int n, const Board& board);
Cells getChocolateInfect(int index, const Board& board);

// The id held by the most cells; ties go to the lowest id.
std::optional<int> getMostBubbleColor(const Board& board, const std::vector<int>& excluded);
// Gives the cell a random colour of the level's list that makes no match there.
void unmatchGenerate(int index, Board& board, platform::Random& random);
std::vector<int> getTargetIndexContaienr(const Board& board);

// Score lookups: the tuning value times the chain counter.
int getBubbleScore(int index, const Board& board, const BoardTuning& tuning, int chain);
int getMoveBarrierScore(const BoardTuning& tuning, int chain);
int getChocolateScore(const BoardTuning& tuning, int chain);
int getLockScore(const BoardTuning& tuning, int chain);
int getCombine5Score(const BoardTuning& tuning, int chain);
int getIceScore(const BoardTuning& tuning, int chain);
int getGrassScore(const BoardTuning& tuning, int chain);

bool isRemoveItem(int id, int index, const Board& board);
bool isCollectOK(int id, const Board& board);
bool isSpecialItem(int index, const Board& board);
bool isSpecial(int index, const Board& board);
bool isNormalItem(int index, const Board& board);

double getMoveChessDelay(const BoardTuning& tuning);
double getFlyChessDelay(const BoardTuning& tuning);
// Turns the cell's piece into a row or a column special, with equal chance.
void randomChangeToSpecial(int index, Board& board, LevelViewerInterface& scene, platform::Random& random);
// A row or a column special with equal chance: a random whole number from 1000000 to 9999999,
// even for the row.
SpecialKind randomLineSpecial(platform::Random& random);
// The index of the topmost cell of the column that is not a gap (the bottom cell when all are).
int topPlayableIndex(int col, const Board& board);

} // namespace GridUtil
