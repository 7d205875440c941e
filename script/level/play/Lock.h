#pragma once

#include "script/level/play/CellAnimationView.h"
#include "script/level/play/LockHost.h"

#include <memory>

// The lock over a locked cell: the first frame of its animation at 0.95 of a cell.
class Lock : public CellAnimationView {
public:
    static std::shared_ptr<Lock> create(LockHost& host, float cellWidth, float cellHeight);
    Lock(LockHost& host, float cellWidth, float cellHeight);

    // Breaks: the particle shows, the lock leaves the board (back to its pool) and counts a lock target unit.
    void remove();

private:
    LockHost& host_;
};
