/*
 * Checks how scripts are read and how bad input is refused. The parsing tests call
 * SimulationScript::parse directly, with 90 as the highest cell number, and look at the fields it
 * fills or the SimulationError it throws. The command line tests go through LevelSimulation
 * instead, where bad input shows as status 2, a message on the error stream and no output. The
 * table of bad scripts feeds one parameterised test, so a new case needs just a new row.
 */
#include "SimulationFixture.h"

#include "script/level/sim/ScriptFile.h"
#include "script/level/sim/SimulationError.h"
#include "script/level/sim/SimulationScript.h"

#include <sys/stat.h>

namespace {

// Rows are copied into the test parameters, but the pointers lead to string literals, which live
// as long as the program. The name becomes part of a test's name, so it must be unique and made of
// letters, digits and underscores.
struct BadScript {
    const char* name;
    const char* text;
    const char* says;  // part of the message
};

// Messages count swaps from 1: in [[1, 2], [0, 1]] the zero is found in "swap 2". Cell 90 is the
// last one on the board, so the pair [90, 91] and the booster cell 91 try the first number past
// it.
const BadScript kBadScripts[] = {
    {"NotJson", "{\"level\": 1,", "not JSON"},
    {"NestedTooDeep", R"({"level": 1, "seed": 1, "swaps": [], "x": [[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[[1]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]]})",
     "nested deeper"},
    {"NotAnObject", "[1, 2]", "not a JSON object"},
    {"NoLevel", R"({"seed": 1, "swaps": []})", "\"level\""},
    {"LevelZero", R"({"level": 0, "seed": 1, "swaps": []})", "\"level\""},
    {"LevelNotANumber", R"({"level": "3", "seed": 1, "swaps": []})", "\"level\""},
    {"NoSeed", R"({"level": 1, "swaps": []})", "\"seed\""},
    {"NegativeSeed", R"({"level": 1, "seed": -4, "swaps": []})", "\"seed\""},
    {"NoSwaps", R"({"level": 1, "seed": 1})", "\"swaps\""},
    {"SwapsNotAList", R"({"level": 1, "seed": 1, "swaps": "all"})", "\"swaps\""},
    {"SwapNotAPair", R"({"level": 1, "seed": 1, "swaps": [[1, 2, 3]]})", "swap 1"},
    {"SwapCellZero", R"({"level": 1, "seed": 1, "swaps": [[1, 2], [0, 1]]})", "swap 2"},
    {"SwapCellPastTheBoard", R"({"level": 1, "seed": 1, "swaps": [[90, 91]]})", "swap 1"},
    {"SwapCellNotANumber", R"({"level": 1, "seed": 1, "swaps": [["a", 2]]})", "swap 1"},
    {"HintWithoutTurns", R"({"level": 1, "seed": 1, "swaps": "hint"})", "\"maxTurns\""},
    {"HintWithNoTurns", R"({"level": 1, "seed": 1, "swaps": "hint", "maxTurns": 0})", "\"maxTurns\""},
    {"UnknownOffers", R"({"level": 1, "seed": 1, "swaps": [], "offers": "sometimes"})", "\"offers\""},
    {"NegativeCoins", R"({"level": 1, "seed": 1, "swaps": [], "coins": -1})", "\"coins\""},
    {"CoinsNotANumber", R"({"level": 1, "seed": 1, "swaps": [], "coins": "many"})", "\"coins\""},
    {"LevelFileWithoutTarget", R"({"levelFile": "a.json", "seed": 1, "swaps": []})", "\"targetFile\""},
    {"BoosterUnknown", R"({"level": 1, "seed": 1, "swaps": [{"booster": "hammer", "cell": 4}]})", "swap 1"},
    {"BoosterPreLevelInASwap", R"({"level": 1, "seed": 1, "swaps": [{"booster": "cake", "cell": 4}]})",
     "no in-level booster"},
    {"BoosterWithoutCell", R"({"level": 1, "seed": 1, "swaps": [[1, 2], {"booster": "matchLRow"}]})", "swap 2"},
    {"BoosterCellPastTheBoard", R"({"level": 1, "seed": 1, "swaps": [{"booster": "matchLRow", "cell": 91}]})",
     "\"cell\" from 1 to 90"},
    {"BoosterExtraKey", R"({"level": 1, "seed": 1, "swaps": [{"booster": "matchLRow", "cell": 9, "to": 10}]})",
     "swap 1"},
    {"PreBoostersNotAList", R"({"level": 1, "seed": 1, "swaps": [], "preBoosters": "cake"})", "\"preBoosters\""},
    {"PreBoosterInLevel", R"({"level": 1, "seed": 1, "swaps": [], "preBoosters": ["cake", "matchLRow"]})",
     "matchLRow"},
    {"MissingLevelFile", R"({"levelFile": "/nonexistent/a.json", "targetFile": "/nonexistent/b.json",
                            "seed": 1, "swaps": []})", "cannot read the level file"},
    // A device would be read without end.
    {"LevelFileNotARegularFile", R"({"levelFile": "/dev/zero", "targetFile": "/dev/zero", "seed": 1, "swaps": []})",
     "not a regular file"},
    {"LevelFileIsAFolder", R"({"levelFile": "/", "targetFile": "/", "seed": 1, "swaps": []})",
     "not a regular file"},
};

class BadScriptTest : public ::testing::TestWithParam<BadScript> {};

} // namespace

// Passing takes a SimulationError with the bad-input status and the expected words in its message.
// A parse that returns reaches FAIL, and an exception of another type fails the test too. The rows
// with level files rely on parse opening those files itself, which is why a missing file, a device
// or a folder is reported here.
TEST_P(BadScriptTest, IsRefusedWithAMessage)
{
    try {
        SimulationScript::parse(GetParam().text, 90);
        FAIL() << "accepted";
    } catch (const SimulationError& e) {
        EXPECT_EQ(e.exitStatus(), SimulationError::kBadInput);
        EXPECT_NE(std::string(e.what()).find(GetParam().says), std::string::npos) << e.what();
    }
}

// Names the tests after the table's rows instead of numbering them, so a failure tells which
// script it was.
INSTANTIATE_TEST_SUITE_P(Scripts, BadScriptTest, ::testing::ValuesIn(kBadScripts),
                         [](const auto& info) { return std::string(info.param.name); });

// The seed 12345678901 is above 4294967295, so it would lose its upper bits in a 32-bit field. The
// swap [90, 81] has its higher cell first and must keep that order. levelText stays unset, because
// the script gives a level number and no level file.
TEST(SimulationScript, ReadsSwapsSeedAndOffers)
{
    const SimulationScript script = SimulationScript::parse(
        R"({"level": 7, "seed": 12345678901, "swaps": [[1, 2], [90, 81]], "offers": "accept", "coins": 250})", 90);
    EXPECT_EQ(script.level, 7);
    EXPECT_EQ(script.seed, 12345678901ULL);
    EXPECT_EQ(script.swaps, (std::vector<SimulationScript::Move>{SimulationScript::Swap{1, 2}, SimulationScript::Swap{90, 81}}));
    EXPECT_TRUE(script.acceptOffers);
    EXPECT_EQ(script.coins, 250);
    EXPECT_FALSE(script.hintPlayer);
    EXPECT_FALSE(script.levelText);
}

// Swaps and booster uses share one list, which keeps the order they have in the script; the
// pre-level boosters go to a list of their own.
TEST(SimulationScript, ReadsBoosterUsesAmongTheSwapsAndThePreLevelBoosters)
{
    const SimulationScript script = SimulationScript::parse(
        R"({"level": 7, "seed": 1, "swaps": [[1, 2], {"booster": "removeNine", "cell": 41}],
            "preBoosters": ["cake", "addFiveMoves"]})", 90);
    EXPECT_EQ(script.swaps, (std::vector<SimulationScript::Move>{SimulationScript::Swap{1, 2},
                                                                 SimulationScript::BoosterUse{"removeNine", 41}}));
    EXPECT_EQ(script.preBoosters, (std::vector<std::string>{"cake", "addFiveMoves"}));
}

// Leaving "offers" out and writing "decline" have to mean the same.
TEST(SimulationScript, OffersAreDeclinedUnlessAccepted)
{
    EXPECT_FALSE(SimulationScript::parse(R"({"level": 1, "seed": 1, "swaps": []})", 90).acceptOffers);
    EXPECT_FALSE(SimulationScript::parse(R"({"level": 1, "seed": 1, "swaps": [], "offers": "decline"})", 90)
                     .acceptOffers);
}

// The word "hint" takes the place of the list, so swaps stays empty and the script must bound the
// run with maxTurns.
TEST(SimulationScript, TheHintPlayerTakesATurnLimit)
{
    const SimulationScript script =
        SimulationScript::parse(R"({"level": 2, "seed": 3, "swaps": "hint", "maxTurns": 40})", 90);
    EXPECT_TRUE(script.hintPlayer);
    EXPECT_EQ(script.maxTurns, 40);
    EXPECT_TRUE(script.swaps.empty());
}

using SimulationCommandLine = SimulationTest;

// A pipe or a device as the script is refused at once: it neither blocks nor fills memory.
TEST_F(SimulationCommandLine, AScriptThatIsNoReadableRegularFileIsABadInput)
{
    // Opening a pipe for reading normally waits for a writer, and none comes here, so code that
    // opened it before checking what kind of file it is would hang this test.
    const std::string pipe = (folder / "pipe.json").string();
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string big = (folder / "big.json").string();
    // The temporary stream is destroyed at the end of this statement, which closes the file before
    // it is resized; resize_file needs a file that exists. It then grows to one byte past the
    // limit without the test writing that many bytes.
    std::ofstream(big).put(' ');
    std::filesystem::resize_file(big, ScriptFile::kMaxBytes + 1);
    for (const std::string& path : {(folder / "none.json").string(), pipe, std::string("/dev/zero"), big}) {
        std::ostringstream out;
        std::ostringstream err;
        EXPECT_EQ(LevelSimulation::runScriptFile(path, setup(), out, err), 2) << path;
        EXPECT_TRUE(out.str().empty());
        EXPECT_NE(err.str().find(path), std::string::npos) << err.str();
    }
}

TEST_F(SimulationCommandLine, ALevelTheBoardRefusesIsABadInputBeforeAnythingIsPrinted)
{
    std::vector<std::string> rows = plainRows();
    // Replaces the first cell of row 3, which is cell 28, and keeps the row from its first '|' on.
    // The script itself is well formed, so the fault lies in the level, and it has to be found
    // before the starting line is printed.
    rows[3] = pieceCell(4242) + rows[3].substr(rows[3].find('|'));
    nlohmann::json script = scriptFor(rows, 10, unmetTarget());
    script["swaps"] = nlohmann::json::array();
    const Result result = simulate(script);
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.output.empty());
    EXPECT_NE(result.errors.find("4242"), std::string::npos) << result.errors;
}

TEST_F(SimulationCommandLine, AShippedLevelThatDoesNotExistIsABadInput)
{
    // The std::string is needed: a bare literal converts equally well to a string and to a JSON
    // value, so the call would be ambiguous between the two forms of simulate.
    const Result result = simulate(std::string(R"({"level": 9999, "seed": 1, "swaps": []})"));
    EXPECT_EQ(result.status, 2);
    EXPECT_TRUE(result.output.empty());
    EXPECT_NE(result.errors.find("leveldata_9999.json"), std::string::npos) << result.errors;
}
