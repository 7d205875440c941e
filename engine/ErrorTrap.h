#pragma once

#include <exception>
#include <functional>
#include <set>
#include <string>

// The global error trap. Every platform callback boundary hands its caught error here (install()
// registers it as the platform's callback error handler). Each occurrence is logged between two
// rules of 26 hyphens and, on a desktop with a display, shown in a message box; each distinct
// message is reported once per run.
class ErrorTrap {
public:
    using Reporter = std::function<void(const std::string& message, const std::string& stack)>;

    static void install();

    // Sends an error report (the online reports' reportError); none is sent while unset.
    static void setReporter(Reporter reporter);
    // Off by default: tests and headless runs never block on a dialog.
    static void setMessageBoxEnabled(bool enabled);

    // The trap itself: log, show, report once.
    static void trap(const std::string& message, const std::string& stack);
    // Unpacks a caught error (its own stack when it is a ScriptError, else the trap's) and traps it.
    static void handle(std::exception_ptr error);
    // Runs the work, trapping anything it throws; true when it finished.
    static bool run(const std::function<void()>& work);

    // Messages reported in this run.
    static const std::set<std::string>& errorContainer();
    // Forgets the reported messages (tests and a fresh start).
    static void clear();
};

namespace Common {
// Writes the current stack trace to the log.
void printCallStack();
} // namespace Common
