/*
 * Runs callbacks inside a try block and passes what they throw to one process-wide handler, with
 * printError as the default and as the fallback when that handler itself throws.
 */
#include "platform/core/CallbackGuard.h"

#include <cstdio>
#include <utility>

namespace platform {

namespace {

void printError(std::exception_ptr error) {
  try {
    // Rethrowing gives access to the type behind the exception_ptr, so the message can be printed
    // when there is one.
    std::rethrow_exception(error);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "callback error: %s\n", e.what());
  } catch (...) {
    std::fprintf(stderr, "callback error: unknown exception\n");
  }
}

CallbackErrorHandler& handler() {
  static CallbackErrorHandler current = printError;
  return current;
}

}  // namespace

void reportCallbackError(std::exception_ptr error) {
  // A failing handler must not take the frame loop down with it.
  try {
    handler()(error);
  } catch (...) {
    printError(std::current_exception());
  }
}

void runGuarded(const std::function<void()>& callback) {
  // Calling an empty std::function would throw std::bad_function_call and be reported as an error.
  if (!callback) return;
  try {
    callback();
  } catch (...) {
    reportCallbackError(std::current_exception());
  }
}

void setCallbackErrorHandler(CallbackErrorHandler next) {
  handler() = next ? std::move(next) : CallbackErrorHandler(printError);
}

}  // namespace platform
