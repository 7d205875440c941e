/*
 * Centres one sprite in a node of the given size and replays the same animation on request.
 */
#include "script/level/play/CellAnimationView.h"

#include "engine/ui/CommonPlacement.h"

std::shared_ptr<CellAnimationView> CellAnimationView::create(const std::string& animation, float width, float height)
{
    return std::make_shared<CellAnimationView>(animation, width, height);
}

CellAnimationView::CellAnimationView(const std::string& animation, float width, float height)
    : animation_(animation), sprite_(platform::AnimationSprite::create())
{
    setContentSize({width, height});
    setAnchorPoint({0.5f, 0.5f});
    sprite_->setAnimation(animation, false, false);
    Common::setSpriteSize(*sprite_, width, height);
    sprite_->setPosition(width / 2, height / 2);
    addChild(sprite_);
}

void CellAnimationView::runOnce(std::function<void()> onEnd)
{
    // A pooled view may have played before, so the animation is set anew and the earlier callback
    // replaced before the run starts.
    sprite_->setAnimation(animation_, false, false);
    sprite_->setCompleteCallback(std::move(onEnd));
    sprite_->run();
}
