#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"

namespace platform {

// Multiplies the scales the node has when the action starts.
class ScaleBy : public ActionInterval {
 public:
  static std::shared_ptr<ScaleBy> create(double duration, float factorX, float factorY);
  static std::shared_ptr<ScaleBy> create(double duration, float factor);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  ScaleBy(double duration, float factorX, float factorY);

 private:
  float factorX_;
  float factorY_;
  float startX_ = 1;
  float startY_ = 1;
};

}  // namespace platform
