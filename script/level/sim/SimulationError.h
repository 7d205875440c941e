#pragma once

#include <stdexcept>
#include <string>

// Why a simulation stopped: a script or level it cannot play (exit status 2), or a level
// scene that never settled or raised an error (exit status 1).
class SimulationError : public std::runtime_error {
public:
    static constexpr int kBadInput = 2;
    static constexpr int kSceneFailed = 1;

    explicit SimulationError(const std::string& what, int exitStatus = kBadInput)
        : std::runtime_error(what), exitStatus_(exitStatus)
    {
    }

    int exitStatus() const { return exitStatus_; }

private:
    int exitStatus_;
};
