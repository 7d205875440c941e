/*
 * Loads the shipped level pairs for the tests and tells what each level uses. load() sets up a
 * seeded random source, a board of the tuned size and a LevelLoader that reads from the level
 * folder, and returns the board together with the loader's result. The mechanics() table asks yes
 * or no questions of such a level, mostly by trying a test on each cell or each target slot until
 * one matches. The tuning and the table are built on first use and shared from then on.
 */
#include "ShippedLevels.h"

#include "platform/core/Random.h"
#include "script/board/RuleConstants.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

// A file that does not open gives nullopt, while an empty file gives an empty string, so a caller
// can tell the two apart.
std::optional<std::string> readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return std::nullopt;
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

ShippedLevels::Tuning readTuning()
{
    const auto text = readFile(std::string(VEMKO_SOURCE_DIR) + "/assets/hd/gameconfig.json");
    // A missing config file is parsed as an empty object, and at() then throws on the first key.
    // Falling back to zeros instead would give a level count of 0, and loops over the levels would
    // pass without looking at one.
    const nlohmann::json config = nlohmann::json::parse(text.value_or("{}"));
    // All four fields are ints, so the order must follow the declaration of Tuning: columns, rows,
    // levelCount, scoreBubble. Swapped values would still compile.
    return {config.at("GridColumn").get<int>(), config.at("GridRow").get<int>(),
            config.at("TotalLevelCount").get<int>(), config.at("ScoreBubble").get<int>()};
}

// Walks the cells by their index, from 1 to cellCount inclusive, and stops at the first match.
bool anyCell(const ShippedLevels::Level& level, const std::function<bool(const Grid&)>& test)
{
    for (int index = 1; index <= level.board.cellCount(); ++index) {
        if (test(*level.board.at(index)))
            return true;
    }
    return false;
}

// The same question asked of the target slots; a level without targets answers false.
bool anyTarget(const ShippedLevels::Level& level, const std::function<bool(const LevelTargets::Slot&)>& test)
{
    for (const LevelTargets::Slot& slot : level.loaded.target.targets().slots()) {
        if (test(slot))
            return true;
    }
    return false;
}

Mechanic cellMechanic(const char* group, const char* name, std::function<bool(const Grid&)> test)
{
    // The test is captured by value because the returned Mechanic outlives this call: it ends up
    // in the static table, where a reference to the parameter would dangle.
    return {group, name, [test](const ShippedLevels::Level& level) { return anyCell(level, test); }};
}

Mechanic targetMechanic(const char* group, const char* name, std::function<bool(const LevelTargets::Slot&)> test)
{
    return {group, name, [test](const ShippedLevels::Level& level) { return anyTarget(level, test); }};
}

// colTop maps a column to the row its pieces spawn in, with row 0 at the top. With row0 as 0, a
// spawn row of 0 matches only when belowTop is false, and a spawn row of 3 only when it is true.
// One matching column is enough.
bool isSpawner(const ShippedLevels::Level& level, int row0, bool belowTop)
{
    for (const auto& [column, spawnRow] : level.loaded.level.colTop) {
        if (belowTop ? spawnRow > row0 : spawnRow == row0)
            return true;
    }
    return false;
}

// Looks for an empty cell that pieces can drop through, leaving out two kinds of place: the top
// row, and the cell where its own column spawns. If a column spawns at row 2, an empty cell at row
// 2 does not count but one at row 5 does.
bool isPassingGap(const ShippedLevels::Level& level)
{
    const Board& board = level.board;
    for (int index = 1; index <= board.cellCount(); ++index) {
        const Grid& cell = *board.at(index);
        // A column need not have a spawner, so the end iterator is checked before its row is read.
        auto spawner = level.loaded.level.colTop.find(board.colOf(index));
        const bool isSpawner = spawner != level.loaded.level.colTop.end() && spawner->second == board.rowOf(index);
        if (cell.isRealEmpty && cell.canDrop && !isSpawner && board.rowOf(index) > 0)
            return true;
    }
    return false;
}

} // namespace

std::string ShippedLevels::folder() { return std::string(VEMKO_SOURCE_DIR) + "/assets/leveldata"; }

const ShippedLevels::Tuning& ShippedLevels::tuning()
{
    // The config is read on the first call and kept for the life of the program. If reading
    // throws, the static stays uninitialised and the next call tries again.
    static const Tuning shipped = readTuning();
    return shipped;
}

ShippedLevels::Level ShippedLevels::load(int number, std::uint64_t seed)
{
    // Each call seeds a fresh generator, so the random cells of a level do not depend on which
    // levels were loaded before it.
    platform::Random random;
    random.seed(seed);
    // The loader asks for files by bare name and the callback adds the folder. The callback hands
    // on nullopt for a file that does not open. The loader and the generator both live only for
    // this call.
    LevelLoader loader([](const std::string& name) { return readFile(folder() + "/" + name); }, random);
    // The board must exist at its full size before loading, because loadLevel is given this very
    // board to work on.
    Level level{number, {}, Board(tuning().columns, tuning().rows)};
    level.loaded = loader.loadLevel(number, level.board);
    return level;
}

// Folder iteration has no defined order, so a caller that compares the names has to sort them or
// put them in a set. Every entry of the folder is listed, not only level files.
std::vector<std::string> ShippedLevels::fileNames()
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder()))
        names.push_back(entry.path().filename().string());
    return names;
}

const std::vector<Mechanic>& mechanics()
{
    // Entries that share a group count as one thing when a level introduces it, so a cell kind and
    // its target usually carry the same group. The name completes the sentence "level 1 has a
    // ...". Ice and grass match an exact depth: a cell with iceId 2 is "double ice" and not "ice"
    // as well, though an ice target still puts its level in the ice group. The level tests compare
    // the texts "spawners" and "colours", so renaming those groups changes what the first level
    // may hold.
    static const std::vector<Mechanic> all = {
        {"gaps", "gap that lets pieces through", isPassingGap},
        cellMechanic("inner spawners", "gap that stops falling pieces",
                     [](const Grid& c) { return c.isRealEmpty && !c.canDrop; }),
        {"spawners", "spawner in the top row", [](const ShippedLevels::Level& l) { return isSpawner(l, 0, false); }},
        {"inner spawners", "spawner below the top row",
         [](const ShippedLevels::Level& l) { return isSpawner(l, 0, true); }},
        cellMechanic("ice", "ice of one layer", [](const Grid& c) { return c.hasIce && c.iceId == 1; }),
        cellMechanic("double ice", "ice of two layers", [](const Grid& c) { return c.hasIce && c.iceId == 2; }),
        cellMechanic("grass", "grass of one layer", [](const Grid& c) { return c.isGrass && c.grassId == 1; }),
        cellMechanic("double grass", "grass of two layers", [](const Grid& c) { return c.isGrass && c.grassId == 2; }),
        cellMechanic("lock", "lock", [](const Grid& c) { return c.hasLock && c.bubble != 0; }),
        cellMechanic("chocolate", "chocolate", [](const Grid& c) { return c.isChocolate; }),
        cellMechanic("chocolate maker", "chocolate maker", [](const Grid& c) { return c.isChocolateMaker; }),
        cellMechanic("movable block", "movable block",
                     [](const Grid& c) { return c.isMoveBarrier && c.bubble == CHESSID_MOVEBARRIER; }),
        cellMechanic("bomb", "bomb countdown", [](const Grid& c) { return c.compose > 100 && c.boomCount > 0; }),
        cellMechanic("gingerbread", "gingerbread generator",
                     [](const Grid& c) { return c.isGingerbread && c.isGeneraterGinger && c.bubble != 0; }),
        cellMechanic("mouse", "mouse", [](const Grid& c) { return c.bubble == CHESSID_MOUSE; }),
        cellMechanic("swallow", "swallow cell", [](const Grid& c) { return c.isSwallow; }),
        cellMechanic("random change", "random-change cell", [](const Grid& c) { return c.isRandChange; }),
        cellMechanic("transporters", "transporter entrance", [](const Grid& c) { return c.isTransportSender; }),
        cellMechanic("transporters", "transporter exit", [](const Grid& c) { return c.isTransportReceiver; }),
        cellMechanic("drop", "exit hole", [](const Grid& c) { return c.isDropHole; }),
        targetMechanic("drop", "drop target", [](const LevelTargets::Slot& s) { return s.isDrop; }),
        cellMechanic("walls", "wall under a cell", [](const Grid& c) { return c.hasBottomBarrier; }),
        cellMechanic("walls", "wall right of a cell", [](const Grid& c) { return c.hasRightBarrier; }),
        cellMechanic("line specials", "preset row special", [](const Grid& c) { return c.isMatch4H; }),
        cellMechanic("line specials", "preset column special", [](const Grid& c) { return c.isMatch4V; }),
        cellMechanic("area special", "preset area special", [](const Grid& c) { return c.isMatchL; }),
        cellMechanic("colour bomb", "preset colour bomb", [](const Grid& c) { return c.bubble == COMBINE_MATCH5; }),
        cellMechanic("collect jewel", "collect jewel",
                     [](const Grid& c) { return c.isCollectJewel && c.bubble == COLLECT_FIRST_JEWEL; }),
        cellMechanic("links", "cell copying another cell's piece", [](const Grid& c) { return c.reference != 0; }),
        targetMechanic("colours", "colour target", [](const LevelTargets::Slot& s) { return s.id >= 1001 && s.id <= 1006; }),
        targetMechanic("ice", "ice target", [](const LevelTargets::Slot& s) { return s.id == CHESSID_ICE; }),
        targetMechanic("grass", "grass target", [](const LevelTargets::Slot& s) { return s.id == CHESSID_GRASS; }),
        targetMechanic("lock", "lock target", [](const LevelTargets::Slot& s) { return s.id == CHESSID_LOCK; }),
        targetMechanic("chocolate", "chocolate target", [](const LevelTargets::Slot& s) { return s.id == CHESSID_CHOLOCATE; }),
        targetMechanic("line specials", "fired line special target",
                       [](const LevelTargets::Slot& s) { return s.id == CHESSID_STREAK; }),
        targetMechanic("area special", "fired area special target",
                       [](const LevelTargets::Slot& s) { return s.id == CHESSID_MATCHL; }),
        targetMechanic("gingerbread", "gingerbread target",
                       [](const LevelTargets::Slot& s) { return s.id == CHESSID_GINGERBREAD; }),
        targetMechanic("collect jewel", "collect jewel target",
                       [](const LevelTargets::Slot& s) { return s.id == COLLECT_FIRST_JEWEL; }),
    };
    return all;
}
