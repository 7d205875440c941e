/*
 * Computes positions, sizes, draw-order keys and hit tests for nodes. The placement functions
 * write a position from content size, scale and anchor, so a node has to be sized before it is
 * placed, and a later size change needs a new placement. The sizing functions either scale a node
 * or set its content size, with setSize choosing by the node's layout marks. The tree queries walk
 * the parent chain to the root, so their results hold only while the node stays where it is.
 */
#include "engine/ui/CommonPlacement.h"

#include <cmath>
#include <limits>
#include <stdexcept>
#include <string>

#include "engine/CommonMath.h"
#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"
#include "engine/ui/XArmature.h"
#include "platform/core/Director.h"

namespace Common {

namespace {

// Shown extent of a node on one axis: content length times scale.
double shownWidth(const Node& node) { return node.getContentSize().width * node.getScaleX(); }
double shownHeight(const Node& node) { return node.getContentSize().height * node.getScaleY(); }

double screenWidth() { return getWinWidth(); }
double screenHeight() { return getWinHeight(); }


void setContentSize(Node& node, double width, double height)
{
    node.setContentSize({static_cast<float>(width), static_cast<float>(height)});
}

}  // namespace

// Puts node1's top edge half the gap under node2's bottom edge. With middle anchors, node2 at y
// 100 and 40 high, node1 20 high and gap 2: 100 - 20 - 10 - 1 = 69, so its top is at 79.
void bottomWithNode(Node& node1, const Node& node2, double gap)
{
    node1.setPositionY(static_cast<float>(node2.getPositionY() - shownHeight(node2) * node2.getAnchorPoint().y -
                                          shownHeight(node1) * (1 - node1.getAnchorPoint().y) - gap / 2));
}

// The edges meet this way only when both anchors are at 0.5: node2 at y 100 and 40 high, node1 20
// high, gap 2 gives 100 + 20 + 10 + 1 = 131. With node2 anchored at 0 its height does not count.
void topWithNode(Node& node1, const Node& node2, double gap)
{
    node1.setPositionY(static_cast<float>(node2.getPositionY() + shownHeight(node2) * node2.getAnchorPoint().y +
                                          shownHeight(node1) * (1 - node1.getAnchorPoint().y) + gap / 2));
}

// For a middle anchor on node1 its right edge ends up the full gap left of node2. With node2
// spanning 80 to 120, node1 20 wide and gap 5, x is 80 - 10 - 5 = 65 and the right edge is 75.
void LeftWithNode(Node& node1, const Node& node2, double gap)
{
    node1.setPositionX(static_cast<float>(node2.getPositionX() - shownWidth(node2) * node2.getAnchorPoint().x -
                                          shownWidth(node1) * node1.getAnchorPoint().x - gap));
}

void RightWithNode(Node& node1, const Node& node2, double gap)
{
    node1.setPositionX(static_cast<float>(node2.getPositionX() + shownWidth(node2) * (1 - node2.getAnchorPoint().x) +
                                          shownWidth(node1) * node1.getAnchorPoint().x + gap));
}

// Works from the right end of node2's box, and a positive gap moves node1 further right. For a box
// 200 wide, node1 40 wide with a middle anchor and gap -10, x is 200 - 20 - 10 = 170, putting the
// right edge at 190.
void alignLeftWithNode(Node& node1, const Node& node2, double gap)
{
    // A node that ignores its anchor is positioned by its lower left corner, so its full width is
    // taken off.
    const double anchor = node1.isIgnoreAnchorPointForPosition() ? 1 : node1.getAnchorPoint().x;
    node1.setPositionX(static_cast<float>(node2.getContentSize().width - shownWidth(node1) * anchor + gap));
}

// Puts node1's left edge at the gap, counted from the left end of the box; node2 itself is not
// needed for that.
void alignRightWithNode(Node& node1, const Node&, double gap)
{
    const double anchor = node1.isIgnoreAnchorPointForPosition() ? 0 : node1.getAnchorPoint().x;
    node1.setPositionX(static_cast<float>(shownWidth(node1) * anchor + gap));
}

// A positive gap moves node1 down from the upper edge, into the box.
void alignTopWithNode(Node& node1, const Node& node2, double gap)
{
    node1.setPositionY(static_cast<float>(node2.getContentSize().height -
                                          shownHeight(node1) * (1 - node1.getAnchorPoint().y) - gap));
}

void alignBottomWithNode(Node& node1, const Node&, double gap)
{
    node1.setPositionY(static_cast<float>(shownHeight(node1) * node1.getAnchorPoint().y + gap));
}

void alignCenterWithNode(Node& node1, const Node& node2)
{
    const platform::Size& outer = node2.getContentSize();
    if (node1.isIgnoreAnchorPointForPosition()) {
        node1.setPosition(static_cast<float>(outer.width / 2 - shownWidth(node1) / 2),
                          static_cast<float>(outer.height / 2 - shownHeight(node1) / 2));
        return;
    }
    const platform::Vec2 anchor = node1.getAnchorPoint();
    // The offset makes up for the anchor: in a box 200 wide, a node shown 50 wide with anchor 0
    // goes to 100 - 25 = 75, and with anchor 0.5 to 100.
    node1.setPosition(static_cast<float>(outer.width / 2 + shownWidth(node1) * (anchor.x - 0.5)),
                      static_cast<float>(outer.height / 2 + shownHeight(node1) * (anchor.y - 0.5)));
}

void alignCenterXWithNode(Node& node1, const Node& node2)
{
    if (node1.isIgnoreAnchorPointForPosition()) {
        node1.setPositionX(static_cast<float>(node2.getContentSize().width / 2 - shownWidth(node1) / 2));
        return;
    }
    // Here node2's own scale counts: 200 wide at scale 0.5 gives a middle of 50, while the branch
    // above would take 100.
    node1.setPositionX(static_cast<float>(shownWidth(node2) / 2 + shownWidth(node1) * (node1.getAnchorPoint().x - 0.5)));
}

void alignCenterYWithNode(Node& node1, const Node& node2)
{
    if (node1.isIgnoreAnchorPointForPosition()) {
        // Uses plain content heights for both nodes, so neither scale has a say in this branch.
        node1.setPositionY(static_cast<float>(node2.getContentSize().height / 2 - node1.getContentSize().height / 2));
        return;
    }
    node1.setPositionY(
        static_cast<float>(shownHeight(node2) / 2 + shownHeight(node1) * (node1.getAnchorPoint().y - 0.5)));
}

// Changes the scale and leaves the content size alone: 120 wanted over a content width of 80 gives
// 1.5. The content size must not be zero on either axis, as it is the divisor.
void setSpriteSize(Node& node, double width, double height)
{
    const platform::Size& size = node.getContentSize();
    node.setScale(static_cast<float>(width / size.width), static_cast<float>(height / size.height));
}

void setSpriteHeight(Node& node, double height, bool sameScale)
{
    const double scale = height / node.getContentSize().height;
    LayoutMarks& marks = LayoutMarks::of(node);
    if (sameScale) {
        node.setScale(static_cast<float>(scale));
        marks.originalX = marks.originalY = scale;
        return;
    }
    node.setScaleY(static_cast<float>(scale));
    // The untouched axis is recorded as it stands, so the marks hold a complete pair of base
    // scales.
    marks.originalX = node.getScaleX();
    marks.originalY = scale;
}

void setSpriteWidth(Node& node, double width, bool sameScale)
{
    const double scale = width / node.getContentSize().width;
    LayoutMarks& marks = LayoutMarks::of(node);
    if (sameScale) {
        node.setScale(static_cast<float>(scale));
        marks.originalX = marks.originalY = scale;
        return;
    }
    node.setScaleX(static_cast<float>(scale));
    marks.originalX = scale;
    marks.originalY = node.getScaleY();
}

// A quarter turn swaps the axes on screen, so the sides are swapped beforehand: to show 100 x 40,
// the turned sprite is sized 40 x 100.
void setRoateTextureSize(Node& sprite, double width, double height, bool rotated)
{
    sprite.setRotation(rotated ? -90.0f : 0.0f);
    if (rotated)
        setSpriteSize(sprite, height, width);
    else
        setSpriteSize(sprite, width, height);
}

platform::Size getSpriteSize(const Node& node)
{
    return {static_cast<float>(shownWidth(node)), static_cast<float>(shownHeight(node))};
}

void setSize(Node& object, double width, double height)
{
    const LayoutMarks marks = LayoutMarks::of(object);
    double scaledWidth = width * UiLayoutParser::MinScale;
    double scaledHeight = height * UiLayoutParser::MinScale;
    const Node* parent = object.getParent();
    const platform::Size parentSize = parent ? parent->getContentSize() : platform::Size{};
    // The fitted side takes the screen's extent, while the other side, under isSameScale, follows
    // the parent's. If both fit marks are set, the width step runs last and its values win.
    if (marks.isFitParentHeight) {
        scaledHeight = screenHeight();
        if (marks.isSameScale)
            scaledWidth = parentSize.height / height * width;
    }
    if (marks.isFitParentWidth) {
        scaledWidth = screenWidth();
        if (marks.isSameScale)
            scaledHeight = parentSize.width / width * height;
    }
    if (marks.isSprite && marks.isBackground) {
        // Covers the whole screen in proportion, ignoring the sizes worked out above. A 100 x 50
        // design on a 300 x 200 screen starts at scale 3, but 150 is too low, so 4 is used and
        // gives 400 x 200.
        double scale = screenWidth() / width;
        if (height * scale < screenHeight())
            scale = screenHeight() / height;
        setSpriteSize(object, width * scale, height * scale);
    } else if (marks.isSprite || marks.isAnimation) {
        setSpriteSize(object, scaledWidth, scaledHeight);
    } else if (marks.isScale9Sprite) {
        // Sized by content rather than by scale, and from the design units directly, so neither
        // the layout scale nor the fit marks apply.
        setContentSize(object, width * FRAME_AUTHORING_SCALE, height * FRAME_AUTHORING_SCALE);
    } else if (auto* armature = dynamic_cast<XArmature*>(&object); armature && marks.type == "XArmature") {
        armature->setDisplaySize(scaledWidth, scaledHeight, marks.isSameScale);
    } else {
        setContentSize(object, scaledWidth, scaledHeight);
    }
}

double getWinWidth() { return platform::Director::instance().getWinSize().width; }
double getWinHeight() { return platform::Director::instance().getWinSize().height; }

std::int64_t inherientZorderKey(const std::vector<int>& zOrdersUpward)
{
    std::int64_t key = 0;
    std::int64_t power = 1;
    for (std::size_t depth = 0; depth < zOrdersUpward.size(); ++depth) {
        std::int64_t term = 0;
        // The + 1 lets a z-order of 0 still count as a level. For 2, 0, 1 from the node upward the
        // sum is 3 + 10 + 200 = 213. A z-order of 9 or more carries into the parent's digit.
        if (__builtin_mul_overflow(static_cast<std::int64_t>(zOrdersUpward[depth]) + 1, power, &term) ||
            __builtin_add_overflow(key, term, &key))
            return std::numeric_limits<std::int64_t>::max();
        // The power is raised only when another level follows, so a chain whose last term still
        // fits is not reported as an overflow.
        if (depth + 1 < zOrdersUpward.size() && __builtin_mul_overflow(power, 10, &power))
            return std::numeric_limits<std::int64_t>::max();
    }
    std::string digits = std::to_string(key);
    // Padding on the right lines up the root's digit for trees of different depth: 213 becomes
    // 213000000 and 21 becomes 210000000, so the deeper node ranks higher.
    if (digits.size() < 9)
        digits.append(9 - digits.size(), '0');
    return std::stoll(digits);
}

std::int64_t getInherientZorder(const Node& node)
{
    std::vector<int> zOrders;
    // Only local z-orders enter the key, so siblings with the same z-order get the same key.
    for (const Node* at = &node; at; at = at->getParent())
        zOrders.push_back(at->getLocalZOrder());
    return inherientZorderKey(zOrders);
}

bool inherientVisible(const Node& node)
{
    const Node* top = &node;
    for (const Node* at = &node; at; at = at->getParent()) {
        if (!at->isVisible())
            return false;
        top = at;
    }
    // A tree that is not under the running scene counts as invisible, even if each node in it is
    // shown.
    return top == platform::Director::instance().getRunningScene().get();
}

bool isTouch(const Node& node, double x, double y, double scale)
{
    // In the node's own space its position, rotation and scale and those of its ancestors are
    // already accounted for, so a plain box from the origin is enough. The scale argument
    // stretches that box from the lower left corner: 1.5 on a width of 100 accepts up to 150.
    const platform::Vec2 local = node.convertToNodeSpace({static_cast<float>(x), static_cast<float>(y)});
    const platform::Size& size = node.getContentSize();
    return rectContainsPoint(0, 0, size.width * scale, size.height * scale, local.x, local.y);
}

platform::Vec2 NodeSpaceToNodeSpace(const Node& node1, const Node& node2)
{
    const Node* parent = node1.getParent();
    if (!parent)
        throw std::logic_error("Common.NodeSpaceToNodeSpace: Node1 must has parent!");
    // A position is expressed in the parent's space, so the parent converts it to world space, not
    // node1.
    return node2.convertToNodeSpace(parent->convertToWorldSpace(node1.getPosition()));
}

platform::Vec2 NodePositionToNodeSpace(double x, double y, const Node& node1, const Node& node2)
{
    return node2.convertToNodeSpace(node1.convertToWorldSpace({static_cast<float>(x), static_cast<float>(y)}));
}

// Positive when node1 lies above node2 with space between, negative when they overlap. Bounding
// boxes are in parent space, so both nodes need the same parent.
double getNodeDistance(const Node& node1, const Node& node2)
{
    return node1.getBoundingBox().getMinY() - node2.getBoundingBox().getMaxY();
}

void increasePositionX(Node& node, double amount) { node.setPositionX(static_cast<float>(node.getPositionX() + amount)); }
void increasePositionY(Node& node, double amount) { node.setPositionY(static_cast<float>(node.getPositionY() + amount)); }

// Factors add up down the tree, since children inherit the parent's scale as well: with 0.5 a
// direct child shows at a quarter of its former size.
void scaleNodeRecursively(Node& node, double sx, double sy)
{
    node.setScale(static_cast<float>(node.getScaleX() * sx), static_cast<float>(node.getScaleY() * sy));
    node.setPosition(static_cast<float>(node.getPositionX() * sx), static_cast<float>(node.getPositionY() * sy));
    for (const platform::NodePtr& child : node.getChildren())
        scaleNodeRecursively(*child, sx, sy);
}

void runAction(Node& node, platform::ActionPtr action, bool stopAll)
{
    // Stopping has to come first, or the new action would be stopped with the old ones.
    if (stopAll)
        node.stopAllActions();
    node.runAction(std::move(action));
}

void removeNode(Node& node) { node.removeFromParent(false); }

std::vector<platform::NodePtr> getChildren(const Node& node) { return node.getChildren(); }

// Sets the length as content size, where drawLine stretches by scale. The anchor is left as it is;
// the line runs from point1 only if the node is anchored at the middle of its left end.
void drawLine2(Node& line, platform::Vec2 point1, platform::Vec2 point2, double thickness)
{
    setContentSize(line, point1.distance(point2), thickness);
    line.setRotation(static_cast<float>(getAngle2(point1.x, point1.y, point2.x, point2.y)));
    line.setPosition(point1);
}

void drawLine(Node& line, platform::Vec2 point1, platform::Vec2 point2, double thickness)
{
    setSpriteSize(line, point1.distance(point2), thickness);
    line.setRotation(static_cast<float>(getAngle2(point1.x, point1.y, point2.x, point2.y)));
    line.setPosition(point1);
}

}  // namespace Common

// Gives the lower left corner of a centred box, without regard to scale or anchor: a node 200 wide
// on a 960 wide screen gets x 380.
void alignScreenCenter(platform::Node& node)
{
    const platform::Size& size = node.getContentSize();
    node.setPosition(static_cast<float>((Common::getWinWidth() - size.width) / 2),
                     static_cast<float>((Common::getWinHeight() - size.height) / 2));
}

void changeNodeX(platform::Node& node, double amount) { Common::increasePositionX(node, amount); }
void changeNodeY(platform::Node& node, double amount) { Common::increasePositionY(node, amount); }
