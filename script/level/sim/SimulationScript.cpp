/*
 * Turns a script's JSON text into a SimulationScript, or throws SimulationError at the first rule
 * the text breaks. parse works in a fixed order (level, seed, moves, pre-level boosters, offers,
 * coins), so a script with several mistakes reports the earliest in that order. The helpers check
 * one part each and write into the script being built, and optional keys left out keep the
 * defaults of the class. Unknown keys at the top level are ignored, while a booster entry may hold
 * nothing beyond its two.
 */
#include "script/level/sim/SimulationScript.h"

#include "script/level/sim/ScriptFile.h"
#include "script/level/sim/SimulationError.h"

#include "script/features/BoosterName.h"

#include <nlohmann/json.hpp>

namespace {

// Takes SimulationError's default status, kBadInput. As it never returns, callers can use the
// checked value right after the test without an else.
[[noreturn]] void fail(const std::string& what) { throw SimulationError("script: " + what); }

std::string readWhole(const std::string& path, const char* what)
{
    std::string why;
    std::optional<std::string> text = ScriptFile::read(path, why);
    if (!text)
        fail(std::string("cannot read the ") + what + " \"" + path + "\": " + why);
    return *text;
}

// The key must be present: `at` throws the JSON library's own exception for a missing one, which
// runScriptText would report as a failed simulation and not as a bad script. Callers therefore
// test `contains` first.
long long integer(const nlohmann::json& doc, const char* key, long long low, long long high)
{
    const std::optional<long long> value = ScriptFile::wholeNumber(doc.at(key), low, high);
    if (!value)
        fail(std::string("\"") + key + "\" must be a whole number from " + std::to_string(low) + " to "
             + std::to_string(high));
    return *value;
}

SimulationScript::BoosterUse boosterAt(const nlohmann::json& entry, const std::string& where, int cellCount)
{
    const nlohmann::json& name = entry.at("booster");
    if (!name.is_string() || !BoosterName::isInLevel(name.get<std::string>()))
        fail(where + " names no in-level booster");
    const auto cell = entry.find("cell");
    // "booster" is already known to be there, so a size of 2 leaves room for "cell" alone. The
    // test against end() has to come before the iterator is dereferenced.
    if (entry.size() != 2 || cell == entry.end() || !cell->is_number_integer() || cell->get<long long>() < 1
        || cell->get<long long>() > cellCount)
        fail(where + " must place its booster on a \"cell\" from 1 to " + std::to_string(cellCount));
    return {name.get<std::string>(), cell->get<int>()};
}

// `n` counts from 0 and the message from 1, so entry 0 is "swap 1", the same number playScript
// gives its turn. Only the range is checked, not whether the cells touch: with 81 cells, [1, 81]
// passes and [81, 82] fails on its second cell.
SimulationScript::Move swapAt(const nlohmann::json& entry, size_t n, int cellCount)
{
    const std::string where = "swap " + std::to_string(n + 1);
    if (entry.is_object() && entry.contains("booster"))
        return boosterAt(entry, where, cellCount);
    if (!entry.is_array() || entry.size() != 2)
        fail(where + " must be a pair of cell indexes or a booster on a cell");
    int cells[2] = {0, 0};
    for (size_t k = 0; k < 2; ++k) {
        const nlohmann::json& cell = entry[k];
        if (!cell.is_number_integer() || cell.get<long long>() < 1 || cell.get<long long>() > cellCount)
            fail(where + " names a cell outside 1 to " + std::to_string(cellCount));
        cells[k] = cell.get<int>();
    }
    return SimulationScript::Swap{cells[0], cells[1]};
}

void readPreBoosters(const nlohmann::json& doc, SimulationScript& script)
{
    if (!doc.contains("preBoosters"))
        return;
    const nlohmann::json& list = doc["preBoosters"];
    if (!list.is_array())
        fail("\"preBoosters\" must be a list of pre-level booster names");
    for (const nlohmann::json& name : list) {
        if (!name.is_string() || !BoosterName::isPreLevel(name.get<std::string>()))
            fail("\"preBoosters\" names no pre-level booster: " + name.dump());
        script.preBoosters.push_back(name.get<std::string>());
    }
}

void readLevel(const nlohmann::json& doc, SimulationScript& script)
{
    // Either file key alone makes both required, so a script cannot pair its own level with
    // another target. Without "level" the number stays 1, and it still matters: levelReader serves
    // the two texts under the file names built from it.
    const bool hasFiles = doc.contains("levelFile") || doc.contains("targetFile");
    if (doc.contains("level"))
        script.level = static_cast<int>(integer(doc, "level", 1, 9999));
    else if (!hasFiles)
        fail("name a \"level\" or a \"levelFile\" and a \"targetFile\"");
    if (!hasFiles)
        return;
    for (const char* key : {"levelFile", "targetFile"}) {
        if (!doc.contains(key) || !doc[key].is_string())
            fail(std::string("\"") + key + "\" must be a file path");
    }
    // Read during parsing, so the script carries contents instead of paths and an unreadable file
    // stops the run before any scene is started.
    script.levelText = readWhole(doc["levelFile"].get<std::string>(), "level file");
    script.targetText = readWhole(doc["targetFile"].get<std::string>(), "target file");
}

void readSwaps(const nlohmann::json& doc, SimulationScript& script, int cellCount)
{
    if (!doc.contains("swaps"))
        fail("\"swaps\" is missing");
    const nlohmann::json& swaps = doc["swaps"];
    // Comparing a list with a string is just false, so lists go on to the check below. In hint
    // mode `swaps` stays empty and maxTurns bounds the loop in playHints.
    if (swaps == "hint") {
        script.hintPlayer = true;
        if (!doc.contains("maxTurns"))
            fail("the hint player needs \"maxTurns\"");
        script.maxTurns = static_cast<int>(integer(doc, "maxTurns", 1, 10000));
        return;
    }
    if (!swaps.is_array())
        fail("\"swaps\" must be a list of cell pairs or \"hint\"");
    for (size_t n = 0; n < swaps.size(); ++n)
        script.swaps.push_back(swapAt(swaps[n], n, cellCount));
}

} // namespace

SimulationScript SimulationScript::parse(const std::string& text, int cellCount)
{
    std::string why;
    const std::optional<nlohmann::json> parsed = ScriptFile::parse(text, why);
    if (!parsed)
        fail(why);
    const nlohmann::json& doc = *parsed;
    if (!doc.is_object())
        fail("not a JSON object");
    SimulationScript script;
    readLevel(doc, script);
    if (!doc.contains("seed"))
        fail("\"seed\" is missing");
    script.seed = static_cast<unsigned long long>(integer(doc, "seed", 0, 9007199254740991LL));
    readSwaps(doc, script, cellCount);
    readPreBoosters(doc, script);
    if (doc.contains("offers")) {
        const nlohmann::json& offers = doc["offers"];
        // Any other value is refused, true and null included; leaving the key out means decline.
        if (offers != "accept" && offers != "decline")
            fail("\"offers\" must be \"accept\" or \"decline\"");
        script.acceptOffers = offers == "accept";
    }
    if (doc.contains("coins"))
        script.coins = static_cast<int>(integer(doc, "coins", 0, 1000000000));
    return script;
}

SimulationScript SimulationScript::fromFile(const std::string& path, int cellCount)
{
    return parse(readWhole(path, "script"), cellCount);
}
