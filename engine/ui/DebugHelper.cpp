/*
 * Both public calls get a tinted sprite from one private builder, size it to their target and add
 * it as a child. When the sprite cannot be created they return null before the target is touched.
 */
#include "engine/ui/DebugHelper.h"

#include "engine/ui/CommonPlacement.h"
#include "platform/render/Sprite.h"

platform::NodePtr DebugHelper::overlay(std::optional<platform::Color3B> color)
{
    platform::SpritePtr sprite = platform::Sprite::createWithSpriteFrameName(OVERLAY_FRAME);
    if (!sprite)
        return nullptr;
    sprite->setOpacity(128);
    // No colour given means white.
    sprite->setColor(color.value_or(platform::Color3B{255, 255, 255}));
    return sprite;
}

platform::NodePtr DebugHelper::showDebugNode(platform::Node& node, std::optional<platform::Color3B> color)
{
    platform::NodePtr box = overlay(color);
    if (!box)
        return nullptr;
    // The box takes the node's content size without its scale; as a child it is scaled along with
    // the node.
    Common::setSpriteSize(*box, node.getContentSize().width, node.getContentSize().height);
    node.addChild(box);
    Common::alignCenterWithNode(*box, node);
    return box;
}

platform::NodePtr DebugHelper::showScrollViewViewRect(platform::ScrollView& scrollView,
                                                      std::optional<platform::Color3B> color)
{
    // A scroll view that has no parent yet gets no box.
    if (!scrollView.getParent())
        return nullptr;
    platform::NodePtr box = overlay(color);
    if (!box)
        return nullptr;
    Common::setSpriteSize(*box, scrollView.getViewSize().width, scrollView.getViewSize().height);
    scrollView.addChild(box);
    return box;
}
