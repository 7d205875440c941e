#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"

namespace platform {

// Runs an action a number of times, restarting it from the node's state at each repetition.
class Repeat : public ActionInterval {
 public:
  // Throws std::invalid_argument for a null action.
  static std::shared_ptr<Repeat> create(FiniteTimeActionPtr action, unsigned times);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;
  void stop() override;

  Repeat(FiniteTimeActionPtr action, unsigned times);

 private:
  FiniteTimeActionPtr inner_;
  unsigned times_;
  unsigned completed_ = 0;
  bool innerRunning_ = false;
};

}  // namespace platform
