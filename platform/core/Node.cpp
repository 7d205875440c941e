/*
 * Keeps a scene tree in which transforms, opacity and life-cycle events pass from parent to child.
 * Parents own their children, while the link upwards is a plain pointer, so the two sides have to
 * change together. Setters only mark the local transform dirty, and it is rebuilt when next asked
 * for. Actions and updates are handed to the director's action manager and scheduler.
 */
#include "platform/core/Node.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/ActionManager.h"
#include "platform/core/ChildrenCopy.h"
#include "platform/core/Director.h"
#include "platform/core/DrawContext.h"

namespace platform {

namespace {

// The outermost hold's list, or null when no hold is alive. It is a plain global without a lock,
// so holds and tree changes must stay on one thread.
std::vector<NodePtr>* heldRemovals = nullptr;

}  // namespace

Node::RemovalHold::RemovalHold() : outermost_(heldRemovals == nullptr) {
  if (outermost_) heldRemovals = &held_;
}

Node::RemovalHold::~RemovalHold() {
  if (!outermost_) return;
  // Cleared before anything is freed, so that a destructor which detaches more nodes does not push
  // onto the list being emptied.
  heldRemovals = nullptr;
  // Freed here, one by one; a node freed may hold the last reference to others.
  std::vector<NodePtr> released;
  released.swap(held_);
}

Node::~Node() {
  // Other owners may keep a child alive after this node, and its parent pointer must not dangle.
  for (const NodePtr& child : children_) child->parent_ = nullptr;
  // The action manager only reaches actions through live nodes; leave none pointing here.
  for (const ActionPtr& action : actions_) {
    if (action) action->target_ = nullptr;
  }
  // The frame passes step nodes by plain pointer, so this node has to be off both lists before its
  // memory goes.
  if (actionList_) actionList_->forget(*this);
  if (updateList_) updateList_->forgetUpdate(*this);
}

NodePtr Node::create() { return std::make_shared<Node>(); }

void Node::setPosition(Vec2 position) {
  position_ = position;
  markTransformDirty();
}

void Node::setContentSize(const Size& size) {
  contentSize_ = size;
  markTransformDirty();
}

void Node::setAnchorPoint(Vec2 anchor) {
  anchorPoint_ = anchor;
  markTransformDirty();
}

// The anchor is a fraction of the content size: {0.5, 0.5} on 200 x 100 gives {100, 50}.
Vec2 Node::getAnchorPointInPoints() const {
  return {anchorPoint_.x * contentSize_.width, anchorPoint_.y * contentSize_.height};
}

void Node::setIgnoreAnchorPointForPosition(bool ignore) {
  ignoreAnchorPointForPosition_ = ignore;
  markTransformDirty();
}

void Node::setScale(float scale) { setScale(scale, scale); }

void Node::setScale(float scaleX, float scaleY) {
  scaleX_ = scaleX;
  scaleY_ = scaleY;
  markTransformDirty();
}

void Node::setScaleX(float scaleX) { setScale(scaleX, scaleY_); }

void Node::setScaleY(float scaleY) { setScale(scaleX_, scaleY); }

void Node::setRotation(float degreesClockwise) {
  rotation_ = degreesClockwise;
  markTransformDirty();
}

std::uint8_t Node::getDisplayedOpacity() const {
  unsigned displayed = opacity_;
  // Integer division drops the fraction at every level: 128 under a parent of 128 gives 16384 /
  // 255 = 64.
  for (const Node* up = parent_; up; up = up->parent_) displayed = displayed * up->opacity_ / 255;
  return static_cast<std::uint8_t>(displayed);
}

// --- tree ---

void Node::addChild(NodePtr child, int localZOrder, int tag) {
  if (!child) throw std::invalid_argument("Node::addChild: null child");
  // A child that is also an ancestor would close a loop, and the walks along parent_ would never
  // end.
  for (const Node* up = this; up; up = up->parent_) {
    if (up == child.get()) throw std::invalid_argument("Node::addChild: child is this node or an ancestor");
  }
  // No cleanup on a move, so the child's actions and update registration are not stopped here.
  if (child->parent_) child->parent_->detachChild(child.get(), false);
  child->localZOrder_ = localZOrder;
  if (tag != -1) child->tag_ = tag;
  child->parent_ = this;
  insertChild(child);
  // Comes last, so that onEnter finds the parent link and the place among the siblings already
  // set.
  if (running_) child->onEnter();
}

void Node::insertChild(NodePtr child) {
  // After every sibling of the same z: equal z keeps arrival order.
  const int z = child->localZOrder_;
  // Relies on the list being sorted by z: 0 put into {-1, 0, 0, 2} lands at index 3.
  auto at = std::upper_bound(children_.begin(), children_.end(), z,
                             [](int key, const NodePtr& c) { return key < c->localZOrder_; });
  children_.insert(at, std::move(child));
}

void Node::detachChild(Node* child, bool cleanup) {
  auto it = std::find_if(children_.begin(), children_.end(),
                         [child](const NodePtr& c) { return c.get() == child; });
  if (it == children_.end()) return;
  // An index is kept because onExit and cleanup may change the vector, which would invalidate the
  // iterator.
  const std::size_t place = static_cast<std::size_t>(it - children_.begin());
  const NodePtr keep = *it;  // alive through onExit and cleanup
  // Runs while parent_ is still set and the child is still listed, so overrides can look at the
  // tree they are leaving.
  if (keep->running_) keep->onExit();
  if (cleanup) keep->cleanup();
  // onExit may have changed the tree: unless the child is still where it was, look it up again.
  if (keep->parent_ != this) return;
  // A child whose parent_ is this node is in the list, so the search in the other branch does find
  // it.
  if (place < children_.size() && children_[place] == keep)
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(place));
  else
    children_.erase(std::find(children_.begin(), children_.end(), keep));
  keep->parent_ = nullptr;
  // Without a hold, keep may be the last owner, and the node is then freed on return.
  if (heldRemovals) heldRemovals->push_back(keep);
}

void Node::removeFromParent(bool cleanup) {
  if (parent_) parent_->detachChild(this, cleanup);
}

void Node::removeChild(Node* child, bool cleanup) {
  if (child && child->parent_ == this) detachChild(child, cleanup);
}

void Node::removeChildByTag(int tag, bool cleanup) {
  if (const NodePtr child = getChildByTag(tag)) detachChild(child.get(), cleanup);
}

void Node::removeAllChildren(bool cleanup) {
  // Each detach edits children_, hence the copy. The parent check skips a child that an earlier
  // sibling's onExit has already removed or moved.
  const ChildrenCopy leaving(children_);
  for (std::size_t i = 0; i < leaving.size(); ++i) {
    if (leaving[i].parent_ == this) detachChild(&leaving[i], cleanup);
  }
}

// Looks at direct children only. A tag of -1 matches the first child that was never given one.
NodePtr Node::getChildByTag(int tag) const {
  for (const NodePtr& child : children_) {
    if (child->tag_ == tag) return child;
  }
  return nullptr;
}

NodePtr Node::getChildByName(const std::string& name) const {
  for (const NodePtr& child : children_) {
    if (child->name_ == name) return child;
  }
  return nullptr;
}

// The node is taken out and inserted again even when z is unchanged, without onExit or onEnter.
// With A, B and C all at 0, setting A to 0 gives B, C, A.
void Node::setLocalZOrder(int z) {
  if (!parent_) {
    localZOrder_ = z;
    return;
  }
  auto& siblings = parent_->children_;
  auto it =
      std::find_if(siblings.begin(), siblings.end(), [this](const NodePtr& c) { return c.get() == this; });
  // This copy owns the node while it is out of the list; erasing the entry could otherwise destroy
  // it in the middle of the call.
  NodePtr self = *it;
  siblings.erase(it);
  localZOrder_ = z;
  parent_->insertChild(std::move(self));
}

// --- spaces ---

const AffineTransform& Node::getNodeToParentTransform() const {
  if (!transformDirty_) return transform_;
  const Vec2 anchor = getAnchorPointInPoints();
  Vec2 origin = position_;
  // With the anchor ignored, position_ is the lower-left corner, so the scaled anchor is added to
  // find where the anchor goes. Position {10, 20}, anchor {50, 30} and scale 2 give {110, 80};
  // unrotated, the corner then lands at 110 - 100 and 80 - 60, back at {10, 20}.
  if (ignoreAnchorPointForPosition_) origin += Vec2(anchor.x * scaleX_, anchor.y * scaleY_);
  // The order matters: the anchor is moved to zero first, so that scale and rotation turn about
  // it, and the translation to the parent comes last.
  AffineTransform t = AffineTransform::translation(-anchor.x, -anchor.y);
  t = AffineTransform::concat(t, AffineTransform::scaling(scaleX_, scaleY_));
  if (rotation_ != 0) t = AffineTransform::concat(t, AffineTransform::rotationClockwise(rotation_));
  transform_ = AffineTransform::concat(t, AffineTransform::translation(origin.x, origin.y));
  transformDirty_ = false;
  return transform_;
}

AffineTransform Node::getParentToNodeTransform() const { return getNodeToParentTransform().inverted(); }

AffineTransform Node::getNodeToWorldTransform() const {
  AffineTransform t = getNodeToParentTransform();
  // Works outwards to the root on every call. The result is not cached, as a change to an ancestor
  // does not mark this node dirty.
  for (const Node* up = parent_; up; up = up->parent_) {
    t = AffineTransform::concat(t, up->getNodeToParentTransform());
  }
  return t;
}

AffineTransform Node::getWorldToNodeTransform() const { return getNodeToWorldTransform().inverted(); }

Rect Node::getBoundingBox() const { return getNodeToParentTransform().apply(Rect(Vec2(), contentSize_)); }

Vec2 Node::convertToNodeSpace(Vec2 worldPoint) const { return getWorldToNodeTransform().apply(worldPoint); }

Vec2 Node::convertToWorldSpace(Vec2 nodePoint) const { return getNodeToWorldTransform().apply(nodePoint); }

Vec2 Node::convertToNodeSpaceAR(Vec2 worldPoint) const {
  return convertToNodeSpace(worldPoint) - getAnchorPointInPoints();
}

Vec2 Node::convertToWorldSpaceAR(Vec2 nodePoint) const {
  return convertToWorldSpace(nodePoint + getAnchorPointInPoints());
}

// --- life cycle ---

void Node::onEnter() {
  // Set first, so that a child added by an onEnter below enters at once through addChild. The
  // running_ check in the loop then skips a child that left and came back.
  running_ = true;
  // A child's onEnter may change the children; walk a copy.
  const ChildrenCopy entering(children_);
  for (std::size_t i = 0; i < entering.size(); ++i) {
    Node& child = entering[i];
    if (child.parent_ == this && !child.running_) child.onEnter();
  }
}

void Node::onExit() {
  // Cleared first, so that a child added while the others leave is not entered.
  running_ = false;
  endUpdateSleep();  // time off the scene does not count
  const ChildrenCopy leaving(children_);
  for (std::size_t i = 0; i < leaving.size(); ++i) {
    Node& child = leaving[i];
    if (child.parent_ == this && child.running_) child.onExit();
  }
}

void Node::cleanup() {
  stopAllActions();
  unscheduleUpdate();
  onCleanup();
  // Copied after onCleanup, so the walk sees the children as that call left them.
  const ChildrenCopy subtree(children_);
  for (std::size_t i = 0; i < subtree.size(); ++i) subtree[i].cleanup();
}

void Node::scheduleUpdate() { Director::instance().getScheduler().scheduleUpdate(*this); }

void Node::unscheduleUpdate() { Director::instance().getScheduler().unscheduleUpdate(*this); }

bool Node::isUpdateScheduled() const { return updateScheduled_; }

void Node::sleepUpdate(double sum, double until) {
  if (updateList_) updateList_->sleepUpdate(*this, sum, until);
}

// Empty when the node is on no update list.
std::optional<double> Node::sleptSum() const {
  return updateList_ ? updateList_->sleptSum(*this) : std::nullopt;
}

void Node::endUpdateSleep() {
  if (updateList_) updateList_->endSleep(*this);
}

void Node::setUpdateIdle(bool idle) {
  // The flag stays on the node, so it can be set before scheduling; a list is told only of a real
  // change.
  if (updateIdle_ == idle) return;
  updateIdle_ = idle;
  if (updateList_) updateList_->markIdle(*this);
}

// --- actions ---

ActionPtr Node::runAction(ActionPtr action) {
  Director::instance().getActionManager().addAction(action, *this);
  return action;
}

void Node::stopAction(const ActionPtr& action) {
  // The target check keeps one node from stopping an action that runs on another.
  if (action && action->getTarget() == this) Director::instance().getActionManager().removeAction(action);
}

void Node::stopActionByTag(int tag) { Director::instance().getActionManager().removeActionByTag(tag, *this); }

void Node::stopAllActions() { Director::instance().getActionManager().removeAllActionsFromTarget(*this); }

ActionPtr Node::getActionByTag(int tag) const {
  return Director::instance().getActionManager().getActionByTag(tag, *this);
}

std::size_t Node::getNumberOfRunningActions() const {
  return Director::instance().getActionManager().getNumberOfRunningActionsInTarget(*this);
}

void Node::pauseActions() { Director::instance().getActionManager().pauseTarget(*this); }

void Node::resumeActions() { Director::instance().getActionManager().resumeTarget(*this); }

// --- drawing ---

void Node::visit(DrawContext& context, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) {
  // Leaves out the whole subtree, as the children are visited only from here.
  if (!visible_) return;
  const AffineTransform toWorld = AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
  // The product is passed down, so no node has to climb the tree: 200 under 128 gives 25600 / 255
  // = 100.
  const auto displayed = static_cast<std::uint8_t>(unsigned(opacity_) * parentOpacity / 255);
  // One iterator serves both loops because the list is sorted by z: with -2, -1, 0 and 3, two
  // children come before draw and two after. It walks the live list, so drawing must not add or
  // remove children here.
  auto it = children_.begin();
  for (; it != children_.end() && (*it)->localZOrder_ < 0; ++it) (*it)->visit(context, toWorld, displayed);
  draw(context, toWorld, displayed);
  for (; it != children_.end(); ++it) (*it)->visit(context, toWorld, displayed);
}

}  // namespace platform
