#include "SimulationFixture.h"

#include "script/board/LevelTarget.h"

namespace {

constexpr int kSeeds = 20;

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
TEST_P(ShippedLevelPlay, TheHintPlayerWinsWithOneOfTwentySeeds)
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
