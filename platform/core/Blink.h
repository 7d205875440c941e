#pragma once

#include <memory>

#include "platform/core/ActionInterval.h"

namespace platform {

// Blinks a number of times over the duration, then restores the visibility it started with.
class Blink : public ActionInterval {
 public:
  static std::shared_ptr<Blink> create(double duration, int blinks);

  ActionPtr clone() const override;
  void startWithTarget(Node* target) override;
  void update(double t) override;
  void stop() override;

  Blink(double duration, int blinks);

 private:
  int blinks_;
  bool startVisible_ = true;
};

}  // namespace platform
