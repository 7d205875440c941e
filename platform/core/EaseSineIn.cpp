/*
 * Bends an inner action's progress along a cosine, so that it gathers speed up to the end.
 */
#include "platform/core/EaseSineIn.h"

#include <cmath>
#include <numbers>
#include <utility>

namespace platform {

std::shared_ptr<EaseSineIn> EaseSineIn::create(ActionIntervalPtr action) {
  return std::make_shared<EaseSineIn>(std::move(action));
}

EaseSineIn::EaseSineIn(ActionIntervalPtr action) : ActionEase(std::move(action)) {}

ActionPtr EaseSineIn::clone() const { return std::make_shared<EaseSineIn>(*this); }

// t = 0.5 gives about 0.29, while 0 and 1 map to themselves.
double EaseSineIn::ease(double t) const { return 1 - std::cos(t * std::numbers::pi / 2); }

}  // namespace platform
