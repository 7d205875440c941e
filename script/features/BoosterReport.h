#pragma once

#include <functional>
#include <string>

// The reports the boosters send: a booster that took effect, a press of the purchase dialog's pay
// button, and the purchase dialog opened by a booster button. They go to the sink set by the
// usage reports; without one they are logged.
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

    // An empty member logs that report.
    static void setSink(Sink sink);
};
