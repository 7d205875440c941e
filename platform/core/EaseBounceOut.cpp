/*
 * Shapes an inner action's progress so that it reaches 1 early and then rebounds three times by
 * shrinking amounts.
 */
#include "platform/core/EaseBounceOut.h"

#include <utility>

namespace platform {

std::shared_ptr<EaseBounceOut> EaseBounceOut::create(ActionIntervalPtr action) {
  return std::make_shared<EaseBounceOut>(std::move(action));
}

EaseBounceOut::EaseBounceOut(ActionIntervalPtr action) : ActionEase(std::move(action)) {}

ActionPtr EaseBounceOut::clone() const { return std::make_shared<EaseBounceOut>(*this); }

double EaseBounceOut::ease(double t) const {
  // Four parabolic arcs, each lower than the one before.
  constexpr double k = 7.5625;
  // k is 2.75 squared, so this arc climbs to 1 at t = 1/2.75.
  if (t < 1 / 2.75) return k * t * t;
  if (t < 2 / 2.75) {
    // Centres the arc on 0: at its ends t is 0.5/2.75 either way, giving 0.25 + 0.75 = 1, with a
    // low of 0.75 between them.
    t -= 1.5 / 2.75;
    return k * t * t + 0.75;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return k * t * t + 0.9375;
  }
  t -= 2.625 / 2.75;
  return k * t * t + 0.984375;
}

}  // namespace platform
