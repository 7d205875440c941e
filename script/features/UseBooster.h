#pragma once

#include "script/board/RuleConstants.h"
#include "script/features/BoosterName.h"
#include "script/features/PreLevelPicks.h"

#include <deque>
#include <optional>
#include <string_view>
#include <vector>

class Board;
class PreLevelBoosterHost;
class PreLevelChoice;

namespace platform { class Random; }

// Applies the selected pre-level boosters when play begins: "cake" turns a plain piece into a
// colour bomb, "putRemoveNine" one into an area special, "addFiveMoves" adds five moves. Only a
// booster that took effect is reported and counted down. The start dialog's selection is applied
// when its booster is unlocked at the level; the failed dialog's (a replay) always.
class UseBooster {
public:
    static constexpr std::string_view MATCH_FIVE = BoosterName::MATCH_FIVE;
    static constexpr std::string_view ADD_FIVE = BoosterName::ADD_FIVE;
    static constexpr std::string_view MATCH_LTYPE = BoosterName::MATCH_LTYPE;
    static constexpr int BOOSTER_ADD_MOVES = 5;

    // Empties the tutorial's assigned cells; once, when the map is created.
    static void init();
    // For a fresh start of the game in the same process (tests, drives): nothing assigned,
    // chosen or set.
    static void reset();

    // The rows whose selections are applied: the start dialog's and the failed dialog's. Until
    // the start dialog sets its own, a row without buttons stands in (null restores it); without
    // a failed dialog nothing is chosen there.
    static void setStartChoice(PreLevelChoice* choice);
    static void setOverChoice(PreLevelChoice* choice);
    static PreLevelPicks& standInStartChoice();

    // Every start of play, right after the first settle pass has been posted.
    static void dispatchBooster(PreLevelBoosterHost& host);

    // The cell for a pre-level special: the tutorial's next assigned cell, else a plain piece
    // picked at random; none when there is none.
    static std::optional<int> getFitIndex(const Board& board, platform::Random& random);
    // The cells the tutorial assigns to the next pre-level specials, in order.
    static void setSpecialIndex(std::vector<int> cells);

private:
    // Runs the named booster's effect; true when it took effect.
    static bool apply(std::string_view name, PreLevelBoosterHost& host);
    static bool makeSpecial(PreLevelBoosterHost& host, SpecialKind kind);
};
