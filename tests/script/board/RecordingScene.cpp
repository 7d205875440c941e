/*
 * Turns each call on the scene into one line of text appended to `calls`, with the arguments in
 * the order they were passed and boards left out. Lines for board events begin with "post" and an
 * upper-case event name, the others with a short name for the scene call. Creating a piece or a
 * special also edits the cell, and the callback of a colour-clear effect is parked until a test
 * runs it. Tests compare whole lines, so a changed format here changes the strings expected there.
 */
#include "RecordingScene.h"

#include <fmt/format.h>

namespace {

// There is no default label, so a compiler that checks enum switches can point out a kind without
// a name. A value outside the enumerators ends at "?".
const char* kindName(SpecialKind kind)
{
    switch (kind) {
    case SpecialKind::COMBINE_MATCH5: return "MATCH5";
    case SpecialKind::COMBINE_MATCH4H: return "MATCH4H";
    case SpecialKind::COMBINE_MATCH4V: return "MATCH4V";
    case SpecialKind::COMBINE_MATCHL: return "MATCHL";
    case SpecialKind::COMBINE_FIRST_JEWEL: return "FIRST_JEWEL";
    case SpecialKind::COMBINE_SECOND_JEWEL: return "SECOND_JEWEL";
    }
    return "?";
}

} // namespace

// The cells 12 and 13 give "[12,13]", without a space, and an empty list gives "[]", so a line
// keeps its brackets even when no cell is hit.
std::string cellsText(const std::vector<int>& cells)
{
    return "[" + fmt::format("{}", fmt::join(cells, ",")) + "]";
}

void RecordingScene::setCanTouch(bool value)
{
    canTouch = value;
    record(fmt::format("canTouch {}", value));
}

void RecordingScene::moveSmallStep(int first, int second) { record(fmt::format("moveSmallStep {} {}", first, second)); }
void RecordingScene::swapBegan(int first, int second, Board&) { record(fmt::format("swapBegan {} {}", first, second)); }
void RecordingScene::swapRollback(int first, int second, Board&) { record(fmt::format("swapRollback {} {}", first, second)); }
void RecordingScene::matchComplete(Board&)
{
    record("matchComplete");
    // The line is recorded before the callback runs, so whatever the callback triggers comes after
    // "matchComplete" in `calls`. Calling an empty std::function would throw, hence the check.
    if (onMatchComplete)
        onMatchComplete();
}
void RecordingScene::postHint() { record("postHint"); }
void RecordingScene::cancelHint() { record("cancelHint"); }
void RecordingScene::addGingerbreadMoves() { record("addGingerbreadMoves"); }
void RecordingScene::addMouseMoves() { record("addMouseMoves"); }
void RecordingScene::addMatch5Count() { record("addMatch5Count"); }
void RecordingScene::jewelFly(double x, double y) { record(fmt::format("jewelFly {} {}", x, y)); }
void RecordingScene::showCombineChess(int cell) { record(fmt::format("showCombineChess {}", cell)); }

void RecordingScene::removeOneChess(int cell, Board&, int removalType)
{
    record(fmt::format("removeOneChess {} {}", cell, removalType));
}

void RecordingScene::combineMoveToOneChess(int target, const RecordingScene::Cells& cells)
{
    record(fmt::format("combineMoveToOneChess {} {}", target, cellsText(cells)));
}

void RecordingScene::createChessIntoView(int cell, int pieceId)
{
    record(fmt::format("createChessIntoView {} {}", cell, pieceId));
    // Without a board the call is only recorded. Otherwise the cell gets the id and stops counting
    // as a gap, while its special flags stay as they were.
    if (Grid* grid = board ? board->at(cell) : nullptr) {
        grid->bubble = static_cast<std::uint16_t>(pieceId);
        grid->nodata = false;
        grid->isEmpty = false;
    }
}

void RecordingScene::changeToSpecial(int cell, SpecialKind kind, Board& b)
{
    record(fmt::format("changeToSpecial {} {}", cell, kindName(kind)));
    // The cell must exist on the board passed in, since the pointer is used unchecked.
    Grid& grid = *b.at(cell);
    if (kind == SpecialKind::COMBINE_MATCH5)
        grid.bubble = 1007;
    // Flags are only ever added: a cell that already has isMatch4H and becomes a MATCHL ends with
    // both. The jewel kinds leave the cell untouched.
    grid.isMatch4H = grid.isMatch4H || kind == SpecialKind::COMBINE_MATCH4H;
    grid.isMatch4V = grid.isMatch4V || kind == SpecialKind::COMBINE_MATCH4V;
    grid.isMatchL = grid.isMatchL || kind == SpecialKind::COMBINE_MATCHL;
}

// Only recorded: the cell keeps its special flags, unlike in changeToSpecial, which edits the
// board.
void RecordingScene::changeToNormal(int cell, Board&) { record(fmt::format("changeToNormal {}", cell)); }

void RecordingScene::doTask(int targetId, int cell, FlyIcon icon)
{
    record(fmt::format("doTask {} {} {}", targetId, cell, icon == FlyIcon::Line ? "line" : "area"));
}

void RecordingScene::playEffectSound(std::string_view file) { record(fmt::format("sound {}", file)); }
void RecordingScene::playMatchLxLEffect(int cell) { record(fmt::format("matchLxLEffect {}", cell)); }
void RecordingScene::setMatchLxL(int cell, bool marked) { record(fmt::format("setMatchLxL {} {}", cell, marked)); }

void RecordingScene::playColorClearEffects(const Cells& cells, std::function<void()> continuation)
{
    record(fmt::format("colorClearEffects {}", cellsText(cells)));
    // Kept instead of run, so a test can look at the calls made before the effects end and then
    // end them itself.
    pendingEffects.push_back(std::move(continuation));
}

void RecordingScene::changeMoveTimes(int change, bool animate)
{
    record(fmt::format("post CHANGEMOVETIMES {} {}", change, animate));
}

void RecordingScene::matchBegan(const Cells& cells) { record(fmt::format("post MATCHBEGAN {}", cellsText(cells))); }

void RecordingScene::match4HVx4HV(double delay, const Cells& cells, int row, int column, int rayCell,
                                  const std::string& rayFrame, int direction, bool fall)
{
    record(fmt::format("post MATCH4HVx4HV {} {} {} {} {} {} {} {}", delay, cellsText(cells), row, column, rayCell,
                       rayFrame, direction, fall));
}

void RecordingScene::match4HVxL(double delay, const Cells& cells, int rayCell, const std::string& rayFrame,
                                int direction, bool fall)
{
    record(fmt::format("post MATCH4HVxL {} {} {} {} {} {}", delay, cellsText(cells), rayCell, rayFrame, direction, fall));
}

void RecordingScene::matchLxL(double delay, const Cells& cells, bool fall)
{
    record(fmt::format("post MATCHLxL {} {} {}", delay, cellsText(cells), fall));
}

void RecordingScene::match5x4HVL(double delay, int step, int bombCell, int partnerCell, const Cells& cells,
                                 SpecialKind kind, bool fall)
{
    record(fmt::format("post MATCH5x4HVL {} {} {} {} {} {} {}", delay, step, bombCell, partnerCell, cellsText(cells),
                       kindName(kind), fall));
}

void RecordingScene::match5x5(double delay, int step, const Cells& cells, bool fall)
{
    record(fmt::format("post MATCH5x5 {} {} {} {}", delay, step, cellsText(cells), fall));
}

void RecordingScene::match5xBubble(double delay, int step, const Cells& cells, bool fall)
{
    record(fmt::format("post MATCH5xBUBBLE {} {} {} {}", delay, step, cellsText(cells), fall));
}

std::vector<std::string> RecordingScene::callsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const std::string& line : calls) {
        // rfind with position 0 can match only at the start of the line, so "matchLxL" does not
        // pick up "setMatchLxL 12 true". An empty prefix returns every line.
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    }
    return out;
}
