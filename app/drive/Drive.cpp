/*
 * Plays a parsed script against the running game on the Director's simulated clock. runFile,
 * runText and run all lead to runSteps, which prepares the launch, opens a DriveSession and hands
 * the steps to play. play waits for a first scene, then for each step acts or checks, draws a
 * frame, collects the game's errors and prints a line. Steps that touch a level first let the
 * board settle, because the board is read and touched only at rest. Problems travel up as
 * DriveError, whose exit status becomes the result.
 */
#include "app/drive/Drive.h"

#include "app/drive/DriveError.h"
#include "app/drive/DriveScript.h"
#include "app/drive/GameProbe.h"
#include "app/drive/ScreenFinger.h"
#include "app/launch/GameLaunch.h"

#include "platform/core/Director.h"
#include "script/board/Board.h"
#include "script/level/LevelViewer.h"
#include "script/level/sim/HintMove.h"
#include "script/level/sim/LevelSimulation.h"
#include "script/level/sim/LevelTouches.h"
#include "script/level/sim/TurnReport.h"

#include <nlohmann/json.hpp>

#include <optional>
#include <ostream>
#include <sstream>
#include <tuple>

namespace {

// Gives back the word the script used, so several actions share one name: a swap of two cells, of
// one hint or of hints to the end all print as "swap".
const char* actionName(DriveStep::Action action)
{
    switch (action) {
    case DriveStep::Action::Wait: return "wait";
    case DriveStep::Action::TapName:
    case DriveStep::Action::TapPoint: return "tap";
    case DriveStep::Action::Drag: return "drag";
    case DriveStep::Action::Swap:
    case DriveStep::Action::SwapHint:
    case DriveStep::Action::SwapHintsToEnd: return "swap";
    case DriveStep::Action::Booster: return "booster";
    case DriveStep::Action::KeyBack: return "key";
    case DriveStep::Action::Until: return "until";
    case DriveStep::Action::Expect: return "expect";
    case DriveStep::Action::Screenshot: return "screenshot";
    case DriveStep::Action::List: break;
    }
    return "list";
}

// Writes the condition the way a script spells it, for example {"levelState":"won"}, so a message
// can be matched to its step.
std::string describe(const DriveCondition& condition)
{
    const char* key = condition.kind == DriveCondition::Kind::Scene     ? "scene"
                      : condition.kind == DriveCondition::Kind::Visible ? "visible"
                                                                        : "levelState";
    return nlohmann::json{{key, condition.value}}.dump();
}

// A stream prints 60 as "60 s", where std::to_string would give "60.000000".
std::string secondsText(double seconds)
{
    std::ostringstream text;
    text << seconds << " s";
    return text.str();
}

std::string joined(const std::vector<std::string>& names)
{
    std::string text;
    for (const std::string& name : names)
        text += (text.empty() ? "" : ", ") + name;
    return text.empty() ? "none" : text;
}

void letTouchTakeEffect() { platform::Director::instance().runFor(Drive::kAfterTouch); }

// The guard for steps that need a level: it throws unless there is both a viewer and a level
// reading. The returned reference does not keep the scene alive, so callers fetch it anew instead
// of storing it.
LevelViewer& runningLevel()
{
    const std::shared_ptr<LevelViewer> scene = LevelViewer::instance();
    if (!scene || !GameProbe::level())
        throw DriveError("no level is being played (the scene is " + GameProbe::sceneName() + ")");
    return *scene;
}

// Runs the clock until the board is at rest. The wait has a limit, so a board that keeps moving
// ends the drive with a time-out instead of hanging it. The text in when completes the message, as
// in "did not settle after the swap".
void settle(LevelViewer& scene, const char* when)
{
    if (!platform::Director::instance().runUntil([&scene] { return LevelTouches::isSettled(scene); },
                                                 LevelSimulation::kSettleLimit))
        throw DriveError(std::string("time-out: the board did not settle ") + when + " within "
                         + secondsText(LevelSimulation::kSettleLimit));
}

} // namespace

// The script is parsed in full before runSteps is entered, so a mistake in its last step stops the
// run before the first step is played. Errors from the steps are turned into a status inside play;
// the catch here serves those raised earlier.
int Drive::runFile(const StartupOptions& startup, const std::string& scriptPath, std::ostream& out,
                   std::ostream& err)
{
    try {
        return runSteps(startup, DriveScript::fromFile(scriptPath), out, err);
    } catch (const DriveError& e) {
        err << "vemko: " << e.what() << "\n";
        return e.exitStatus();
    }
}

int Drive::runText(const StartupOptions& startup, const std::string& scriptText, std::ostream& out,
                   std::ostream& err)
{
    try {
        return runSteps(startup, DriveScript::parse(scriptText), out, err);
    } catch (const DriveError& e) {
        err << "vemko: " << e.what() << "\n";
        return e.exitStatus();
    }
}

Drive::Result Drive::run(const std::vector<std::string>& arguments, const std::string& scriptText)
{
    Result result;
    std::ostringstream out;
    std::ostringstream err;
    std::string error;
    // Arguments that cannot be parsed give kBadRun and a message, and no drive is started.
    if (const std::optional<StartupOptions> startup = Main::parseCommandLine(arguments, &error))
        result.status = runText(*startup, scriptText, out, err);
    else {
        result.status = kBadRun;
        err << "vemko: " << error << "\n";
    }
    // getline drops the line ends, and the newline after the last object adds no empty entry, so
    // lines holds one string for each printed step.
    std::istringstream lines(out.str());
    for (std::string line; std::getline(lines, line);)
        result.lines.push_back(line);
    result.errors = err.str();
    return result;
}

int Drive::runSteps(const StartupOptions& startup, const std::vector<DriveStep>& steps, std::ostream& out,
                    std::ostream& err)
{
    // The order counts: folders are applied before the start level is checked, and both happen
    // before a session exists, so a bad start level is reported without opening one.
    GameLaunch::applyFolders(startup.app);
    if (const std::optional<std::string> problem = GameLaunch::checkStartLevel(startup.app))
        throw DriveError(*problem);
    DriveSession session(startup);
    return Drive(session, out, err).play(steps);
}

Drive::Drive(DriveSession& session, std::ostream& out, std::ostream& err)
    : session_(session), out_(out), err_(err)
{
}

int Drive::play(const std::vector<DriveStep>& steps)
{
    int status = kAllHeld;
    // Stays 0 while waiting for the first scene, then counts from 1, matching the numbers
    // DriveScript uses in its messages.
    std::size_t number = 0;
    try {
        waitForFirstScene();
        for (const DriveStep& step : steps) {
            ++number;
            // Set for an Expect step only. An empty optional compares unequal to false, so the
            // checks below leave other steps alone.
            std::optional<bool> held;
            try {
                if (step.action == DriveStep::Action::Expect)
                    held = GameProbe::holds(step.condition);
                else
                    carryOut(step);
            } catch (const DriveError& e) {
                // Adds the step number and keeps the exit status. The throw leaves the loop, so
                // the failing step prints no line and later steps do not run.
                throw DriveError("step " + std::to_string(number) + ": " + e.what(), e.exitStatus());
            }
            // Drawn before the errors are collected, so an error raised while drawing can be
            // reported under this step.
            session_.drawFrame();
            const std::vector<std::string> errors = session_.takeNewErrors();
            for (const std::string& message : errors)
                err_ << "vemko: step " << number << ": the game raised an error: " << message << "\n";
            if (held == false)
                err_ << "vemko: step " << number << ": expected " << describe(step.condition)
                     << ", which does not hold (the scene is " << GameProbe::sceneName() << ")\n";
            // A failed expectation or a game error does not stop the script. It sets the status to
            // 1, which later good steps do not reset.
            if (held == false || !errors.empty())
                status = kNotAsExpected;
            printLine(step, static_cast<int>(number), held, errors);
        }
    } catch (const DriveError& e) {
        err_ << "vemko: " << e.what() << "\n";
        // Replaces a status set earlier: after a failed expectation (1), a step that times out
        // still ends the run with 2.
        status = e.exitStatus();
    } catch (const std::exception& e) {
        err_ << "vemko: step " << number << ": the game stopped with an error: " << e.what() << "\n";
        return kNotAsExpected;
    }
    session_.quit();
    return status;
}

void Drive::waitForFirstScene()
{
    const bool started = platform::Director::instance().runUntil(
        [] {
            const std::string scene = GameProbe::sceneName();
            // The loading screen and an unnamed scene do not count as started, so the first step
            // meets a scene it can work with.
            return scene != "unknown" && scene != "LoadingScene";
        },
        kStartLimit);
    if (!started)
        throw DriveError("time-out: the game showed no scene within " + secondsText(kStartLimit));
}

void Drive::carryOut(const DriveStep& step)
{
    platform::Director& director = platform::Director::instance();
    switch (step.action) {
    case DriveStep::Action::Wait: director.runFor(step.seconds); break;
    case DriveStep::Action::TapName: tapObject(step.text); break;
    case DriveStep::Action::TapPoint:
        ScreenFinger::tap(ScreenFinger::fromDesign(step.from));
        letTouchTakeEffect();
        break;
    case DriveStep::Action::Drag:
        // Script points are in design coordinates, so both ends are converted before the finger
        // moves.
        ScreenFinger::drag(ScreenFinger::fromDesign(step.from), ScreenFinger::fromDesign(step.to), step.seconds);
        letTouchTakeEffect();
        break;
    case DriveStep::Action::Swap:
    case DriveStep::Action::SwapHint: swap(step); break;
    case DriveStep::Action::SwapHintsToEnd: swapHintsToEnd(); break;
    case DriveStep::Action::Booster: useBooster(step); break;
    case DriveStep::Action::KeyBack:
        director.getTouchDispatcher().backKeyPressed();
        letTouchTakeEffect();
        break;
    case DriveStep::Action::Until: runUntil(step.condition, step.seconds); break;
    case DriveStep::Action::Screenshot:
        // play draws only after a step has run, so a screenshot as the first step would otherwise
        // have no frame drawn by play to save.
        session_.drawFrame();
        if (!session_.saveFrame(step.text))
            throw DriveError("cannot save the screenshot \"" + step.text + "\"");
        break;
    // Nothing to do: play evaluates Expect itself, and a bare list step only asks for its printed
    // line.
    case DriveStep::Action::Expect:
    case DriveStep::Action::List: break;
    }
}

void Drive::tapObject(const std::string& name)
{
    // Only a visible object can be tapped. When there is none, the message lists the visible
    // buttons, which helps to spot a misspelt name.
    const platform::NodePtr node = GameProbe::visibleObject(name);
    if (!node)
        throw DriveError("no visible object is named \"" + name + "\" (the scene is " + GameProbe::sceneName()
                         + "; visible buttons: " + joined(GameProbe::touchableNames()) + ")");
    ScreenFinger::tapCentre(*node);
    letTouchTakeEffect();
}

// As a player would: once the board takes a touch, a finger from one cell to the other, then
// the board's turn until it takes a touch again or the level ends.
void Drive::swap(const DriveStep& step)
{
    LevelViewer& scene = runningLevel();
    settle(scene, "before the swap");
    // Asked after settling, because the level may end while the board comes to rest.
    if (LevelTouches::hasEnded(scene))
        throw DriveError("the level is over (" + GameProbe::level()->state + ")");
    int first = step.firstCell;
    int second = step.secondCell;
    // Taken once the board is at rest, so the hint and the cell count belong to the board the swap
    // will touch.
    const LevelSnapshot shown = scene.snapshot();
    const Board& board = shown.board;
    if (step.action == DriveStep::Action::SwapHint) {
        const std::optional<std::pair<int, int>> move = HintMove::find(board);
        if (!move)
            throw DriveError("the board has no move to hint");
        // Only the upper bound needs checking here, as the script reader has already refused cells
        // below 1. On a board of 81 cells, 82 is turned down.
        std::tie(first, second) = *move;
    } else if (first > board.cellCount() || second > board.cellCount()) {
        throw DriveError("the board has cells 1 to " + std::to_string(board.cellCount()));
    }
    LevelTouches::swap(scene, first, second);
    settle(scene, "after the swap");
}

// A level played to its end without the script knowing how many swaps its seed and tuning take.
// A last-chance offer takes no swap: the steps after this one answer it.
void Drive::swapHintsToEnd()
{
    DriveStep hint;
    hint.action = DriveStep::Action::SwapHint;
    for (int swaps = 0;; ++swaps) {
        // Looked up again on each round, so a level scene that has gone away is reported by
        // runningLevel.
        LevelViewer& scene = runningLevel();
        settle(scene, "before the swap");
        if (LevelTouches::hasEnded(scene) || LevelTouches::openOffer(scene))
            return;
        // Tested after the end of the level, so a level that ends on exactly the last permitted
        // swap still counts as finished.
        if (swaps == kMaxHintSwaps)
            throw DriveError("the level still plays after " + std::to_string(kMaxHintSwaps) + " hint swaps");
        swap(hint);
    }
}

// As the simulation plays it: the booster's button on the bar (unless it is armed already, as
// after a purchase), then the cell, then the board's turn.
void Drive::useBooster(const DriveStep& step)
{
    LevelViewer& scene = runningLevel();
    settle(scene, "before the booster");
    if (LevelTouches::hasEnded(scene))
        throw DriveError("the level is over (" + GameProbe::level()->state + ")");
    // Read after settling, like the board in swap. The reader knows only a general limit for
    // cells; the real count is known here.
    const int cells = scene.snapshot().board.cellCount();
    if (step.firstCell > cells)
        throw DriveError("the board has cells 1 to " + std::to_string(cells));
    LevelTouches::useBooster(scene, step.text, step.firstCell);
    settle(scene, "after the booster");
}

// Lets the clock run until the condition holds, whereas an Expect step looks once and moves no
// time. The limit is in simulated seconds.
void Drive::runUntil(const DriveCondition& condition, double seconds)
{
    if (!platform::Director::instance().runUntil([&condition] { return GameProbe::holds(condition); }, seconds))
        throw DriveError("time-out: " + describe(condition) + " did not hold within " + secondsText(seconds)
                         + " (the scene is " + GameProbe::sceneName() + ")");
}

void Drive::printLine(const DriveStep& step, int number, std::optional<bool> held,
                      const std::vector<std::string>& errors)
{
    // An ordered object keeps the keys in the order they are added; the plain json type would sort
    // them by name.
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["step"] = number;
    line["action"] = actionName(step.action);
    line["scene"] = GameProbe::sceneName();
    // These keys appear only while a level can be read, so a reader of the output must allow for
    // their absence.
    if (const std::optional<GameProbe::LevelReading> level = GameProbe::level()) {
        line["level"] = level->level;
        line["levelState"] = level->state;
        line["moves"] = level->moves;
        line["score"] = level->score;
        line["boosters"] = TurnReport::boosters();
    }
    line["coins"] = GameProbe::coins();
    line["lives"] = GameProbe::lives();
    // Present for Expect steps alone, with true or false; other steps have no such key.
    if (held)
        line["held"] = *held;
    if (step.list)
        line["touchable"] = GameProbe::touchableNames();
    if (!errors.empty())
        line["errors"] = errors;
    out_ << line.dump() << "\n";
}
