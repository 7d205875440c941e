#include "script/level/sim/LevelSimulation.h"

#include "script/level/sim/HintMove.h"
#include "script/level/sim/LevelTouches.h"
#include "script/level/sim/ScriptFile.h"
#include "script/level/sim/SimulationError.h"
#include "script/level/sim/TurnReport.h"

#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "platform/services/FileUtils.h"
#include "script/board/LevelError.h"
#include "script/board/LevelFile.h"
#include "script/board/LevelLoader.h"
#include "script/board/LevelTarget.h"
#include "script/features/UseBooster.h"
#include "script/level/LevelViewer.h"
#include "script/shell/DataHelper.h"
#include "script/shell/GameConfig.h"

#include <optional>
#include <ostream>
#include <variant>

namespace {

int boardCellCount()
{
    GameConfig& config = GameConfig::instance();
    return config.getInt("GridColumn") * config.getInt("GridRow");
}

} // namespace

int LevelSimulation::runScriptFile(const std::string& scriptPath, const SimulationStage::Setup& setup,
                                   std::ostream& out, std::ostream& err)
{
    std::string why;
    const std::optional<std::string> text = ScriptFile::read(scriptPath, why);
    if (!text) {
        err << "vemko: script: cannot read \"" << scriptPath << "\": " << why << "\n";
        return SimulationError::kBadInput;
    }
    return runScriptText(*text, setup, out, err);
}

int LevelSimulation::runScriptText(const std::string& scriptText, const SimulationStage::Setup& setup,
                                   std::ostream& out, std::ostream& err)
{
    try {
        SimulationStage stage(setup);
        const SimulationScript script = SimulationScript::parse(scriptText, boardCellCount());
        LevelSimulation(script, stage, out).run();
        return 0;
    } catch (const SimulationError& e) {
        err << "vemko: " << e.what() << "\n";
        return e.exitStatus();
    } catch (const std::exception& e) {
        err << "vemko: the simulation failed: " << e.what() << "\n";
        return SimulationError::kSceneFailed;
    }
}

LevelSimulation::LevelSimulation(const SimulationScript& script, const SimulationStage& stage, std::ostream& out)
    : script_(script), stage_(stage), out_(out)
{
}

void LevelSimulation::run()
{
    LevelViewer::setLevelReader(levelReader());
    checkLevel();
    start();
    printLine(0, false);
    // A level can already be over once it has started (no move even after shuffling).
    if (LevelTouches::hasEnded(scene()))
        return;
    if (script_.hintPlayer)
        playHints();
    else
        playScript();
}

// A hint player that cannot go on while the level still plays is a fault of the level or the
// hint, never a finished script.
void LevelSimulation::playHints()
{
    for (int turn = 1; turn <= script_.maxTurns; ++turn) {
        const auto move = HintMove::find(scene().snapshot().board);
        if (!move)
            throw SimulationError("the hint shows no move after turn " + std::to_string(turn - 1)
                                      + " while the level still plays",
                                  SimulationError::kSceneFailed);
        const TurnEnd end = playTurn(turn, move->first, move->second);
        if (end == TurnEnd::LevelOver)
            return;
        if (end == TurnEnd::Refused)
            throw SimulationError("the level refused the hint's swap of cells " + std::to_string(move->first)
                                      + " and " + std::to_string(move->second) + " on turn "
                                      + std::to_string(turn),
                                  SimulationError::kSceneFailed);
    }
}

void LevelSimulation::playScript()
{
    int turn = 0;
    for (const SimulationScript::Move& move : script_.swaps) {
        ++turn;
        const TurnEnd end = std::holds_alternative<SimulationScript::Swap>(move)
                                ? playTurn(turn, std::get<SimulationScript::Swap>(move).first,
                                           std::get<SimulationScript::Swap>(move).second)
                                : playBooster(turn, std::get<SimulationScript::BoosterUse>(move));
        if (end == TurnEnd::LevelOver)
            return;
    }
}

// A script's own files stand in for the level's pair; the search paths serve the rest. The
// reader keeps its own copies: the scene holds it after the simulation is gone.
LevelLoader::Reader LevelSimulation::levelReader() const
{
    return [levelName = LevelFile::fileName(script_.level), levelText = script_.levelText,
            targetName = LevelTarget::fileName(script_.level),
            targetText = script_.targetText](const std::string& name) -> std::optional<std::string> {
        if (levelText && name == levelName)
            return levelText;
        if (targetText && name == targetName)
            return targetText;
        return platform::FileUtils::instance().getDataFromFile(name);
    };
}

// The board's own loader on a board of its own: a bad pair is refused before the scene starts.
void LevelSimulation::checkLevel() const
{
    GameConfig& config = GameConfig::instance();
    Board board(config.getInt("GridColumn"), config.getInt("GridRow"));
    platform::Random random;
    LevelLoader loader(levelReader(), random);
    try {
        loader.loadLevel(script_.level, board);
    } catch (const LevelError& e) {
        throw SimulationError(std::string("level: ") + e.what());
    }
}

void LevelSimulation::start()
{
    platform::gameRandom().seed(script_.seed);
    // Chosen before the level, as in the level start dialog; one with none owned stays unchosen.
    for (const std::string& name : script_.preBoosters)
        UseBooster::standInStartChoice().select(name);
    DataHelper::changeCoin(script_.coins - DataHelper::getCoin());
    platform::ScenePtr levelScene = LevelViewer::sceneForLevel(script_.level);
    platform::Director::instance().runWithScene(levelScene);
    settle("the level start");
}

LevelSimulation::TurnEnd LevelSimulation::playTurn(int turn, int first, int second)
{
    LevelViewer& level = scene();
    const int movesBefore = level.snapshot().moves;
    LevelTouches::swap(level, first, second);
    settle(("swap " + std::to_string(turn)).c_str());
    // A swap that was taken spends a move before anything else happens.
    return endOf(turn, level.snapshot().moves == movesBefore);
}

// A booster that is locked, that none is owned of or that the cell refuses keeps its count,
// which makes the line refused.
LevelSimulation::TurnEnd LevelSimulation::playBooster(int turn, const SimulationScript::BoosterUse& use)
{
    LevelViewer& level = scene();
    const int before = DataHelper::getChartboosterCount(use.name);
    LevelTouches::useBooster(level, use.name, use.cell);
    settle(("booster " + std::to_string(turn)).c_str());
    return endOf(turn, DataHelper::getChartboosterCount(use.name) == before);
}

LevelSimulation::TurnEnd LevelSimulation::endOf(int turn, bool unchanged)
{
    const bool over = LevelTouches::hasEnded(scene());
    printLine(turn, unchanged && !over);
    if (over)
        return TurnEnd::LevelOver;
    return unchanged ? TurnEnd::Refused : TurnEnd::GoesOn;
}

// Runs until the board takes a swap again or the level has ended; an offer on the way is answered
// with its own buttons, as a player would: bought when the script accepts offers and the coins
// suffice, else closed.
void LevelSimulation::settle(const char* after)
{
    LevelViewer& level = scene();
    platform::Director& director = platform::Director::instance();
    const double start = director.now();
    std::optional<double> bonusStart;
    bool settled = false;
    bool triedToBuy = false;
    while (true) {
        settled = director.runUntil(
            [this, &level, &director, &bonusStart] {
                if (!bonusStart && level.session.isBonusPhase())
                    bonusStart = director.now();
                return LevelTouches::isSettled(level) || stage_.callbackError();
            },
            kSettleLimit);
        OfferDialog* offer = settled && !stage_.callbackError() ? LevelTouches::openOffer(level) : nullptr;
        if (!offer)
            break;
        // The offer takes taps once its show animation has ended.
        director.runFor(kOfferShowTime);
        const bool buy = script_.acceptOffers && !triedToBuy;
        triedToBuy = buy;
        tap(buy ? offer->buyButton() : offer->closeButton());
    }
    // The complete dialog pays the jewel coins when their icon lands.
    if (level.features.dialogs.complete->isShow())
        director.runUntil([&level] { return !level.features.dialogs.complete->isJewelFlying(); }, kSettleLimit);
    settleSeconds_ = director.now() - start;
    bonusSeconds_ = bonusStart ? director.now() - *bonusStart : 0;
    if (stage_.callbackError())
        throw SimulationError("the level scene failed after " + std::string(after) + ": " + *stage_.callbackError(),
                              SimulationError::kSceneFailed);
    if (!level.features.services.messages.empty())
        throw SimulationError("level: " + level.features.services.messages.front());
    if (!settled)
        throw SimulationError("the board did not settle after " + std::string(after), SimulationError::kSceneFailed);
}

void LevelSimulation::tap(const platform::Node& button)
{
    const platform::Size size = button.getContentSize();
    const platform::Vec2 centre = button.convertToWorldSpace({size.width / 2, size.height / 2});
    platform::TouchDispatcher& touches = platform::Director::instance().getTouchDispatcher();
    touches.touchBegan(centre);
    touches.touchEnded(centre);
    platform::Director::instance().drawFrame();
}

void LevelSimulation::printLine(int turn, bool refused)
{
    out_ << TurnReport::line(scene().snapshot(), turn, refused, {settleSeconds_, bonusSeconds_}) << "\n";
}

LevelViewer& LevelSimulation::scene() const
{
    std::shared_ptr<LevelViewer> level = LevelViewer::instance();
    if (!level)
        throw SimulationError("the level scene is not built", SimulationError::kSceneFailed);
    return *level;
}
