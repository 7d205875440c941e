#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"
#include "platform/core/Geometry.h"

namespace platform {

// A cubic curve from where the node stands when the action starts, in the parent's space.
struct BezierConfig {
  Vec2 controlPoint1;
  Vec2 controlPoint2;
  Vec2 endPosition;
};

// Moves along a cubic curve.
class BezierTo : public ActionInterval {
 public:
  static std::shared_ptr<BezierTo> create(double duration, const BezierConfig& config);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  BezierTo(double duration, const BezierConfig& config);

 private:
  BezierConfig config_;
  Vec2 start_;
};

}  // namespace platform
