#pragma once

#include <stdexcept>
#include <string>

// The game's error type: remembers the stack where it was raised, so the error trap can log the
// place of the fault rather than the place it was caught.
class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message);

    const std::string& stackTrace() const { return stack_; }

    // The current stack, one frame a line (this function itself left out).
    static std::string captureStack();

private:
    std::string stack_;
};
