/*
 * An interval action that moves its target's colour from the one found at the start to a given end
 * colour.
 */
#pragma once

#include <cstdint>
#include <memory>

#include "platform/core/ActionInterval.h"
#include "platform/core/Geometry.h"

namespace platform {

// Tints to a colour.
class TintTo : public ActionInterval {
 public:
  static std::shared_ptr<TintTo> create(double duration, Color3B color);
  static std::shared_ptr<TintTo> create(double duration, std::uint8_t r, std::uint8_t g, std::uint8_t b);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  TintTo(double duration, Color3B color);

 private:
  Color3B end_;
  // Filled by startWithTarget, so it holds no useful colour before the action starts.
  Color3B start_;
};

}  // namespace platform
