/*
 * Spends what is left of a won level, tests the targets, and holds the offers and board switches
 * used around play. In the bonus phase tryRemoveExistsSpecialItem runs first, and bounceTime
 * follows once it finds no special. bounceTime plans the whole show as delayed events, from which
 * emmitBounceStar starts each star and counts one move off. All methods work on the state and
 * board owned by LevelPlay.
 */
#include "script/level/play/BonusPhase.h"

#include "platform/core/Random.h"
#include "script/board/Board.h"
#include "script/board/GridModel.h"
#include "script/board/GridUtil.h"
#include "script/level/play/LevelPlay.h"

#include <array>

namespace {

inline constexpr int BASIC_MOVES = 5;
// The order matters: setChessTypeCount takes colours from the front.
inline constexpr std::array<int, 6> COLOURS = {1001, 1002, 1003, 1004, 1005, 1006};

} // namespace

// The change is signed and isn't clamped here.
void BonusPhase::changeMoveTimes(int change, bool animate)
{
    PlayState& state = play_.state();
    state.moveTimes += change;
    play_.host().display.updateMoveTimes(state.moveTimes, animate);
}

bool BonusPhase::tryRemoveExistsSpecialItem()
{
    const Board& board = play_.board();
    // The cells are gathered before the first removal, so the scan sees an unchanged board.
    // Removal as a line also makes a match-5 piece clear a colour.
    Cells specials;
    for (int index = 1; index <= board.cellCount(); ++index) {
        if (GridUtil::isSpecialItem(index, board))
            specials.push_back(index);
    }
    if (specials.empty())
        return false;
    play_.fall().sendMovechessEvent(GridUtil::getMoveChessDelay(play_.tuning().board));
    play_.removal().removeChesses(specials, REMOVETYPE_LINE, false);
    return true;
}

void BonusPhase::bounceTime()
{
    PlayState& state = play_.state();
    Board& board = play_.board();
    const double flyTime = play_.tuning().bounceFlyTime;
    state.leftMoveTimes = state.moveTimes;
    double startX = 0;
    double startY = 0;
    play_.host().display.getMoveLabelInBoard(startX, startY);

    Cells candidates;
    for (int index = 1; index <= board.cellCount(); ++index) {
        // Stars turn pieces into specials, so specials and jewels are no candidates.
        if (GridUtil::isNormalItem(index, board) && board.at(index)->bubble != JEWEL_CHESS)
            candidates.push_back(index);
    }
    Cells picks;
    // Draws without repeats. With 3 moves and 2 candidates, two cells are picked and count stays
    // 1; the state is then left alone, so a later pass can spend the last move.
    int count = state.moveTimes;
    while (count > 0 && !candidates.empty()) {
        const int at = play_.random().nextInt(0, static_cast<int>(candidates.size()) - 1);
        picks.push_back(candidates[static_cast<std::size_t>(at)]);
        candidates.erase(candidates.begin() + at);
        --count;
    }

    for (std::size_t i = 0; i < picks.size(); ++i) {
        double endX = 0;
        double endY = 0;
        play_.host().pieces.getChessPosition(picks[i], endX, endY);
        // Stars start half a flight apart, so the next one leaves while the last is still in the
        // air.
        play_.postKeeping(static_cast<double>(i) * flyTime / 2,
                          BoardEvents::EmmitBounceStar{startX, startY, endX, endY, picks[i]});
    }
    double last = flyTime / 2;
    for (std::size_t j = 0; j < picks.size(); ++j) {
        // Removals wait until the last star has landed. With 3 picks and a flight of 0.4, stars
        // start at 0, 0.2 and 0.4, the last lands at 0.8, removals come at 0.9, 1.0 and 1.1, and
        // the fall at 1.3.
        last = static_cast<double>(picks.size() + 1) * flyTime / 2 + 0.1 + 0.1 * static_cast<double>(j);
        play_.postKeeping(last, BoardEvents::RemoveOneChess{picks[j], REMOVETYPE_LINE});
    }
    play_.fall().sendMovechessEvent(last + 0.2);

    // No piece can take a star, so the unused moves are struck off at once and the phase ends.
    if (picks.empty()) {
        changeMoveTimes(-count, true);
        count = 0;
    }
    // Set while the stars are still to fly; the win itself waits for a pass that finds no
    // specials.
    if (count == 0)
        state.state = GameState::GAMESTATE_COMPLETE;
}

void BonusPhase::emmitBounceStar(double fromX, double fromY, double toX, double toY, int cell)
{
    const LevelPlayHost& host = play_.host();
    // The piece changes when the star lands, while score, sound and the move counter react at its
    // start.
    host.effects.flyBonusStar(fromX, fromY, toX, toY, play_.tuning().bounceFlyTime,
                      play_.forThisLevel([this, cell] { play_.specials().randomChangeToSpecial(cell); }));
    host.display.updateScore(play_.tuning().scoreBounceStar);
    host.display.playSound(SOUND_BOUNCESTAR);
    play_.post(0, BoardEvents::ChangeMoveTimes{-1, true});
}

bool BonusPhase::isComplete() const
{
    // A slot is open while its count is above 0, so a level without slots counts as complete.
    for (const LevelTargets::Slot& slot : play_.board().targets().slots()) {
        if (slot.count > 0)
            return false;
    }
    return true;
}

void BonusPhase::buyMoves()
{
    // The state changes before the offer opens, and the report depends on the hand-off's answer.
    play_.state().state = GameState::GAMESTATE_BUYMOVES;
    if (play_.host().handOffs.showBuyMoves())
        play_.host().handOffs.reportEvent("BuyMovesDialogShow");
}

void BonusPhase::buyGinger(const std::string& animationName)
{
    play_.state().state = GameState::GAMESTATE_BUYGINGER;
    if (play_.host().handOffs.showBuyGinger(animationName))
        play_.host().handOffs.reportEvent("BuyGingerDialogShow");
}

void BonusPhase::buyCancelBoom(int)
{
    play_.state().state = GameState::GAMESTATE_BUYCANCELBOOM;
    if (play_.host().handOffs.showBuyCancelBoom())
        play_.host().handOffs.reportEvent("BuyCancelBoomDialogShow");
}

void BonusPhase::continueGame()
{
    const bool hasMove = play_.hint().postHint();
    PlayState& state = play_.state();
    state.state = GameState::GAMESTATE_GAMING;
    // A board waiting for its shuffle stays closed until the shuffle completes.
    state.canTouch = hasMove;
    state.specialTouch = false;
}

void BonusPhase::setBasicMoves()
{
    PlayState& state = play_.state();
    // Raises a low counter only: 2 becomes 5, 7 stays 7.
    if (state.moveTimes >= BASIC_MOVES)
        return;
    state.moveTimes = BASIC_MOVES;
    play_.host().display.updateMoveTimes(state.moveTimes, true);
}

void BonusPhase::setAll(Switch which, bool on)
{
    Board& board = play_.board();
    for (int index = 1; index <= board.cellCount(); ++index) {
        Grid& cell = *board.at(index);
        (which == Switch::swap ? cell.canSwap : cell.canUseBooster) = on;
    }
}

// Only turns cells on, so to allow just a few, switch all off first. Indexes that give no cell are
// skipped.
void BonusPhase::setSome(Switch which, const Cells& cells)
{
    for (int index : cells) {
        if (Grid* cell = play_.board().at(index))
            (which == Switch::swap ? cell->canSwap : cell->canUseBooster) = true;
    }
}

// A count of 4 gives 1001 to 1004; more than six gives all six, and 0 leaves the list empty.
void BonusPhase::setChessTypeCount(int count)
{
    std::vector<int>& list = play_.board().chessList();
    list.clear();
    for (int i = 0; i < count && i < static_cast<int>(COLOURS.size()); ++i)
        list.push_back(COLOURS[static_cast<std::size_t>(i)]);
}

void BonusPhase::addChessTypeCount(int id)
{
    std::vector<int>& list = play_.board().chessList();
    // An empty list stays empty; an id is added only to a list already filled.
    if (!list.empty())
        list.push_back(id);
}

void BonusPhase::setDropMode(int mode) { play_.state().dropMode = mode; }
