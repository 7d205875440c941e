/*
 * Keeps the list of nodes that have actions and steps them once per frame. The actions themselves
 * sit in each node's actions_, and the node's actionList_ points back here while it is listed.
 * Callbacks may add or remove actions and nodes in the middle of a pass, so removal only empties
 * slots, and update() closes the gaps in both lists at the end.
 */
#include "platform/core/ActionManager.h"

#include <algorithm>
#include <stdexcept>

#include "platform/core/Clock.h"
#include "platform/core/Node.h"

namespace platform {

ActionManager::ActionManager(const Clock& clock) : clock_(clock) {}

// Clears the back pointers, so that surviving nodes do not refer to a destroyed manager. Their
// actions are not stopped.
ActionManager::~ActionManager() {
  for (Node* target : targets_) {
    if (target) target->actionList_ = nullptr;
  }
}

// The entry is nulled rather than erased, because update() may be walking targets_ by index; the
// next pass drops it.
void ActionManager::forget(Node& target) {
  std::replace(targets_.begin(), targets_.end(), &target, static_cast<Node*>(nullptr));
  target.actionList_ = nullptr;
}

void ActionManager::addAction(const ActionPtr& action, Node& target) {
  if (!action) throw std::invalid_argument("runAction: null action");
  if (target.weak_from_this().expired()) {
    throw std::logic_error("runAction needs a node owned by a shared_ptr");
  }
  // One run at a time: a rerun restarts the action.
  if (action->getTarget()) removeAction(action);
  // An action added in frame 10 is skipped by stepTarget() while the frame is still 10 and takes
  // its first step in frame 11.
  action->startFrame_ = clock_.frame();
  target.actions_.push_back(action);
  // actionList_ doubles as the "already listed" flag, which keeps a node from being entered twice
  // and stepped twice a frame.
  if (!target.actionList_) {
    target.actionList_ = this;
    targets_.push_back(&target);
  }
  action->startWithTarget(&target);
}

// Does nothing for a null action, one that is not running, or one missing from its target's list.
void ActionManager::removeAction(const ActionPtr& action) {
  Node* target = action ? action->getTarget() : nullptr;
  if (!target) return;
  auto& list = target->actions_;
  auto it = std::find(list.begin(), list.end(), action);
  if (it != list.end()) removeAt(*target, static_cast<std::size_t>(it - list.begin()));
}

// Removes only the first match in start order. Untagged actions carry kInvalidTag, so passing that
// value matches the first of them.
void ActionManager::removeActionByTag(int tag, Node& target) {
  auto& list = target.actions_;
  auto it =
      std::find_if(list.begin(), list.end(), [tag](const ActionPtr& a) { return a && a->getTag() == tag; });
  if (it != list.end()) removeAt(target, static_cast<std::size_t>(it - list.begin()));
}

void ActionManager::removeAllActionsFromTarget(Node& target) {
  // Goes by index and rereads the size, since stop() can run code that appends to this list.
  for (std::size_t i = 0; i < target.actions_.size(); ++i) {
    if (target.actions_[i]) takeAt(target, i);
  }
  if (!updating_) compact(target);
}

// A node whose last action goes this way stays in targets_ until the next update() unlists it.
void ActionManager::removeAt(Node& target, std::size_t index) {
  takeAt(target, index);
  if (!updating_) compact(target);
}

void ActionManager::takeAt(Node& target, std::size_t index) {
  // Slots are emptied, not erased, so that a step in progress keeps its place in the list.
  const ActionPtr action = std::move(target.actions_[index]);
  target.actions_[index] = nullptr;
  target.actionsHaveGaps_ = true;
  action->stop();
}

ActionPtr ActionManager::getActionByTag(int tag, const Node& target) const {
  for (const ActionPtr& action : target.actions_) {
    if (action && action->getTag() == tag) return action;
  }
  return nullptr;
}

// Counts filled slots only; during a pass the list can be longer than the number of running
// actions.
std::size_t ActionManager::getNumberOfRunningActionsInTarget(const Node& target) const {
  return static_cast<std::size_t>(std::count_if(target.actions_.begin(), target.actions_.end(),
                                                [](const ActionPtr& a) { return a != nullptr; }));
}

void ActionManager::pauseTarget(Node& target) { target.actionsPaused_ = true; }

void ActionManager::resumeTarget(Node& target) { target.actionsPaused_ = false; }

void ActionManager::update(double dt) {
  // Must outlive the whole pass: nodes removed by a step stay alive until it ends.
  const Node::RemovalHold hold;
  updating_ = true;
  // Nodes listed during the pass lie beyond this count and wait for the next one. Access by index
  // stays valid if targets_ reallocates.
  const std::size_t count = targets_.size();
  for (std::size_t i = 0; i < count; ++i) {
    Node* target = targets_[i];
    if (target && target->isRunning() && !target->actionsPaused_) stepTarget(*target, dt);
  }
  updating_ = false;
  // Drops nulled entries and nodes without actions. Paused nodes keep their actions, so they stay
  // listed.
  std::erase_if(targets_, [](Node* target) {
    if (!target) return true;
    compact(*target);
    if (!target->actions_.empty()) return false;
    target->actionList_ = nullptr;
    return true;
  });
}

void ActionManager::stepTarget(Node& target, double dt) {
  const std::uint64_t frame = clock_.frame();
  const std::size_t count = target.actions_.size();  // actions started now wait a frame anyway
  for (std::size_t i = 0; i < count && i < target.actions_.size(); ++i) {
    // A copy, not a reference: the step may empty the slot or grow the list, and the action must
    // survive its own step.
    const ActionPtr action = target.actions_[i];
    if (!action || action->startFrame_ >= frame) continue;
    action->step(dt);
    // The step may have stopped the action (or all of the node's) or paused the node.
    if (i < target.actions_.size() && target.actions_[i] == action && action->isDone()) removeAt(target, i);
  }
}

void ActionManager::compact(Node& target) {
  if (!target.actionsHaveGaps_) return;
  std::erase(target.actions_, nullptr);
  target.actionsHaveGaps_ = false;
}

// Stops and unlists everything, and lifts pauses. Nodes that can no longer be locked are skipped.
void ActionManager::reset() {
  for (Node* listed : targets_) {
    // Stopping actions may free nodes: hold each while it is handled.
    const NodePtr target = listed ? listed->weak_from_this().lock() : nullptr;
    if (!target) continue;
    for (const ActionPtr& action : target->actions_) {
      if (action) action->stop();
    }
    target->actions_.clear();
    target->actionsHaveGaps_ = false;
    target->actionList_ = nullptr;
    target->actionsPaused_ = false;
  }
  targets_.clear();
}

}  // namespace platform
