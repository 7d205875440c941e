#include "SimulationFixture.h"

#include <tuple>

namespace {

const std::string kSpawn = "11-0-0-0-0-0-0-0-0-0-0-0";
const std::string kHole = "1-0-0-0-0-0-0-0-0-0-0-0";

// A piece with a code in the special-code field: 5 makes it a gingerbread, 100 + n a bomb at n.
std::string codedCell(int piece, int code)
{
    return "0-0-0-0-0-0-0-0-0-" + std::to_string(piece) + "-" + std::to_string(code) + "-0";
}

// Replaces one cell of a row (row0 0 is the spawn row, col counts from 1).
void setCell(std::vector<std::string>& rows, int row0, int col, const std::string& text)
{
    std::vector<std::string> cells;
    std::string row = rows[static_cast<size_t>(row0)];
    for (size_t at; (at = row.find('|')) != std::string::npos; row.erase(0, at + 1))
        cells.push_back(row.substr(0, at));
    cells.push_back(row);
    cells[static_cast<size_t>(col - 1)] = text;
    std::string joined;
    for (size_t k = 0; k < cells.size(); ++k)
        joined += (k ? "|" : "") + cells[k];
    rows[static_cast<size_t>(row0)] = joined;
}

nlohmann::json withSwaps(nlohmann::json script, const nlohmann::json& swaps, bool acceptOffers = false)
{
    script["swaps"] = swaps;
    script["offers"] = acceptOffers ? "accept" : "decline";
    return script;
}

// Collect three A: met by the one matching swap of plainRows().
nlohmann::json threeOfATarget()
{
    return {{"starscore", {10, 20, 30}}, {"coinParameters", {10, 20, 30}}, {"drop1", {{"id", 1001}, {"count", 3}}}};
}

} // namespace

using SimulationOutcome = SimulationTest;

TEST_F(SimulationOutcome, MovesLeftAtTheWinBecomeSpecialsThatFireAndScore)
{
    // With one move the win leaves nothing for the bonus phase: its score is the score the
    // matching swap made. With six, five moves are left over.
    const Result bare = simulate(withSwaps(scriptFor(plainRows(), 1, threeOfATarget()), {{kMatchA, kMatchB}}));
    ASSERT_EQ(bare.status, 0) << bare.errors;
    ASSERT_EQ(bare.lines.size(), 2u);
    ASSERT_EQ(bare.lines[1]["state"], "won");
    EXPECT_EQ(bare.lines[1]["moves"], 0);

    const Result bonus = simulate(withSwaps(scriptFor(plainRows(), 6, threeOfATarget()), {{kMatchA, kMatchB}}));
    ASSERT_EQ(bonus.status, 0) << bonus.errors;
    ASSERT_EQ(bonus.lines.size(), 2u);
    const nlohmann::json& won = bonus.lines[1];
    EXPECT_EQ(won["state"], "won");
    EXPECT_TRUE(won["reason"].is_null());
    EXPECT_EQ(won["targets"], nlohmann::json::parse(R"([{"id": 1001, "left": 0}])"));
    EXPECT_EQ(won["moves"], 0);
    EXPECT_GT(won["score"].get<int>(), bare.lines[1]["score"].get<int>());
    // The complete dialog paid the coins of the stars reached.
    EXPECT_EQ(won["stars"], 3);
    EXPECT_EQ(won["paid"], 30);
    EXPECT_EQ(won["coins"], 30);
    // The specials fired: none is left standing on the board.
    for (const nlohmann::json& cell : won["cells"])
        EXPECT_EQ(cell["special"], 0) << cell.dump();
}

TEST_F(SimulationOutcome, AGingerbreadAtTheTopOfItsColumnLosesWhenItMustClimb)
{
    std::vector<std::string> rows = plainRows();
    setCell(rows, 1, 9, codedCell(1001, 5));  // cell 18, away from the swap's match
    const Result result = simulate(withSwaps(scriptFor(rows, 10, unmetTarget()), {{kMatchA, kMatchB}, {kDeadA, kDeadB}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    EXPECT_EQ(result.lines.at(0)["state"], "playing");
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1]["refused"], false);
    EXPECT_EQ(result.lines[1]["state"], "lost");
    EXPECT_EQ(result.lines[1]["reason"], "GingerClimbTop");
    EXPECT_EQ(result.lines[1]["moves"], 9);
}

TEST_F(SimulationOutcome, AGingerbreadBelowTheTopClimbsOnceAndLosesOnTheNextMove)
{
    std::vector<std::string> rows = plainRows();
    setCell(rows, 2, 9, codedCell(1006, 5));  // cell 27; a colour the level never drops
    const Result result = simulate(withSwaps(scriptFor(rows, 10, unmetTarget()), {{kMatchA, kMatchB}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1]["state"], "playing");

    nlohmann::json script = withSwaps(scriptFor(rows, 10, unmetTarget()), "hint");
    script["maxTurns"] = 2;
    const Result twice = simulate(script);
    ASSERT_EQ(twice.status, 0) << twice.errors;
    ASSERT_EQ(twice.lines.size(), 3u);
    EXPECT_EQ(twice.lines[1]["state"], "playing");
    EXPECT_EQ(twice.lines[2]["state"], "lost");
    EXPECT_EQ(twice.lines[2]["reason"], "GingerClimbTop");
}

struct BombCase {
    int countdown;
    const char* state;
    const char* reason;  // null while playing
};

class SimulationOutcomeBomb : public SimulationTest, public ::testing::WithParamInterface<BombCase> {};

TEST_P(SimulationOutcomeBomb, ABombLosesTheLevelWhenItsCountdownReachesZero)
{
    const BombCase& bomb = GetParam();
    std::vector<std::string> rows = plainRows();
    setCell(rows, 5, 5, codedCell(1006, 100 + bomb.countdown));  // cell 50, a colour the level never drops
    const Result result = simulate(withSwaps(scriptFor(rows, 10, unmetTarget()), {{kMatchA, kMatchB}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[0]["state"], "playing");
    EXPECT_EQ(result.lines[1]["state"], bomb.state);
    if (bomb.reason)
        EXPECT_EQ(result.lines[1]["reason"], bomb.reason);
    else
        EXPECT_TRUE(result.lines[1]["reason"].is_null());
}

INSTANTIATE_TEST_SUITE_P(Countdowns, SimulationOutcomeBomb,
                         ::testing::Values(BombCase{1, "lost", "Boom"}, BombCase{2, "playing", nullptr}));

// Boards with no three cells in a line: no colours can ever line up. A swap, when there is
// one, fires a preset colour bomb; the loss comes when the board settles after it.
struct DeadBoard {
    const char* name;
    std::vector<std::string> rows;
    nlohmann::json swaps;
    int lostOnTurn;
    int movesLeft;
};

DeadBoard twoByTwo()
{
    return {"TwoByTwo",
            {kSpawn + "|" + kSpawn, pieceCell(1001) + "|" + pieceCell(1002), pieceCell(1003) + "|" + pieceCell(1004)},
            nlohmann::json::array(), 0, 10};
}

// Two cells in row 1, two in row 2 one column to the right.
DeadBoard staircase()
{
    return {"Staircase",
            {kSpawn + "|" + kSpawn, pieceCell(1001) + "|" + pieceCell(1002) + "|" + kSpawn,
             kHole + "|" + pieceCell(1003) + "|" + pieceCell(1004)},
            nlohmann::json::array(), 0, 10};
}

DeadBoard twoByTwoWithAColourBomb()
{
    return {"TwoByTwoWithAColourBomb",
            {kSpawn + "|" + kSpawn, codedCell(1001, 4) + "|" + pieceCell(1002), pieceCell(1003) + "|" + pieceCell(1004)},
            {{10, 11}}, 1, 9};
}

class SimulationOutcomeShuffle : public SimulationTest,
                                 public ::testing::WithParamInterface<std::tuple<DeadBoard, bool>> {};

TEST_P(SimulationOutcomeShuffle, ABoardThatNoShuffleCanOpenIsLostWithoutAnOffer)
{
    const auto& [board, acceptOffers] = GetParam();
    // Even an accepted offer cannot save it: the loss by shuffling comes with none.
    const Result result = simulate(withSwaps(scriptFor(board.rows, 10, unmetTarget()), board.swaps, acceptOffers));
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), static_cast<size_t>(board.lostOnTurn + 1));
    for (int turn = 0; turn < board.lostOnTurn; ++turn)
        EXPECT_EQ(result.lines[static_cast<size_t>(turn)]["state"], "playing") << "turn " << turn;
    const nlohmann::json& last = result.lines.back();
    EXPECT_EQ(last["refused"], false);
    EXPECT_EQ(last["state"], "lost");
    EXPECT_EQ(last["reason"], "Shuffle");
    EXPECT_EQ(last["moves"], board.movesLeft);
}

// A level lost while it starts takes no swap: the start line is the only one.
TEST_F(SimulationTest, SwapsAfterALossAtTheStartAreIgnored)
{
    const DeadBoard board = twoByTwo();
    const Result result = simulate(withSwaps(scriptFor(board.rows, 10, unmetTarget()), {{10, 11}, {19, 20}}, false));
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 1u);
    EXPECT_EQ(result.lines[0]["state"], "lost");
    EXPECT_EQ(result.lines[0]["reason"], "Shuffle");
}

INSTANTIATE_TEST_SUITE_P(DeadBoards, SimulationOutcomeShuffle,
                         ::testing::Combine(::testing::Values(twoByTwo(), staircase(), twoByTwoWithAColourBomb()),
                                            ::testing::Bool()),
                         [](const auto& info) {
                             return std::string(std::get<0>(info.param).name)
                                 + (std::get<1>(info.param) ? "Accepted" : "Declined");
                         });
