/*
 * Overrides ease() with a bounce curve and leaves the rest to ActionEase.
 */
#pragma once

#include <memory>

#include "platform/core/ActionEase.h"

namespace platform {

// Arrives with decaying bounces.
class EaseBounceOut : public ActionEase {
 public:
  static std::shared_ptr<EaseBounceOut> create(ActionIntervalPtr action);

  ActionPtr clone() const override;

  explicit EaseBounceOut(ActionIntervalPtr action);

 protected:
  // Maps 0 to 0 and 1 to 1, touching 1 three times on the way.
  double ease(double t) const override;
};

}  // namespace platform
