#pragma once

#include "script/board/LevelTargets.h"

#include <nlohmann/json.hpp>

#include <array>
#include <string>

// A target file ("leveltarget_%03d.json"), read and checked whole.
class LevelTarget {
public:
    static constexpr double kMaxStarScore = 1e9;
    static constexpr double kMaxCoinReward = 1e6;

    static std::string fileName(int level);
    // Throws LevelError when the file cannot serve a level.
    static LevelTarget parse(const std::string& text, const std::string& name);

    const nlohmann::json& document() const { return document_; }
    const std::array<double, 3>& starScore() const { return starScore_; }
    const std::array<double, 3>& coinParameters() const { return coinParameters_; }
    // Slots "drop1" to "drop4" that exist, in slot order.
    const LevelTargets& targets() const { return targets_; }

private:
    nlohmann::json document_;
    std::array<double, 3> starScore_{};
    std::array<double, 3> coinParameters_{};
    LevelTargets targets_;
};
