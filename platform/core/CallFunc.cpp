/*
 * Wraps a std::function as an instant action whose update runs it through runGuarded, so a
 * throwing callback reaches the shared error handler.
 */
#include "platform/core/CallFunc.h"

#include <utility>

#include "platform/core/CallbackGuard.h"

namespace platform {

std::shared_ptr<CallFunc> CallFunc::create(std::function<void()> function) {
  return std::make_shared<CallFunc>(std::move(function));
}

CallFunc::CallFunc(std::function<void()> function) : function_(std::move(function)) {}

// The clone holds its own copy of the callable, including anything captured by value.
ActionPtr CallFunc::clone() const { return std::make_shared<CallFunc>(*this); }

void CallFunc::update(double /*t*/) { runGuarded(function_); }

}  // namespace platform
