/*
 * Bends an inner action's progress along half a cosine wave, fastest in the middle.
 */
#include "platform/core/EaseSineInOut.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

std::shared_ptr<EaseSineInOut> EaseSineInOut::create(ActionIntervalPtr action) {
  return std::make_shared<EaseSineInOut>(std::move(action));
}

EaseSineInOut::EaseSineInOut(ActionIntervalPtr action) : ActionEase(std::move(action)) {}

ActionPtr EaseSineInOut::clone() const { return std::make_shared<EaseSineInOut>(*this); }

// t = 0.25 gives about 0.15, 0.5 stays 0.5 and 0.75 gives about 0.85.
double EaseSineInOut::ease(double t) const { return -0.5 * (std::cos(std::numbers::pi * t) - 1); }

}  // namespace platform
