/*
 * An instant action whose update inverts the target's visibility, so a second update restores it.
 */
#pragma once

#include <memory>

#include "platform/core/ActionInstant.h"

namespace platform {

// Inverts the visibility.
class ToggleVisibility : public ActionInstant {
 public:
  static std::shared_ptr<ToggleVisibility> create();

  ActionPtr clone() const override;
  void update(double t) override;
};

}  // namespace platform
