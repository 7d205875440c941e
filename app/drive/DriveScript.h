#pragma once

#include "app/drive/DriveStep.h"

#include <string>
#include <vector>

// Reads a drive script, {"steps": [ ... ]}: every step is checked before the game starts, so a bad
// one stops the run before anything has happened. Throws DriveError naming the step.
class DriveScript {
public:
    static constexpr std::size_t kMaxSteps = 100000;
    static constexpr double kMaxSeconds = 3600;
    static constexpr double kDefaultTimeout = 60;
    static constexpr double kDefaultDragSeconds = 0.25;
    // Design coordinates beyond this are no point on any screen.
    static constexpr double kMaxCoordinate = 100000;
    static constexpr int kMaxCell = 9999;
    static constexpr std::size_t kMaxNameLength = 256;

    static std::vector<DriveStep> parse(const std::string& text);
    static std::vector<DriveStep> fromFile(const std::string& path);
};
