#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "platform/core/Action.h"

namespace platform {

class Clock;
class Node;

// Steps the running actions of every node in frame phase 2. A node's actions run in start order,
// only while the node is running and its actions are not paused. An action started during a
// frame takes its first step in the next frame, so it moves exactly with the clock.
// Nodes are listed by plain pointer: a node going away takes itself off the list, and nodes
// removed from the tree during the pass live until it ends (Node::RemovalHold).
class ActionManager {
 public:
  explicit ActionManager(const Clock& clock);
  ~ActionManager();
  ActionManager(const ActionManager&) = delete;
  ActionManager& operator=(const ActionManager&) = delete;

  // An action already running elsewhere is stopped there first. Throws std::invalid_argument
  // for a null action and std::logic_error for a node not owned by a shared_ptr.
  void addAction(const ActionPtr& action, Node& target);
  void removeAction(const ActionPtr& action);
  void removeActionByTag(int tag, Node& target);
  void removeAllActionsFromTarget(Node& target);
  ActionPtr getActionByTag(int tag, const Node& target) const;
  std::size_t getNumberOfRunningActionsInTarget(const Node& target) const;
  void pauseTarget(Node& target);
  void resumeTarget(Node& target);

  // Frame phase 2.
  void update(double dt);

  void reset();
  // Called by a node going away.
  void forget(Node& target);

 private:
  void removeAt(Node& target, std::size_t index);
  void takeAt(Node& target, std::size_t index);
  void stepTarget(Node& target, double dt);
  static void compact(Node& target);

  const Clock& clock_;
  std::vector<Node*> targets_;  // null where a node went away
  bool updating_ = false;
};

}  // namespace platform
