/*
 * Shows a named picture at a wanted size and goes back to its pool when taken off the board.
 */
#include "script/level/BoardSprite.h"

#include "engine/XLog.h"

#include <set>

std::shared_ptr<BoardSprite> BoardSprite::create()
{
    auto sprite = std::make_shared<BoardSprite>();
    sprite->setNodeEventEnabled(true);
    return sprite;
}

void BoardSprite::setReturnToPool(std::function<void(const std::shared_ptr<BoardSprite>&)> returnToPool)
{
    returnToPool_ = std::move(returnToPool);
}

void BoardSprite::show(const std::string& frame, float width, float height)
{
    frame_ = frame;
    // A pooled sprite still carries the scale of its last use. If the picture is missing, this
    // scale of 1 stays and the content size alone holds the place.
    setScale(1);
    if (!setSpriteFrame(frame)) {
        static std::set<std::string> reported;
        if (reported.insert(frame).second)
            XLog::warn("board picture ", frame, " is not in the loaded sheets");
        setContentSize(platform::Size{width, height});
        return;
    }
    const platform::Size size = getContentSize();
    if (size.width > 0 && size.height > 0)
        setScale(width / size.width, height / size.height);
}

void BoardSprite::showEvenly(const std::string& frame, float width, float height)
{
    show(frame, width, height);
    const platform::Size size = getContentSize();
    if (size.width <= 0 || size.height <= 0)
        return;
    // Replaces the zero scale show() left on the open side: a 100 by 10 picture at width 50
    // becomes 50 by 5.
    const float scale = width > 0 ? width / size.width : height / size.height;
    setScale(scale);
}

void BoardSprite::takeOff()
{
    auto self = std::static_pointer_cast<BoardSprite>(shared_from_this());
    // Read before the removal, which ends the running state. Only a sprite that was not running is
    // handed back here.
    const bool running = isRunning();
    removeFromParent(true);
    if (!running)
        returnToPool();
}

void BoardSprite::returnToPool()
{
    if (returnToPool_)
        returnToPool_(std::static_pointer_cast<BoardSprite>(shared_from_this()));
}
