#pragma once

#include "platform/core/Scheduler.h"

// Once every target is met the board plays the end of the level by itself: the specials left
// fire, the moves left turn into bonus specials, and what they make fires in turn. On a board of
// few colours that can run for minutes, so meanwhile the game runs faster and faster, and the
// win comes in a few seconds. The complete dialog is shown at the normal pace again.
class EndOfLevelPace {
public:
    static constexpr int START_SPEED = 4;
    static constexpr int TOP_SPEED = 32;
    // Game seconds after which the speed doubles.
    static constexpr double DOUBLING_TIME = 8;

    EndOfLevelPace() = default;
    ~EndOfLevelPace();
    EndOfLevelPace(const EndOfLevelPace&) = delete;
    EndOfLevelPace& operator=(const EndOfLevelPace&) = delete;

    void start();
    // Back to the normal pace; nothing when not started.
    void stop();
    bool isFast() const { return timer_ != 0; }

    // The speed a number of game seconds after the start.
    static int speedAfter(double seconds);

private:
    platform::TimerId timer_ = 0;
    double startTime_ = 0;
};
