#pragma once

#include <memory>

#include "platform/core/ActionInstant.h"

namespace platform {

// Makes the node invisible.
class Hide : public ActionInstant {
 public:
  static std::shared_ptr<Hide> create();

  ActionPtr clone() const override;
  void update(double t) override;
};

}  // namespace platform
