/*
 * Turns touches and frame updates into movements of one container node and draws it clipped to the
 * view. A touch that begins inside the view starts a drag, each move shifts the container and
 * records a velocity, and the release schedules update(), which carries that velocity on, springs
 * back from beyond an end or glides to a requested offset. Every such movement goes through
 * setContentOffset(), the one place that runs the scroll callback. Touches arrive only while the
 * node is running and touch is enabled.
 */
#include "platform/render/ScrollView.h"

#include "platform/core/CallbackGuard.h"
#include "platform/core/Director.h"
#include "platform/render/ClippedDrawContext.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

// The factor is raised to the elapsed seconds, so the slowdown does not depend on frame rate: 1000
// px/s falls to about 224 after half a second and to 50 after one.
constexpr float kDeceleration = 0.05f;  // velocity kept after one second of inertia
constexpr float kStopSpeed = 5;          // px/s below which inertia ends
constexpr float kSpring = 12;            // per second: how fast a bounce or glide closes the gap
constexpr float kSnap = 0.5f;            // px from the target at which a bounce or glide lands
constexpr float kOverDrag = 0.5f;        // share of the drag that moves content beyond an end

// Content smaller than the view gives a positive low end, which std::clamp must not get above the
// high one. A view of 300 with content of 200 has low 100, lowered to 0, so the content stays at
// 0.
float clampAxis(float value, float low, float high) { return std::clamp(value, std::min(low, high), high); }

}  // namespace

ScrollView::ScrollView(Size viewSize, NodePtr container)
    : container_(container ? std::move(container) : Node::create()), viewSize_(viewSize),
      listener_(std::make_shared<TouchListener>()) {
  // The override would resize the container, so the base version is called to size the view
  // itself.
  Node::setContentSize(viewSize_);
  container_->setIgnoreAnchorPointForPosition(false);
  container_->setAnchorPoint(Vec2{0, 0});
  container_->setPosition(0, 0);
  addChild(container_);
  listener_->swallow = true;
}

ScrollViewPtr ScrollView::create(Size viewSize, NodePtr container) {
  ScrollViewPtr view(new ScrollView(viewSize, std::move(container)));
  // The view owns the listener and the listener owns these callbacks: a shared pointer here would
  // be a cycle that keeps the view alive for good.
  std::weak_ptr<ScrollView> weak = view;
  view->listener_->onBegan = [weak](const Touch& touch) {
    auto self = weak.lock();
    return self && self->touchBegan(touch);
  };
  view->listener_->onMoved = [weak](const Touch& touch) {
    if (auto self = weak.lock()) self->touchMoved(touch);
  };
  view->listener_->onEnded = [weak](const Touch&) {
    if (auto self = weak.lock()) self->touchEnded();
  };
  view->listener_->onCancelled = view->listener_->onEnded;
  return view;
}

void ScrollView::setViewSize(Size size) {
  viewSize_ = size;
  Node::setContentSize(size);
}

void ScrollView::setContentSize(const Size& size) { container_->setContentSize(size); }

Size ScrollView::getScrollContentSize() const { return container_->getContentSize(); }

// At this offset the content's far edges meet the view's: a height of 300 over content of 500 at
// scale 2 gives -700.
Vec2 ScrollView::minContainerOffset() const {
  const Size content = container_->getContentSize();
  return Vec2{viewSize_.width - content.width * container_->getScaleX(),
              viewSize_.height - content.height * container_->getScaleY()};
}

Vec2 ScrollView::clamped(Vec2 offset) const {
  const Vec2 low = minContainerOffset();
  return Vec2{clampAxis(offset.x, low.x, 0), clampAxis(offset.y, low.y, 0)};
}

Vec2 ScrollView::getContentOffset() const { return container_->getPosition(); }

// Neither form clamps the offset. An immediate change cancels a glide, while an animated one only
// stores the target and leaves the movement to update().
void ScrollView::setContentOffset(Vec2 offset, bool animated) {
  if (animated) {
    glideTarget_ = offset;
    gliding_ = true;
    velocity_ = Vec2{};
    scheduleUpdate();
    return;
  }
  gliding_ = false;
  if (offset == container_->getPosition()) return;
  container_->setPosition(offset);
  if (onScroll_) runGuarded(onScroll_);
}

bool ScrollView::isMoving() const { return dragging_ || gliding_ || velocity_.length() > 0; }

Vec2 ScrollView::alongDirection(Vec2 delta) const {
  if (direction_ == Direction::Horizontal) return Vec2{delta.x, 0};
  if (direction_ == Direction::Vertical) return Vec2{0, delta.y};
  return delta;
}

bool ScrollView::touchBegan(const Touch& touch) {
  if (!isVisible() || !isRunning()) return false;
  for (Node* ancestor = getParent(); ancestor; ancestor = ancestor->getParent()) {
    if (!ancestor->isVisible()) return false;
  }
  const Vec2 local = convertToNodeSpace(touch.location);
  if (!Rect{0, 0, viewSize_.width, viewSize_.height}.containsPoint(local)) return false;
  dragging_ = true;
  gliding_ = false;
  velocity_ = Vec2{};
  lastTouch_ = touch.location;
  lastMoveTime_ = Director::instance().now();
  return true;
}

void ScrollView::touchMoved(const Touch& touch) {
  if (!dragging_) return;
  // Both points go through the same transform, so the drag is measured in the view's own units
  // even when it is scaled or rotated.
  const AffineTransform toLocal = getWorldToNodeTransform();
  const Vec2 delta = alongDirection(toLocal.apply(touch.location) - toLocal.apply(lastTouch_));
  lastTouch_ = touch.location;
  Vec2 next = getContentOffset() + delta;
  if (!bounceable_) {
    next = clamped(next);
  } else if (!(clamped(next) == next)) {
    // The whole step is halved once it would end outside: a drag of 10 from the end moves 5.
    next = getContentOffset() + delta * kOverDrag;
  }
  const double now = Director::instance().now();
  // Two moves at the same clock time would divide by zero; with the floor, 10 px counts as 600
  // px/s at most.
  const double elapsed = std::max(now - lastMoveTime_, 1.0 / 60.0);
  lastMoveTime_ = now;
  velocity_ = delta / static_cast<float>(elapsed);
  setContentOffset(next);
}

void ScrollView::touchEnded() {
  if (!dragging_) return;
  dragging_ = false;
  scheduleUpdate();
}

void ScrollView::update(double dt) {
  if (dragging_) return;
  const float seconds = static_cast<float>(dt);
  const Vec2 offset = getContentOffset();
  // Inertia runs only inside the ends and above the stop speed. Slower, the target is the current
  // offset, so the gap is zero and updates end.
  if (gliding_ || !(clamped(offset) == offset && velocity_.length() > kStopSpeed)) {
    // Glide to the target, or spring back inside the ends.
    const Vec2 target = gliding_ ? glideTarget_ : clamped(offset);
    const Vec2 gap = target - offset;
    // setContentOffset() clears gliding_, so it is saved here and restored after each partial
    // step.
    const bool glide = gliding_;
    velocity_ = Vec2{};
    if (gap.length() <= kSnap) {
      setContentOffset(target);
      unscheduleUpdate();
      return;
    }
    // At 60 frames a second each step closes a fifth of the gap; the cap keeps a long frame from
    // overshooting.
    setContentOffset(offset + gap * std::min(1.0f, seconds * kSpring));
    gliding_ = glide;
    return;
  }
  Vec2 next = offset + velocity_ * seconds;
  velocity_ = velocity_ * std::pow(kDeceleration, seconds);
  if (!bounceable_) {
    const Vec2 inside = clamped(next);
    if (!(inside == next)) velocity_ = Vec2{};
    next = inside;
  }
  setContentOffset(next);
}

void ScrollView::listen(bool on) {
  TouchDispatcher& touches = Director::instance().getTouchDispatcher();
  // listening_ keeps repeated calls from adding or removing the listener twice.
  if (on && !listening_) touches.addListener(listener_);
  if (!on && listening_) touches.removeListener(listener_);
  listening_ = on;
}

void ScrollView::setTouchEnabled(bool enabled) {
  touchEnabled_ = enabled;
  if (!enabled) dragging_ = false;
  listen(enabled && isRunning());
}

// The dispatcher orders listeners as they are added: changing the priority re-registers.
void ScrollView::setTouchPriority(int priority) {
  listener_->priority = priority;
  if (listening_) {
    listen(false);
    listen(true);
  }
}

void ScrollView::onEnter() {
  Node::onEnter();
  listen(touchEnabled_);
}

void ScrollView::onExit() {
  listen(false);
  // With the listener removed no release can arrive, and a drag left on would block update().
  dragging_ = false;
  Node::onExit();
}

void ScrollView::visit(DrawContext& context, const AffineTransform& parentToWorld, std::uint8_t parentOpacity) {
  if (!isVisible()) return;
  const AffineTransform toWorld = AffineTransform::concat(getNodeToParentTransform(), parentToWorld);
  // Four transformed corners rather than an upright box, so the clip follows a rotated view.
  std::vector<Vec2> view{toWorld.apply(Vec2{0, 0}), toWorld.apply(Vec2{viewSize_.width, 0}),
                         toWorld.apply(Vec2{viewSize_.width, viewSize_.height}),
                         toWorld.apply(Vec2{0, viewSize_.height})};
  ClippedDrawContext clipped(context, {view}, false);
  Node::visit(clipped, parentToWorld, parentOpacity);
}

}  // namespace platform
