/*
 * Lets a test drive the result dialogs without a level scene: the getters return public fields
 * that the test sets, and the two actions, replay and riseLevel, leave their names in `calls`.
 */
#pragma once

#include "script/features/ResultHost.h"

#include <map>
#include <string>
#include <vector>

// The level scene's side of the result dialogs: set what they read, record what they ask.
class FakeResultHost : public ResultHost {
public:
    int level() const override { return levelNumber; }
    int score() const override { return scoreValue; }
    int getMatch5CoinCount() const override { return jewelCoins; }
    bool isNeedFlyJewelInGameScene() const override { return jewelLevel; }
    // Three stars give coins[2], 31 by default; 0 or 4 stars give 0 instead of reading outside the
    // array.
    int getThisLevelCoin(int stars) const override { return stars >= 1 && stars <= 3 ? coins[stars - 1] : 0; }
    const nlohmann::json& targetData() const override { return target; }
    std::optional<int> remainingCount(int pieceId) const override
    {
        // A piece missing from the map gives nullopt, which differs from a piece entered with 0
        // left.
        const auto found = remaining.find(pieceId);
        return found == remaining.end() ? std::nullopt : std::optional<int>(found->second);
    }
    int originalMoveTimes() const override { return originalMoves; }
    std::array<double, 3> starScore() const override { return stars; }
    int boosterAddMoveTimes() const override { return boosterMoves; }
    int reviveAddMoveTimes() const override { return revivedMoves; }
    int leftMoveTimes() const override { return leftMoves; }
    int moveTimes() const override { return moves; }
    void replay() override { calls.push_back("replay"); }
    void riseLevel() override
    {
        // Takes effect at once: with the default level 7, level() returns 8 afterwards.
        ++levelNumber;
        calls.push_back("riseLevel");
    }

    int levelNumber = 7;
    int scoreValue = 0;
    int jewelCoins = 0;
    bool jewelLevel = true;
    std::array<int, 3> coins{10, 20, 31};
    nlohmann::json target = nlohmann::json::object();
    std::map<int, int> remaining;
    int originalMoves = 20;
    std::array<double, 3> stars{1000, 2000, 3000};
    int boosterMoves = 0;
    int revivedMoves = 0;
    int leftMoves = 0;
    int moves = 0;
    std::vector<std::string> calls;
};
