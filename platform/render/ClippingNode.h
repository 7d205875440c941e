#pragma once

#include "platform/core/Node.h"

#include <memory>

namespace platform {

class ClippingNode;
using ClippingNodePtr = std::shared_ptr<ClippingNode>;

// Draws its children only inside (or, inverted, only outside) its stencil: a tree of nodes whose
// drawn quads, at any rotation, form the clip shape. The stencil itself is never shown.
class ClippingNode : public Node {
 public:
  static ClippingNodePtr create(NodePtr stencil = nullptr);

  void setStencil(NodePtr stencil);
  const NodePtr& getStencil() const { return stencil_; }
  void setInverted(bool inverted) { inverted_ = inverted; }
  bool isInverted() const { return inverted_; }

  void onEnter() override;
  void onExit() override;
  void visit(DrawContext& context, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) override;

 private:
  ClippingNode() = default;

  NodePtr stencil_;
  bool inverted_ = false;
};

}  // namespace platform
