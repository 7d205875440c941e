#pragma once

#include <nlohmann/json.hpp>

#include <array>
#include <optional>

// What the complete and the failed dialogs read and ask of the level scene.
class ResultHost {
public:
    virtual ~ResultHost() = default;

    virtual int level() const = 0;
    virtual int score() const = 0;
    // Jewel coins made in this level, and whether the level makes them at all.
    virtual int getMatch5CoinCount() const = 0;
    virtual bool isNeedFlyJewelInGameScene() const = 0;
    // The coins the level's target file gives for a number of stars, rounded to a whole number.
    virtual int getThisLevelCoin(int stars) const = 0;
    // The level's target data ("drop1" to "drop4").
    virtual const nlohmann::json& targetData() const = 0;
    // Still to collect of a target; none when the level counts no such target.
    virtual std::optional<int> remainingCount(int pieceId) const = 0;

    // For the result log: the level's move budget, its star scores, the moves the pre-level
    // booster and the purchases added, the moves left when the bonus phase began and now.
    virtual int originalMoveTimes() const = 0;
    virtual std::array<double, 3> starScore() const = 0;
    virtual int boosterAddMoveTimes() const = 0;
    virtual int reviveAddMoveTimes() const = 0;
    virtual int leftMoveTimes() const = 0;
    virtual int moveTimes() const = 0;

    // Plays the level again from its start.
    virtual void replay() = 0;
    virtual void riseLevel() = 0;
};
