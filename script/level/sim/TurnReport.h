#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>

class LevelViewer;

// One line of the simulation's output: the level scene's state after a settled turn.
class TurnReport {
public:
    enum class Outcome { Playing, Won, Lost };

    static Outcome outcomeOf(LevelViewer& scene);
    static nlohmann::ordered_json make(LevelViewer& scene, int turn, bool refused);
    // The owned count of every booster, by name.
    static nlohmann::ordered_json boosters();

private:
    static nlohmann::ordered_json targets(LevelViewer& scene);
    static nlohmann::ordered_json cells(LevelViewer& scene);
};
