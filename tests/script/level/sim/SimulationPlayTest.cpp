#include "SimulationFixture.h"

namespace {

// scriptFor leaves out "swaps", which a script needs, so its result is completed here. The script
// is taken by value, so the caller's document stays as it was.
nlohmann::json withSwaps(nlohmann::json script, const nlohmann::json& swaps)
{
    script["swaps"] = swaps;
    return script;
}

// Collect three A: met by the one matching swap.
nlohmann::json threeOfATarget()
{
    return {{"starscore", {10, 20, 30}}, {"coinParameters", {10, 20, 30}}, {"drop1", {{"id", 1001}, {"count", 3}}}};
}

// Searches by the "i" value, because cells that hold nothing are left out and the place in the
// list is not the cell number: on a plain board cell 10 comes first. Gives null for a cell that is
// not listed. The pointer leads into the line, which must outlive it.
const nlohmann::json* cellAt(const nlohmann::json& line, int index)
{
    for (const nlohmann::json& cell : line["cells"]) {
        if (cell["i"] == index)
            return &cell;
    }
    return nullptr;
}

} // namespace

using SimulationPlay = SimulationTest;

// Cells 50 and 51 are A and B in row 5 and line nothing up, so that swap is refused: the turn
// number goes up, but moves and cells stay. Cells 12 and 21 are C and A in column 3; swapping them
// turns row 1 from A A C into A A A and spends one of the 10 moves.
TEST_F(SimulationPlay, TheFirstLineIsTheSettledStartThenOneLinePerSwap)
{
    const Result result = simulate(withSwaps(scriptFor(plainRows(), 10, unmetTarget()),
                                             {{kDeadA, kDeadB}, {kMatchA, kMatchB}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 3u);
    const nlohmann::json& start = result.lines[0];
    EXPECT_EQ(start["turn"], 0);
    EXPECT_EQ(start["refused"], false);
    EXPECT_EQ(start["moves"], 10);
    EXPECT_EQ(start["score"], 0);
    EXPECT_EQ(start["state"], "playing");
    EXPECT_TRUE(start["reason"].is_null());
    EXPECT_EQ(start["targets"], nlohmann::json::parse(R"([{"id": 6104, "left": 5}])"));
    EXPECT_EQ(start["cells"].size(), 81u);  // the spawn row holds nothing
    const nlohmann::json* first = cellAt(start, 10);
    ASSERT_TRUE(first);
    EXPECT_EQ(*first, nlohmann::json::parse(
                          R"({"i": 10, "piece": 1001, "special": 0, "ice": 0, "grass": 0, "lock": false, "chocolate": false})"));

    EXPECT_EQ(result.lines[1]["turn"], 1);
    EXPECT_EQ(result.lines[1]["refused"], true);
    EXPECT_EQ(result.lines[1]["moves"], 10);
    EXPECT_EQ(result.lines[1]["cells"], start["cells"]);

    EXPECT_EQ(result.lines[2]["turn"], 2);
    EXPECT_EQ(result.lines[2]["refused"], false);
    EXPECT_EQ(result.lines[2]["moves"], 9);
    EXPECT_GT(result.lines[2]["score"].get<int>(), 0);
    EXPECT_EQ(result.lines[2]["state"], "playing");
}

// Cell 3 lies directly above cell 12, so they are neighbours and it is the spawn row alone that
// rules this swap out. A refused swap still gets a line, hence four lines for three swaps.
TEST_F(SimulationPlay, SwapsThatCannotBeMadeAreRefused)
{
    // Not neighbours, the same cell twice, and a cell of the hidden spawn row.
    const Result result = simulate(withSwaps(scriptFor(plainRows(), 10, unmetTarget()), {{10, 30}, {40, 40}, {3, 12}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 4u);
    for (size_t turn = 1; turn < result.lines.size(); ++turn) {
        EXPECT_EQ(result.lines[turn]["refused"], true) << "turn " << turn;
        EXPECT_EQ(result.lines[turn]["moves"], 10);
        EXPECT_EQ(result.lines[turn]["cells"], result.lines[0]["cells"]);
    }
}

// The first swap clears three 1001 pieces, which meets the target's count of 3. The script ends
// there, so two lines come out for three swaps: the start and the winning turn.
TEST_F(SimulationPlay, AWinEndsTheScriptAndLaterSwapsAreIgnored)
{
    const Result result = simulate(withSwaps(scriptFor(plainRows(), 10, threeOfATarget()),
                                             {{kMatchA, kMatchB}, {kDeadA, kDeadB}, {kDeadA, kDeadB}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1]["state"], "won");
    EXPECT_TRUE(result.lines[1]["reason"].is_null());
    EXPECT_EQ(result.lines[1]["targets"], nlohmann::json::parse(R"([{"id": 1001, "left": 0}])"));
    // The moves left turn into the bonus phase, which the line times.
    EXPECT_EQ(result.lines[0]["bonusSeconds"], 0.0);
    EXPECT_GT(result.lines[1]["bonusSeconds"].get<double>(), 0.0);
    // The bonus phase is part of the turn's whole time, so it can equal it but not exceed it.
    EXPECT_GE(result.lines[1]["seconds"].get<double>(), result.lines[1]["bonusSeconds"].get<double>());
}

// The one move is spent on the match while the lock target stays unmet. The script has no "offers"
// key, which counts as declining, so the level is lost and the second swap gets no line.
TEST_F(SimulationPlay, RunningOutOfMovesLosesWhenTheOfferIsDeclined)
{
    const Result result = simulate(withSwaps(scriptFor(plainRows(), 1, unmetTarget()), {{kMatchA, kMatchB}, {1, 2}}));
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 2u);
    EXPECT_EQ(result.lines[1]["state"], "lost");
    EXPECT_EQ(result.lines[1]["reason"], "NoMoves");
    EXPECT_EQ(result.lines[1]["moves"], 0);
}

// An accepted offer is bought with the offer's own button: the coins pay for the tuning's moves;
// with too few coins the purchase is refused and the level is lost.
TEST_F(SimulationPlay, AnAcceptedOfferOfMovesIsPaidForOrRefused)
{
    struct Case { int coins; const char* state; int moves; int coinsAfter; };
    // The offer costs 90 coins and gives 5 moves: 200 - 90 leaves 110, exactly 90 leaves 0, and 89
    // is one short, so the level is lost and the 89 coins are kept.
    const Case cases[] = {{200, "playing", 5, 110}, {90, "playing", 5, 0}, {89, "lost", 0, 89}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        nlohmann::json script = withSwaps(scriptFor(plainRows(), 1, unmetTarget()), {{kMatchA, kMatchB}});
        script["offers"] = "accept";
        script["coins"] = c.coins;
        const Result result = simulate(script);
        ASSERT_EQ(result.status, 0) << result.errors;
        ASSERT_EQ(result.lines.size(), 2u);
        EXPECT_EQ(result.lines[0]["coins"], c.coins);
        EXPECT_EQ(result.lines[1]["state"], c.state);
        EXPECT_EQ(result.lines[1]["moves"], c.moves);
        EXPECT_EQ(result.lines[1]["coins"], c.coinsAfter);
    }
}

// The raw output is compared, so the seconds on the lines have to repeat as well as the pieces.
// For the other seed the starting boards are compared, before any move could make them differ.
TEST_F(SimulationPlay, TheSameScriptGivesTheSameLinesAndAnotherSeedOtherPieces)
{
    const nlohmann::json script = {{"level", 1}, {"seed", 11}, {"swaps", "hint"}, {"maxTurns", 4}};
    const Result first = simulate(script);
    const Result second = simulate(script);
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(first.output, second.output);
    nlohmann::json other = script;
    other["seed"] = 12;
    EXPECT_NE(simulate(other).lines.at(0)["cells"], first.lines.at(0)["cells"]);
}

TEST_F(SimulationPlay, TheHintPlayerMakesOnlyMovesThatAreTaken)
{
    const Result result = simulate(nlohmann::json{{"level", 1}, {"seed", 3}, {"swaps", "hint"}, {"maxTurns", 6}});
    ASSERT_EQ(result.status, 0) << result.errors;
    // Six turns and the start give at most seven lines, and fewer if the level ends sooner. With
    // fewer than two lines the loop below would check nothing.
    ASSERT_GE(result.lines.size(), 2u);
    ASSERT_LE(result.lines.size(), 7u);
    for (size_t turn = 1; turn < result.lines.size(); ++turn) {
        EXPECT_EQ(result.lines[turn]["refused"], false) << "turn " << turn;
        // A win turns the moves left into bonus specials.
        const int left = result.lines[turn - 1]["moves"].get<int>() - 1;
        EXPECT_EQ(result.lines[turn]["moves"], result.lines[turn]["state"] == "won" ? 0 : left);
    }
}

TEST_F(SimulationPlay, ListsObstaclesAndPresetSpecialsWithTheLevelFileCodes)
{
    std::vector<std::string> rows = plainRows();
    // Row 1: a row special on 10, a colour bomb on 14, a lock on 16 and two-layer ice on 18.
    auto setCell = [&rows](int col, const std::string& text) {
        // The row is plain text, so it is cut at each '|', the cell at the 1-based column is
        // replaced and the row is joined again. The last cell has no '|' after it and is added
        // once the loop ends.
        std::vector<std::string> cells;
        std::string row = rows[1];
        for (size_t at; (at = row.find('|')) != std::string::npos; row.erase(0, at + 1))
            cells.push_back(row.substr(0, at));
        cells.push_back(row);
        cells[static_cast<size_t>(col - 1)] = text;
        rows[1].clear();
        for (size_t k = 0; k < cells.size(); ++k)
            rows[1] += (k ? "|" : "") + cells[k];
    };
    // In the cell text the eighth field is the lock, the ninth the ice layers, the tenth the piece
    // and the eleventh the special. Column c of row 1 is cell 9 + c, so column 5 is cell 14.
    setCell(1, "0-0-0-0-0-0-0-0-0-1001-1-0");
    setCell(5, "0-0-0-0-0-0-0-0-0-1001-4-0");
    setCell(7, "0-0-0-0-0-0-0-1-0-1003-0-0");
    setCell(9, "0-0-0-0-0-0-0-0-2-1002-0-0");
    const Result result = simulate(withSwaps(scriptFor(rows, 10, unmetTarget()), nlohmann::json::array()));
    ASSERT_EQ(result.status, 0) << result.errors;
    const nlohmann::json& start = result.lines.at(0);
    EXPECT_EQ((*cellAt(start, 10))["special"], 1);
    EXPECT_EQ((*cellAt(start, 14))["special"], 4);
    // The level file gives this cell piece 1001, but with special 4 it is reported as 1007.
    EXPECT_EQ((*cellAt(start, 14))["piece"], 1007);
    EXPECT_EQ((*cellAt(start, 16))["lock"], true);
    EXPECT_EQ((*cellAt(start, 18))["ice"], 2);
}
