/*
 * Wraps a frame animation in a node of fixed size and steps a queue of actions from the frame
 * update. The wrapper keeps the display size, and a newly set animation is scaled to fill it.
 * Updates are switched on when the node enters and off when it exits, which also drops the actions
 * still queued.
 */
#include "script/level/CustomSprite.h"

std::shared_ptr<CustomSprite> CustomSprite::create(float width, float height)
{
    auto sprite = std::make_shared<CustomSprite>();
    sprite->width_ = width;
    sprite->height_ = height;
    sprite->setAnchorPoint(platform::Vec2{0.5f, 0.5f});
    sprite->setContentSize(platform::Size{width, height});
    sprite->animation_ = platform::AnimationSprite::create();
    sprite->animation_->setPosition(width / 2, height / 2);
    sprite->addChild(sprite->animation_);
    sprite->setNodeEventEnabled(true);
    return sprite;
}

void CustomSprite::setCustomAnimation(const std::string& animationName, bool isLoop, bool isAutoRun)
{
    animationName_ = animationName;
    loop_ = isLoop;
    if (animation_->setAnimation(animationName, isLoop, isAutoRun)) {
        const platform::Size frame = animation_->getContentSize();
        // A 100 by 50 frame in an 80 by 80 display gets scales 0.8 and 1.6, so proportions are not
        // kept. A frame without size leaves the earlier scale.
        if (frame.width > 0 && frame.height > 0)
            animation_->setScale(width_ / frame.width, height_ / frame.height);
    }
    animation_->setFlippedX(isFlippedX());
    animation_->run();
}

// Only re-centres the animation now showing; its scale stays until setCustomAnimation works one
// out from the new size.
void CustomSprite::setDisplaySize(float width, float height)
{
    width_ = width;
    height_ = height;
    setContentSize(platform::Size{width, height});
    animation_->setPosition(width / 2, height / 2);
}

void CustomSprite::setCompleteCallback(std::function<void()> callback)
{
    animation_->setCompleteCallback(std::move(callback));
}

void CustomSprite::setFlippedX(bool flipped)
{
    Node::setFlippedX(flipped);
    animation_->setFlippedX(flipped);
}

void CustomSprite::onNodeExit()
{
    setScheduleUpdateEnable(false);
    queue_.clear();
}

void CustomSprite::onUpdate(double dt)
{
    if (queue_.isIdle())
        return;
    queue_.step(dt);
}
