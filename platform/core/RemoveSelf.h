#pragma once

#include <memory>

#include "platform/core/ActionInstant.h"

namespace platform {

// Removes the node from its parent; with cleanup its actions (this one's run included) stop.
class RemoveSelf : public ActionInstant {
 public:
  static std::shared_ptr<RemoveSelf> create(bool cleanup = true);

  ActionPtr clone() const override;
  void update(double t) override;

  explicit RemoveSelf(bool cleanup = true);

 private:
  bool cleanup_;
};

}  // namespace platform
