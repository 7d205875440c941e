/*
 * Uses the node's own content size as the running total: each push places the new node at the
 * current end, then enlarges the size. No list of pushed nodes is kept, so changing the content
 * size from outside moves where the next one lands.
 */
#include "engine/ui/LineNode.h"

#include <algorithm>

#include "engine/ui/LayoutMarks.h"

LineNodePtr LineNode::create(bool isH)
{
    auto line = std::make_shared<LineNode>();
    line->isH_ = isH;
    LayoutMarks::of(*line).isLineNode = true;
    return line;
}

void LineNode::push(const platform::NodePtr& node, double gap)
{
    double width = getContentSize().width;
    double height = getContentSize().height;
    const double nodeWidth = node->getContentSize().width * node->getScaleX();
    const double nodeHeight = node->getContentSize().height * node->getScaleY();
    const platform::Vec2 anchor = node->getAnchorPoint();
    if (isH_) {
        // With gap 2, a 100 wide node anchored at 0.5 lands at x 50 and the width becomes 102; a
        // 40 wide one then lands at 122, making 144. The gap after the last node stays in the
        // width.
        const double x = width + nodeWidth * anchor.x;
        height = std::max(height, nodeHeight);
        width += nodeWidth + gap;
        node->setPosition(static_cast<float>(x), static_cast<float>(height * anchor.y));
    } else {
        // A column puts half the gap below the node and half above: 100 high, anchor 0.5, gap 2
        // gives y 51 and height 102.
        const double y = height + nodeHeight * anchor.y + gap / 2;
        width = std::max(width, nodeWidth);
        height += nodeHeight + gap;
        node->setPosition(static_cast<float>(width * anchor.x), static_cast<float>(y));
    }
    addChild(node);
    setContentSize({static_cast<float>(width), static_cast<float>(height)});
}
