// A player who runs out of a booster and buys more, from an empty data folder: level 1 won for
// coins, three spoons used on level 2, a purchase with too few coins (the dialog comes back after
// the coin shop, which stands in by closing at once), level 1 won again, then the purchase and
// the use of the bought spoon. Scripts in boosters/, run in order on the same data folder.

#include "tests/app/drive/DriveFixture.h"

#include <fstream>
#include <sstream>

namespace {

std::string script(const std::string& path)
{
    std::ifstream in(std::string(VEMKO_SOURCE_DIR) + "/tests/journeys/" + path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

constexpr const char* kSpoon = "removeOneChess";
constexpr int kSpoonPrice = 60;  // a pack of 3 in the shipped catalogue

} // namespace

using BoosterJourney = DriveTest;

TEST_F(BoosterJourney, SpoonsUsedUpThenTooFewCoinsThenBoughtAndUsed)
{
    const Run firstWin = toRun(Drive::run(arguments({"--level", "1"}), script("boosters/0-win-level-1.json")));
    ASSERT_EQ(firstWin.status, Drive::kAllHeld) << firstWin.errors;
    const int reward = firstWin.lines.back()["coins"].get<int>();
    ASSERT_LT(reward, kSpoonPrice) << "the journey needs a first win too small for a pack";
    ASSERT_GE(2 * reward, kSpoonPrice);

    const Run short_ = toRun(Drive::run(arguments({"--level", "2"}), script("boosters/1-too-few-coins.json")));
    ASSERT_EQ(short_.status, Drive::kAllHeld) << short_.errors;
    for (std::size_t step = 1; step <= 3; ++step) {
        EXPECT_EQ(short_.lines[step]["boosters"][kSpoon], 3 - static_cast<int>(step)) << "use " << step;
        EXPECT_EQ(short_.lines[step]["moves"], short_.lines[0]["moves"]) << "a booster costs no move";
        EXPECT_GT(short_.lines[step]["score"], short_.lines[step - 1]["score"]) << "use " << step;
    }
    EXPECT_EQ(short_.lines.back()["coins"], reward) << "too few coins buy nothing";
    EXPECT_EQ(short_.lines.back()["boosters"][kSpoon], 0);

    // A replay: the first level's lesson is over, the same swaps win it again.
    const Run secondWin = toRun(Drive::run(arguments({"--level", "1"}), script("boosters/3-first-level-again.json")));
    ASSERT_EQ(secondWin.status, Drive::kAllHeld) << secondWin.errors;
    const int coins = secondWin.lines.back()["coins"].get<int>();
    EXPECT_EQ(coins, 2 * reward);

    const Run bought = toRun(Drive::run(arguments({"--level", "2"}), script("boosters/2-buy-and-use.json")));
    ASSERT_EQ(bought.status, Drive::kAllHeld) << bought.errors;
    EXPECT_EQ(bought.lines[0]["boosters"][kSpoon], 0) << "a count at 0 stays 0 at the next start";
    const nlohmann::json& paid = bought.lines[5];
    EXPECT_EQ(paid["coins"], coins - kSpoonPrice);
    EXPECT_EQ(paid["boosters"][kSpoon], 3);
    const nlohmann::json& used = bought.lines[6];
    EXPECT_EQ(used["boosters"][kSpoon], 2);
    EXPECT_GT(used["score"], paid["score"]);
    EXPECT_EQ(used["moves"], paid["moves"]);
}
