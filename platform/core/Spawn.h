#pragma once

#include <memory>
#include <vector>

#include "platform/core/ActionInterval.h"

namespace platform {

// Runs actions side by side; lasts as long as the longest.
class Spawn : public ActionInterval {
 public:
  // Throws std::invalid_argument for a null action.
  static std::shared_ptr<Spawn> create(std::vector<FiniteTimeActionPtr> actions);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;
  void stop() override;

  explicit Spawn(std::vector<FiniteTimeActionPtr> actions);

 private:
  std::vector<FiniteTimeActionPtr> actions_;
  std::vector<bool> finished_;
};

}  // namespace platform
