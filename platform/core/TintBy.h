#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"
#include "platform/core/Geometry.h"

namespace platform {

// Changes each colour channel by a signed amount (the result stays in 0..255).
class TintBy : public ActionInterval {
 public:
  static std::shared_ptr<TintBy> create(double duration, int deltaR, int deltaG, int deltaB);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  TintBy(double duration, int deltaR, int deltaG, int deltaB);

 private:
  int deltaR_;
  int deltaG_;
  int deltaB_;
  Color3B start_;
};

}  // namespace platform
