#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Action.h"
#include "platform/core/Geometry.h"

namespace platform {

class ActionManager;
class DrawContext;
class Node;
class Scheduler;
using NodePtr = std::shared_ptr<Node>;

// A node of the scene tree. Parents hold their children by NodePtr; a detached node lives as long
// as someone holds it. Nodes must be owned by a shared_ptr (use create()) to run actions or updates.
class Node : public std::enable_shared_from_this<Node> {
 public:
  Node() = default;
  virtual ~Node();
  Node(const Node&) = delete;
  Node& operator=(const Node&) = delete;

  static NodePtr create();

  // While one lives, nodes taken out of a tree stay alive until it goes. The frame's action and
  // update passes step nodes by plain pointer, and a step may remove its own node or another's.
  // Holds nest: the outermost one releases.
  class RemovalHold {
   public:
    RemovalHold();
    ~RemovalHold();
    RemovalHold(const RemovalHold&) = delete;
    RemovalHold& operator=(const RemovalHold&) = delete;

   private:
    std::vector<NodePtr> held_;
    bool outermost_;
  };

  // Transform. The position is that of the anchor point in the parent's space (of the lower-left
  // corner when the anchor is ignored for position); scale and rotation pivot on the anchor.
  void setPosition(Vec2 position);
  void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
  void setPositionX(float x) { setPosition(Vec2(x, position_.y)); }
  void setPositionY(float y) { setPosition(Vec2(position_.x, y)); }
  Vec2 getPosition() const { return position_; }
  float getPositionX() const { return position_.x; }
  float getPositionY() const { return position_.y; }

  virtual void setContentSize(const Size& size);
  const Size& getContentSize() const { return contentSize_; }

  void setAnchorPoint(Vec2 anchor);
  Vec2 getAnchorPoint() const { return anchorPoint_; }
  Vec2 getAnchorPointInPoints() const;
  void setIgnoreAnchorPointForPosition(bool ignore);
  bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition_; }

  void setScale(float scale);
  void setScale(float scaleX, float scaleY);
  void setScaleX(float scaleX);
  void setScaleY(float scaleY);
  float getScale() const { return scaleX_; }  // the x scale
  float getScaleX() const { return scaleX_; }
  float getScaleY() const { return scaleY_; }

  void setRotation(float degreesClockwise);
  float getRotation() const { return rotation_; }

  // Appearance.
  void setVisible(bool visible) { visible_ = visible; }
  bool isVisible() const { return visible_; }
  virtual void setOpacity(std::uint8_t opacity) { opacity_ = opacity; }
  std::uint8_t getOpacity() const { return opacity_; }
  // Own opacity times every ancestor's, as drawn.
  std::uint8_t getDisplayedOpacity() const;
  virtual void setColor(const Color3B& color) { color_ = color; }
  const Color3B& getColor() const { return color_; }
  virtual void setFlippedX(bool flipped) { flippedX_ = flipped; }
  virtual void setFlippedY(bool flipped) { flippedY_ = flipped; }
  bool isFlippedX() const { return flippedX_; }
  bool isFlippedY() const { return flippedY_; }

  // Identity.
  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  void setName(const std::string& name) { name_ = name; }
  const std::string& getName() const { return name_; }

  // Tree. Children are kept in draw order: by local z-order, equal z in arrival order.
  Node* getParent() const { return parent_; }
  const std::vector<NodePtr>& getChildren() const { return children_; }
  std::size_t getChildrenCount() const { return children_.size(); }
  // A child that has a parent is moved (it leaves its old parent without cleanup). A tag of -1
  // keeps the child's own tag. Throws std::invalid_argument for null, itself or an ancestor.
  void addChild(NodePtr child, int localZOrder = 0, int tag = -1);
  void removeFromParent(bool cleanup = true);
  void removeChild(Node* child, bool cleanup = true);
  void removeChild(const NodePtr& child, bool cleanup = true) { removeChild(child.get(), cleanup); }
  void removeChildByTag(int tag, bool cleanup = true);
  void removeAllChildren(bool cleanup = true);
  // The first child with the tag or name, or null.
  NodePtr getChildByTag(int tag) const;
  NodePtr getChildByName(const std::string& name) const;
  // Moves the node after its siblings of the same z-order.
  void setLocalZOrder(int z);
  int getLocalZOrder() const { return localZOrder_; }

  // Spaces.
  const AffineTransform& getNodeToParentTransform() const;
  AffineTransform getParentToNodeTransform() const;
  AffineTransform getNodeToWorldTransform() const;
  AffineTransform getWorldToNodeTransform() const;
  // The content rectangle's bounds in the parent's space.
  Rect getBoundingBox() const;
  Vec2 convertToNodeSpace(Vec2 worldPoint) const;
  Vec2 convertToWorldSpace(Vec2 nodePoint) const;
  // As above, with node coordinates measured from the anchor point.
  Vec2 convertToNodeSpaceAR(Vec2 worldPoint) const;
  Vec2 convertToWorldSpaceAR(Vec2 nodePoint) const;

  // Life cycle. onEnter/onExit run every time the node joins or leaves the running scene;
  // overrides must call the base, which passes the event to the children.
  bool isRunning() const { return running_; }
  virtual void onEnter();
  virtual void onExit();
  // Stops this subtree's actions and updates and calls onCleanup on each node; frees nothing.
  void cleanup();
  virtual void onCleanup() {}

  // Per-frame update (frame phase 3), while the node is running.
  void scheduleUpdate();
  void unscheduleUpdate();
  bool isUpdateScheduled() const;
  // For a node whose update does nothing while it has no work: while idle it keeps its place in
  // the update order but is skipped without being touched, which keeps hundreds of waiting nodes
  // cheap. Idle or not survives unscheduling and scheduling again.
  void setUpdateIdle(bool idle);
  bool isUpdateIdle() const { return updateIdle_; }
  virtual void update(double /*dt*/) {}
  // After sleepUpdate: the sum of the times slept through, added as update would have. `due` when
  // the sum reached its mark (or every sleeper was woken): then it stands for this frame's update;
  // otherwise the node only takes the sum back.
  virtual void wakeUpdate(double /*sum*/, bool /*due*/) {}

  // Actions run while the node is running and its actions are not paused, in start order.
  ActionPtr runAction(ActionPtr action);
  void stopAction(const ActionPtr& action);
  // Stops the first action (in start order) with the tag.
  void stopActionByTag(int tag);
  void stopAllActions();
  ActionPtr getActionByTag(int tag) const;
  std::size_t getNumberOfRunningActions() const;
  void pauseActions();
  void resumeActions();
  bool areActionsPaused() const { return actionsPaused_; }

  // Drawing: children with negative z, then draw(), then the rest. Invisible nodes draw nothing.
  virtual void visit(DrawContext& context, const AffineTransform& parentToWorld, std::uint8_t parentOpacity);
  virtual void draw(DrawContext& /*context*/, const AffineTransform& /*nodeToWorld*/,
                    std::uint8_t /*displayedOpacity*/) {}

 protected:
  // See Scheduler::sleepUpdate; only from the node's own update.
  void sleepUpdate(double sum, double until);
  // Takes the sum back at once (through wakeUpdate, not due), when something changes what the
  // node's updates would do.
  void endUpdateSleep();
  std::optional<double> sleptSum() const;

 private:
  friend class ActionManager;
  friend class Scheduler;

  void markTransformDirty() { transformDirty_ = true; }
  void insertChild(NodePtr child);
  void detachChild(Node* child, bool cleanup);

  Vec2 position_;
  Size contentSize_;
  Vec2 anchorPoint_;
  bool ignoreAnchorPointForPosition_ = false;
  float scaleX_ = 1;
  float scaleY_ = 1;
  float rotation_ = 0;
  mutable AffineTransform transform_;
  mutable bool transformDirty_ = true;

  bool visible_ = true;
  std::uint8_t opacity_ = 255;
  Color3B color_;
  bool flippedX_ = false;
  bool flippedY_ = false;

  int tag_ = -1;
  std::string name_;

  Node* parent_ = nullptr;
  std::vector<NodePtr> children_;
  int localZOrder_ = 0;
  bool running_ = false;

  // Owned by the scheduler and the action manager; the list a node is on, if any.
  bool updateScheduled_ = false;
  bool updateIdle_ = false;
  Scheduler* updateList_ = nullptr;
  std::size_t updateIndex_ = 0;  // this node's place on updateList_
  std::uint64_t updateFrame_ = 0;
  std::vector<ActionPtr> actions_;
  bool actionsPaused_ = false;
  ActionManager* actionList_ = nullptr;
  bool actionsHaveGaps_ = false;
};

}  // namespace platform
