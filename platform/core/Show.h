#pragma once

#include <memory>

#include "platform/core/ActionInstant.h"

namespace platform {

// Makes the node visible.
class Show : public ActionInstant {
 public:
  static std::shared_ptr<Show> create();

  ActionPtr clone() const override;
  void update(double t) override;
};

}  // namespace platform
