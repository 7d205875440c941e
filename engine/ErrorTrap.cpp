/*
 * Gathers errors from guarded work and platform callbacks into one path of log, optional dialog
 * and one report per message. run and the installed handler pass a caught exception to handle,
 * which extracts message and stack for trap. The reporter, the dialog switch and the reported
 * messages live in one function-local state that lasts for the whole run.
 */
#include "engine/ErrorTrap.h"

#include "engine/ScriptError.h"
#include "engine/XLog.h"
#include "platform/core/CallbackGuard.h"

#include <SDL.h>

namespace {

struct TrapState {
    ErrorTrap::Reporter reporter;
    bool messageBox = false;
    std::set<std::string> reported;
};

TrapState& state() {
    static TrapState trapState;
    return trapState;
}

const std::string RULE(26, '-');

} // namespace

void ErrorTrap::install() { platform::setCallbackErrorHandler(&ErrorTrap::handle); }

void ErrorTrap::setReporter(Reporter reporter) { state().reporter = std::move(reporter); }

void ErrorTrap::setMessageBoxEnabled(bool enabled) { state().messageBox = enabled; }

void ErrorTrap::trap(const std::string& message, const std::string& stack) {
    xlog(RULE);
    xlog("SCRIPT ERROR: " + message + "\n");
    xlog(stack);
    xlog(RULE);
    if (state().messageBox) {
        const std::string text = message + "\n" + stack;
        // Blocks until the user dismisses it. It comes before the duplicate check, so repeated
        // errors show it again.
        SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, "Error", text.c_str(), nullptr);
    }
    // The message alone is the key; the same text with another stack counts as a repeat.
    if (state().reported.contains(message)) {
        return;
    }
    if (state().reporter) {
        // The report itself may fail; that must not loop back into the trap.
        try {
            state().reporter(message, stack);
        } catch (const std::exception& error) {
            XLog::error("error report failed:", error.what());
        } catch (...) {
            XLog::error("error report failed");
        }
    }
    // Recorded even when no reporter is set or the report failed, so such a message is not sent
    // later unless clear() runs.
    state().reported.insert(message);
}

// Rethrowing is how the stored exception's type is recovered, so the pointer must hold one.
// ScriptError is tried first to keep the stack it carries; the other branches can only capture the
// stack at this point.
void ErrorTrap::handle(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const ScriptError& scriptError) {
        trap(scriptError.what(), scriptError.stackTrace());
    } catch (const std::exception& otherError) {
        trap(otherError.what(), ScriptError::captureStack());
    } catch (...) {
        trap("unknown error", ScriptError::captureStack());
    }
}

bool ErrorTrap::run(const std::function<void()>& work) {
    try {
        work();
        return true;
    } catch (...) {
        handle(std::current_exception());
        return false;
    }
}

const std::set<std::string>& ErrorTrap::errorContainer() { return state().reported; }

// The reporter and the dialog setting stay in place.
void ErrorTrap::clear() { state().reported.clear(); }

namespace Common {
void printCallStack() { xlog(ScriptError::captureStack()); }
} // namespace Common
