#pragma once

#include <memory>

#include "platform/core/Action.h"
#include "platform/core/ActionInterval.h"

namespace platform {

// Runs a timed action again and again; never done. Time left over at the end of one run counts
// towards the next.
class RepeatForever : public Action {
 public:
  // Throws std::invalid_argument for a null action.
  static std::shared_ptr<RepeatForever> create(ActionIntervalPtr action);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void step(double dt) override;
  void update(double t) override;
  bool isDone() const override { return false; }
  void stop() override;

  explicit RepeatForever(ActionIntervalPtr action);

 private:
  ActionIntervalPtr inner_;
};

}  // namespace platform
