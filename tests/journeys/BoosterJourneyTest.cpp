// A player who runs out of boosters and buys more, from an empty data folder: level 1 won for
// coins on top of the first-run gift, three spoons used on level 2 and a pack of them bought, three
// row rockets used on level 3 and a purchase with too few coins (the dialog stays), level 1 won
// again until the coins suffice, then the rockets bought and used. Scripts in boosters/, run in order on the same data
// folder.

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
constexpr const char* kRocket = "matchLRow";
// Packs of 3 in the shipped catalogue.
constexpr int kSpoonPrice = 60;
constexpr int kRocketPrice = 90;

} // namespace

using BoosterJourney = DriveTest;

TEST_F(BoosterJourney, BoostersUsedUpThenBoughtThenTooFewCoinsThenBoughtAfterMoreWins)
{
    const Run firstWin = toRun(Drive::run(arguments({"--level", "1"}), script("boosters/0-win-level-1.json")));
    ASSERT_EQ(firstWin.status, Drive::kAllHeld) << firstWin.errors;
    const int won = firstWin.lines.back()["coins"].get<int>();
    const int reward = won - firstRunGift();
    ASSERT_GT(reward, 0) << "a won level pays coins on top of the gift";
    ASSERT_GE(won, kSpoonPrice) << "the journey needs coins for a pack of spoons";
    ASSERT_LT(won - kSpoonPrice, kRocketPrice) << "and then too few for the rockets";

    const Run spoons = toRun(Drive::run(arguments({"--level", "2"}), script("boosters/1-buy-and-use.json")));
    ASSERT_EQ(spoons.status, Drive::kAllHeld) << spoons.errors;
    for (std::size_t step = 1; step <= 3; ++step) {
        EXPECT_EQ(spoons.lines[step]["boosters"][kSpoon], 3 - static_cast<int>(step)) << "use " << step;
        EXPECT_EQ(spoons.lines[step]["moves"], spoons.lines[0]["moves"]) << "a booster costs no move";
        EXPECT_GT(spoons.lines[step]["score"], spoons.lines[step - 1]["score"]) << "use " << step;
    }
    const nlohmann::json& paid = spoons.lines[7];
    EXPECT_EQ(paid["coins"], won - kSpoonPrice);
    EXPECT_EQ(paid["boosters"][kSpoon], 3);
    const nlohmann::json& used = spoons.lines[8];
    EXPECT_EQ(used["boosters"][kSpoon], 2);
    EXPECT_GT(used["score"], paid["score"]);
    EXPECT_EQ(used["moves"], paid["moves"]);

    const Run short_ = toRun(Drive::run(arguments({"--level", "3"}), script("boosters/2-too-few-coins.json")));
    ASSERT_EQ(short_.status, Drive::kAllHeld) << short_.errors;
    EXPECT_EQ(short_.lines[3]["boosters"][kRocket], 0);
    EXPECT_EQ(short_.lines.back()["coins"], won - kSpoonPrice) << "too few coins buy nothing";
    EXPECT_EQ(short_.lines.back()["boosters"][kRocket], 0);
    EXPECT_EQ(short_.lines.back()["boosters"][kSpoon], 2) << "the spoons bought are kept";

    // Replays: the first level's lesson is over, hint swaps win it again, each for the same pay,
    // until the coins pay for the rockets.
    int coins = won - kSpoonPrice;
    for (int replay = 1; coins < kRocketPrice; ++replay) {
        ASSERT_LE(replay, kRocketPrice) << "a replay pays nothing";
        const Run again = toRun(Drive::run(arguments({"--level", "1"}), script("boosters/3-first-level-again.json")));
        ASSERT_EQ(again.status, Drive::kAllHeld) << again.errors;
        EXPECT_EQ(again.lines.back()["coins"], coins + reward) << "replay " << replay;
        coins = again.lines.back()["coins"].get<int>();
    }

    const Run bought = toRun(Drive::run(arguments({"--level", "3"}), script("boosters/4-buy-after-a-win.json")));
    ASSERT_EQ(bought.status, Drive::kAllHeld) << bought.errors;
    EXPECT_EQ(bought.lines[0]["boosters"][kRocket], 0) << "a count at 0 stays 0 at the next start";
    EXPECT_EQ(bought.lines[5]["coins"], coins - kRocketPrice);
    EXPECT_EQ(bought.lines[5]["boosters"][kRocket], 3);
    EXPECT_EQ(bought.lines[6]["boosters"][kRocket], 2);
    EXPECT_GT(bought.lines[6]["score"], bought.lines[5]["score"]);
}
