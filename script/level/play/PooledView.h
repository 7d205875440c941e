#pragma once

#include "engine/NodeExtend.h"

#include <functional>
#include <memory>

// A board view that goes back to its pool by itself when it leaves the scene tree.
template <class Base = platform::Node>
class PooledView : public NodeExtend<Base> {
public:
    using ReturnToPool = std::function<void(const std::shared_ptr<platform::Node>&)>;

    PooledView() { this->setNodeEventEnabled(true); }

    // Set once by the pool that made the view.
    void setReturnToPool(ReturnToPool returnToPool) { returnToPool_ = std::move(returnToPool); }

protected:
    void onNodeExit() override
    {
        leaveBoard();
        if (returnToPool_)
            returnToPool_(this->shared_from_this());
    }
    // What the view drops when it leaves the board, before it is back in the pool.
    virtual void leaveBoard() {}

private:
    ReturnToPool returnToPool_;
};
