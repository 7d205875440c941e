/*
 * Declares a linear opacity fade that FadeIn and FadeOut reuse by fixing its end value.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/ActionInterval.h"

namespace platform {

// Fades to an opacity (0 transparent to 255 opaque).
class FadeTo : public ActionInterval {
 public:
  static std::shared_ptr<FadeTo> create(double duration, std::uint8_t opacity);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  FadeTo(double duration, std::uint8_t opacity);

 private:
  std::uint8_t end_;
  // A placeholder until startWithTarget stores the target's own opacity.
  std::uint8_t start_ = 255;
};

}  // namespace platform
