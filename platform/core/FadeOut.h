#pragma once

#include <memory>

#include "platform/core/FadeTo.h"

namespace platform {

// Fades to full transparency.
class FadeOut : public FadeTo {
 public:
  static std::shared_ptr<FadeOut> create(double duration);

  ActionPtr clone() const override;

  explicit FadeOut(double duration);
};

}  // namespace platform
