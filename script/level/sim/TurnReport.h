#pragma once

#include "script/level/LevelSnapshot.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

// One line of the simulation's output: the level's snapshot after a settled turn.
class TurnReport {
public:
    using Outcome = LevelSnapshot::Outcome;

    static nlohmann::ordered_json make(const LevelSnapshot& level, int turn, bool refused);
    static const char* outcomeName(Outcome outcome);
    // The owned count of every booster, by name.
    static nlohmann::ordered_json boosters();

private:
    static nlohmann::ordered_json targets(const LevelSnapshot& level);
    static nlohmann::ordered_json cells(const Board& board);
};
