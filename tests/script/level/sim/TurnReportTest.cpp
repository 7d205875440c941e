/*
 * Compares the text TurnReport::line writes with the same line built as an ordered JSON document
 * and dumped. A small board gives the snapshot, the test sets its outcome, reason and pay, and
 * both sides are made from that one snapshot. Whole strings are compared, so key order, number
 * format and escaping count as much as the values.
 */
#include "script/level/sim/TurnReport.h"

#include "script/shell/DataHelper.h"

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <string>

namespace {

// A 3x3 board: a plain piece, a special on ice, grass, a locked piece, chocolate, an empty
// cell and one with no cell at all; the rest unlisted.
LevelSnapshot snapshotOfSmallBoard()
{
    // The board ends with this function while the snapshot is returned, so the cells are set
    // before the snapshot is taken and nothing may lean on the board later. Cell 6 holds a piece
    // but is marked nodata, so it must stay out of the line just like the untouched cells 7 to 9.
    Board board(3, 3);
    board.at(1)->bubble = 1001;
    board.at(2)->bubble = 1002;
    board.at(2)->isMatch4V = true;
    board.at(2)->hasIce = true;
    board.at(2)->iceId = 2;
    board.at(3)->isGrass = true;
    board.at(3)->grassId = 1;
    board.at(4)->bubble = 1003;
    board.at(4)->hasLock = true;
    board.at(5)->isChocolate = true;
    board.at(6)->nodata = true;
    board.at(6)->bubble = 1004;
    LevelSnapshot level(board);
    level.moves = 7;
    level.score = 1234;
    // The second target is already met and must still be listed, with 0 left.
    level.targets = {{1001, 3}, {6104, 0}};
    return level;
}

// The same line as a document, key by key.
nlohmann::ordered_json expected(const LevelSnapshot& level, int turn, bool refused, TurnReport::Timing timing)
{
    // ordered_json keeps keys in the order they are added, so the order of these statements is the
    // order the line must have.
    nlohmann::ordered_json line;
    line["turn"] = turn;
    line["refused"] = refused;
    line["moves"] = level.moves;
    line["score"] = level.score;
    line["state"] = TurnReport::outcomeName(level.outcome);
    // A default-made document is null, which is what a level that is not lost shows as its reason.
    line["reason"] = level.outcome == LevelSnapshot::Outcome::Lost ? nlohmann::ordered_json(level.failReason)
                                                                   : nlohmann::ordered_json();
    line["coins"] = DataHelper::getCoin();
    if (level.outcome == LevelSnapshot::Outcome::Won) {
        line["stars"] = level.stars;
        line["paid"] = level.paid;
    }
    // Made an array first, so that a level without targets gives [] and not null.
    line["targets"] = nlohmann::ordered_json::array();
    for (const auto& target : level.targets)
        line["targets"].push_back({{"id", target.id}, {"left", target.left}});
    auto cell = [](int i, int piece, int special, int ice, int grass, bool lock, bool chocolate) {
        return nlohmann::ordered_json{{"i", i},         {"piece", piece}, {"special", special},     {"ice", ice},
                                      {"grass", grass}, {"lock", lock},   {"chocolate", chocolate}};
    };
    line["cells"] = {cell(1, 1001, 0, 0, 0, false, false), cell(2, 1002, 2, 2, 0, false, false),
                     cell(3, 0, 0, 0, 1, false, false),    cell(4, 1003, 0, 0, 0, true, false),
                     cell(5, 0, 0, 0, 0, false, true)};
    line["boosters"] = TurnReport::boosters();
    line["seconds"] = timing.seconds;
    line["bonusSeconds"] = timing.bonusSeconds;
    return line;
}

} // namespace

// The line is written as text; it must read as the document the JSON writer would print,
// byte for byte, in every state a level ends a turn in.
TEST(TurnReport, WritesTheLineTheJsonWriterWould)
{
    struct Case {
        const char* name;
        LevelSnapshot::Outcome outcome;
        const char* reason;
        TurnReport::Timing timing;
        double roundedSeconds;
        double roundedBonus;
        bool targets;
    };
    // Times are rounded to two decimals: 3.854 becomes 3.85 and 1.996 becomes 2, which the JSON
    // writer prints as 2.0. 0.125 is exact in binary and so a true half; 0.13 shows that it goes
    // up. In the lost reason the quote, backslash, newline and control character need escapes,
    // while the UTF-8 letter stays as it is.
    const Case cases[] = {
        {"playing", LevelSnapshot::Outcome::Playing, "", {3.854, 0}, 3.85, 0, true},
        {"won", LevelSnapshot::Outcome::Won, "", {12.0, 1.996}, 12, 2, false},
        {"lost with a reason to escape", LevelSnapshot::Outcome::Lost, "No \"moves\"\\\n\x01 caf\xc3\xa9",
         {0.004, 0.125}, 0, 0.13, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        LevelSnapshot level = snapshotOfSmallBoard();
        level.outcome = c.outcome;
        level.failReason = c.reason;
        // Set in every case, so the playing and lost lines show that stars and pay are left out
        // unless the level is won.
        level.stars = 2;
        level.paid = 150;
        if (!c.targets)
            level.targets.clear();
        const std::string line = TurnReport::line(level, 4, c.outcome == LevelSnapshot::Outcome::Playing, c.timing);
        const bool refused = c.outcome == LevelSnapshot::Outcome::Playing;
        EXPECT_EQ(line, expected(level, 4, refused, {c.roundedSeconds, c.roundedBonus}).dump());
    }
}
