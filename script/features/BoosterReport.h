#pragma once

#include <functional>
#include <string>

// The reports the boosters send: a booster that took effect, a press of the purchase dialog's pay
// button, and the purchase dialog opened by a booster button. They go to the usage reports, or to
// a sink that a test sets to read them.
class BoosterReport {
public:
    struct Sink {
        std::function<void(const std::string& name, int movesLeft)> useBooster;
        std::function<void(const std::string& name, bool success)> buyBooster;
        std::function<void(const std::string& event)> postEvent;
    };

    static void useBooster(const std::string& name, int movesLeft);
    static void buyBooster(const std::string& name, bool success);
    static void postEvent(const std::string& event);

    // An empty member sends that report to the usage reports.
    static void setSink(Sink sink);
};
