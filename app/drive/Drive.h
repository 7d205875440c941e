#pragma once

#include "app/drive/DriveSession.h"
#include "app/drive/DriveStep.h"
#include "script/shell/Main.h"

#include <iosfwd>
#include <optional>
#include <string>
#include <vector>

// `vemko --drive SCRIPT.json`: the whole game from its start-up on the simulated clock, driven by
// the script's steps in order, each once the one before has taken effect. One JSON object a line
// a step on `out`, messages on `err`. Exit status 0 when every step ran and every expectation held,
// 1 when an expectation failed or the game raised an error, 2 for a bad script, a step that cannot
// be carried out or a time-out. Same script, seed and empty data folder, same lines.
class Drive {
public:
    static constexpr int kAllHeld = 0;
    static constexpr int kNotAsExpected = 1;
    static constexpr int kBadRun = 2;

    // Longest wait from start-up to the first scene.
    static constexpr double kStartLimit = 60;
    // Simulated time a touch's callbacks get to run before the next step (button clicks run from a
    // one-shot timer, a new scene comes in at the next frame).
    static constexpr double kAfterTouch = 0.1;
    // Hint swaps one step makes at most on its way to the level's end.
    static constexpr int kMaxHintSwaps = 500;

    struct Result {
        int status = kAllHeld;
        std::vector<std::string> lines;
        std::string errors;
    };

    static int runFile(const StartupOptions& startup, const std::string& scriptPath, std::ostream& out,
                       std::ostream& err);
    static int runText(const StartupOptions& startup, const std::string& scriptText, std::ostream& out,
                       std::ostream& err);
    // In process, for tests: the arguments as vemko takes them (--data, --seed, --level, host
    // flags, ...) and the script's text.
    static Result run(const std::vector<std::string>& arguments, const std::string& scriptText);

private:
    static int runSteps(const StartupOptions& startup, const std::vector<DriveStep>& steps, std::ostream& out,
                        std::ostream& err);

    Drive(DriveSession& session, std::ostream& out, std::ostream& err);
    int play(const std::vector<DriveStep>& steps);
    void waitForFirstScene();
    // Throws DriveError for a step that cannot be carried out.
    void carryOut(const DriveStep& step);
    void tapObject(const std::string& name);
    void swap(const DriveStep& step);
    void swapHintsToEnd();
    void useBooster(const DriveStep& step);
    void runUntil(const DriveCondition& condition, double seconds);
    void printLine(const DriveStep& step, int number, std::optional<bool> held, const std::vector<std::string>& errors);

    DriveSession& session_;
    std::ostream& out_;
    std::ostream& err_;
};
