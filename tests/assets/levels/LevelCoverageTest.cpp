/*
 * Checks the shipped levels as one series: every entry of the mechanics() table is used somewhere,
 * the first level stays plain, and new things arrive one at a time. The fixture loads all levels
 * once for the suite, in number order from 1, and the tests only read that shared vector.
 */
#include "ShippedLevels.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

std::vector<ShippedLevels::Level> loadAll()
{
    std::vector<ShippedLevels::Level> all;
    for (int n = 1; n <= ShippedLevels::tuning().levelCount; ++n)
        all.push_back(ShippedLevels::load(n));
    return all;
}

class ShippedLevelSet : public testing::Test {
protected:
    static void SetUpTestSuite() { levels_ = new std::vector<ShippedLevels::Level>(loadAll()); }
    static void TearDownTestSuite()
    {
        delete levels_;
        levels_ = nullptr;
    }
    static inline std::vector<ShippedLevels::Level>* levels_ = nullptr;
};

} // namespace

TEST_F(ShippedLevelSet, UsesEveryCellKindObstacleSpecialAndTarget)
{
    for (const Mechanic& mechanic : mechanics()) {
        bool used = false;
        for (const ShippedLevels::Level& level : *levels_)
            used = used || mechanic.usedBy(level);
        EXPECT_TRUE(used) << "no level has a " << mechanic.name;
    }
}

TEST_F(ShippedLevelSet, TheFirstLevelIsAPlainBoardWithFewColoursAndGenerousMoves)
{
    const ShippedLevels::Level& first = levels_->front();
    for (const Mechanic& mechanic : mechanics()) {
        const std::string group = mechanic.group;
        // Spawners and colour targets are the two groups a plain first level may have; they are
        // matched by the group text in the table.
        if (group != "spawners" && group != "colours") {
            EXPECT_FALSE(mechanic.usedBy(first)) << "level 1 has a " << mechanic.name;
        }
    }
    EXPECT_GE(first.loaded.level.bubbleTypes, 4);
    EXPECT_LE(first.loaded.level.bubbleTypes, 5);
    EXPECT_GE(first.loaded.level.moves, 25);
    EXPECT_EQ(first.loaded.chessboardHeight(), ShippedLevels::tuning().rows - 1);
    EXPECT_EQ(first.loaded.chessboardWidth(), ShippedLevels::tuning().columns);
}

TEST_F(ShippedLevelSet, EachLevelIntroducesAtMostOneNewThing)
{
    std::set<std::string> met;
    for (const ShippedLevels::Level& level : *levels_) {
        std::set<std::string> fresh;
        for (const Mechanic& mechanic : mechanics()) {
            // Groups are compared, not names, so an ice cell and an ice target in one level count
            // as one new thing. met grows only after the whole table has been walked.
            if (!met.count(mechanic.group) && mechanic.usedBy(level))
                fresh.insert(mechanic.group);
        }
        // Level 1 may bring in several groups at once, but they still go into met, so level 2 is
        // not charged for them.
        if (level.number > 1) {
            EXPECT_LE(fresh.size(), 1u) << "level " << level.number << " introduces " << fresh.size() << " things";
        }
        met.insert(fresh.begin(), fresh.end());
    }
}
