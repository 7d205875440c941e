#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Geometry.h"
#include "platform/core/Node.h"

// Placement and sizing helpers of the utility hub. The formulas are fixed: stored
// layout files are authored against them, quirks included (topWithNode is not the
// mirror of bottomWithNode; the centring variants differ in where they apply scale).
namespace Common {

using platform::Node;

// Next to a sibling; the vertical pair moves by half the gap, the horizontal by all of it.
void bottomWithNode(Node& node1, const Node& node2, double gap = 2);
void topWithNode(Node& node1, const Node& node2, double gap = 2);
void LeftWithNode(Node& node1, const Node& node2, double gap);
void RightWithNode(Node& node1, const Node& node2, double gap);

// Inside node2's content box (node2's scale not applied).
void alignLeftWithNode(Node& node1, const Node& node2, double gap);
void alignRightWithNode(Node& node1, const Node& node2, double gap);
void alignTopWithNode(Node& node1, const Node& node2, double gap);
void alignBottomWithNode(Node& node1, const Node& node2, double gap);

void alignCenterWithNode(Node& node1, const Node& node2);
void alignCenterXWithNode(Node& node1, const Node& node2);
void alignCenterYWithNode(Node& node1, const Node& node2);

// Sizing. The two single-side operations record the base scale (originalX/Y).
void setSpriteSize(Node& node, double width, double height);
void setSpriteHeight(Node& node, double height, bool sameScale);
void setSpriteWidth(Node& node, double width, bool sameScale);
void setRoateTextureSize(Node& sprite, double width, double height, bool rotated);
platform::Size getSpriteSize(const Node& node);
// Sizes a layout object given in design units by its marks.
void setSize(Node& object, double width, double height);

double getWinWidth();
double getWinHeight();

// Draw-order key: sum of (z + 1) * 10^depth from the node (depth 0) up to the
// root, written with zeros appended to nine digits. Minus it is a touch priority.
std::int64_t getInherientZorder(const Node& node);
// The same from z-orders listed from the node up to the root.
std::int64_t inherientZorderKey(const std::vector<int>& zOrdersUpward);

bool inherientVisible(const Node& node);
bool isTouch(const Node& node, double x, double y, double scale = 1);

// node1's position in node2's space; node1 must have a parent (std::logic_error).
platform::Vec2 NodeSpaceToNodeSpace(const Node& node1, const Node& node2);
platform::Vec2 NodePositionToNodeSpace(double x, double y, const Node& node1, const Node& node2);
double getNodeDistance(const Node& node1, const Node& node2);

void increasePositionX(Node& node, double amount);
void increasePositionY(Node& node, double amount);
void scaleNodeRecursively(Node& node, double sx, double sy);
void runAction(Node& node, platform::ActionPtr action, bool stopAll = true);
// Without cleanup: its actions and timers go on.
void removeNode(Node& node);
std::vector<platform::NodePtr> getChildren(const Node& node);
void drawLine2(Node& line, platform::Vec2 point1, platform::Vec2 point2, double thickness = 2);
void drawLine(Node& line, platform::Vec2 point1, platform::Vec2 point2, double thickness = 2);

}  // namespace Common

// Globals beside the hub.
void alignScreenCenter(platform::Node& node);
void changeNodeX(platform::Node& node, double amount);
void changeNodeY(platform::Node& node, double amount);
