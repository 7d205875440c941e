/*
 * Builds one indicator from layout objects and shows it by attaching its node to a parent, hides
 * it by detaching. Being attached is the only state, which is why isShowing just looks for a
 * parent.
 */
#include "social/ConnectingNode.h"

#include "engine/ui/ActionOperator.h"
#include "social/SocialLayout.h"

namespace {

std::unique_ptr<ConnectingNode>& single() {
    static std::unique_ptr<ConnectingNode> indicator;
    return indicator;
}

}  // namespace

ConnectingNode& ConnectingNode::create() {
    if (!single()) single() = std::make_unique<ConnectingNode>();
    return *single();
}

ConnectingNode* ConnectingNode::instance() { return single().get(); }

void ConnectingNode::reset() { single().reset(); }

ConnectingNode::ConnectingNode()
    : node_(SocialLayout::node(LAYOUT_OBJECT)),
      masklayer_(ModalLayer::extend(SocialLayout::node(MASK_LAYER))),
      sprite_(SocialLayout::sprite(SPRITE)) {
    // Both nodes may still hang in the layout, and each must leave its old parent before it is
    // added elsewhere.
    node_->removeFromParent(false);
    sprite_->removeFromParent(false);
    // The spinner rides on the indicator, so the player sees that something is under way.
    node_->addChild(sprite_, sprite_->getLocalZOrder());
}

void ConnectingNode::show(const platform::NodePtr& parent1, const platform::NodePtr& parent2) {
    node_->removeFromParent(false);
    parent1->addChild(node_, node_->getLocalZOrder());
    // Only the size of parent2 is used: 800 by 600 puts the sprite at 400, 300 within node_, not
    // within parent2.
    const platform::Size size = parent2->getContentSize();
    sprite_->setPosition(size.width / 2, size.height / 2);
    ActionOperator::instance().playActionByName(*sprite_, SPIN_SEQUENCE, 0);
}

void ConnectingNode::hide() {
    sprite_->stopAllActions();
    node_->removeFromParent(false);
}
