#pragma once

#include "script/level/ActionQueue.h"

#include "engine/NodeExtend.h"
#include "platform/render/Sprite.h"

#include <functional>
#include <memory>
#include <string>

// The star that flies from the move counter to a board cell in the bonus phase, with an action
// queue of its own. Pooled: it goes back to its pool when it is cleaned up, once per stay on the
// board, with an empty queue.
class BounceStar : public NodeExtend<platform::Sprite> {
public:
    using ReturnToPool = std::function<void(const std::shared_ptr<platform::Node>&)>;

    static constexpr const char* FRAME = "bonus_star.png";

    // Shows the star frame at the given display size; without the frame it shows nothing.
    static std::shared_ptr<BounceStar> create(const platform::Size& size);

    // Set once by the pool that made the star.
    void setReturnToPool(ReturnToPool returnToPool) { returnToPool_ = std::move(returnToPool); }
    void pushAction(ActionQueue::Entry action, const std::string& name = "");
    // Off the screen with cleanup: back to the pool.
    void remove() { removeFromParent(true); }
    bool isIdle() const { return queue_.isIdle(); }
    // Takes off from `from` on the layer's top draw layer, pointing at `to`; on arrival onLand
    // runs and the star is removed.
    void fly(platform::Node& layer, platform::Vec2 from, platform::Vec2 to, double time, std::function<void()> onLand);

protected:
    void onNodeEnter() override;
    void onNodeExit() override { setScheduleUpdateEnable(false); }
    void onNodeCleanup() override;
    void onUpdate(double dt) override { queue_.step(dt); }

private:
    ActionQueue queue_{*this};
    ReturnToPool returnToPool_;
    bool onBoard_ = false;
};
