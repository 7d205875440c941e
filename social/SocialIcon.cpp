/*
 * Builds a framed picture out of copies of layout templates and swaps its texture or frame without
 * changing the size on screen. Both named factories choose templates and sizes and pass them to
 * create, which copies, sizes and centres the three sprites. The picture starts hidden and
 * setPicture shows it.
 */
#include "social/SocialIcon.h"

#include "engine/ui/CommonPlacement.h"
#include "engine/ui/NodeUtil.h"
#include "social/SocialLayout.h"

namespace {

// Works on a clone, so sizing and showing it leave the shared template as it was. Without a size
// the clone keeps the template's own. The named template must exist, since it is dereferenced.
platform::SpritePtr copyOf(const std::string& templateName, const std::optional<platform::Size>& size) {
    platform::SpritePtr copy = NodeUtil::cloneSprite(*SocialLayout::sprite(templateName));
    copy->setVisible(true);
    if (size) Common::setSpriteSize(*copy, size->width, size->height);
    return copy;
}

}  // namespace

std::shared_ptr<SocialIcon> SocialIcon::createForLevelButton(const std::string& holderName, bool isSelfIcon) {
    const platform::Size size = Common::getSpriteSize(*SocialLayout::node(holderName));
    std::optional<platform::Size> pictureSize;
    if (isSelfIcon) pictureSize = Common::getSpriteSize(*SocialLayout::node(SELF_PICTURE));
    return create(FRAME, BACKGROUND, PICTURE, size, pictureSize);
}

std::shared_ptr<SocialIcon> SocialIcon::createForRankDialog() {
    return create(RANK_FRAME, RANK_BACKGROUND, RANK_PICTURE, SocialLayout::node(RANK_HOLDER)->getContentSize());
}

std::shared_ptr<SocialIcon> SocialIcon::create(const std::string& frame, const std::string& background,
                                               const std::string& picture, const platform::Size& size,
                                               const std::optional<platform::Size>& pictureSize) {
    auto icon = std::make_shared<SocialIcon>();
    icon->setContentSize(size);
    icon->setAnchorPoint({0.5f, 0.5f});
    // Only the frame takes the icon's size; background and picture follow pictureSize or their
    // templates.
    icon->frame_ = copyOf(frame, size);
    icon->background_ = copyOf(background, pictureSize);
    icon->picture_ = copyOf(picture, pictureSize);
    // Measured after the copy has been sized, because setPicture returns to this size for each
    // later texture.
    icon->pictureSize_ = Common::getSpriteSize(*icon->picture_);
    for (const auto& sprite : {icon->frame_, icon->background_, icon->picture_}) icon->place(sprite);
    // The copied picture still carries the template's image, which must not appear as somebody's
    // photo.
    icon->hidePicture();
    return icon;
}

void SocialIcon::place(const platform::SpritePtr& sprite) {
    sprite->setAnchorPoint({0.5f, 0.5f});
    // The draw order copied from the template decides which of the three sprites lies in front.
    addChild(sprite, sprite->getLocalZOrder());
    Common::alignCenterWithNode(*sprite, *this);
}

void SocialIcon::setPicture(const platform::TexturePtr& texture) {
    if (!texture) {
        hidePicture();
        return;
    }
    // The rectangle spans the whole texture in pixels, so nothing of the image is cropped.
    picture_->setTexture(texture, platform::Rect(0, 0, static_cast<float>(texture->getPixelsWide()),
                                                 static_cast<float>(texture->getPixelsHigh())));
    // Sized again after the change of texture: a 200 by 200 image in a picture remembered as 50 by
    // 50 is shown at 50 by 50.
    Common::setSpriteSize(*picture_, pictureSize_.width, pictureSize_.height);
    picture_->setVisible(true);
}

void SocialIcon::hidePicture() { picture_->setVisible(false); }

void SocialIcon::changeIconFrame(SocialIcon& icon, const platform::SpriteFramePtr& spriteFrame) {
    // Read before the swap, since afterwards the new sprite frame's dimensions would be measured
    // instead.
    const platform::Size shown = Common::getSpriteSize(*icon.frame_);
    icon.frame_->setSpriteFrame(spriteFrame);
    Common::setSpriteSize(*icon.frame_, shown.width, shown.height);
}

// Passing false puts the normal frame back, so one icon can change between the two kinds of
// player.
void SocialIcon::setIconFrame(SocialIcon& icon, bool isVirtualPlayer) {
    changeIconFrame(icon, SocialLayout::sprite(isVirtualPlayer ? VIRTUAL_FRAME : FRAME)->getSpriteFrame());
}
