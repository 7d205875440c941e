/*
 * Bends an inner action's progress with a power curve whose exponent is the inverse of the rate.
 */
#include "platform/core/EaseOut.h"

#include <cmath>
#include <utility>

namespace platform {

std::shared_ptr<EaseOut> EaseOut::create(ActionIntervalPtr action, float rate) {
  return std::make_shared<EaseOut>(std::move(action), rate);
}

EaseOut::EaseOut(ActionIntervalPtr action, float rate) : ActionEase(std::move(action)), rate_(rate) {}

ActionPtr EaseOut::clone() const { return std::make_shared<EaseOut>(*this); }

// With rate 2, t = 0.25 gives 0.5; rate 1 leaves t unchanged.
double EaseOut::ease(double t) const { return std::pow(t, 1.0 / rate_); }

}  // namespace platform
