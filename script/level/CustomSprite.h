#pragma once

#include "script/level/ActionQueue.h"

#include "engine/NodeExtend.h"
#include "platform/render/AnimationSprite.h"

#include <memory>
#include <string>

// The animated sprite of a piece view: a frame animation shown at a fixed display size, with an
// action queue of its own. Without the animation in the cache it keeps the name and shows nothing.
class CustomSprite : public NodeExtend<platform::Node> {
public:
    static std::shared_ptr<CustomSprite> create(float width, float height);

    // Always starts the animation, whatever the auto-run flag says.
    void setCustomAnimation(const std::string& animationName, bool isLoop, bool isAutoRun);
    // The display size of the animations set from now on.
    void setDisplaySize(float width, float height);
    const std::string& getAnimationName() const { return animationName_; }
    bool isLooping() const { return loop_; }
    void setCompleteCallback(std::function<void()> callback);
    void setFlippedX(bool flipped) override;

    void pushAction(ActionQueue::Entry action) { queue_.push(std::move(action)); }
    void reset() { queue_.clear(); }
    ActionQueue::State getAction() { return queue_.take(); }
    void setAction(ActionQueue::State state) { queue_.restore(std::move(state)); }
    bool isIdle() const { return queue_.isIdle(); }

    float originalX = 1;
    float originalY = 1;

protected:
    void onNodeEnter() override { setScheduleUpdateEnable(true); }
    void onNodeExit() override;
    void onUpdate(double dt) override;

private:
    float width_ = 0;
    float height_ = 0;
    std::string animationName_;
    bool loop_ = false;
    platform::AnimationSpritePtr animation_;
    ActionQueue queue_{*this};
};
