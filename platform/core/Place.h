#pragma once

#include <memory>

#include "platform/core/ActionInstant.h"
#include "platform/core/Geometry.h"

namespace platform {

// Puts the node at a position in the parent's space.
class Place : public ActionInstant {
 public:
  static std::shared_ptr<Place> create(Vec2 position);

  ActionPtr clone() const override;
  void update(double t) override;

  explicit Place(Vec2 position);

 private:
  Vec2 position_;
};

}  // namespace platform
