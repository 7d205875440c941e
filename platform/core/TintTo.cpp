/*
 * Tints a node towards a fixed end colour. The start colour is read from the node when the action
 * starts, and each update blends the three channels by t.
 */
#include "platform/core/TintTo.h"

#include <cmath>

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<TintTo> TintTo::create(double duration, Color3B color) {
  return std::make_shared<TintTo>(duration, color);
}

std::shared_ptr<TintTo> TintTo::create(double duration, std::uint8_t r, std::uint8_t g, std::uint8_t b) {
  return create(duration, Color3B{r, g, b});
}

TintTo::TintTo(double duration, Color3B color) : ActionInterval(duration), end_(color) {}

ActionPtr TintTo::clone() const { return std::make_shared<TintTo>(*this); }

void TintTo::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

namespace {
std::uint8_t mix(std::uint8_t from, std::uint8_t to, double t) {
  // The blend is worked out in double and rounded, not cut off: from 0 to 255 at t 0.5 gives
  // 127.5, stored as 128.
  return static_cast<std::uint8_t>(std::lround(from + (double(to) - from) * t));
}
}  // namespace

void TintTo::update(double t) {
  if (!target_) return;
  target_->setColor({mix(start_.r, end_.r, t), mix(start_.g, end_.g, t), mix(start_.b, end_.b, t)});
}

}  // namespace platform
