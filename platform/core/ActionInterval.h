#pragma once

#include <memory>

#include "platform/core/FiniteTimeAction.h"

namespace platform {

class ActionInterval;
using ActionIntervalPtr = std::shared_ptr<ActionInterval>;

// A timed action: after e seconds it shows progress min(e / duration, 1).
class ActionInterval : public FiniteTimeAction {
 public:
  void startWithTarget(Node* target) override;
  void step(double dt) override;
  bool isDone() const override;

  double getElapsed() const { return elapsed_; }
  ActionIntervalPtr cloneInterval() const;

 protected:
  explicit ActionInterval(double duration);

 private:
  double elapsed_ = 0;
};

}  // namespace platform
