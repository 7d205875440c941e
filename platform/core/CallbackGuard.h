#pragma once

#include <exception>
#include <functional>

namespace platform {

using CallbackErrorHandler = std::function<void(std::exception_ptr)>;

// Every platform callback boundary (timers, action callbacks, touch and key handlers,
// notifications, HTTP completions, animation callbacks) runs user code through runGuarded, so a
// throwing callback reaches one handler and the frame loop goes on.
void runGuarded(const std::function<void()>& callback);

// Hands a caught error to the handler (for boundaries that catch themselves).
void reportCallbackError(std::exception_ptr error);

// An empty handler restores the default, which prints the error to stderr.
void setCallbackErrorHandler(CallbackErrorHandler handler);

}  // namespace platform
