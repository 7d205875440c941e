#pragma once

#include <memory>

#include "platform/core/Action.h"

namespace platform {

class FiniteTimeAction;
using FiniteTimeActionPtr = std::shared_ptr<FiniteTimeAction>;

// An action with a known duration in seconds (0 for instant actions).
class FiniteTimeAction : public Action {
 public:
  double getDuration() const { return duration_; }
  FiniteTimeActionPtr cloneFinite() const;

 protected:
  explicit FiniteTimeAction(double duration);

  double duration_ = 0;
};

}  // namespace platform
