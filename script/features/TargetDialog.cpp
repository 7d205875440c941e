/*
 * Fills four fixed places with target pictures and counts. The layout's sample sprites are
 * measured once in create, and resetTarget reuses those measures, so one dialog can be filled
 * again for each level.
 */
#include "script/features/TargetDialog.h"

#include "script/features/FeatureLayout.h"

#include "engine/ui/CommonPlacement.h"

std::unique_ptr<TargetDialog> TargetDialog::create()
{
    auto dialog = std::make_unique<TargetDialog>();
    dialog->panel_ = FeatureLayout::node("GameTargetDialog");
    for (int i = 1; i <= SLOTS; ++i) {
        Slot& slot = dialog->slots_[static_cast<std::size_t>(i - 1)];
        platform::SpritePtr place = FeatureLayout::sprite("enterTarget_" + std::to_string(i));
        // The layout sprite only lends its parent, position, size and order to the animated
        // picture.
        place->setVisible(false);
        slot.parent = place->getParent() ? place->getParent()->shared_from_this() : nullptr;
        slot.position = place->getPosition();
        slot.size = Common::getSpriteSize(*place);
        slot.zorder = place->getLocalZOrder();
        slot.sprite = platform::AnimationSprite::create();
        slot.sprite->setPosition(slot.position);
        slot.label = FeatureLayout::label("enterTargetLabel_" + std::to_string(i));
    }
    return dialog;
}

void TargetDialog::resetTarget(const nlohmann::json& target)
{
    for (int i = 1; i <= SLOTS; ++i) {
        Slot& slot = slots_[static_cast<std::size_t>(i - 1)];
        const auto entry = target.find("drop" + std::to_string(i));
        // Places are not closed up: with only drop1 and drop3 in the data, places 2 and 4 stay
        // empty.
        const bool shown = entry != target.end() && entry->is_object();
        slot.sprite->setVisible(shown);
        slot.label->setVisible(shown);
        if (!shown)
            continue;
        slot.sprite->setAnimation(std::to_string(entry->value("id", 0)), false, false);
        // Added to the parent at the first use only; later fills find the sprite already attached.
        if (!slot.sprite->getParent() && slot.parent)
            slot.parent->addChild(slot.sprite, slot.zorder);
        Common::setSpriteSize(*slot.sprite, slot.size.width, slot.size.height);
        slot.label->setNumber(entry->value("count", 0));
    }
}
