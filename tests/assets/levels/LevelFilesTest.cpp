/*
 * Checks the shipped level files first as a folder and then level by level. The folder must hold
 * exactly the names expected for the tuned level count, and the packaged copy must have the same
 * bytes. The parameterised tests then run once per level number, each loading its own copy through
 * ShippedLevels::load, and hold it to rules on colours, moves, star scores, coins and targets.
 */
#include "ShippedLevels.h"

#include "script/board/LevelError.h"
#include "script/board/LevelFile.h"
#include "script/board/LevelTarget.h"
#include "script/board/RuleConstants.h"
#include "script/shell/SrcPicKeyToValue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <set>
#include <sstream>

namespace {

// Adds up units over the cells, which are indexed from 1 to cellCount inclusive. The callback
// returns an amount and not a yes or no, so a cell can weigh more than one: three ice cells with
// iceId 1, 2 and 2 give 5.
int count(const Board& board, const std::function<int(const Grid&)>& units)
{
    int total = 0;
    for (int index = 1; index <= board.cellCount(); ++index)
        total += units(*board.at(index));
    return total;
}

// Binary mode keeps line endings as they are, so a copy that differs only there still counts as
// different. A file that does not open reads as empty text.
std::string contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

TEST(ShippedLevelNumbers, EveryLevelUpToTheTunedCountHasBothFilesAndNothingElseIsShipped)
{
    const int levelCount = ShippedLevels::tuning().levelCount;
    ASSERT_GT(levelCount, 0);
    std::set<std::string> expected;
    for (int n = 1; n <= levelCount; ++n) {
        expected.insert(LevelFile::fileName(n));
        expected.insert(LevelTarget::fileName(n));
    }
    const std::vector<std::string> found = ShippedLevels::fileNames();
    // Comparing whole sets catches missing and surplus files alike, and makes the order of the
    // folder listing irrelevant.
    EXPECT_EQ(std::set<std::string>(found.begin(), found.end()), expected);
}

TEST(ShippedLevelNumbers, ThePackagedCopyMatchesTheSourceFiles)
{
    const std::filesystem::path packaged = std::filesystem::path(VEMKO_ASSET_DIR) / "leveldata";
    for (const std::string& name : ShippedLevels::fileNames()) {
        SCOPED_TRACE(name);
        // Existence is asserted first, so a missing copy is reported as missing and not as a
        // difference in content. The walk starts from the source names, so a file found only in
        // the packaged folder goes unnoticed here.
        ASSERT_TRUE(std::filesystem::exists(packaged / name));
        EXPECT_EQ(contents(packaged / name), contents(std::filesystem::path(ShippedLevels::folder()) / name));
    }
}

class ShippedLevel : public testing::TestWithParam<int> {};

TEST_P(ShippedLevel, LoadsThroughTheBoardLoaderWithEveryRandomCellDrawn)
{
    // The optional lets the level be built inside ASSERT_NO_THROW and still be used after it.
    std::optional<ShippedLevels::Level> loaded;
    ASSERT_NO_THROW(loaded.emplace(ShippedLevels::load(GetParam()))) << "level " << GetParam();
    const ShippedLevels::Level& level = *loaded;
    // A cell still holding the marker would mean that its random colour was never drawn.
    EXPECT_EQ(count(level.board, [](const Grid& c) { return c.bubble == RANDOM_COLOR_MARKER ? 1 : 0; }), 0);
    EXPECT_EQ(level.board.chessList().size(), static_cast<size_t>(level.loaded.level.bubbleTypes));
    EXPECT_GE(level.loaded.level.bubbleTypes, 4);
    EXPECT_LE(level.loaded.level.bubbleTypes, 6);
    EXPECT_GT(level.loaded.level.moves, 0);
}

TEST_P(ShippedLevel, StarScoresAscendAndTheFirstIsReachableWithPlainMatches)
{
    const ShippedLevels::Level level = ShippedLevels::load(GetParam());
    const auto& stars = level.loaded.target.starScore();
    const auto& coins = level.loaded.target.coinParameters();
    EXPECT_GT(stars[0], 0);
    EXPECT_LT(stars[0], stars[1]);
    EXPECT_LT(stars[1], stars[2]);
    // The yardstick is one plain match of three on each move. With a bubble score of 10 and 25
    // moves it is 3 * 10 * 25 = 750, so a first star at 750 passes and one at 760 fails.
    const int plainThreePerMove = 3 * ShippedLevels::tuning().scoreBubble * level.loaded.level.moves;
    EXPECT_LE(stars[0], plainThreePerMove);
    EXPECT_GT(coins[0], 0);
    // Coin amounts may stay level from one star to the next, while the star scores above must
    // strictly rise.
    EXPECT_LE(coins[0], coins[1]);
    EXPECT_LE(coins[1], coins[2]);
}

// Each target must be one the board can meet: a level without targets is won
// at once, and a target for something absent can never be met.
TEST_P(ShippedLevel, EveryTargetCanBeMetOnItsBoard)
{
    const ShippedLevels::Level level = ShippedLevels::load(GetParam());
    const Board& board = level.board;
    const auto& slots = level.loaded.target.targets().slots();
    ASSERT_FALSE(slots.empty());
    ASSERT_LE(slots.size(), 4u);
    const std::vector<int>& colours = board.chessList();
    for (const LevelTargets::Slot& slot : slots) {
        SCOPED_TRACE("target " + std::to_string(slot.id));
        EXPECT_GT(slot.count, 0);
        // Drop targets are settled before the switch, whose default case would look for their ids
        // among the colours. They need an exit hole on the board and at least one spawning column.
        if (slot.isDrop) {
            EXPECT_TRUE(slot.id == CHESSID_COLLECT_ONE || slot.id == CHESSID_COLLECT_TWO);
            EXPECT_GT(count(board, [](const Grid& c) { return c.isDropHole ? 1 : 0; }), 0);
            EXPECT_FALSE(level.loaded.level.colTop.empty());
            continue;
        }
        switch (slot.id) {
        case CHESSID_ICE:
            // Ice is counted in layers, so a cell with iceId 2 supplies 2 towards the target.
            // Grass below supplies one per cell, whatever its grassId.
            EXPECT_LE(slot.count, count(board, [](const Grid& c) { return c.hasIce ? c.iceId : 0; }));
            break;
        case CHESSID_GRASS:
            EXPECT_LE(slot.count, count(board, [](const Grid& c) { return c.isGrass ? 1 : 0; }));
            break;
        case CHESSID_LOCK:
            EXPECT_LE(slot.count, count(board, [](const Grid& c) { return c.hasLock ? 1 : 0; }));
            break;
        case CHESSID_CHOLOCATE:
            // Spreading adds to the target as much as it adds to the board, so only the
            // chocolate there at the start can meet it; makers are no supply.
            EXPECT_GT(count(board, [](const Grid& c) { return c.isChocolate || c.isChocolateMaker ? 1 : 0; }), 0);
            EXPECT_LE(slot.count, count(board, [](const Grid& c) { return c.isChocolate ? 1 : 0; }));
            break;
        case CHESSID_GINGERBREAD:
            // Only the presence of a generator is required; the target amount is not compared with
            // anything on the starting board.
            EXPECT_GT(count(board, [](const Grid& c) { return c.isGeneraterGinger ? 1 : 0; }), 0);
            break;
        // For these ids the positive count checked above is the whole requirement.
        case CHESSID_STREAK:
        case CHESSID_MATCHL:
        case COLLECT_FIRST_JEWEL:
            break;
        default:
            EXPECT_NE(std::find(colours.begin(), colours.end(), slot.id), colours.end()) << "not a colour in play";
        }
    }
}

// The end of Range is exclusive, hence the + 1: with 50 levels the parameters run from 1 to 50.
// The tuning is read while gtest builds its list of tests, before the first one runs.
INSTANTIATE_TEST_SUITE_P(AllShipped, ShippedLevel, testing::Range(1, ShippedLevels::tuning().levelCount + 1));
