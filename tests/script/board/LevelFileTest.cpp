/*
 * Level and target files, given as JSON text, are parsed, refused or loaded onto a board.
 * LevelFile::parse needs no board and returns LevelData, whose cells[0] is the board's cell 1.
 * LevelLoader gets the text of both files through a callback, fills a Board, and settles links and
 * random colours on the way. In a row string "|" parts the cells and "-" parts the fields of a
 * cell, which are read by position. Links and transporter exits are written as column * 100 + row,
 * so 201 is column 2, row 1. Bad input ends in a LevelError.
 */
#include "tests/support/BoardText.h"
#include "script/board/LevelError.h"
#include "script/board/LevelFile.h"
#include "script/board/LevelLoader.h"
#include "script/board/LevelTarget.h"
#include "script/board/MatchAlgorithm.h"

#include <gtest/gtest.h>

namespace {

using Fields = std::vector<std::string>;

TEST(LevelFileSplit, EmptyFieldsCountLeadingSeparatorIsIgnored)
{
    // One leading separator is skipped and a trailing one adds no field, but an empty field in
    // between is kept: "--a" gives "" and "a". Dropping it would shift every later field of a cell
    // by one.
    const std::pair<const char*, Fields> cases[] = {
        {"a-b", {"a", "b"}}, {"-a-b", {"a", "b"}}, {"a--b", {"a", "", "b"}}, {"a-b-", {"a", "b"}},
        {"", {}},           {"-", {}},            {"a", {"a"}},           {"--a", {"", "a"}},
    };
    for (const auto& [text, fields] : cases)
        EXPECT_EQ(LevelFile::split(text, '-'), fields) << text;
}

TEST(LevelFileNames, PadToThreeDigitsAndKeepLongerNumbers)
{
    EXPECT_EQ(LevelFile::fileName(7), "leveldata_007.json");
    EXPECT_EQ(LevelTarget::fileName(1234), "leveltarget_1234.json");
}

// Rows go into the JSON unescaped, so they must hold no quotes or backslashes. The defaults lie
// inside the limits tested below: 3 is the fewest colours accepted, and 20 moves is under the 200
// allowed.
std::string level(const std::vector<std::string>& rows, int colours = 3, int moves = 20)
{
    std::string json = "{\"bubbletypes\":" + std::to_string(colours) + ",\"moves\":" + std::to_string(moves)
                     + ",\"chessbordmovetype\":1,\"level\":[";
    for (size_t i = 0; i < rows.size(); ++i)
        json += (i ? ",\"" : "\"") + rows[i] + "\"";
    return json + "]}";
}

// A 3 x 3 board whose first row string is the cell under test, then two plain rows.
LevelData parseFirstCell(const std::string& cell)
{
    const std::string plain = "0-0-0-0-0-0-0-0-0-1001-0-0|0-0-0-0-0-0-0-0-0-1002-0-0|0-0-0-0-0-0-0-0-0-1003-0-0";
    // The tested cell is the whole first row, so columns 2 and 3 of that row are left out; the
    // parser accepts short rows.
    return LevelFile::parse(level({cell, plain, plain}), "test.json", 3, 3);
}

TEST(LevelFileCells, FieldsSetTheRecord)
{
    // The cell is copied out because the LevelData is a temporary that ends with the statement. In
    // the record, -1 means no countdown and no parent.
    const Grid piece = parseFirstCell("0-0-0-0-0-0-0-0-0-1003-0-0").cells[0];
    EXPECT_FALSE(piece.isEmpty);
    EXPECT_EQ(piece.bubble, 1003);
    EXPECT_EQ(piece.boomCount, -1);
    EXPECT_EQ(piece.parentIndex, -1);
    EXPECT_FALSE(piece.isSwallow);

    // Field 11 holds a countdown with 100 added: 103 gives 3, and 227 gives 127, the longest
    // accepted. A code of 50 sets no countdown, and code 4 puts 1007 in place of the 1003 from
    // field 10.
    EXPECT_EQ(parseFirstCell("0-0-0-0-0-0-0-0-0-1003-103-0").cells[0].boomCount, 3);
    EXPECT_EQ(parseFirstCell("0-0-0-0-0-0-0-0-0-1003-227-0").cells[0].boomCount, 127);
    EXPECT_EQ(parseFirstCell("0-0-0-0-0-0-0-0-0-1003-50-0").cells[0].boomCount, -1);
    EXPECT_EQ(parseFirstCell("0-0-0-0-0-0-0-0-0-1003-4-0").cells[0].bubble, 1007);
    // The empty second field reads as off. That 1003 is still found in field 10 shows that the
    // empty field kept its place.
    const Grid gap = parseFirstCell("0--0-0-0-0-0-0-0-1003-0-0").cells[0];
    EXPECT_FALSE(gap.isChocolateMaker);
    EXPECT_EQ(gap.bubble, 1003);

    // Kind 11 leaves the cell empty but records its row as the top of its column: column 1, row 0.
    const LevelData spawner = parseFirstCell("11-0-0-0-0-0-0-0-0-0-0-0");
    EXPECT_TRUE(spawner.cells[0].isEmpty);
    EXPECT_EQ(spawner.colTop.at(1), 0);

    // Fields 13 to 16 are optional, as the cells above stop at 12. Here they switch on random
    // change, swallowing, the bottom wall and the right wall.
    const Grid all = parseFirstCell("0-1-0-1-1-0-2-1-2-1001-1-0-1-1-1-1").cells[0];
    EXPECT_TRUE(all.isChocolateMaker && all.isDropHole && all.isChocolate && all.hasLock && all.isMatch4H);
    EXPECT_TRUE(all.isGrass && all.grassId == 2 && all.hasIce && all.iceId == 2);
    EXPECT_TRUE(all.isRandChange && all.isSwallow && all.hasBottomBarrier && all.hasRightBarrier);

    // The last four digits of 10303 are column 3 and row 3, and on a board 3 wide that is cell (3
    // - 1) * 3 + 3 = 9.
    const Grid sender = parseFirstCell("0-0-10303-0-0-0-0-0-0-1001-0-0").cells[0];
    EXPECT_TRUE(sender.isTransportSender);
    EXPECT_EQ(sender.transportTo, 9);  // column 3, row 3
    EXPECT_TRUE(parseFirstCell("0-0-2-0-0-0-0-0-0-1001-0-0").cells[0].isTransportReceiver);

    // A kind the parser does not know is not refused: it becomes a gap with canDrop set, whereas
    // kind 2 clears canDrop.
    const Grid unknownKind = parseFirstCell("7-0-0-0-0-0-0-0-0-0-0-0").cells[0];
    EXPECT_TRUE(unknownKind.isEmpty && unknownKind.canDrop);
    EXPECT_FALSE(parseFirstCell("2-0-0-0-0-0-0-0-0-0-0-0").cells[0].canDrop);
    // 65535 marks a colour not yet drawn. The loader replaces it with a real one, so it must not
    // be left on a loaded board.
    EXPECT_EQ(parseFirstCell("0-0-0-0-0-0-0-0-0-100z-0-0").cells[0].bubble, 65535);
    EXPECT_TRUE(parseFirstCell("0-0-0-0-0-0-0-0-0-11041-0-0").cells[0].isCollectJewel);
}

// One bad level and what its error has to say. The message is only a fragment, so the wording
// around it may change, but the place or number in it may not.
struct Refusal {
    const char* name;
    std::string text;
    const char* message;  // a part of the error text
};

const std::string kPlain = "0-0-0-0-0-0-0-0-0-1001-0-0";

std::string rowOf(const std::string& first)
{
    return first + "|" + kPlain + "|" + kPlain;
}

std::string withFirst(const std::string& first)
{
    return level({rowOf(first), rowOf(kPlain), rowOf(kPlain)});
}

TEST(LevelFileRefusals, BadLevelsAreRefusedWithTheirPlace)
{
    // Several cases sit one step past a limit: 4 rows or cells on a 3 x 3 board, or code 228 after
    // the accepted 227. Exit 1 decodes to column 0 and exit 104 to row 4, both off the board; 201
    // in cell 1 and 101 in cell 2 point at each other. In NegativeField the minus is itself a
    // separator, so field 10 is empty and the error names that field. A link to a random colour is
    // refused when that cell comes later, as with cell 1 pointing at cell 2.
    const Refusal cases[] = {
        {"NotJson", "{nope", "not a JSON object"},
        {"NoLevelKey", "{\"bubbletypes\":3,\"moves\":20,\"chessbordmovetype\":1}", "\"level\""},
        {"NoMoves", "{\"bubbletypes\":3,\"chessbordmovetype\":1,\"level\":[]}", "\"moves\""},
        {"NoColour", level({rowOf(kPlain)}, 0), "at least 3 colours"},
        {"OneColour", level({rowOf(kPlain)}, 1), "at least 3 colours"},
        {"TwoColours", level({rowOf(kPlain)}, 2), "at least 3 colours"},
        {"NegativeMoves", level({rowOf(kPlain)}, 3, -1), "negative"},
        {"HundredsOfMoves", level({rowOf(kPlain)}, 3, 700), "at most 200"},
        {"TooManyRows", level({rowOf(kPlain), rowOf(kPlain), rowOf(kPlain), rowOf(kPlain)}), "4 rows"},
        {"TooManyCells", level({rowOf(kPlain) + "|" + kPlain}), "4 cells"},
        {"PieceMissing", withFirst("0-0-0-0-0-0-0-0-0"), "row 1 cell 1: field 10"},
        {"PieceNotANumber", withFirst("0-0-0-0-0-0-0-0-0-abc-0-0"), "is not a number"},
        {"UnknownPiece", withFirst("0-0-0-0-0-0-0-0-0-999-0-0"), "not a piece"},
        {"TransporterMissing", withFirst("0-0"), "field 3"},
        {"CodeNotANumber", withFirst("0-0-0-0-0-0-0-0-0-1001-x-0"), "field 11"},
        {"LinkMissing", withFirst("0-0-0-0-0-0-0-0-0-1001-0"), "field 12"},
        {"CodeTooLarge", withFirst("0-0-0-0-0-0-0-0-0-1001-300-0"), "out of range"},
        {"CountdownTooLong", withFirst("0-0-0-0-0-0-0-0-0-1001-228-0"), "out of range"},
        {"NegativeField", withFirst("0-0-0-0-0-0-0-0-0--1-0-0"), "field 10"},
        {"TransporterOffTheBoard", withFirst("0-0-1-0-0-0-0-0-0-1001-0-0"), "transporter exit 1"},
        {"TransporterBelowTheBoard", withFirst("0-0-104-0-0-0-0-0-0-1001-0-0"), "transporter exit 104"},
        {"TransporterToItself", withFirst("0-0-101-0-0-0-0-0-0-1001-0-0"), "circle"},
        {"TransporterCycle",
         level({"0-0-201-0-0-0-0-0-0-1001-0-0|0-0-101-0-0-0-0-0-0-1001-0-0|" + kPlain, rowOf(kPlain), rowOf(kPlain)}),
         "circle"},
        {"LinkOffTheBoard", withFirst("0-0-0-0-0-0-0-0-0-1001-0-401"), "link 401"},
        {"LinkToALaterRandomColour",
         level({"0-0-0-0-0-0-0-0-0-0-0-201|0-0-0-0-0-0-0-0-0-100z-0-0|" + kPlain, rowOf(kPlain), rowOf(kPlain)}),
         "random colour"},
        {"SpecialWithoutPiece", withFirst("0-0-0-0-0-0-0-0-0-0-1-0"), "needs a piece"},
        {"BombWithoutPiece", withFirst("0-0-0-0-0-0-0-0-0-0-105-0"), "needs a piece"},
        {"PieceOnAGap", withFirst("1-0-0-0-0-0-0-0-0-1001-0-0"), "gap"},
        {"BombOnAGap", withFirst("11-0-0-0-0-0-0-0-0-0-103-0"), "gap"},
        {"WallUnderAGap", withFirst("11-0-0-0-0-0-0-0-0-0-0-0-0-0-1"), "wall under a gap"},
        {"LockOverBlock", withFirst("0-0-0-0-0-1-0-1-0-0-0-0"), "a lock cannot"},
        {"NoPlayableCell", level({"1-0-0-0-0-0-0-0-0-0-0-0"}), "no playable cell"},
    };
    for (const Refusal& c : cases) {
        SCOPED_TRACE(c.name);
        // EXPECT_THROW would check only the type, and the text matters here: it must name the file
        // as well as the place. An exception of another type is not caught and fails the test.
        try {
            LevelFile::parse(c.text, "leveldata_005.json", 3, 3);
            ADD_FAILURE() << "accepted";
        } catch (const LevelError& error) {
            const std::string message = error.what();
            EXPECT_NE(message.find("leveldata_005.json"), std::string::npos) << message;
            EXPECT_NE(message.find(c.message), std::string::npos) << message;
        }
    }
}

TEST(LevelFileRefusals, LinkedSpecialTakesItsPieceFromTheLink)
{
    // A special code on a cell whose piece comes through a link is fine.
    const std::string text = level({"0-0-0-0-0-0-0-0-0-1001-0-0|0-0-0-0-0-0-0-0-0-0-1-101|" + kPlain, rowOf(kPlain),
                                    rowOf(kPlain)});
    // Field 10 is 0 and field 11 is 1, just as in the refused SpecialWithoutPiece; link 101 makes
    // the difference by supplying the piece of cell 1.
    EXPECT_NO_THROW(LevelFile::parse(text, "linked.json", 3, 3));
}

TEST(LevelTargetFile, ReadsSlotsInOrderAndRefusesBadOnes)
{
    const LevelTarget target = LevelTarget::parse(
        "{\"starscore\":[10,20,30],\"coinParameters\":[1,2,3],\"drop3\":{\"id\":1103,\"count\":2,\"type\":\"drop\"},"
        "\"drop1\":{\"id\":6102,\"count\":5}}",
        "t.json");
    ASSERT_EQ(target.targets().slots().size(), 2u);
    // The number in the key decides the order, not the place in the text: drop1 comes first
    // although drop3 is written before it. The absent drop2 leaves no empty slot.
    EXPECT_EQ(target.targets().ids(), (std::vector<int>{6102, 1103}));
    EXPECT_TRUE(target.targets().isDropItem(1103));
    EXPECT_EQ(target.starScore()[2], 30);
    EXPECT_TRUE(LevelTarget::parse("{\"starscore\":[1,2,3],\"coinParameters\":[1,2,3]}", "t.json").targets().slots().empty());

    // Apart from the array, each text breaks a single rule, such as two star scores in place of
    // three, a slot without an id, a count below 0 or a number in quotes.
    const char* bad[] = {
        "[]",
        "{\"coinParameters\":[1,2,3]}",
        "{\"starscore\":[1,2],\"coinParameters\":[1,2,3]}",
        "{\"starscore\":[1,2,3],\"coinParameters\":[1,2,3],\"drop1\":{\"count\":1}}",
        "{\"starscore\":[1,2,3],\"coinParameters\":[1,2,3],\"drop1\":{\"id\":1001,\"count\":-1}}",
        // A reward beyond the player's whole-number coins would wrap negative and wipe them.
        "{\"starscore\":[1,2,3],\"coinParameters\":[1,2,3e9]}",
        "{\"starscore\":[1,2,1e300],\"coinParameters\":[1,2,3]}",
        "{\"starscore\":[1,2,3],\"coinParameters\":[1,\"2\",3]}",
    };
    for (const char* text : bad)
        EXPECT_THROW(LevelTarget::parse(text, "t.json"), LevelError) << text;
}

class LevelLoaderTest : public testing::Test {
protected:
    // The callback keeps its own copy of the files, because the parameter is gone by the time the
    // loader asks for one. A name outside the map gives nullopt, which loadLevel turns into a
    // LevelError.
    LevelLoader loaderFor(std::map<std::string, std::string> files)
    {
        return LevelLoader(
            [files](const std::string& name) -> std::optional<std::string> {
                auto found = files.find(name);
                return found == files.end() ? std::nullopt : std::optional(found->second);
            },
            random);
    }

    // As a fixture member the generator outlives every loader made in a test body.
    platform::Random random{9};
};

TEST_F(LevelLoaderTest, EveryLoadResetsEveryFieldOfEveryCell)
{
    Board board(3, 3);
    // The first level fills cell 1 with as much as it can, a transporter and a countdown among it,
    // so any value carried over would show. The second file has one row, which leaves out cells 4
    // to 9.
    auto loader = loaderFor({{"leveldata_001.json", level({rowOf("0-0-10303-0-0-0-1-0-2-1001-105-0"), rowOf(kPlain),
                                                           rowOf(kPlain)})},
                             {"leveldata_002.json", level({rowOf(kPlain)})},
                             {"leveltarget_001.json", BoardText::targetJson()},
                             {"leveltarget_002.json", BoardText::targetJson()}});
    loader.loadLevel(1, board);
    ASSERT_EQ(board.at(1)->boomCount, 5);
    loader.loadLevel(2, board);
    // Cells the second file omits are plain gaps again, with nothing of the first level.
    const Grid& omitted = *board.at(5);
    EXPECT_TRUE(omitted.isEmpty && omitted.isRealEmpty && omitted.nodata);
    EXPECT_EQ(omitted.boomCount, -1);
    EXPECT_EQ(omitted.parentIndex, -1);
    EXPECT_EQ(omitted.bubble, 0);
    EXPECT_FALSE(board.at(1)->isTransportSender);
    EXPECT_EQ(board.at(1)->transportTo, 0);
    EXPECT_EQ(board.at(1)->boomCount, -1);
}

TEST_F(LevelLoaderTest, ABadLevelLeavesTheBoardAsItWas)
{
    Board board(3, 3);
    auto loader = loaderFor({{"leveldata_001.json", level({rowOf(kPlain), rowOf(kPlain), rowOf(kPlain)})},
                             {"leveldata_002.json", level({rowOf("0-0-0-0-0-0-0-0-0-0-1-0")})},
                             {"leveltarget_001.json", BoardText::targetJson()},
                             {"leveltarget_002.json", BoardText::targetJson()}});
    loader.loadLevel(1, board);
    // Level 2 breaks on its first cell and level 3 has no file. Level 2 also has only one row, so
    // a loader that wrote before it had checked everything would have emptied cell 9 and taken the
    // 1001 from cell 1.
    EXPECT_THROW(loader.loadLevel(2, board), LevelError);
    EXPECT_THROW(loader.loadLevel(3, board), LevelError);
    EXPECT_EQ(board.at(1)->bubble, 1001);
    EXPECT_FALSE(board.at(9)->isEmpty);
}

TEST_F(LevelLoaderTest, BuildsPiecesThroughLinksRandomColoursAndBlocks)
{
    // Cell 1 random, 2 linked to 1 (column 1 row 1), 3 a block linked to 1, 4 a plain block.
    const std::string first = "0-0-0-0-0-0-0-0-0-100z-0-0|0-0-0-0-0-0-0-0-0-0-0-101|0-0-0-0-0-1-0-0-0-0-0-101";
    auto loader = loaderFor({{"leveldata_001.json", level({first, "0-0-0-0-0-1-0-0-0-0-0-0|" + kPlain + "|" + kPlain})},
                             {"leveltarget_001.json", BoardText::targetJson()}});
    Board board(3, 3);
    const LevelLoader::Loaded loaded = loader.loadLevel(1, board);
    // The colour is drawn at random, so it is read back and the linked cells are compared with it.
    // The linked block at 3 takes that colour, while the block at 4, without a link, gets 6101.
    const int colour = board.at(1)->bubble;
    EXPECT_GE(colour, 1001);
    EXPECT_LE(colour, 1003);
    EXPECT_EQ(board.at(2)->bubble, colour);
    EXPECT_EQ(board.at(3)->bubble, colour);
    EXPECT_EQ(board.at(4)->bubble, 6101);
    // A block counts as data, unlike a cell the file leaves out.
    EXPECT_FALSE(board.at(4)->nodata);
    EXPECT_EQ(board.chessList(), (std::vector<int>{1001, 1002, 1003}));
    EXPECT_EQ(loaded.level.moves, 20);
}

TEST_F(LevelLoaderTest, UsedBoxTopIndexesAndBottomHole)
{
    std::vector<std::string> rows(10, std::string(". . . . . . . . ."));
    for (int row0 = 1; row0 <= 9; ++row0)
        rows[static_cast<size_t>(row0)] = ". a b c a b c a .";
    rows[0] = "S S S S S S S S S";
    const std::string bottomHole = "0-0-0-1-0-0-0-0-0-1001-0-0";
    std::vector<std::string> compiled = BoardText::levelRows(rows);
    // The new cell differs from a plain one only in field 4, the drop hole, and has the same
    // length, so replace swaps exactly one cell: the first "a" of row 9. Should the search find
    // nothing, replace throws std::out_of_range instead of changing some other cell.
    compiled[9] = compiled[9].replace(compiled[9].find("0-0-0-0-0-0-0-0-0-1001"), bottomHole.size(), bottomHole);
    auto loader = loaderFor({{"leveldata_001.json", level(compiled, 3)}, {"leveltarget_001.json", BoardText::targetJson()}});
    Board board(9, 10);
    const LevelLoader::Loaded loaded = loader.loadLevel(1, board);
    // Columns 1 and 9 are gaps below row 0, so the used box runs from column 2 to 8, which is 7
    // wide, and from row 1 to 9. The spawner row does not count towards the height, but it gives
    // all nine columns an entry in colTop.
    EXPECT_EQ(loaded.chessboardWidth(), 7);
    EXPECT_EQ(loaded.chessboardHeight(), 9);
    EXPECT_EQ(loaded.level.top, 1);
    EXPECT_EQ(loaded.level.bottom, 9);
    EXPECT_TRUE(loaded.level.bottomHasDropHole);
    EXPECT_EQ(loaded.level.colTop.size(), 9u);
    EXPECT_EQ(loader.getTopIndexByCurIndex(20), 2);   // column 2: top playable cell 11, index above 2
    EXPECT_EQ(loader.getTopIndexByCurIndex(90), 81);  // column 9 has no playable cell: above the bottom
}

} // namespace

namespace {

TEST(LevelLoaderRandomColours, ABoardOfRandomCellsStartsWithoutMatchesOrMarkers)
{
    std::vector<std::string> rows = {"S S S S S S S S S"};
    for (int row0 = 1; row0 < 10; ++row0)
        rows.push_back("? ? ? ? ? ? ? ? ?");
    for (std::uint64_t seed : {1u, 2u, 3u}) {
        // Each seed starts a fresh generator, so a seed printed on failure can be run again by
        // itself.
        platform::Random random(seed);
        auto loaded = BoardText::load(rows, 9, 10, "", &random);
        EXPECT_FALSE(MatchAlgorithm::findAll(*loaded.board).has_value()) << seed;
        // Cells 1 to 9 are spawners. The upper bound also catches a 65535 marker that was never
        // replaced.
        for (int i = 10; i <= 90; ++i) {
            EXPECT_GE(loaded.board->at(i)->bubble, 1001);
            EXPECT_LE(loaded.board->at(i)->bubble, 1006);
        }
    }
}

} // namespace
