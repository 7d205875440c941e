#pragma once

#include "script/level/sim/SimulationScript.h"
#include "script/level/sim/SimulationStage.h"

#include "script/board/LevelLoader.h"

#include <iosfwd>
#include <string>

class LevelViewer;
class OfferDialog;

namespace platform {
class Node;
}

// Plays one level headless on the simulated clock, through the real level scene and real
// touches, and writes the state after the start and after every swap as one JSON object a
// line. Same script and seed, same lines.
class LevelSimulation {
public:
    // `vemko --simulate SCRIPT.json`: 0 when played, else a message on `err` and the status
    // of SimulationError.
    static int runScriptFile(const std::string& scriptPath, const SimulationStage::Setup& setup, std::ostream& out,
                             std::ostream& err);
    static int runScriptText(const std::string& scriptText, const SimulationStage::Setup& setup, std::ostream& out,
                             std::ostream& err);

    // Longest simulated wait for the board to settle.
    static constexpr double kSettleLimit = 600;
    // An offer's show animation, after which its buttons take taps.
    static constexpr double kOfferShowTime = 0.5;

    LevelSimulation(const SimulationScript& script, const SimulationStage& stage, std::ostream& out);
    // Throws SimulationError.
    void run();

private:
    LevelLoader::Reader levelReader() const;
    void checkLevel() const;
    void start();
    enum class TurnEnd { GoesOn, Refused, LevelOver };

    void playHints();
    void playScript();
    // One swap played with touches.
    TurnEnd playTurn(int turn, int first, int second);
    TurnEnd playBooster(int turn, const SimulationScript::BoosterUse& use);
    TurnEnd endOf(int turn, bool refused);
    void settle(const char* after);
    static void tap(const platform::Node& button);
    void printLine(int turn, bool refused);
    LevelViewer& scene() const;

    const SimulationScript& script_;
    const SimulationStage& stage_;
    std::ostream& out_;
    // Simulated time the last settling took, and the part of it spent in the bonus phase.
    double settleSeconds_ = 0;
    double bonusSeconds_ = 0;
};
