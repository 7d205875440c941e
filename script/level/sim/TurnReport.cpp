#include "script/level/sim/TurnReport.h"

#include "script/board/RuleConstants.h"
#include "script/features/BoosterName.h"
#include "script/level/LevelViewer.h"
#include "script/shell/DataHelper.h"

#include <algorithm>

namespace {

// The level file's special codes.
int specialCode(const Grid& cell)
{
    if (cell.bubble == COMBINE_MATCH5)
        return 4;
    if (cell.isMatchL)
        return 3;
    if (cell.isMatch4V)
        return 2;
    if (cell.isMatch4H)
        return 1;
    return 0;
}

bool isListed(const Grid& cell)
{
    const bool piece = !cell.nodata && cell.bubble != 0;
    return piece || cell.hasIce || cell.isGrass || cell.hasLock || cell.isChocolate;
}

const char* outcomeName(TurnReport::Outcome outcome)
{
    switch (outcome) {
    case TurnReport::Outcome::Won: return "won";
    case TurnReport::Outcome::Lost: return "lost";
    case TurnReport::Outcome::Playing: break;
    }
    return "playing";
}

} // namespace

TurnReport::Outcome TurnReport::outcomeOf(LevelViewer& scene)
{
    if (!scene.features.dialogs.completeStars.empty())
        return Outcome::Won;
    if (scene.features.dialogs.gameOverShows > 0)
        return Outcome::Lost;
    return Outcome::Playing;
}

nlohmann::ordered_json TurnReport::make(LevelViewer& scene, int turn, bool refused)
{
    const Outcome outcome = outcomeOf(scene);
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["turn"] = turn;
    line["refused"] = refused;
    line["moves"] = scene.session.moveTimes;
    line["score"] = scene.features.hud.scoreBar().getScore();
    line["state"] = outcomeName(outcome);
    line["reason"] = outcome == Outcome::Lost ? nlohmann::ordered_json(scene.features.dialogs.failReason) : nlohmann::ordered_json();
    line["targets"] = targets(scene);
    line["cells"] = cells(scene);
    line["boosters"] = boosters();
    return line;
}

nlohmann::ordered_json TurnReport::boosters()
{
    nlohmann::ordered_json owned = nlohmann::ordered_json::object();
    for (std::string_view name : BoosterName::IN_LEVEL)
        owned[std::string(name)] = DataHelper::getChartboosterCount(std::string(name));
    for (std::string_view name : BoosterName::PRE_LEVEL)
        owned[std::string(name)] = DataHelper::getChartboosterCount(std::string(name));
    return owned;
}

nlohmann::ordered_json TurnReport::targets(LevelViewer& scene)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LevelTargets::Slot& slot : scene.leveldata().targets().slots())
        list.push_back({{"id", slot.id}, {"left", std::max(slot.count, 0)}});
    return list;
}

nlohmann::ordered_json TurnReport::cells(LevelViewer& scene)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    const Board& board = scene.leveldata();
    for (int index = 1; index <= board.cellCount(); ++index) {
        const Grid& cell = *board.at(index);
        if (!isListed(cell))
            continue;
        list.push_back({{"i", index},
                        {"piece", cell.nodata ? 0 : cell.bubble},
                        {"special", specialCode(cell)},
                        {"ice", cell.hasIce ? cell.iceId : 0},
                        {"grass", cell.isGrass ? cell.grassId : 0},
                        {"lock", cell.hasLock},
                        {"chocolate", cell.isChocolate}});
    }
    return list;
}
