/*
 * Checks how the booster catalogue is read, refused and used, and how owned boosters and coins are
 * stored. The fixture replaces the file reader with one that returns a text made by the test and
 * counts its calls, so bad catalogues need no files. The catalogue tests pass through the static
 * functions of ChartBoosterUtil, whose reader is shared state and is reset around each test. The
 * count tests work on a save store that is restarted to show what was really written.
 */
#include "script/features/BoosterName.h"
#include "script/features/ChartBoosterUtil.h"
#include "script/shell/DataHelper.h"
#include "script/shell/ShellFiles.h"
#include "tests/support/GameTestContext.h"

#include "engine/ScriptError.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

// A catalogue with one booster per screen; each case spoils one part of it.
std::string catalogue(const std::string& spoil = "")
{
    // The line breaks and indentation inside this text matter: the "a pack of none" case searches
    // for a piece that spans two lines, because "count": 3 alone would first match the cake entry.
    std::string text = R"({
        "booster": [{"name": "cake", "holder": "PlayDialogBoosterHolder1"}],
        "overbooster": [{"name": "cake", "holder": "OverBoosterHolder1"}],
        "gameBooster": [{"name": "matchLRow", "holder": "GameBoosterHolder1"}],
        "cake": {"icon": "booster_cake.png", "enablelevel": 4, "pkgTile": "Colour Bomb", "count": 3,
                 "explain": "A colour bomb.", "cost": 120},
        "matchLRow": {"icon": "booster_matchLRow.png", "enablelevel": 3, "pkgTile": "Row Rocket", "count": 3,
                      "explain": "A row.", "cost": 90})";
    return text + spoil + "}";
}

struct BadCatalogue {
    const char* name;
    std::string text;
    const char* says;  // the entry the message names
};

class ChartBooster : public ::testing::Test {
protected:
    void SetUp() override { ChartBoosterUtil::setReader(nullptr); }
    // The reader installed by use() holds a pointer to this fixture, so it has to go before the
    // fixture does.
    void TearDown() override { ChartBoosterUtil::setReader(nullptr); }

    void use(const std::string& text)
    {
        // The text is captured by value because callers pass temporaries, while the reader runs
        // later, at the first use of the catalogue.
        ChartBoosterUtil::setReader([text, this](const std::string& name) -> std::optional<std::string> {
            ++reads;
            EXPECT_EQ(name, ChartBoosterUtil::FILE_NAME);
            return text;
        });
    }

    int reads = 0;
};

} // namespace

TEST_F(ChartBooster, ABadCatalogueIsAnErrorNamingTheFileAndTheEntryAtEveryUseAndIsReadOnce)
{
    // Changes the first match only. If the searched text is absent, find gives npos and replace
    // throws out_of_range, so a case that no longer fits catalogue() fails instead of testing an
    // unspoiled text.
    auto replaced = [](std::string text, const std::string& from, const std::string& to) {
        return text.replace(text.find(from), from.size(), to);
    };
    // Entries are counted from 1, so the second cake in "overbooster" is entry 2. Many cases spoil
    // only matchLRow or a list, yet the test asks for the cost of cake: one bad entry makes the
    // whole catalogue unusable.
    const BadCatalogue cases[] = {
        {"not JSON", "{\"booster\": [", "the file"},
        {"not an object", "[1, 2]", "the file"},
        {"too large", std::string(ChartBoosterUtil::MAX_FILE_SIZE + 1, ' '), "the file"},
        {"nested too deep", "{\"x\":" + std::string(20, '[') + std::string(20, ']') + "}", "the file"},
        {"a list missing", replaced(catalogue(), "\"overbooster\"", "\"other\""), "\"overbooster\""},
        {"a pre-level name on the bar", replaced(catalogue(), "{\"name\": \"matchLRow\"", "{\"name\": \"cake\""),
         "\"gameBooster\" entry 1"},
        {"an in-level name in the start dialog", replaced(catalogue(), "[{\"name\": \"cake\", \"holder\": \"PlayDialog",
                                                          "[{\"name\": \"matchLRow\", \"holder\": \"PlayDialog"),
         "\"booster\" entry 1"},
        {"a name listed twice", replaced(catalogue(), "\"OverBoosterHolder1\"}]",
                                         "\"OverBoosterHolder1\"}, {\"name\": \"cake\", \"holder\": \"H2\"}]"),
         "\"overbooster\" entry 2"},
        {"an entry without holder", replaced(catalogue(), ", \"holder\": \"GameBoosterHolder1\"", ""),
         "\"gameBooster\" entry 1"},
        {"a listed name without its object", replaced(catalogue(), "\"matchLRow\": {", "\"other\": {"),
         "\"gameBooster\" entry 1"},
        {"a cost that is no number", replaced(catalogue(), "\"cost\": 90", "\"cost\": \"90\""), "\"matchLRow\""},
        {"a negative cost", replaced(catalogue(), "\"cost\": 90", "\"cost\": -5"), "\"matchLRow\""},
        {"a pack of none", replaced(catalogue(), "\"count\": 3,\n                      \"explain\": \"A row.\"",
                                    "\"count\": 0,\n                      \"explain\": \"A row.\""),
         "\"matchLRow\""},
        {"a fractional unlock level", replaced(catalogue(), "\"enablelevel\": 4", "\"enablelevel\": 4.5"), "\"cake\""},
        {"an empty icon", replaced(catalogue(), "\"booster_cake.png\"", "\"\""), "\"cake\""},
    };
    for (const BadCatalogue& c : cases) {
        SCOPED_TRACE(c.name);
        use(c.text);
        // Reset after the reader is installed, so only reads caused by the two attempts below are
        // counted.
        reads = 0;
        // The second attempt must fail with the same kind of message although the file is not read
        // again, so the error has to be remembered.
        for (int attempt = 0; attempt < 2; ++attempt) {
            try {
                ChartBoosterUtil::getCost("cake");
                ADD_FAILURE() << "accepted";
            } catch (const ScriptError& error) {
                const std::string message = error.what();
                EXPECT_EQ(message.rfind("chartbooster.json: ", 0), 0u) << message;
                EXPECT_NE(message.find(c.says), std::string::npos) << message;
            }
        }
        EXPECT_EQ(reads, 1) << "a failed read is not tried again";
    }
}

TEST_F(ChartBooster, AMissingCatalogueIsAnErrorAtFirstUse)
{
    // A reader that returns nullopt stands for a file that is not there.
    ChartBoosterUtil::setReader([](const std::string&) { return std::nullopt; });
    EXPECT_THROW(ChartBoosterUtil::getBoosterInGameScene(), ScriptError);
}

TEST_F(ChartBooster, ANameWithoutItsObjectIsAnErrorWhereItIsUsed)
{
    use(catalogue());
    // Shows that the catalogue itself loads, so the error on the next line can only come from the
    // unknown name.
    EXPECT_EQ(ChartBoosterUtil::getCost("matchLRow"), 90);
    EXPECT_THROW(ChartBoosterUtil::getCost("removeNine"), ScriptError);
}

TEST_F(ChartBooster, TheShippedCatalogueOffersEachScreenItsBoostersWithTheirPacks)
{
    GameTestContext context;
    const std::optional<std::string> text = ShellFiles::readPackaged(ChartBoosterUtil::FILE_NAME);
    // Stops the test here if the file cannot be read, since the next line dereferences the
    // optional.
    ASSERT_TRUE(text);
    const ChartBoosterUtil::Catalogue shipped = ChartBoosterUtil::parse(*text);
    EXPECT_EQ(shipped.gameBooster.size(), BoosterName::IN_LEVEL.size());
    EXPECT_EQ(shipped.booster.size(), BoosterName::PRE_LEVEL.size());
    EXPECT_EQ(shipped.overbooster.size(), BoosterName::PRE_LEVEL.size());
    for (std::string_view name : BoosterName::IN_LEVEL)
        EXPECT_TRUE(shipped.packs.contains(name)) << name;
    for (std::string_view name : BoosterName::PRE_LEVEL)
        EXPECT_TRUE(shipped.packs.contains(name)) << name;
}

TEST_F(ChartBooster, ABoosterIsUnlockedFromItsLevelOn)
{
    use(catalogue());
    ChartBoosterUtil::installUnlockRule();
    // The catalogue puts matchLRow at level 3: level 2 is still locked, level 3 itself is already
    // open.
    EXPECT_FALSE(DataHelper::isChartboosterEnabled("matchLRow", 2));
    EXPECT_TRUE(DataHelper::isChartboosterEnabled("matchLRow", 3));
    EXPECT_TRUE(DataHelper::isChartboosterEnabled("matchLRow", 40));
}

TEST(BoosterCounts, ANewPlayerOwnsThreeOfEachAndACountAtZeroStaysZero)
{
    GameTestContext context;
    for (std::string_view name : BoosterName::IN_LEVEL)
        EXPECT_EQ(DataHelper::getChartboosterCount(std::string(name)), 3) << name;
    for (std::string_view name : BoosterName::PRE_LEVEL)
        EXPECT_EQ(DataHelper::getChartboosterCount(std::string(name)), 3) << name;
    DataHelper::setChartboosterCount("cake", 0);
    // Reopening the store drops what was only in memory. A zero that was not saved, or was taken
    // for a missing value, would come back as the starting 3.
    context.restartStore();
    EXPECT_EQ(DataHelper::getChartboosterCount("cake"), 0) << "written at once, and not read as absent";
}

TEST(BoosterCounts, APurchaseStoresThePackAndTakesThePriceInOneWrite)
{
    GameTestContext context;
    DataHelper::changeCoin(100);
    // The 5 is the new total, not an addition: a new player owns 3, and the count afterwards is 5,
    // not 8. The coins go from 100 to 100 - 60 = 40.
    DataHelper::buyChartbooster("cake", 5, 60);
    context.restartStore();
    EXPECT_EQ(DataHelper::getChartboosterCount("cake"), 5);
    EXPECT_EQ(DataHelper::getCoin(), 40);
}
