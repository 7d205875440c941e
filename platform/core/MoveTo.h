#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"
#include "platform/core/Geometry.h"

namespace platform {

// Moves the anchor point to a position in the parent's space.
class MoveTo : public ActionInterval {
 public:
  static std::shared_ptr<MoveTo> create(double duration, Vec2 position);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  MoveTo(double duration, Vec2 position);

 private:
  Vec2 end_;
  Vec2 start_;
};

}  // namespace platform
