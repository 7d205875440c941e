#pragma once

#include "platform/core/Scheduler.h"

#include <optional>

class Board;
struct Grid;
class LevelPlay;

// The board settles in steps: each spawn cell gets a new piece, then every piece that can move
// makes one move (straight fall, transporter trip or diagonal slide). The next step starts when
// the step's longest move ends; the first step that moves nothing hands the board to the match
// search. One chain runs at a time: a fall asked for while one runs is taken up by that chain.
class FallRefill {
public:
    struct Place {
        int index;
        bool transport;
    };

    FallRefill(LevelPlay& play, platform::Scheduler& scheduler) : play_(play), scheduler_(scheduler) {}
    ~FallRefill() { stop(); }

    void sendMovechessEvent(double delay);
    void moveChess();
    void dropComplete();
    // Drops a running chain without handing over (level start).
    void stop();
    bool isFalling() const { return nextStep_.has_value(); }
    // Neither falling nor armed to fall.
    bool isSettled() const;

    std::optional<Place> getMovePlace(int row0, int col);
    bool topIsEmpty(int col, int row0) const;
    bool notDropBottomRightFromBarrier(int index) const;
    bool notDropBottomLeftFromBarrier(int index) const;
    void generateDropItem(int col);
    void generateMouse(int col);
    bool hasMouse() const;
    void moveChessData(int from, int to);

private:
    void newPieces();
    // Answers the longest move time of the step's moves, 0 when nothing moved.
    double movePieces();
    void movePiece(int from, const Place& place, double& longest);
    void emptySpawnCells();
    std::optional<int> spawnCell(int col) const;
    std::optional<Place> slide(int row0, int col, int side);

    LevelPlay& play_;
    platform::Scheduler& scheduler_;
    std::optional<platform::TimerId> nextStep_;
};
