/*
 * Fills one target slot from three layout objects and keeps its picture, number and tick in step
 * with two counters. The layout's icon serves as a measure: it is hidden, and an animated picture
 * takes over its parent, draw order and size. The count setters just store numbers; updateLabel
 * brings them to the screen.
 */
#include "script/features/DropItem.h"

#include "script/features/FeatureLayout.h"

#include "engine/ui/ActionOperator.h"
#include "engine/ui/CommonPlacement.h"

#include <algorithm>

std::unique_ptr<DropItem> DropItem::create(const std::string& iconName, const std::string& labelName,
                                           const std::string& fullIconName, int itemId, int itemCount)
{
    auto slot = std::make_unique<DropItem>();
    platform::SpritePtr icon = FeatureLayout::sprite(iconName);
    slot->label_ = FeatureLayout::label(labelName);
    slot->fullIcon_ = FeatureLayout::sprite(fullIconName);
    slot->size_ = Common::getSpriteSize(*icon);
    slot->parent_ = icon->getParent() ? icon->getParent()->shared_from_this() : nullptr;
    slot->zorder_ = icon->getLocalZOrder();
    icon->setVisible(false);
    slot->sprite_ = platform::AnimationSprite::create();
    slot->sprite_->setAnchorPoint({0, 0});
    // With id 0 the picture stays outside the tree until the first setIcon.
    if (itemId != 0)
        slot->setItem(itemId, itemCount);
    return slot;
}

void DropItem::setItem(int itemId, int itemCount)
{
    setIcon(itemId);
    totalCount = itemCount;
    count = itemCount;
}

void DropItem::setIcon(int itemId)
{
    id = itemId;
    sprite_->setAnimation(std::to_string(itemId), false, false);
    if (!sprite_->getParent() && parent_)
        parent_->addChild(sprite_, zorder_);
    // Set again for each item, after its animation, so that the picture keeps the icon's size.
    Common::setSpriteSize(*sprite_, size_.width, size_.height);
}

void DropItem::updateLabel(bool pulse, bool countDown)
{
    fullIcon_->setVisible(count == 0);
    label_->setVisible(count != 0);
    if (countDown) {
        // totalCount may lag behind count: at count 1 and totalCount 3 the label goes to 2. Once
        // totalCount falls below zero the label stays at 0.
        --totalCount;
        label_->setNumber(std::max(totalCount, 0));
    } else {
        label_->setNumber(count);
    }
    if (pulse) {
        platform::Node& pulsing = count == 0 ? static_cast<platform::Node&>(*fullIcon_) : *label_;
        ActionOperator::instance().playActionByName(pulsing, "MoveLabelAnimation", 0);
    }
}
