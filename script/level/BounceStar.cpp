#include "script/level/BounceStar.h"

#include "engine/CommonMath.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/XCustomAction.h"
#include "script/shell/ChessLayer.h"
#include "platform/render/SpriteFrameCache.h"

std::shared_ptr<BounceStar> BounceStar::create(const platform::Size& size)
{
    auto star = std::make_shared<BounceStar>();
    star->setNodeEventEnabled(true);
    if (auto frame = platform::SpriteFrameCache::instance().getSpriteFrameByName(FRAME)) {
        star->setSpriteFrame(frame);
        if (star->getContentSize().width > 0 && star->getContentSize().height > 0)
            Common::setSpriteSize(*star, size.width, size.height);
    }
    return star;
}

void BounceStar::pushAction(ActionQueue::Entry action, const std::string&)
{
    queue_.push(std::move(action));
}

void BounceStar::fly(platform::Node& layer, platform::Vec2 from, platform::Vec2 to, double time,
                     std::function<void()> onLand)
{
    onBoard_ = true;
    queue_.clear();
    setPosition(from);
    setRotation(static_cast<float>(270 + Common::getAngle2(from.x, from.y, to.x, to.y)));
    layer.addChild(shared_from_this(), CHESSLAYER_TOP);
    pushAction(XMoveTo::create(time, to.x, to.y));
    pushAction(XCallFunc::create([this, onLand = std::move(onLand)] {
        if (onLand)
            onLand();
        remove();
    }));
}

void BounceStar::onNodeEnter()
{
    setScheduleUpdateEnable(true);
}

void BounceStar::onNodeCleanup()
{
    queue_.clear();
    setScheduleUpdateEnable(false);
    if (!onBoard_)
        return;
    onBoard_ = false;
    if (returnToPool_)
        returnToPool_(shared_from_this());
}
