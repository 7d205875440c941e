/*
 * Records what the play asks of its views and keeps just enough state to answer its questions. The
 * constructor loads the board from text and derives the shown pieces, ice, grass and chocolate
 * from it; later calls update those containers and append a text line to the log. Queries and
 * setMatchLxL leave no line. Callbacks for the end of an effect are stored, not called, so a test
 * decides when an animation is over. Most calls touch the view side alone, and the board cell is
 * written only where a piece is created or set.
 */
#include "FakePlayHost.h"

#include "tests/support/BoardText.h"

#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"

#include <fmt/format.h>

#include <sstream>

namespace {

// Splits on runs of whitespace, so extra spaces used to align a row give no empty tokens.
std::vector<std::string> tokens(const std::string& row)
{
    std::istringstream in(row);
    std::vector<std::string> out;
    for (std::string token; in >> token;)
        out.push_back(token);
    return out;
}

// The first row alone sets the width, and at(0) throws when there are no rows.
int columnsOf(const std::vector<std::string>& rows) { return static_cast<int>(tokens(rows.at(0)).size()); }

// A removal without a type must stay distinct from each numbered type in the log, hence the word.
std::string typeText(std::optional<int> type) { return type ? std::to_string(*type) : "none"; }

} // namespace

FakePlayHost::FakePlayHost(const std::vector<std::string>& rows)
    : board(columnsOf(rows), static_cast<int>(rows.size()))
{
    // GridModel is a single shared instance, so each new fake sets the geometry again for its own
    // board. Cells are 100 by 100 and row 0 lies above the visible area, so it is left out of the
    // height: 3 columns and 3 rows give 300 by 200.
    GridModel::instance().setSize(board.columns(), board.rows(), 100.0 * board.columns(), 100.0 * (board.rows() - 1));
    const LevelLoader::Loaded loaded = BoardText::loadInto(board, rows, "", nullptr, 4);
    state.colTop = loaded.level.colTop;
    // Cell indexes start at 1 and run through cellCount() inclusive. The views start in step with
    // the board; a bubble of 0 means no piece and gets no view.
    for (int index = 1; index <= board.cellCount(); ++index) {
        const Grid& cell = *board.at(index);
        if (cell.bubble != 0)
            chessViews[index] = cell.bubble;
        if (cell.hasIce)
            iceViews.insert(index);
        if (cell.isGrass)
            grassViews.insert(index);
        if (cell.isChocolate)
            chocolateViews.insert(index);
    }
    state.state = GameState::GAMESTATE_GAMING;
}

std::vector<std::string> FakePlayHost::callsStartingWith(const std::string& prefix) const
{
    std::vector<std::string> out;
    for (const std::string& line : calls) {
        // With the search position at 0 a match can only be at the start. The test is on plain
        // text, so "move" would also collect the moveView and moves lines, while "move " with the
        // space does not.
        if (line.rfind(prefix, 0) == 0)
            out.push_back(line);
    }
    return out;
}

bool FakePlayHost::called(const std::string& line) const
{
    for (const std::string& entry : calls) {
        if (entry == line)
            return true;
    }
    return false;
}

void FakePlayHost::runPendingEffects()
{
    // The list is moved out first because a callback may queue further effects. Those land in the
    // emptied member and wait for the next call, and the loop does not run over a vector that is
    // growing.
    auto pending = std::move(pendingEffects);
    pendingEffects.clear();
    for (auto& effect : pending)
        effect();
}

void FakePlayHost::autoMatch()
{
    ++autoMatchCalls;
    log("autoMatch");
    // An empty std::function throws when called, so the hook is optional. It runs after the count
    // and the log line, and so sees both already updated.
    if (onAutoMatch)
        onAutoMatch();
}

void FakePlayHost::doMatchComplete()
{
    ++doMatchCompleteCalls;
    log("doMatchComplete");
}

// Writes the piece to both the view and the board and marks the cell as filled. Ice, lock, grass
// and the special marks of the cell are not touched. The index must be a real cell, as the pointer
// from at() is used unchecked.
void FakePlayHost::createChessIntoView(int cell, int pieceId)
{
    chessViews[cell] = pieceId;
    Grid& grid = *board.at(cell);
    grid.bubble = static_cast<std::uint16_t>(pieceId);
    grid.nodata = false;
    grid.isEmpty = false;
    log(fmt::format("create {} {}", cell, pieceId));
}

// Has the same effect as createChessIntoView but logs another word, so counts of created pieces do
// not include replaced ones.
void FakePlayHost::setChessItem(int cell, int pieceId)
{
    chessViews[cell] = pieceId;
    Grid& grid = *board.at(cell);
    grid.bubble = static_cast<std::uint16_t>(pieceId);
    grid.nodata = false;
    grid.isEmpty = false;
    log(fmt::format("setChessItem {} {}", cell, pieceId));
}

// Changes the shown piece only; the board keeps its own bubble.
void FakePlayHost::setChessViewItem(int cell, int pieceId)
{
    chessViews[cell] = pieceId;
    log(fmt::format("setItem {} {}", cell, pieceId));
}

// Clearing the board cell is left to the caller. Erasing a cell that shows nothing does no harm,
// and the line is logged either way.
void FakePlayHost::removeChessView(int cell, double, std::optional<int> removalType)
{
    chessViews.erase(cell);
    log(fmt::format("removeChess {} {}", cell, typeText(removalType)));
}

void FakePlayHost::topRemoveChess(int cell)
{
    chessViews.erase(cell);
    log(fmt::format("topRemove {}", cell));
}

void FakePlayHost::moveChessView(int from, int to)
{
    // With no view at the source nothing moves and a view at the destination stays, but the call
    // is still logged.
    if (auto found = chessViews.find(from); found != chessViews.end()) {
        chessViews[to] = found->second;
        chessViews.erase(from);
    }
    log(fmt::format("moveView {} {}", from, to));
}

void FakePlayHost::swapChessViews(int first, int second)
{
    // Both nodes are taken out before either goes back, because insert would refuse a key that is
    // still in use. If one cell has no view the swap becomes a move: with 1001 at 4 and nothing at
    // 5, the result is 1001 at 5 and nothing at 4.
    auto a = chessViews.extract(first);
    auto b = chessViews.extract(second);
    if (a) {
        a.key() = second;
        chessViews.insert(std::move(a));
    }
    if (b) {
        b.key() = first;
        chessViews.insert(std::move(b));
    }
    log(fmt::format("swapViews {} {}", first, second));
}

void FakePlayHost::setBelongToTarget(int cell, bool belongs) { log(fmt::format("belong {} {}", cell, belongs)); }

// Kept as state for isMatchLxL and not logged.
void FakePlayHost::setMatchLxL(int cell, bool marked)
{
    if (marked)
        matchLxL.insert(cell);
    else
        matchLxL.erase(cell);
}

// The time is printed with three decimals so that tests can compare whole lines, as 0.1 becomes
// "0.100". The position is only logged.
void FakePlayHost::queueMoveTo(int cell, double x, double y, double time)
{
    log(fmt::format("move {} {} {} {:.3f}", cell, x, y, time));
}

void FakePlayHost::queueDropPop(int cell) { log(fmt::format("dropPop {}", cell)); }
void FakePlayHost::clearChessEvents(int cell) { log(fmt::format("clearEvents {}", cell)); }
void FakePlayHost::setChessPosition(int cell, double x, double y) { log(fmt::format("place {} {} {}", cell, x, y)); }

// Gives the cell's place from the shared grid geometry, whatever setChessPosition or queueMoveTo
// asked for before.
void FakePlayHost::getChessPosition(int cell, double& x, double& y)
{
    x = GridUtil::getPosX(cell);
    y = GridUtil::getPosY(cell);
}

void FakePlayHost::setChessLook(int cell, ChessLook look, bool on)
{
    // Indexed by the value of the enum, so the order here must follow ChessLook, and a new look
    // needs its own entry.
    static const char* names[] = {"row", "column", "matrix", "ginger", "jewel"};
    log(fmt::format("look {} {} {}", cell, names[static_cast<int>(look)], on));
}

void FakePlayHost::removeBoomFont(int cell) { log(fmt::format("removeBoomFont {}", cell)); }
void FakePlayHost::setChessVisible(int cell, bool visible) { log(fmt::format("visible {} {}", cell, visible)); }
void FakePlayHost::flipChessX(int cell, bool flipped) { log(fmt::format("flip {} {}", cell, flipped)); }
// The name follows the shown piece, not the board: a view of 1001 gives "1001-1".
std::string FakePlayHost::getCurAnimationName(int cell) { return fmt::format("{}-1", chessViews[cell]); }
void FakePlayHost::runClimbGinger(int cell) { log(fmt::format("climb {}", cell)); }
void FakePlayHost::runMouseMove(int cell) { log(fmt::format("mouseMove {}", cell)); }

// View only, like setChessViewItem; the board's bubble is not changed here.
void FakePlayHost::randomChangeView(int cell, int newId)
{
    chessViews[cell] = newId;
    log(fmt::format("randomChange {} {}", cell, newId));
}

void FakePlayHost::hintChess(int cell, bool on) { log(fmt::format("hint {} {}", cell, on)); }

void FakePlayHost::combineMoveToTarget(int cell, double, double x, double y)
{
    log(fmt::format("combineMove {} {} {}", cell, x, y));
}

void FakePlayHost::queueSpriteScale(int cell, double delay, double time, bool grow)
{
    log(fmt::format("scale {} {:.2f} {:.2f} {}", cell, delay, time, grow ? "grow" : "shrink"));
}

void FakePlayHost::setSpriteScaleZero(int cell) { log(fmt::format("scaleZero {}", cell)); }
// Locks have no set of their own, since the host is not asked whether a lock is shown.
void FakePlayHost::removeLockView(int cell) { log(fmt::format("removeLock {}", cell)); }

void FakePlayHost::removeIceView(int cell)
{
    iceViews.erase(cell);
    log(fmt::format("removeIce {}", cell));
}

// Inserting a cell that is already in the set changes nothing, so the set says that ice is shown
// but not how many layers.
void FakePlayHost::placeOneLayerIce(int cell)
{
    iceViews.insert(cell);
    log(fmt::format("placeIce {}", cell));
}

void FakePlayHost::flyIceToTarget(int cell) { log(fmt::format("flyIce {}", cell)); }

void FakePlayHost::removeGrassView(int cell)
{
    grassViews.erase(cell);
    log(fmt::format("removeGrass {}", cell));
}

void FakePlayHost::placeOneLayerGrass(int cell)
{
    grassViews.insert(cell);
    log(fmt::format("placeGrass {}", cell));
}

void FakePlayHost::removeChocolateView(int cell)
{
    chocolateViews.erase(cell);
    log(fmt::format("removeChocolate {}", cell));
}

void FakePlayHost::placeGrowingChocolate(int cell)
{
    chocolateViews.insert(cell);
    log(fmt::format("placeChocolate {}", cell));
}

void FakePlayHost::showTransporterAnimation(int sender, int receiver)
{
    log(fmt::format("transport {} {}", sender, receiver));
}

// The end callback waits in pendingEffects, while the returned length lets the caller plan its own
// timing. Running the clock does not fire the callback.
double FakePlayHost::runSwallowAnimation(int cell, std::function<void()> onEnd)
{
    log(fmt::format("swallowAnimation {}", cell));
    pendingEffects.push_back(std::move(onEnd));
    return swallowLength;
}

void FakePlayHost::setSwallowStage(int cell, std::optional<int> counter)
{
    // A counter of 2 at cell 5 gives "stage 5 7002.png"; no counter means the stage is hidden.
    log(counter ? fmt::format("stage {} 700{}.png", cell, *counter) : fmt::format("stage {} hidden", cell));
}

void FakePlayHost::playMatchLEffect(int cell) { log(fmt::format("matchLEffect {}", cell)); }
void FakePlayHost::showLxLRemove(int cell) { log(fmt::format("lxlParticle {}", cell)); }
void FakePlayHost::playMatchLxLEffect(int cell) { log(fmt::format("lxlEffect {}", cell)); }
void FakePlayHost::playMouseEffect(int cell) { log(fmt::format("mouseEffect {}", cell)); }

void FakePlayHost::playColorClearEffects(const Cells& cells, std::function<void()> onEnd)
{
    log(fmt::format("colorClear {}", cells.size()));
    // With no cells the callback is dropped and never runs. The size of pendingEffects therefore
    // tells whether a clear hit something, though the log line is written in both cases.
    if (!cells.empty())
        pendingEffects.push_back(std::move(onEnd));
}

void FakePlayHost::addColorLine(int cell, const std::string& frame, int direction)
{
    log(fmt::format("ray {} {} {}", cell, frame, direction));
}

// Landings have their own list, so runPendingEffects() does not trigger them. The start point is
// not logged.
void FakePlayHost::flyBonusStar(double, double, double toX, double toY, double time, std::function<void()> onLand)
{
    log(fmt::format("star {} {} {:.2f}", toX, toY, time));
    starLandings.push_back(std::move(onLand));
}

// A fixed point, so that the path of a star can be predicted in a test.
void FakePlayHost::getMoveLabelInBoard(double& x, double& y)
{
    x = 50;
    y = 2000;
}

void FakePlayHost::playSound(std::string_view file) { log(fmt::format("sound {}", file)); }
void FakePlayHost::playRemoveSound() { log("comboSound"); }
void FakePlayHost::playLandSound() { log("landSound"); }

// The sum grows here only; popScore logs its value without adding it.
void FakePlayHost::updateScore(int points)
{
    score += points;
    log(fmt::format("score {}", points));
}

void FakePlayHost::popScore(int value, double x, double y, PlayState::PopColor)
{
    log(fmt::format("pop {} {} {}", value, x, y));
}

void FakePlayHost::raiseTarget(int pieceId) { log(fmt::format("raiseTarget {}", pieceId)); }

// Logs the label alone; the count in the play state must already have been changed by the caller.
void FakePlayHost::updateMoveTimes(int moves, bool animate) { log(fmt::format("moves {} {}", moves, animate)); }

// There is one slot, so a second notice before the first has ended replaces its callback.
void FakePlayHost::playShuffleNotice(std::function<void()> onEnd)
{
    log("shuffleNotice");
    onShuffleNoticeEnd = std::move(onEnd);
}

void FakePlayHost::failShuffle() { log("failShuffle"); }

void FakePlayHost::playFailAnimation(std::function<void()> onEnd)
{
    log("failAnimation");
    onFailAnimationEnd = std::move(onEnd);
}

void FakePlayHost::gameOver() { log("gameOver"); }

// The answer is whatever the test put in offerOpens, the same for all three offers.
bool FakePlayHost::showBuyMoves()
{
    log("showBuyMoves");
    return offerOpens;
}

bool FakePlayHost::showBuyGinger(const std::string& animationName)
{
    log("showBuyGinger " + animationName);
    return offerOpens;
}

bool FakePlayHost::showBuyCancelBoom()
{
    log("showBuyCancelBoom");
    return offerOpens;
}

void FakePlayHost::reportEvent(const std::string& name) { log("report " + name); }
