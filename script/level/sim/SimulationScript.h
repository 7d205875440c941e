#pragma once

#include <optional>
#include <string>
#include <utility>
#include <variant>
#include <vector>

// What one simulation plays: a level (shipped, or a file pair), a seed, the pre-level boosters
// chosen before it starts, and either a fixed list of moves (swaps and in-level boosters) or the
// board's own move hint for a number of turns.
class SimulationScript {
public:
    using Swap = std::pair<int, int>;  // 1-based cell indexes
    // An in-level booster armed on the bar and placed on a cell, as a finger would.
    struct BoosterUse {
        std::string name;
        int cell = 0;
        bool operator==(const BoosterUse&) const = default;
    };
    using Move = std::variant<Swap, BoosterUse>;

    // Throws SimulationError for a malformed script or a level file that cannot be read.
    static SimulationScript parse(const std::string& text, int cellCount);
    static SimulationScript fromFile(const std::string& path, int cellCount);

    int level = 1;
    // The two files' contents when the script names its own level files.
    std::optional<std::string> levelText;
    std::optional<std::string> targetText;
    unsigned long long seed = 0;
    std::vector<Move> swaps;
    std::vector<std::string> preBoosters;
    bool hintPlayer = false;
    int maxTurns = 0;
    bool acceptOffers = false;
    // The player's coins when the level starts.
    int coins = 0;
};
