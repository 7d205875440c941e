#pragma once

#include "platform/core/ActionInterval.h"

namespace platform {

// Runs an inner timed action along an easing curve of its progress.
class ActionEase : public ActionInterval {
 public:
  void startWithTarget(Node* target) override;
  void update(double t) override;
  void stop() override;

  const ActionIntervalPtr& getInner() const { return inner_; }

 protected:
  // Throws std::invalid_argument for a null action.
  explicit ActionEase(ActionIntervalPtr inner);
  ActionEase(const ActionEase& other);

  virtual double ease(double t) const = 0;

 private:
  ActionIntervalPtr inner_;
};

}  // namespace platform
