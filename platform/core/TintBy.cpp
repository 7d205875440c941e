/*
 * Shifts each colour channel by a signed amount scaled with progress. Each update counts from the
 * colour captured at the start, so clamping in one frame doesn't affect the next.
 */
#include "platform/core/TintBy.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Node.h"

namespace platform {

std::shared_ptr<TintBy> TintBy::create(double duration, int deltaR, int deltaG, int deltaB) {
  return std::make_shared<TintBy>(duration, deltaR, deltaG, deltaB);
}

TintBy::TintBy(double duration, int deltaR, int deltaG, int deltaB)
    : ActionInterval(duration), deltaR_(deltaR), deltaG_(deltaG), deltaB_(deltaB) {}

ActionPtr TintBy::clone() const { return std::make_shared<TintBy>(*this); }

void TintBy::startWithTarget(Node* target) {
  ActionInterval::startWithTarget(target);
  start_ = target->getColor();
}

namespace {
std::uint8_t shift(std::uint8_t from, int delta, double t) {
  // From 200 with a delta of 100, t = 0.5 gives 250 and t = 1 gives 300, held at 255. The clamp
  // must come before the cast, which would wrap 300 to 44.
  return static_cast<std::uint8_t>(std::clamp<long>(std::lround(from + delta * t), 0, 255));
}
}  // namespace

void TintBy::update(double t) {
  if (!target_) return;
  target_->setColor({shift(start_.r, deltaR_, t), shift(start_.g, deltaG_, t), shift(start_.b, deltaB_, t)});
}

}  // namespace platform
