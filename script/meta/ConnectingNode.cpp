/*
 * Puts a spinner with a modal layer over a screen and takes it off again. create pulls the
 * indicator out of the layout and keeps it unattached; show attaches it and starts the spin, and
 * hide detaches it for the next use. Being attached to a parent is the whole shown state.
 */
#include "script/meta/ConnectingNode.h"

#include "engine/ui/LayoutMarks.h"
#include "script/meta/LayoutObject.h"
#include "script/shell/SequencePlayer.h"

namespace {

std::unique_ptr<ConnectingNode>& single()
{
    static auto* node = new std::unique_ptr<ConnectingNode>;
    return *node;
}

}  // namespace

ConnectingNode& ConnectingNode::create()
{
    if (single())
        return *single();
    const std::string owner = "connection indicator";
    std::unique_ptr<ConnectingNode> indicator(new ConnectingNode);
    indicator->node_ = layoutObject(LAYOUT_NAME, owner);
    indicator->masklayer_ = ModalLayer::extend(layoutObject("ConnectingLayer", owner));
    indicator->sprite_ = layoutObject("ConnectingSprite", owner);
    // node_ still owns the indicator, so it survives without a parent.
    indicator->node_->removeFromParent(false);
    single() = std::move(indicator);
    return *single();
}

ConnectingNode* ConnectingNode::instance() { return single().get(); }

// The spinner stays inside the indicator, so the player sees that something is under way.
void ConnectingNode::show(const platform::NodePtr& parent1, const platform::NodePtr& parent2)
{
    node_->removeFromParent(false);
    parent1->addChild(node_, LayoutMarks::of(*node_).zorder.value_or(0));
    const platform::Size size = parent2->getContentSize();
    // The centre of parent2 goes through world space into the indicator's own space: for a size of
    // 200 by 100 it starts as (100, 50). The indicator must already be on parent1, whose transform
    // counts in the conversion.
    sprite_->setPosition(node_->convertToNodeSpace(parent2->convertToWorldSpace({size.width / 2, size.height / 2})));
    SequencePlayer::play(*sprite_, SPIN_ACTION);
}

void ConnectingNode::hide()
{
    if (node_->getParent())
        node_->removeFromParent(false);
}

void ConnectingNode::resetInstance() { single().reset(); }
