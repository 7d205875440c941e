#pragma once

#include <memory>

#include "platform/core/FadeTo.h"

namespace platform {

// Fades to full opacity.
class FadeIn : public FadeTo {
 public:
  static std::shared_ptr<FadeIn> create(double duration);

  ActionPtr clone() const override;

  explicit FadeIn(double duration);
};

}  // namespace platform
