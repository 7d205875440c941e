#pragma once

#include <memory>
#include <vector>

#include "platform/core/ActionInterval.h"

namespace platform {

// Runs actions one after the other; an action starts when the one before it ends.
class Sequence : public ActionInterval {
 public:
  // Throws std::invalid_argument for a null action.
  static std::shared_ptr<Sequence> create(std::vector<FiniteTimeActionPtr> actions);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;
  void stop() override;

  explicit Sequence(std::vector<FiniteTimeActionPtr> actions);

 private:
  std::vector<FiniteTimeActionPtr> actions_;
  std::vector<double> starts_;  // start time of each action
  std::size_t current_ = 0;
  bool currentStarted_ = false;
};

}  // namespace platform
