/*
 * Bends an inner action's progress along a sine, so that it is fastest at the start.
 */
#include "platform/core/EaseSineOut.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

std::shared_ptr<EaseSineOut> EaseSineOut::create(ActionIntervalPtr action) {
  return std::make_shared<EaseSineOut>(std::move(action));
}

EaseSineOut::EaseSineOut(ActionIntervalPtr action) : ActionEase(std::move(action)) {}

ActionPtr EaseSineOut::clone() const { return std::make_shared<EaseSineOut>(*this); }

// t = 0.5 gives about 0.71, while 0 and 1 map to themselves.
double EaseSineOut::ease(double t) const { return std::sin(t * std::numbers::pi / 2); }

}  // namespace platform
