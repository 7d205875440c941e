#pragma once

#include <memory>

#include "platform/core/ActionInstant.h"

namespace platform {

// Sets the vertical flip flag.
class FlipY : public ActionInstant {
 public:
  static std::shared_ptr<FlipY> create(bool flipped);

  ActionPtr clone() const override;
  void update(double t) override;

  explicit FlipY(bool flipped);

 private:
  bool flipped_;
};

}  // namespace platform
