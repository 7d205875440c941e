/*
 * Applies the boosters a player picked, first those of the start choice and then those of the
 * failed dialog, to the level behind the host. Each one is tried in turn, and only one that
 * changed something is reported and marked as used. The choices and a queue of preset cells live
 * in one static state, so they have to be set before the dispatch.
 */
#include "script/features/UseBooster.h"

#include "platform/core/Random.h"
#include "script/board/Board.h"
#include "script/board/GridUtil.h"
#include "script/features/BoosterReport.h"
#include "script/features/PreLevelBoosterHost.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/SrcPicKeyToValue.h"

namespace {

// The two pointers are borrowed: their owner must keep the choices alive until they are replaced
// or reset() is called.
struct State {
    std::deque<int> assignedpecialIndex;
    PreLevelPicks standInStart;
    PreLevelChoice* start = nullptr;
    PreLevelChoice* over = nullptr;
};

State& state()
{
    static State s;
    return s;
}

PreLevelChoice& startChoice()
{
    return state().start ? *state().start : state().standInStart;
}

// Each kind leaves its mark in a different field of the cell.
bool isSpecialKind(const Grid& cell, SpecialKind kind)
{
    return kind == SpecialKind::COMBINE_MATCH5 ? cell.bubble == COMBINE_MATCH5 : cell.isMatchL;
}

} // namespace

// Drops only the preset cells; the choices stay, unlike in reset().
void UseBooster::init()
{
    state().assignedpecialIndex.clear();
}

void UseBooster::reset()
{
    state() = State{};
}

void UseBooster::setStartChoice(PreLevelChoice* choice) { state().start = choice; }
void UseBooster::setOverChoice(PreLevelChoice* choice) { state().over = choice; }
PreLevelPicks& UseBooster::standInStartChoice() { return state().standInStart; }

// Replaces the queue. With cells 12 and 7 the first special goes to 12, the second to 7 and a
// third to a random plain cell.
void UseBooster::setSpecialIndex(std::vector<int> cells)
{
    state().assignedpecialIndex.assign(cells.begin(), cells.end());
}

void UseBooster::dispatchBooster(PreLevelBoosterHost& host)
{
    const int level = host.boosterLevel();
    PreLevelChoice& start = startChoice();
    for (const std::string& name : start.selectedBoosters()) {
        if (DataHelper::isChartboosterEnabled(name, level) && apply(name, host))
            start.used(name);
    }
    // Also clears picks that did not take effect, so the next dispatch does not try them again.
    start.clearSelection();
    // No failed dialog before the first level screen: nothing chosen there.
    if (PreLevelChoice* over = state().over) {
        for (const std::string& name : over->selectedBoosters()) {
            if (apply(name, host))
                over->used(name);
        }
        over->clearSelection();
    }
}

// Reported and counted only when it took effect: a booster that changed nothing is kept.
bool UseBooster::apply(std::string_view name, PreLevelBoosterHost& host)
{
    // Read before the effect, so the report for added moves carries the count from before they
    // were added.
    const int movesLeft = host.boosterMoveTimes();
    bool took = false;
    if (name == MATCH_FIVE) {
        took = makeSpecial(host, SpecialKind::COMBINE_MATCH5);
    } else if (name == MATCH_LTYPE) {
        took = makeSpecial(host, SpecialKind::COMBINE_MATCHL);
    } else if (name == ADD_FIVE) {
        Helper::playEffect(SOUND_OUT_BOOSTER_5MOVES);
        host.addBoosterMoves(BOOSTER_ADD_MOVES);
        took = true;
    }
    if (took)
        BoosterReport::useBooster(std::string(name), movesLeft);
    return took;
}

bool UseBooster::makeSpecial(PreLevelBoosterHost& host, SpecialKind kind)
{
    Board& board = host.boosterBoard();
    const std::optional<int> index = getFitIndex(board, platform::gameRandom());
    const Grid* cell = index ? board.at(*index) : nullptr;
    if (!cell)
        return false;
    const bool before = isSpecialKind(*cell, kind);
    host.showCombineChess(*index);
    host.changeToSpecial(*index, kind);
    // A cell that already was of this kind does not count, so the booster is not spent on it.
    return !before && isSpecialKind(*cell, kind);
}

// A preset cell is taken off the queue and returned without a check that it is plain. Otherwise
// the draw is among plain cells, whose indexes start at 1.
std::optional<int> UseBooster::getFitIndex(const Board& board, platform::Random& random)
{
    std::deque<int>& assigned = state().assignedpecialIndex;
    if (!assigned.empty()) {
        const int index = assigned.front();
        assigned.pop_front();
        return index;
    }
    std::vector<int> plain;
    for (int index = 1; index <= board.cellCount(); ++index) {
        if (GridUtil::isNormalItem(index, board))
            plain.push_back(index);
    }
    if (plain.empty())
        return std::nullopt;
    // The empty list has returned above, so the upper bound is never -1.
    return plain[static_cast<std::size_t>(random.nextInt(0, static_cast<int>(plain.size()) - 1))];
}
