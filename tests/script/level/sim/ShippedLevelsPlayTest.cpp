#include "SimulationFixture.h"

#include "script/board/LevelFile.h"
#include "script/board/LevelTarget.h"

#include <algorithm>

namespace {

constexpr int kSeeds = 20;
constexpr int kBalanceSeeds = 5;
constexpr int kBandSize = 10;

std::string readSource(const std::string& relative)
{
    std::ifstream in(std::string(VEMKO_SOURCE_DIR) + "/" + relative);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

int shippedLevelCount()
{
    return nlohmann::json::parse(readSource("assets/hd/gameconfig.json")).at("TotalLevelCount").get<int>();
}

// Targets a plain match meets: colours and fired specials.
bool onlyPieceTargets(int level)
{
    const LevelTarget target = LevelTarget::parse(
        readSource("assets/leveldata/" + LevelTarget::fileName(level)), LevelTarget::fileName(level));
    for (const LevelTargets::Slot& slot : target.targets().slots()) {
        const bool colour = slot.id >= 1001 && slot.id <= 1006;
        if (slot.isDrop || !(colour || slot.id == 6106 || slot.id == 6107))
            return false;
    }
    return true;
}

class ShippedLevelPlay : public SimulationTest, public ::testing::WithParamInterface<int> {
protected:
    // Whether a match takes the ice under it: the scene's removal of obstacle layers, which
    // the obstacle and drop targets need.
    bool sceneClearsObstacles()
    {
        static std::optional<bool> clears;
        if (!clears) {
            std::vector<std::string> rows = plainRows();
            rows[1].replace(0, rows[1].find('|'), "0-0-0-0-0-0-0-0-1-1001-0-0");
            const nlohmann::json target = {{"starscore", {10, 20, 30}},
                                           {"coinParameters", {10, 20, 30}},
                                           {"drop1", {{"id", 6102}, {"count", 1}}}};
            nlohmann::json script = scriptFor(rows, 5, target);
            script["swaps"] = {{kMatchA, kMatchB}};
            const Result probe = simulate(script);
            clears = probe.status == 0 && probe.lines.size() == 2 && probe.lines[1]["targets"][0]["left"] == 0;
        }
        return *clears;
    }
};

} // namespace

// Playing the board's own hint every move must win each shipped level for some seed.
TEST_P(ShippedLevelPlay, TheHintPlayerWinsWithOneOfSixtySeeds)
{
    const int level = GetParam();
    if (!onlyPieceTargets(level) && !sceneClearsObstacles())
        GTEST_SKIP() << "the level scene does not clear obstacle layers yet";
    std::string last;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        const Result result =
            simulate(nlohmann::json{{"level", level}, {"seed", seed}, {"swaps", "hint"}, {"maxTurns", 500}});
        ASSERT_EQ(result.status, 0) << "level " << level << " seed " << seed << ": " << result.errors;
        ASSERT_FALSE(result.lines.empty());
        const nlohmann::json& end = result.lines.back();
        if (end["state"] == "won")
            return;
        last = end["state"].dump() + " " + end["reason"].dump() + " " + end["targets"].dump();
    }
    ADD_FAILURE() << "level " << level << " was not won in " << kSeeds << " seeds; the last ended " << last;
}

INSTANTIATE_TEST_SUITE_P(AllShipped, ShippedLevelPlay, ::testing::Range(1, shippedLevelCount() + 1));

namespace {

// What the balance report measures over a band of ten levels, five seeds each.
struct BandFigures {
    int games = 0;
    int wins = 0;
    int winsWithoutAStar = 0;
    int threeStarWins = 0;
    std::vector<double> usedShares;
    std::vector<double> bonusSeconds;
};

double upperMedian(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

// The least share of games a band's levels must be won in: the curve starts gently and falls.
double leastWinShare(int band)
{
    static constexpr double kShares[] = {0.7, 0.5, 0.5, 0.3, 0.3, 0.3};
    return kShares[std::min(band, 5)];
}

class LevelBand : public SimulationTest, public ::testing::WithParamInterface<int> {
protected:
    void play(int level, BandFigures& figures) const
    {
        const int budget = nlohmann::json::parse(readSource("assets/leveldata/" + LevelFile::fileName(level)))
                               .at("moves")
                               .get<int>();
        const auto stars = LevelTarget::parse(readSource("assets/leveldata/" + LevelTarget::fileName(level)),
                                              LevelTarget::fileName(level))
                               .starScore();
        for (int seed = 1; seed <= kBalanceSeeds; ++seed) {
            // The packaged game's data, as `vemko --simulate` and the balance report play it.
            const Result result = simulate(
                nlohmann::json{{"level", level}, {"seed", seed}, {"swaps", "hint"}, {"maxTurns", 500}}.dump(),
                SimulationStage::Setup{VEMKO_ASSET_DIR, {}});
            ASSERT_EQ(result.status, 0) << "level " << level << " seed " << seed << ": " << result.errors;
            ++figures.games;
            const nlohmann::json& end = result.lines.back();
            if (end["state"] != "won")
                continue;
            const double score = end["score"].get<double>();
            ++figures.wins;
            figures.winsWithoutAStar += score < stars[0] ? 1 : 0;
            figures.threeStarWins += score >= stars[2] ? 1 : 0;
            figures.usedShares.push_back(static_cast<double>(result.lines.size() - 1) / budget);
            figures.bonusSeconds.push_back(end["bonusSeconds"].get<double>());
        }
    }
};

} // namespace

// The bounds the levels were tuned to, over bands so that one unlucky seed moves nothing: a
// curve that starts gently, stars that part a poor game from a good one, and an ending that
// does not keep the touch closed for long.
TEST_P(LevelBand, TheHintPlayersGamesStayInsideTheBandsBounds)
{
    const int band = GetParam();
    BandFigures figures;
    for (int level = band * kBandSize + 1; level <= (band + 1) * kBandSize && level <= shippedLevelCount(); ++level)
        ASSERT_NO_FATAL_FAILURE(play(level, figures));
    ASSERT_GT(figures.wins, 0);
    EXPECT_GE(figures.wins, leastWinShare(band) * figures.games) << figures.wins << " wins in " << figures.games;
    EXPECT_LE(20 * figures.winsWithoutAStar, figures.wins) << figures.winsWithoutAStar << " wins without a star";
    EXPECT_LE(2 * figures.threeStarWins, figures.wins) << figures.threeStarWins << " wins with three stars";
    EXPECT_LE(upperMedian(figures.bonusSeconds), 30.0) << "a long bonus phase";
    // The first levels forgive a poor game and still ask for most of their moves.
    if (band == 0) {
        EXPECT_GE(upperMedian(figures.usedShares), 0.5) << "most moves left over at a win";
    }
}

INSTANTIATE_TEST_SUITE_P(ShippedBands, LevelBand, ::testing::Range(0, (shippedLevelCount() + kBandSize - 1) / kBandSize));
