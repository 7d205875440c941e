/*
 * Drives the mascot's one animated sprite, which stands in the place of a layout node. A change of
 * look drops the sprite's completion callback, sets the animation and fits the sprite to the
 * holder's size.
 */
#include "script/features/Cartoon.h"

#include "script/features/FeatureLayout.h"

#include "engine/XLog.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/XBatchAnimationLoader.h"

#include <stdexcept>

std::unique_ptr<Cartoon> Cartoon::create()
{
    auto cartoon = std::make_unique<Cartoon>();
    for (const char* name : {NORMAL, REMOVE_SUCCESS, COMPLETE, FAIL})
        XBatchAnimationLoader::instance().load(std::string(name) + ".json");
    platform::NodePtr holder = FeatureLayout::node("cartoonHolder");
    const platform::Size size = holder->getContentSize();
    // The holder's scale counts: 100 wide at scale 1.5 gives 150.
    cartoon->width_ = size.width * holder->getScaleX();
    cartoon->height_ = size.height * holder->getScaleY();
    cartoon->sprite_ = platform::AnimationSprite::create();
    cartoon->sprite_->setPosition(holder->getPosition());
    holder->getParent()->addChild(cartoon->sprite_, holder->getLocalZOrder());
    cartoon->playNormal();
    return cartoon;
}

void Cartoon::playNormal()
{
    play(NORMAL, true);
}

void Cartoon::playRemoveSuccess()
{
    play(REMOVE_SUCCESS, false);
    // Set after play(), which clears the callback; the other way round the cheer would never
    // return to the idle loop.
    sprite_->setCompleteCallback([this] { playNormal(); });
}

void Cartoon::playComplete()
{
    play(COMPLETE, true);
}

void Cartoon::playFail()
{
    play(FAIL, true);
}

// The escaped gingerbread's look is the board's own animation; without it the mascot stays as it is.
void Cartoon::changeAnimation(const std::string& name)
{
    sprite_->setCompleteCallback({});
    if (!sprite_->setAnimation(name, true, true)) {
        XLog::warn("Cartoon: no animation", name);
        return;
    }
    Common::setSpriteSize(*sprite_, width_, height_);
}

void Cartoon::play(const std::string& name, bool loop)
{
    // A cheer cut short still carries its return to the idle loop, which would later replace the
    // new look.
    sprite_->setCompleteCallback({});
    if (!sprite_->setAnimation(name, loop, true))
        throw std::runtime_error("the mascot has no animation \"" + name + "\"");
    Common::setSpriteSize(*sprite_, width_, height_);
}
