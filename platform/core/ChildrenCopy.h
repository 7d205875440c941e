#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace platform {

class Node;

// A copy of a node's children, for a walk (enter, exit, cleanup, removal) that may change them.
// Walks nest down the tree and run thousands of times a level, so the copies share one stack and
// reuse its memory instead of each allocating its own.
class ChildrenCopy {
 public:
  explicit ChildrenCopy(const std::vector<std::shared_ptr<Node>>& children);
  ~ChildrenCopy();
  ChildrenCopy(const ChildrenCopy&) = delete;
  ChildrenCopy& operator=(const ChildrenCopy&) = delete;

  std::size_t size() const { return end_ - base_; }
  // Alive while the copy is: the copy holds it.
  Node& operator[](std::size_t index) const;

 private:
  static std::vector<std::shared_ptr<Node>>& stack();

  std::size_t base_;
  std::size_t end_;
};

}  // namespace platform
