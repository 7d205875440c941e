#include "platform/core/ChildrenCopy.h"

namespace platform {

ChildrenCopy::ChildrenCopy(const std::vector<std::shared_ptr<Node>>& children) : base_(stack().size()) {
  stack().insert(stack().end(), children.begin(), children.end());
  end_ = stack().size();
}

// One by one off the top: a node freed here may walk its own children on the same stack.
ChildrenCopy::~ChildrenCopy() {
  std::vector<std::shared_ptr<Node>>& shared = stack();
  while (shared.size() > base_) {
    const std::shared_ptr<Node> last = std::move(shared.back());
    shared.pop_back();
  }
}

Node& ChildrenCopy::operator[](std::size_t index) const { return *stack()[base_ + index]; }

// Never destroyed: nodes held by static objects are freed at exit, after the stack would be, and
// still walk their children then. Nodes live on the game thread only.
std::vector<std::shared_ptr<Node>>& ChildrenCopy::stack() {
  static auto* shared = new std::vector<std::shared_ptr<Node>>();
  return *shared;
}

}  // namespace platform
