#pragma once

#include <memory>

#include "platform/core/ActionInstant.h"

namespace platform {

// Sets the horizontal flip flag.
class FlipX : public ActionInstant {
 public:
  static std::shared_ptr<FlipX> create(bool flipped);

  ActionPtr clone() const override;
  void update(double t) override;

  explicit FlipX(bool flipped);

 private:
  bool flipped_;
};

}  // namespace platform
