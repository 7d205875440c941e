/*
 * Prepares a pooled ray for one showing: orientation and frame first, then the scales worked out
 * from that frame's size, then the growth that ends in its removal from the board.
 */
#include "script/level/play/RayAnimationX.h"

#include "platform/core/RemoveSelf.h"
#include "platform/core/ScaleTo.h"
#include "platform/core/Sequence.h"
#include "platform/render/SpriteFrameCache.h"
#include "script/board/RuleConstants.h"

void RayAnimationX::set(int direction, float length, float thickness, double time, const std::string& frameName, bool)
{
    length_ = length;
    thickness_ = thickness;
    time_ = time;
    if (direction == RAYDIRECTION_HORIZONAL)
        setRotation(0);
    else if (direction == RAYDIRECTION_VERTICAL)
        setRotation(90);
    // The frame goes in before getContentSize(), since the scales below depend on its size.
    if (auto frame = platform::SpriteFrameCache::instance().getSpriteFrameByName(frameName))
        setSpriteFrame(frame);
    const platform::Size size = getContentSize();
    // A frame 80 wide and a length of 640 give a scale of 8; a zero size gives 0 instead of a
    // division by zero.
    const float fullX = size.width > 0 ? length / size.width : 0;
    const float fullY = size.height > 0 ? thickness / size.height : 0;
    setScaleX(0);
    setScaleY(fullY);
    // A reused view must not carry an earlier sequence, whose RemoveSelf would cut this showing
    // short.
    stopAllActions();
    runAction(platform::Sequence::create({platform::ScaleTo::create(time, fullX, fullY), platform::RemoveSelf::create(true)}));
}
