#include "script/level/sim/TurnReport.h"

#include "script/board/RuleConstants.h"
#include "script/features/BoosterName.h"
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

} // namespace

const char* TurnReport::outcomeName(Outcome outcome)
{
    switch (outcome) {
    case Outcome::Won: return "won";
    case Outcome::Lost: return "lost";
    case Outcome::Playing: break;
    }
    return "playing";
}

nlohmann::ordered_json TurnReport::make(const LevelSnapshot& level, int turn, bool refused)
{
    nlohmann::ordered_json line = nlohmann::ordered_json::object();
    line["turn"] = turn;
    line["refused"] = refused;
    line["moves"] = level.moves;
    line["score"] = level.score;
    line["state"] = outcomeName(level.outcome);
    line["reason"] = level.outcome == Outcome::Lost ? nlohmann::ordered_json(level.failReason) : nlohmann::ordered_json();
    line["coins"] = DataHelper::getCoin();
    if (level.outcome == Outcome::Won) {
        // What the complete dialog paid: the level's coins for its stars and the jewel coins.
        line["stars"] = level.stars;
        line["paid"] = level.paid;
    }
    line["targets"] = targets(level);
    line["cells"] = cells(level.board);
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

nlohmann::ordered_json TurnReport::targets(const LevelSnapshot& level)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const LevelSnapshot::Target& target : level.targets)
        list.push_back({{"id", target.id}, {"left", target.left}});
    return list;
}

nlohmann::ordered_json TurnReport::cells(const Board& board)
{
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (int index = 1; index <= board.cellCount(); ++index) {
        const Grid& cell = *board.at(index);
        if (!isListed(cell))
            continue;
        // Filled key by key: a nested initializer list builds and converts a pair array per key.
        nlohmann::ordered_json& entry = list.emplace_back(nlohmann::ordered_json::object());
        entry["i"] = index;
        entry["piece"] = cell.nodata ? 0 : cell.bubble;
        entry["special"] = specialCode(cell);
        entry["ice"] = cell.hasIce ? cell.iceId : 0;
        entry["grass"] = cell.isGrass ? cell.grassId : 0;
        entry["lock"] = cell.hasLock;
        entry["chocolate"] = cell.isChocolate;
    }
    return list;
}
