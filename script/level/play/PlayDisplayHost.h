#pragma once

#include <string_view>

// What the board's play asks of the level's sounds and head-up display.
class PlayDisplayHost {
public:
    virtual ~PlayDisplayHost() = default;

    virtual void playSound(std::string_view file) = 0;
    virtual void playRemoveSound() = 0;
    virtual void playLandSound() = 0;
    virtual void updateScore(int points) = 0;
    // The target slot of the id shows one more to collect (count and shown total).
    virtual void raiseTarget(int pieceId) = 0;
    virtual void updateMoveTimes(int moves, bool animate) = 0;
    // Where the move label sits, in the board layer's space.
    virtual void getMoveLabelInBoard(double& x, double& y) = 0;
};
