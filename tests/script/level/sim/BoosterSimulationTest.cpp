#include "SimulationFixture.h"

#include <set>

namespace {

const std::string kStopGap = "2-0-0-0-0-0-0-0-0-0-0-0";  // a gap that stops falls: nothing comes in

// A piece on one layer of ice: the ice goes only when the cell itself is removed.
std::string icedCell(int piece)
{
    return "0-0-0-0-0-0-0-0-1-" + std::to_string(piece) + "-0-0";
}

// Nine columns under a row of gaps, so nothing drops in, every cell iced. Colours run so that
// no line of three forms, neither at the start nor after the pieces above a removal fall; one
// move is left open, so the board is not shuffled at the start.
std::vector<std::string> icedRows(const std::function<int(int row0, int col)>& colour)
{
    std::vector<std::string> rows;
    std::string top;
    for (int col = 1; col <= 9; ++col)
        top += (col > 1 ? "|" : "") + kStopGap;
    rows.push_back(top);
    for (int row0 = 1; row0 <= 9; ++row0) {
        std::string row;
        for (int col = 1; col <= 9; ++col)
            row += (col > 1 ? "|" : "") + icedCell(colour(row0, col));
        rows.push_back(row);
    }
    return rows;
}

// Six colours: neighbours in a row differ by one, in a column by two. The bottom row starts
// with a pair that the piece above its third cell completes.
std::vector<std::string> sixColourRows()
{
    return icedRows([](int row0, int col) { return row0 == 9 && col == 2 ? 1002 : 1001 + (col + 2 * row0) % 6; });
}

// Five colours above; the sixth stands only on the odd cells of the bottom row. The top row
// starts with a pair that its neighbour below the third cell completes.
std::vector<std::string> lastColourBelowRows()
{
    return icedRows([](int row0, int col) {
        if ((row0 == 1 && col == 2) || (row0 == 2 && col == 3))
            return 1004;
        return row0 == 9 && col % 2 == 1 ? 1006 : 1001 + (col + 2 * row0) % 5;
    });
}

// The cells a use removed: those whose ice is gone (a cell left without piece and ice is not
// listed at all).
std::set<int> deiced(const nlohmann::json& line)
{
    std::set<int> gone;
    for (int index = 10; index <= 90; ++index)
        gone.insert(index);
    for (const nlohmann::json& cell : line["cells"]) {
        if (cell["ice"] != 0)
            gone.erase(cell["i"].get<int>());
    }
    return gone;
}

std::set<int> cellsFrom(int first, int last, int step = 1)
{
    std::set<int> cells;
    for (int cell = first; cell <= last; cell += step)
        cells.insert(cell);
    return cells;
}

nlohmann::json use(const char* booster, int cell)
{
    return {{"booster", booster}, {"cell", cell}};
}

} // namespace

// Over the packaged data as built: the booster bar is made of its pictures.
class BoosterSimulation : public SimulationTest {
protected:
    Result simulateBuilt(const nlohmann::json& script) const
    {
        std::ostringstream out;
        std::ostringstream err;
        Result result;
        result.status = LevelSimulation::runScriptText(script.dump(), SimulationStage::Setup{VEMKO_ASSET_DIR, {}}, out, err);
        result.output = out.str();
        result.errors = err.str();
        std::istringstream lines(result.output);
        for (std::string line; std::getline(lines, line);)
            result.lines.push_back(nlohmann::json::parse(line));
        return result;
    }

    // A level of the given rows played at level 9, where every in-level booster is unlocked.
    nlohmann::json scriptOn(const std::vector<std::string>& rows, const nlohmann::json& swaps) const
    {
        nlohmann::json script = scriptFor(rows, 20, unmetTarget(), 6);
        script["level"] = 9;
        script["swaps"] = swaps;
        return script;
    }
};

TEST_F(BoosterSimulation, EachEffectRemovesExactlyItsCellsAndCostsOneBoosterNoMove)
{
    struct Case {
        const char* booster;
        int cell;
        std::set<int> removed;
        bool lastColourBelow = false;
    };
    const Case cases[] = {
        {"matchLRow", 41, cellsFrom(37, 45)},
        {"matchLCol", 41, cellsFrom(14, 86, 9)},
        {"removeNine", 41, {31, 32, 33, 40, 41, 42, 49, 50, 51}},
        {"removeNine", 46, {37, 38, 46, 47, 55, 56}},
        {"removeNine", 90, {80, 81, 89, 90}},
        {"removeOneChess", 41, {41}},
        {"removeSameColor", 82, {82, 84, 86, 88, 90}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.booster) + " on " + std::to_string(c.cell));
        const Result result =
            simulateBuilt(scriptOn(c.lastColourBelow ? lastColourBelowRows() : sixColourRows(), nlohmann::json::array({use(c.booster, c.cell)})));
        ASSERT_EQ(result.status, 0) << result.errors;
        ASSERT_EQ(result.lines.size(), 2u);
        const nlohmann::json& line = result.lines[1];
        EXPECT_EQ(line["refused"], false);
        EXPECT_EQ(line["moves"], 20);
        EXPECT_EQ(deiced(line), c.removed);
        EXPECT_EQ(line["boosters"][c.booster], 2);
        EXPECT_EQ(result.lines[0]["boosters"][c.booster], 3);
    }
}

TEST_F(BoosterSimulation, ABoosterThatCannotBeUsedThereIsARefusedLineThatKeepsItsCount)
{
    // Level 1 locks every in-level booster. At level 9 a gap does not take the spoon, and after
    // three spoons the fourth finds none owned (its purchase dialog opens and is closed).
    nlohmann::json locked = scriptOn(sixColourRows(), nlohmann::json::array({use("removeOneChess", 41)}));
    locked["level"] = 1;
    const Result atLevelOne = simulateBuilt(locked);
    ASSERT_EQ(atLevelOne.status, 0) << atLevelOne.errors;
    ASSERT_EQ(atLevelOne.lines.size(), 2u);
    EXPECT_EQ(atLevelOne.lines[1]["refused"], true);
    EXPECT_EQ(atLevelOne.lines[1]["boosters"]["removeOneChess"], 3);

    const Result used = simulateBuilt(scriptOn(sixColourRows(), {use("removeOneChess", 5), use("removeOneChess", 41),
                                                                 use("removeOneChess", 42), use("removeOneChess", 43),
                                                                 use("removeOneChess", 44)}));
    ASSERT_EQ(used.status, 0) << used.errors;
    ASSERT_EQ(used.lines.size(), 6u);
    const std::vector<bool> refused = {true, false, false, false, true};
    const std::vector<int> owned = {3, 2, 1, 0, 0};
    for (std::size_t k = 0; k < refused.size(); ++k) {
        SCOPED_TRACE("use " + std::to_string(k + 1));
        EXPECT_EQ(used.lines[k + 1]["refused"], refused[k]);
        EXPECT_EQ(used.lines[k + 1]["boosters"]["removeOneChess"], owned[k]);
        EXPECT_EQ(used.lines[k + 1]["moves"], 20);
    }
    EXPECT_EQ(deiced(used.lines.back()), (std::set<int>{41, 42, 43}));
}

TEST_F(BoosterSimulation, PreLevelBoostersTakeEffectBeforeTheFirstLine)
{
    nlohmann::json script = scriptOn(sixColourRows(), nlohmann::json::array());
    script["preBoosters"] = {"cake", "putRemoveNine", "addFiveMoves"};
    const Result result = simulateBuilt(script);
    ASSERT_EQ(result.status, 0) << result.errors;
    ASSERT_EQ(result.lines.size(), 1u);
    const nlohmann::json& start = result.lines[0];
    EXPECT_EQ(start["moves"], 25);
    int colourBombs = 0, areas = 0;
    for (const nlohmann::json& cell : start["cells"]) {
        colourBombs += cell["special"] == 4;
        areas += cell["special"] == 3;
    }
    EXPECT_EQ(colourBombs, 1);
    EXPECT_EQ(areas, 1);
    for (const char* name : {"cake", "putRemoveNine", "addFiveMoves"})
        EXPECT_EQ(start["boosters"][name], 2) << name;
    EXPECT_EQ(start["boosters"]["matchLRow"], 3);
}

TEST_F(BoosterSimulation, TheSameScriptPrintsTheSameLines)
{
    nlohmann::json script = scriptOn(sixColourRows(), {use("removeNine", 41), {12, 21}, use("removeSameColor", 50)});
    script["preBoosters"] = {"cake"};
    const Result first = simulateBuilt(script);
    ASSERT_EQ(first.status, 0) << first.errors;
    EXPECT_EQ(simulateBuilt(script).output, first.output);
}
