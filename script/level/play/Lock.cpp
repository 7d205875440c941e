/*
 * Wraps the lock animation view for one cell, scaled to LOCK_SIZE of the cell on both axes; when
 * the lock breaks, it reports the particle spot and the target unit to its host.
 */
#include "script/level/play/Lock.h"

#include "script/shell/SrcPicKeyToValue.h"

#include <string>

namespace {
inline constexpr float LOCK_SIZE = 0.95f;
}

std::shared_ptr<Lock> Lock::create(LockHost& host, float cellWidth, float cellHeight)
{
    return std::make_shared<Lock>(host, cellWidth, cellHeight);
}

Lock::Lock(LockHost& host, float cellWidth, float cellHeight)
    : CellAnimationView(std::to_string(CHESSID_LOCK), cellWidth * LOCK_SIZE, cellHeight * LOCK_SIZE), host_(host)
{
}

void Lock::remove()
{
    // Keeps itself alive through the removal, which hands it back to its pool.
    const platform::NodePtr self = shared_from_this();
    // The point is read while the lock still has its place on the board.
    host_.showLockRemove(getPositionX(), getPositionY());
    removeFromParent(true);
    host_.doTask(CHESSID_LOCK, *this, self);
}
