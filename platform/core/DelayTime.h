/*
 * Declares an interval action that contributes nothing but its duration.
 */
#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"

namespace platform {

// Waits.
class DelayTime : public ActionInterval {
 public:
  static std::shared_ptr<DelayTime> create(double duration);

  ActionPtr clone() const override;
  // Empty on purpose: progress passes without touching the target.
  void update(double /*t*/) override {}

  explicit DelayTime(double duration);
};

}  // namespace platform
