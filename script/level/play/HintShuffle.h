#pragma once

#include <vector>

class LevelPlay;

// The idle move hint and the shuffle of a board without a possible move: announce, shrink,
// re-colour (up to 32 attempts), grow back row by row, then resume or fail the level.
class HintShuffle {
public:
    static constexpr int SHUFFLE_ATTEMPTS = 32;

    explicit HintShuffle(LevelPlay& play) : play_(play) {}

    // True when a move exists; false when a shuffle was scheduled (input stays closed).
    bool postHint();
    void autoHint();
    void cancelHint();
    void disableHint();
    void enableHint(bool isButtonHint);

    void beganShuffle();
    void shuffle();
    void shuffleMoveBack(bool success);
    void completeShuffle(bool success);
    void failByShuffle();
    void cancelShuffle();
    // Cancels the pending posts of every board event (level start).
    void cancelEvent();

    // From finding no move until the shuffle completes or is cancelled.
    bool isShufflePending() const { return shufflePending_; }
    const std::vector<int>& hintChess() const { return hintChess_; }

private:
    std::vector<int> plainPieces() const;

    LevelPlay& play_;
    std::vector<int> hintChess_;
    bool shufflePending_ = false;
};
