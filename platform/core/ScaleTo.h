/*
 * Declares an interval action whose end scales are set at construction, while its start scales are
 * read from the node at each start.
 */
#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"

namespace platform {

// Scales to the given x and y scales.
class ScaleTo : public ActionInterval {
 public:
  static std::shared_ptr<ScaleTo> create(double duration, float scaleX, float scaleY);
  static std::shared_ptr<ScaleTo> create(double duration, float scale);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;

  ScaleTo(double duration, float scaleX, float scaleY);

 private:
  float endX_;
  float endY_;
  // Placeholders until startWithTarget overwrites them.
  float startX_ = 1;
  float startY_ = 1;
};

}  // namespace platform
