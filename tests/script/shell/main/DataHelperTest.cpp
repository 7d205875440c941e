/*
 * Exercises the save accessors against a real save file in the fixture's writable folder. A test
 * sets values through DataHelper, or plants raw ones in the file or in UserDefault, and reads them
 * back from memory. Calling restartStore then drops whatever was not flushed, so the next read
 * shows what reached the disk. Some setters flush by themselves and take every pending change with
 * them; the others change memory until flush is called. Raw planting is what produces states the
 * setters would not, such as mistyped, out-of-range or truncated data.
 */
#include "script/shell/DataHelper.h"

#include "ShellTestSupport.h"
#include "engine/ScriptError.h"
#include "engine/UserDefault.h"
#include "engine/UserDefault.h"
#include "engine/HostSettings.h"

#include <climits>
#include <functional>

namespace {

using DataHelperTest = ShellTest;

// The star values carry two meanings: -1 is a level that has not been opened, 0 an opened level
// without stars. Level 1 defaults to 0 and the others to -1, which is why the highest opened level
// of an empty save is 1. The last check needs to come after the getters, as it proves that reading
// defaults creates no file.
TEST_F(DataHelperTest, FreshSaveReadsEveryDefaultAndWritesNothing) {
    EXPECT_EQ(DataHelper::getLevelStar(1), 0);
    EXPECT_EQ(DataHelper::getLevelStar(2), -1);
    EXPECT_EQ(DataHelper::getLevelStar(6), -1);
    EXPECT_EQ(DataHelper::getMaxLevel(), 1);
    EXPECT_EQ(DataHelper::getLevelScore(3), 0);
    EXPECT_EQ(DataHelper::getCoin(), 0);
    EXPECT_EQ(DataHelper::getLifeCount(), 5);
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), -1);
    EXPECT_EQ(DataHelper::getChartboosterCount("cake"), 3);
    EXPECT_EQ(DataHelper::getChartboosterUsedCount("cake"), 0);
    EXPECT_TRUE(DataHelper::getMusicEnable());
    EXPECT_TRUE(DataHelper::getSoundEnable());
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::nullopt);
    EXPECT_FALSE(DataHelper::getMaskScoreIsUpdate("MaskScoreisUpdate__3_42"));
    EXPECT_EQ(DataHelper::getNeedConsumeItem("vemko.coins.small"), std::nullopt);
    EXPECT_FALSE(DataHelper::getPurchasedOrder("order-1"));
    EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
    EXPECT_EQ(DataHelper::getCachedLog(), nlohmann::json::array());
    EXPECT_FALSE(DataHelper::getHasEnterCartoonScene());
    EXPECT_FALSE(std::filesystem::exists(saveFile()));
}

TEST_F(DataHelperTest, ExistingSaveKeepsItsValuesAndDefaultsTheRest) {
    writeWholeFile(saveFile(), R"({"coin": 30, "levelstar_1": 2, "levelstar_2": 0, "MusicEnable": false,
                                   "chartbooster_count_cake": 0})");
    // Makes the store load the file just written instead of anything it already holds in memory.
    restartStore();
    EXPECT_EQ(DataHelper::getCoin(), 30);
    // Level 2 is stored with 0 stars and so counts as opened, while level 3 has no key and reads
    // -1.
    EXPECT_EQ(DataHelper::getMaxLevel(), 2);
    EXPECT_EQ(DataHelper::getLevelStar(3), -1);
    EXPECT_FALSE(DataHelper::getMusicEnable());
    EXPECT_TRUE(DataHelper::getSoundEnable());
    EXPECT_EQ(DataHelper::getLifeCount(), 5);
    EXPECT_EQ(DataHelper::getChartboosterCount("cake"), 0);  // a stored 0 is no absent key
    EXPECT_EQ(DataHelper::getChartboosterCount("hammer"), 3);

    // Changing coins does not flush. The 30 - 5 = 25 coins reach the disk through the flush of the
    // booster setter on the next line.
    DataHelper::changeCoin(-5);
    DataHelper::setChartboosterCount("hammer", 1);  // flushes the whole store, the coins with it
    const auto onDisk = nlohmann::json::parse(readWholeFile(saveFile()));
    EXPECT_EQ(onDisk["coin"], 25);
    EXPECT_EQ(onDisk["chartbooster_count_hammer"], 1);
    EXPECT_EQ(onDisk["levelstar_2"], 0);
    EXPECT_FALSE(onDisk.contains("lifecount"));  // defaults are never written back
}

// A value of the wrong type falls back to the key's default, so the text gives 0 coins and the
// number 0 does not switch music off. A whole number stored as 2.0 is accepted. A time too large
// for 64 bits is capped at 9000000000000000000 rather than converted, since an out-of-range
// floating point conversion is undefined in C++.
TEST_F(DataHelperTest, OddlyTypedValuesReadSafely) {
    writeWholeFile(saveFile(), R"({"coin": "lots", "lifecount": 2.0, "MusicEnable": 0, "borntime": 1e300})");
    restartStore();
    EXPECT_EQ(DataHelper::getCoin(), 0);
    EXPECT_EQ(DataHelper::getLifeCount(), 2);
    EXPECT_TRUE(DataHelper::getMusicEnable());
    EXPECT_EQ(DataHelper::getLastLifeBornTime(), 9000000000000000000LL);
    // The unreadable balance counts as 0 here too: 0 + 4 = 4, and the text is replaced by a
    // number.
    DataHelper::changeCoin(4);
    EXPECT_EQ(DataHelper::getCoin(), 4);
}

// One setter with its read-back check. The value set must differ from the key's default, for
// example 7 boosters against the default 3. With an equal value, readsBack would still be true
// after a restart and an unflushed setter would look flushed.
struct SetterCase {
    const char* name;
    std::function<void()> set;
    std::function<bool()> readsBack;  // true when the set value is what is read
    bool flushesAtOnce;
};

// GoogleTest builds a new fixture for every row, so a flush in one row cannot carry another row's
// pending value to the disk.
class DataHelperSetterTest : public ShellTest, public ::testing::WithParamInterface<SetterCase> {};

// Each setter changes the store at once; only the flushing ones reach the next start unflushed.
TEST_P(DataHelperSetterTest, ReachesTheFileOnlyWhenItFlushes) {
    const auto& c = GetParam();
    c.set();
    EXPECT_TRUE(c.readsBack()) << c.name;
    restartStore();
    // Compared for equality, so the test fails in both directions: when a flushing setter stops
    // flushing, and when a memory-only setter begins to write the file.
    EXPECT_EQ(c.readsBack(), c.flushesAtOnce) << c.name;
}

// Similar setters can differ: the booster count flushes at once, the used count does not. The name
// also becomes the test's suffix through the lambda at the end, so it must be unique in the list
// and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Accessors, DataHelperSetterTest,
    ::testing::Values(
        SetterCase{"boosterCount", [] { DataHelper::setChartboosterCount("cake", 7); },
                   [] { return DataHelper::getChartboosterCount("cake") == 7; }, true},
        SetterCase{"needConsume", [] { DataHelper::setNeedConsumeItem("sku1", nlohmann::json{{"order", "a"}}); },
                   [] { return DataHelper::getNeedConsumeItem("sku1") == nlohmann::json{{"order", "a"}}; }, true},
        SetterCase{"purchasedOrder", [] { DataHelper::setPurchasedOrder("order-9", true); },
                   [] { return DataHelper::getPurchasedOrder("order-9"); }, true},
        SetterCase{"searchPath", [] { DataHelper::setSearchPath(std::string("/data/pkg/")); },
                   [] { return DataHelper::getSearchPath() == "/data/pkg/"; }, true},
        SetterCase{"cachedLog", [] { DataHelper::setCachedLog(nlohmann::json::array({{{"event", "x"}}})); },
                   [] { return DataHelper::getCachedLog().size() == 1; }, true},
        SetterCase{"coin", [] { DataHelper::changeCoin(40); }, [] { return DataHelper::getCoin() == 40; }, false},
        SetterCase{"star", [] { DataHelper::setLevelStar(2, 3); }, [] { return DataHelper::getLevelStar(2) == 3; },
                   false},
        SetterCase{"score", [] { DataHelper::setLevelScore(2, 900); },
                   [] { return DataHelper::getLevelScore(2) == 900; }, false},
        SetterCase{"music", [] { DataHelper::setMusicEnable(false); }, [] { return !DataHelper::getMusicEnable(); },
                   false},
        SetterCase{"sound", [] { DataHelper::setSoundEnable(false); }, [] { return !DataHelper::getSoundEnable(); },
                   false},
        SetterCase{"lives", [] { DataHelper::setLifeCount(2); }, [] { return DataHelper::getLifeCount() == 2; },
                   false},
        SetterCase{"bornTime", [] { DataHelper::setLastLifeBornTime(1700000000); },
                   [] { return DataHelper::getLastLifeBornTime() == 1700000000; }, false},
        SetterCase{"usedCount", [] { DataHelper::setChartboosterUsedCount("cake", 4); },
                   [] { return DataHelper::getChartboosterUsedCount("cake") == 4; }, false},
        SetterCase{"tutorial", [] { DataHelper::setLastCompleteTutorial("swap"); },
                   [] { return DataHelper::getLastCompleteTutorial() == "swap"; }, false},
        SetterCase{"cartoon", [] { DataHelper::setHasEnteredCartoonScene(true); },
                   [] { return DataHelper::getHasEnterCartoonScene(); }, false}),
    [](const auto& info) { return std::string(info.param.name); });

// Both switches default to true, so a stored false must be told apart from an absent key. The
// explicit flush is required because neither setter writes the file itself.
TEST_F(DataHelperTest, StoredFalseSwitchesSurviveARestart) {
    DataHelper::setMusicEnable(false);
    DataHelper::setSoundEnable(false);
    DataHelper::flush();
    restartStore();
    EXPECT_FALSE(DataHelper::getMusicEnable());
    EXPECT_FALSE(DataHelper::getSoundEnable());
}

// The steps build on one another. After 5 - 8 the balance is 0, not -3, and the following +3 gives
// 3, so the shortfall is not remembered as a debt.
TEST_F(DataHelperTest, CoinsNeverGoBelowZero) {
    const struct {
        int change;
        int balance;
    } steps[] = {{5, 5}, {-8, 0}, {3, 3}, {-3, 0}, {-1, 0}, {12, 12}};
    for (const auto& step : steps) {
        DataHelper::changeCoin(step.change);
        EXPECT_EQ(DataHelper::getCoin(), step.balance) << step.change;
    }
}

// Saves are edited by hand: a balance beyond the whole-number range reads as the top of it, and
// changing a balance at the top stops there instead of wrapping.
TEST_F(DataHelperTest, CoinsAtTheTopOfTheirRangeSaturate) {
    // Stored values are brought into int range before the change is added: 1e300 reads as INT_MAX,
    // and -1 then gives INT_MAX - 1. The zero floor is applied to the sum instead, so -1e300 plus
    // 3 ends at 0 and not at 3. Text reads as 0, hence 0 + 3 = 3.
    const struct {
        nlohmann::json stored;
        int change;
        int balance;
    } cases[] = {
        {INT_MAX, 1, INT_MAX},
        {INT_MAX, INT_MAX, INT_MAX},
        {INT_MAX, -1, INT_MAX - 1},
        {nlohmann::json(9223372036854775807LL), 5, INT_MAX},
        {nlohmann::json(18446744073709551615ULL), 5, INT_MAX},
        {nlohmann::json(1e300), -1, INT_MAX - 1},
        {nlohmann::json(-1e300), 3, 0},
        {nlohmann::json("lots"), 3, 3},
    };
    for (const auto& c : cases) {
        // Planted past DataHelper, which could not store such values. It also overwrites the
        // previous balance, so the cases do not depend on one another.
        UserDefault::setKeyValue("coin", c.stored);
        DataHelper::changeCoin(c.change);
        EXPECT_EQ(DataHelper::getCoin(), c.balance) << c.stored << " " << c.change;
    }
}

// The search looks for the highest level whose star is not -1 and tolerates gaps: levels 4 and 5
// are unopened when 6 is reported. Storing -1 explicitly overrides even level 1's default of 0, so
// the result can be -1 and callers cannot count on at least 1.
TEST_F(DataHelperTest, MaxLevelIsTheHighestOpenedLevel) {
    DataHelper::setLevelStar(1, 3);
    DataHelper::setLevelStar(2, 1);
    DataHelper::setLevelStar(3, 0);
    EXPECT_EQ(DataHelper::getMaxLevel(), 3);
    DataHelper::setLevelStar(6, 0);  // the last level of the tuning
    EXPECT_EQ(DataHelper::getMaxLevel(), 6);
    DataHelper::setLevelStar(7, 0);  // beyond the level count: not looked at
    EXPECT_EQ(DataHelper::getMaxLevel(), 6);
    for (int level = 1; level <= 6; ++level) DataHelper::setLevelStar(level, -1);
    EXPECT_EQ(DataHelper::getMaxLevel(), -1);
}

// The key starts with a version prefix, which is 0 in this fixture. After that key is removed,
// progress under the prefix 12 must not be picked up in its place.
TEST_F(DataHelperTest, TutorialProgressIsKeptPerAppVersion) {
    DataHelper::setLastCompleteTutorial("swap");
    EXPECT_EQ(UserDefault::getKeyValue("0_lasttutorial"), "swap");
    UserDefault::setKeyValue("0_lasttutorial", std::nullopt);
    UserDefault::setKeyValue("12_lasttutorial", std::string("booster"));
    EXPECT_EQ(DataHelper::getLastCompleteTutorial(), std::nullopt);
}

// No flush is called, since the setter writes at once, also when clearing. The key must be gone
// from the file, not stored as null.
TEST_F(DataHelperTest, ClearingTheContentRootRemovesItsKey) {
    DataHelper::setSearchPath(std::string("/data/pkg/"));
    DataHelper::setSearchPath(std::nullopt);
    restartStore();
    EXPECT_EQ(DataHelper::getSearchPath(), std::nullopt);
    EXPECT_FALSE(nlohmann::json::parse(readWholeFile(saveFile())).contains("searchpath"));
}

// The text lacks its closing brace, so nothing is salvaged from it, not even the complete coin
// entry, and defaults apply. The notice holds the path of the kept copy and is handed out a single
// time.
TEST_F(DataHelperTest, DamagedSaveIsKeptAsideAndReportedOnce) {
    const std::string damaged = "{\"coin\": 120, \"levelstar_1\": 3";
    writeWholeFile(saveFile(), damaged);
    EXPECT_EQ(DataHelper::getCoin(), 0);
    EXPECT_EQ(DataHelper::getMaxLevel(), 1);
    const auto notice = DataHelper::takeDamagedSaveNotice();
    ASSERT_TRUE(notice.has_value());
    EXPECT_EQ(DataHelper::takeDamagedSaveNotice(), std::nullopt);
    EXPECT_EQ(readWholeFile(*notice), damaged);

    // Saving again after the damage must write a new save without touching the copy, whose bytes
    // are compared once more at the end.
    DataHelper::changeCoin(7);
    DataHelper::flush();
    restartStore();
    EXPECT_EQ(DataHelper::getCoin(), 7);
    EXPECT_EQ(readWholeFile(*notice), damaged);
}

TEST_F(DataHelperTest, HealthySaveGivesNoNotice) {
    DataHelper::changeCoin(3);
    DataHelper::flush();
    restartStore();
    EXPECT_EQ(DataHelper::takeDamagedSaveNotice(), std::nullopt);
    EXPECT_EQ(DataHelper::getCoin(), 3);
}

TEST_F(DataHelperTest, EncipheredSaveRoundTrips) {
    // Switched on before anything is saved, so that the flush below writes the enciphered form and
    // the second restart has to decipher it.
    HostSettings::instance().encryptSave = true;
    restartStore();
    DataHelper::changeCoin(250);
    DataHelper::flush();
    EXPECT_EQ(readWholeFile(saveFile()).find("coin"), std::string::npos);
    restartStore();
    EXPECT_EQ(DataHelper::getCoin(), 250);
    EXPECT_EQ(Helper::decryptString(Helper::encryptString("{\"a\":1}")), "{\"a\":1}");
}

// A level whose target cannot be loaded raises ScriptError instead of giving an empty document
// that a caller might take for a level without targets.
TEST_F(DataHelperTest, LevelTargetsDecodeThroughTheSearchPaths) {
    EXPECT_EQ(DataHelper::getLevelTarget(1)["drop1"]["count"], 20);
    EXPECT_THROW(DataHelper::getLevelTarget(2), ScriptError);
}

// The installed lookup gives the level at which a booster unlocks, and that level itself counts:
// cake unlocks at 4, so 3 is refused and 4 accepted. An empty function removes the lookup, after
// which the query throws rather than guessing, even for level 9.
TEST_F(DataHelperTest, BoosterUnlockComesFromTheCatalogue) {
    DataHelper::setChartboosterEnableLevelLookup([](const std::string& name) { return name == "cake" ? 4 : 1; });
    EXPECT_FALSE(DataHelper::isChartboosterEnabled("cake", 3));
    EXPECT_TRUE(DataHelper::isChartboosterEnabled("cake", 4));
    EXPECT_TRUE(DataHelper::isChartboosterEnabled("hammer", 1));
    DataHelper::setChartboosterEnableLevelLookup({});
    EXPECT_THROW(DataHelper::isChartboosterEnabled("cake", 9), ScriptError);
}

}  // namespace
