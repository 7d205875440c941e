#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"
#include "platform/core/Geometry.h"

namespace platform {

// Moves by an offset from where the node stands when the action starts.
class MoveBy : public ActionInterval {
 public:
  static std::shared_ptr<MoveBy> create(double duration, Vec2 delta);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  MoveBy(double duration, Vec2 delta);

 private:
  Vec2 delta_;
  Vec2 start_;
};

}  // namespace platform
