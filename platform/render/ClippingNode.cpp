#include "platform/render/ClippingNode.h"

#include "platform/render/ClippedDrawContext.h"
#include "platform/render/StencilCollector.h"

namespace platform {

ClippingNodePtr ClippingNode::create(NodePtr stencil) {
  ClippingNodePtr node(new ClippingNode());
  node->setStencil(std::move(stencil));
  return node;
}

void ClippingNode::setStencil(NodePtr stencil) {
  if (stencil_ && isRunning()) stencil_->onExit();
  stencil_ = std::move(stencil);
  if (stencil_ && isRunning()) stencil_->onEnter();
}

// The stencil is not a child, yet its actions must run while the clip is on screen.
void ClippingNode::onEnter() {
  Node::onEnter();
  if (stencil_) stencil_->onEnter();
}

void ClippingNode::onExit() {
  if (stencil_) stencil_->onExit();
  Node::onExit();
}

void ClippingNode::visit(DrawContext& context, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) {
  if (!isVisible()) return;
  if (!stencil_) {
    if (inverted_) Node::visit(context, parentToWorld, parentOpacity);
    return;
  }
  StencilCollector collector;
  stencil_->visit(collector, AffineTransform::concat(getNodeToParentTransform(), parentToWorld), 255);
  // An empty stencil hides everything, or, inverted, nothing: no clipping to do either way.
  if (collector.polygons().empty()) {
    if (inverted_) Node::visit(context, parentToWorld, parentOpacity);
    return;
  }
  ClippedDrawContext clipped(context, collector.polygons(), inverted_);
  Node::visit(clipped, parentToWorld, parentOpacity);
}

}  // namespace platform
