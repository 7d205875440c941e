#pragma once

#include "engine/XLog.h"

#include <string>
#include <vector>

// Collects the log's lines for the life of the object.
class LogCapture {
public:
    LogCapture() {
        XLog::setSink([this](const std::string& line) { lines.push_back(line); });
    }
    ~LogCapture() { XLog::setSink({}); }

    // Lines with the time stamp (the text up to the first tab) cut off.
    std::vector<std::string> bodies() const {
        std::vector<std::string> result;
        for (const auto& line : lines) {
            const auto tab = line.find('\t');
            result.push_back(tab == std::string::npos ? line : line.substr(tab + 1));
        }
        return result;
    }

    bool contains(const std::string& text) const {
        for (const auto& line : lines) {
            if (line.find(text) != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    std::vector<std::string> lines;
};
