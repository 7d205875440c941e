#pragma once

#include "platform/core/Node.h"

// What a lock asks of the level scene when it breaks.
class LockHost {
public:
    virtual ~LockHost() = default;
    // The lock-removal particle at a point of the board layer.
    virtual void showLockRemove(float x, float y) = 0;
    // One unit of a target, the view flying to its counter.
    virtual void doTask(int targetId, platform::Node& view, platform::NodePtr flyIcon) = 0;
};
