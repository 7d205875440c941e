/*
 * Detaches two icons from the layout and later puts them back for one flight to the move label.
 * Input is shielded from the start of the flight until the landing step, which lifts the shield,
 * detaches the icons again and then calls onLanded.
 */
#include "script/level/play/FiveMovesFlight.h"

#include "engine/ui/ActionUtil.h"
#include "script/shell/ShieldLayer.h"

FiveMovesFlight::Icon FiveMovesFlight::keep(platform::NodePtr node)
{
    Icon icon;
    if (!node)
        return icon;
    node->setVisible(true);
    // Place and order are read while the node is still in the layout; the stored pointer then
    // keeps it alive without a parent.
    icon.position = node->getPosition();
    icon.zOrder = node->getLocalZOrder();
    node->removeFromParent(false);
    icon.node = std::move(node);
    return icon;
}

void FiveMovesFlight::show(const Icon& icon, platform::Node& root)
{
    if (!icon.node)
        return;
    root.addChild(icon.node, icon.zOrder);
    // Set on each showing, because the last flight left the fly icon elsewhere.
    icon.node->setPosition(icon.position);
}

void FiveMovesFlight::getAddFiveMovesIcon(platform::NodePtr centerIcon, platform::NodePtr flyIcon)
{
    center_ = keep(std::move(centerIcon));
    fly_ = keep(std::move(flyIcon));
}

void FiveMovesFlight::boosterUpdateMoveTimes(const platform::NodePtr& root, const platform::Node& moveLabel,
                                             std::function<void()> onLanded)
{
    show(center_, *root);
    show(fly_, *root);
    ShieldLayer::init();
    ShieldLayer::addShieldLayer(root, false);
    auto landed = [this, onLanded = std::move(onLanded)] {
        ShieldLayer::removeShieldLayer();
        for (const Icon* icon : {&center_, &fly_}) {
            if (icon->node)
                icon->node->removeFromParent(false);
        }
        if (onLanded)
            onLanded();
    };
    // Without a fly icon the landing step runs at once, so the shield does not stay up and the
    // number is still shown.
    if (!fly_.node) {
        landed();
        return;
    }
    ActionUtil::NodeFlyToNode(*fly_.node, moveLabel, FLY_TIME, landed);
}
