/*
 * Builds and clones an action that has a duration and no effect of its own on the target.
 */
#include "platform/core/DelayTime.h"

namespace platform {

std::shared_ptr<DelayTime> DelayTime::create(double duration) {
  return std::make_shared<DelayTime>(duration);
}

DelayTime::DelayTime(double duration) : ActionInterval(duration) {}

ActionPtr DelayTime::clone() const { return std::make_shared<DelayTime>(*this); }

}  // namespace platform
