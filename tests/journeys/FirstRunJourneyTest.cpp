// The game as a new player meets it, from an empty data folder, walked by the drive scripts in
// first-run/ (one script a start of the game, run in order on the same data folder).
//
// Adding to the journey when a screen lands: put its steps in the script where the player meets it
// (a tap on its button by name, then {"until": {"scene": ...}} or {"until": {"visible": ...}} for
// what it opens, an {"expect": ...} for what must show), and check here what the player would
// notice if it broke: a scene, a level's state, coins or lives in the lines. Today the title is a
// plain stand-in without buttons, so the level leg starts with --level 1; once the map and the
// start dialog can be reached by touch, that leg begins on the title and taps its way in instead.
// The first level opens with its tutorial: the mask shows, the swap the hint search finds is
// refused, the taught swap (cells 59 and 50) is accepted, and then hint swaps play on. The hint
// swaps follow the seed and the level: a change to either that changes how many swaps win shows
// as a failed expectation of "won" or a step after the level is over.

#include "tests/app/drive/DriveFixture.h"

#include <fstream>
#include <sstream>

namespace {

std::string script(const std::string& name)
{
    std::ifstream in(std::string(VEMKO_SOURCE_DIR) + "/tests/journeys/first-run/" + name);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

} // namespace

using FirstRun = DriveTest;

TEST_F(FirstRun, TitleThenTheFirstLevelWonThenTheWinIsKeptAtTheNextStart)
{
    const Run start = toRun(Drive::run(arguments({}), script("1-first-start.json")));
    ASSERT_EQ(start.status, Drive::kAllHeld) << start.errors;
    const nlohmann::json& title = start.lines.back();
    EXPECT_EQ(title["scene"], "StartScene");
    EXPECT_EQ(title["coins"], 0);
    EXPECT_EQ(title["lives"], 5);

    const Run level = toRun(Drive::run(arguments({"--level", "1"}), script("2-first-level.json")));
    ASSERT_EQ(level.status, Drive::kAllHeld) << level.errors;
    const nlohmann::json& before = level.lines.front();
    EXPECT_EQ(before["level"], 1);
    EXPECT_EQ(before["score"], 0);
    // While the first lesson runs, only the taught swap is taken.
    EXPECT_EQ(level.lines[3]["moves"], before["moves"]) << "a swap other than the taught one";
    // Each swap the player makes spends a move and scores.
    for (std::size_t line = 4; line < 7; ++line) {
        EXPECT_EQ(level.lines[line]["moves"], level.lines[line - 1]["moves"].get<int>() - 1) << "line " << line;
        EXPECT_GT(level.lines[line]["score"], level.lines[line - 1]["score"]) << "line " << line;
    }
    const nlohmann::json& won = level.lines.back();
    EXPECT_EQ(won["levelState"], "won");
    const int reward = won["coins"].get<int>();
    EXPECT_GT(reward, 0) << "a won level pays coins";
    EXPECT_EQ(won["lives"], 5) << "a won level costs no life";

    const Run again = toRun(Drive::run(arguments({}), script("3-second-start.json")));
    ASSERT_EQ(again.status, Drive::kAllHeld) << again.errors;
    EXPECT_EQ(again.lines.back()["scene"], "StartScene");
    EXPECT_EQ(again.lines.back()["coins"], reward) << "the coins of the win are kept";
    EXPECT_TRUE(std::filesystem::exists(dataFolder() / "GameConfig.json"));
}
