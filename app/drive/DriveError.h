#pragma once

#include <stdexcept>
#include <string>

// Why a drive stopped: a script it cannot read, a step it cannot carry out, a time-out or a game
// that does not start (exit status 2), or a game that failed under a step (exit status 1).
class DriveError : public std::runtime_error {
public:
    static constexpr int kBadRun = 2;
    static constexpr int kGameFailed = 1;

    explicit DriveError(const std::string& what, int exitStatus = kBadRun)
        : std::runtime_error(what), exitStatus_(exitStatus)
    {
    }

    int exitStatus() const { return exitStatus_; }

private:
    int exitStatus_;
};
