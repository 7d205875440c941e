#pragma once

#include "script/level/LevelSnapshot.h"

#include <nlohmann/json.hpp>

#include <string>

// One line of the simulation's output: the level's snapshot after a settled turn, and how long
// the turn took to settle (and its bonus phase), in seconds rounded to hundredths.
class TurnReport {
public:
    using Outcome = LevelSnapshot::Outcome;

    struct Timing {
        double seconds = 0;
        double bonusSeconds = 0;
    };

    // One JSON object, without its line end. Written as text: a balance run prints thousands
    // of lines, and a document per line cost more than playing the turn's cascade.
    static std::string line(const LevelSnapshot& level, int turn, bool refused, Timing timing);
    static const char* outcomeName(Outcome outcome);
    // The owned count of every booster, by name.
    static nlohmann::ordered_json boosters();
};
