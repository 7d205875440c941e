#pragma once

#include "platform/core/Node.h"
#include "platform/core/TouchDispatcher.h"

#include <functional>
#include <memory>

namespace platform {

class ScrollView;
using ScrollViewPtr = std::shared_ptr<ScrollView>;

// A view of `viewSize` onto a larger container that the player drags (vertically, horizontally or
// both), with inertia after release and a bounce back from beyond the ends. The content offset is
// the container's position; the scroll callback runs on every change of it, also for changes made
// by code. Content outside the view is clipped.
class ScrollView : public Node {
 public:
  enum class Direction { Horizontal, Vertical, Both };

  static ScrollViewPtr create(Size viewSize, NodePtr container = nullptr);

  const NodePtr& getContainer() const { return container_; }
  void setViewSize(Size size);
  Size getViewSize() const { return viewSize_; }
  // The container's content size (what scrolls).
  void setContentSize(const Size& size) override;
  Size getScrollContentSize() const;
  void setDirection(Direction direction) { direction_ = direction; }
  Direction getDirection() const { return direction_; }
  void setBounceable(bool bounceable) { bounceable_ = bounceable; }
  bool isBounceable() const { return bounceable_; }

  // Animated offsets glide there over a short time, calling back on the way.
  void setContentOffset(Vec2 offset, bool animated = false);
  Vec2 getContentOffset() const;
  Vec2 minContainerOffset() const;
  Vec2 maxContainerOffset() const { return Vec2{0, 0}; }
  void setScrollCallback(std::function<void()> callback) { onScroll_ = std::move(callback); }
  bool isDragging() const { return dragging_; }
  bool isMoving() const;

  void setTouchEnabled(bool enabled);
  bool isTouchEnabled() const { return touchEnabled_; }
  void setTouchPriority(int priority);
  int getTouchPriority() const { return listener_->priority; }

  void onEnter() override;
  void onExit() override;
  void update(double dt) override;
  void visit(DrawContext& context, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) override;

 private:
  explicit ScrollView(Size viewSize, NodePtr container);
  bool touchBegan(const Touch& touch);
  void touchMoved(const Touch& touch);
  void touchEnded();
  Vec2 alongDirection(Vec2 delta) const;
  Vec2 clamped(Vec2 offset) const;
  void listen(bool on);

  NodePtr container_;
  Size viewSize_;
  Direction direction_ = Direction::Vertical;
  bool bounceable_ = true;
  bool touchEnabled_ = true;
  bool listening_ = false;
  TouchListenerPtr listener_;
  std::function<void()> onScroll_;
  bool dragging_ = false;
  Vec2 lastTouch_;
  double lastMoveTime_ = 0;
  Vec2 velocity_;
  bool gliding_ = false;
  Vec2 glideTarget_;
};

}  // namespace platform
