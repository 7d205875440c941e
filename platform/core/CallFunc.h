#pragma once

#include <functional>
#include <memory>

#include "platform/core/ActionInstant.h"

namespace platform {

// Calls a function (through the callback guard).
class CallFunc : public ActionInstant {
 public:
  static std::shared_ptr<CallFunc> create(std::function<void()> function);

  ActionPtr clone() const override;
  void update(double t) override;

  explicit CallFunc(std::function<void()> function);

 private:
  std::function<void()> function_;
};

}  // namespace platform
