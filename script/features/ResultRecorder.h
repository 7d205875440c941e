#pragma once

#include <array>
#include <string>

// The desktop result log: one line per complete or failed dialog shown, appended to
// "recorder.txt" in the writable data folder.
class ResultRecorder {
public:
    static constexpr const char* FILE_NAME = "recorder.txt";

    struct Line {
        int level = 0;
        std::string result;  // "success" or "failed"
        int originalMoveTimes = 0;
        int leftMoveTimes = 0;
        double thirdStarScore = 0;
        int score = 0;
        int star = 0;
        int boosterAddMoveTimes = 0;
        int reviveAddMoveTimes = 0;
    };

    static std::string format(const Line& line);
    // Appends the line; a file that cannot be written is logged and skipped.
    static void append(const Line& line);
};
