/*
 * Swaps two neighbouring cells on small text boards and checks which combination SpecialPairs
 * finds and what it tells the scene. The fixture builds the board, passes the two cells to the
 * rules and reads the result from the recorded lines. Combinations with a colour bomb may post in
 * two parts, the second only once the colour effects have ended, which finishEffects() plays out.
 * Cells count from 1, row by row, so with five columns cell 6 is the first below the S row.
 */
#include "tests/support/BoardText.h"
#include "RecordingScene.h"
#include "script/board/SpecialPairs.h"

#include <gtest/gtest.h>

#include <set>

namespace {

using Calls = std::vector<std::string>;

class SpecialPairsTest : public testing::Test {
protected:
    bool swap(const std::vector<std::string>& rows, int first, int second, const std::string& targets = "")
    {
        board = BoardText::board(rows, targets);
        return pairs.findSpecilByIndex(first, second, *board);
    }

    void finishEffects()
    {
        // The list is moved out first, so a continuation that queues new effects does not alter
        // the vector being walked; those wait for the next call.
        auto pending = std::move(scene.pendingEffects);
        for (auto& continuation : pending)
            continuation();
    }

    // Must stay above `pairs`, which is built from it: members are initialised in order of
    // declaration. The same scene fills both constructor arguments.
    RecordingScene scene;
    SpecialPairs pairs{scene, scene};
    std::unique_ptr<Board> board;
};

struct PairCase {
    const char* first;
    const char* second;
    const char* post;  // the step event the combination posts; nullptr: no combination
    const char* targets = "";
};

TEST_F(SpecialPairsTest, RecognisesTheFirstCombinationThatHolds)
{
    // Both orders of a mixed pair are tried where the bomb or the area piece may come first or
    // second. The last row repeats B with c but adds a drop target for piece 1003, and then no
    // combination may start.
    const PairCase cases[] = {
        {"a-", "b!", "post MATCH4HVx4HV"},
        {"a!", "b!", "post MATCH4HVx4HV"},
        {"a-", "b+", "post MATCH4HVxL"},
        {"a+", "b!", "post MATCH4HVxL"},
        {"a+", "b+", "post MATCHLxL"},
        {"B", "b!", "post MATCH5x4HVL"},
        {"a+", "B", "post MATCH5x4HVL"},
        {"B", "B", "post MATCH5x5"},
        {"B", "c", "post MATCH5xBUBBLE"},
        {"c", "B", "post MATCH5xBUBBLE"},
        {"B", "X", nullptr},
        {"X", "B", nullptr},
        {"a", "b-", nullptr},
        {"B", "c", nullptr, "\"drop1\":{\"id\":1003,\"count\":2,\"type\":\"drop\"}"},
    };
    for (const PairCase& c : cases) {
        SCOPED_TRACE(std::string(c.first) + " x " + c.second + " " + c.targets);
        scene.calls.clear();
        const bool started =
            swap({"S S S S S", std::string(c.first) + " " + c.second + " c d e", "d e c d e", "e c d e c"}, 6, 7, c.targets);
        // Ended within the case, so that no leftover continuation writes into the calls of the
        // next one.
        finishEffects();
        EXPECT_EQ(started, c.post != nullptr);
        if (c.post) {
            EXPECT_FALSE(scene.callsStartingWith(c.post).empty());
            EXPECT_EQ(scene.callsStartingWith("post CHANGEMOVETIMES"), (Calls{"post CHANGEMOVETIMES -1 true"}));
        } else {
            EXPECT_TRUE(scene.calls.empty());
        }
    }
}

TEST_F(SpecialPairsTest, LineByLineInOneRowClearsTheRowThenTheColumn)
{
    ASSERT_TRUE(swap({"S S S S S", "a b c d e", "c a- b! e a", "d e a b c", "e c d e b"}, 12, 13));
    // Both lines cross at cell 13, the second of the swap. The row post has -1 for its column and
    // the column post -1 for its row; only the last post ends in true.
    EXPECT_EQ(scene.calls, (Calls{
        "post CHANGEMOVETIMES -1 true", "doTask 6106 12 line", "doTask 6106 13 line", "changeToNormal 12",
        "changeToNormal 13", "post MATCH4HVx4HV 0 [11,12,13,14,15] 2 -1 13 caitiao1001.png 1 false",
        "post MATCH4HVx4HV 0.1 [8,13,18,23] -1 3 13 caitiao1001.png 2 true"}));
}

TEST_F(SpecialPairsTest, LineByAreaInTheBottomLeftCornerSkipsTheMissingLines)
{
    ASSERT_TRUE(swap({"S S S S S", "a b c d e", "a+ c d e a", "b- d e a b"}, 11, 16));
    // Rows 11 to 15 and 16 to 20 exist but none below them, and there is no column left of cell
    // 16. Two rows and two columns remain, and the true flag must sit on the last one that exists.
    EXPECT_EQ(scene.calls, (Calls{
        "post CHANGEMOVETIMES -1 true", "doTask 6107 11 area", "doTask 6106 16 line", "changeToNormal 11",
        "changeToNormal 16", "post MATCH4HVxL 0 [11,12,13,14,15] 11 caitiao1001.png 1 false",
        "post MATCH4HVxL 0.1 [16,17,18,19,20] 16 caitiao1001.png 1 false",
        "post MATCH4HVxL 0.5 [7,12,17] 17 caitiao1001.png 2 false",
        "post MATCH4HVxL 0.6 [6,11,16] 16 caitiao1001.png 2 true"}));
}

TEST_F(SpecialPairsTest, AreaByAreaRemovesEveryCellOfBothSquaresOnce)
{
    ASSERT_TRUE(swap({"S S S S S", "a b c d e", "c a+ b+ e a", "d e a b c", "e c d e b"}, 12, 13));
    const auto posts = scene.callsStartingWith("post MATCHLxL 0.5 [");
    ASSERT_EQ(posts.size(), 1u);
    const std::string list = posts[0].substr(posts[0].find('[') + 1, posts[0].find(']') - posts[0].find('[') - 1);
    std::vector<int> cells;
    // At the last number find returns npos; substr then stops at the end of the text and the loop
    // is ended by hand.
    for (size_t at = 0; at < list.size();) {
        size_t comma = list.find(',', at);
        cells.push_back(std::stoi(list.substr(at, comma - at)));
        at = comma == std::string::npos ? list.size() : comma + 1;
    }
    // 20 is the whole 5 x 5 board less its S row. The set has the same size only if no cell of the
    // overlap is listed twice.
    EXPECT_EQ(cells.size(), 20u);
    EXPECT_EQ(std::set<int>(cells.begin(), cells.end()).size(), 20u);
    EXPECT_NE(posts[0].find("] true"), std::string::npos);
    EXPECT_EQ(scene.callsStartingWith("matchLxLEffect"), (Calls{"matchLxLEffect 12", "matchLxLEffect 13"}));
    EXPECT_EQ(scene.callsStartingWith("setMatchLxL"), (Calls{"setMatchLxL 12 true", "setMatchLxL 13 true"}));
    EXPECT_TRUE(scene.callsStartingWith("doTask").empty());
}

TEST_F(SpecialPairsTest, BombWithALoneSpecialPostsBothStepsAtOnce)
{
    ASSERT_TRUE(swap({"S S S S S", "B a- c d e", "d e c d e", "e c d e c"}, 6, 7));
    // No other piece has the colour of a-, so the list is empty, there are no effects to wait for
    // and both steps are posted within the swap.
    EXPECT_EQ(scene.calls, (Calls{
        "sound music/boosterremovesamecolor.wav", "post CHANGEMOVETIMES -1 true",
        "post MATCH5x4HVL 0.1 1 6 7 [] MATCH4H false", "post MATCH5x4HVL 0.2 2 -1 -1 [] MATCH4H true"}));
}

TEST_F(SpecialPairsTest, BombWithSpecialWaitsForTheColourEffects)
{
    ASSERT_TRUE(swap({"S S S S S", "c! B c d e", "d e c1 d e", "e c d e c"}, 7, 6));
    // The list holds the other c cells, 8, 13, 17 and 20, but not the partner in cell 6. The steps
    // appear only after finishEffects().
    EXPECT_EQ(scene.calls, (Calls{"sound music/boosterremovesamecolor.wav", "post CHANGEMOVETIMES -1 true",
                                  "colorClearEffects [8,13,17,20]"}));
    finishEffects();
    EXPECT_EQ(scene.callsStartingWith("post MATCH5x4HVL"),
              (Calls{"post MATCH5x4HVL 0.1 1 7 6 [8,13,17,20] MATCH4V false",
                     "post MATCH5x4HVL 0.2 2 -1 -1 [8,13,17,20] MATCH4V true"}));
}

TEST_F(SpecialPairsTest, TwoBombsAloneAreRemovedAtOnce)
{
    ASSERT_TRUE(swap({"S S S S S", "B B X . X", ". X . X .", "X . X . X"}, 6, 7));
    EXPECT_EQ(scene.callsStartingWith("post MATCH5x5"),
              (Calls{"post MATCH5x5 0 1 [6,7] false", "post MATCH5x5 0 2 [] true"}));
    EXPECT_TRUE(scene.callsStartingWith("colorClearEffects").empty());
}

TEST_F(SpecialPairsTest, BombWithPiecePostsTheSwapFirstAndTheColourAfterItsEffects)
{
    ASSERT_TRUE(swap({"S S S S S", "B c a d e", "d e c d e", "e c d e c"}, 6, 7));
    EXPECT_EQ(scene.callsStartingWith("post MATCH5xBUBBLE"), (Calls{"post MATCH5xBUBBLE 0.2 1 [6,7] false"}));
    finishEffects();
    EXPECT_EQ(scene.callsStartingWith("post MATCH5xBUBBLE"),
              (Calls{"post MATCH5xBUBBLE 0.2 1 [6,7] false", "post MATCH5xBUBBLE 0 2 [13,17,20] true"}));
}

} // namespace

namespace {

TEST_F(SpecialPairsTest, EffectsEndingAfterALevelRestartPostNothing)
{
    ASSERT_TRUE(swap({"S S S S S", "B c a d e", "d e c d e", "e c d e c"}, 6, 7));
    scene.calls.clear();
    // The same board object is reset rather than replaced, so the late continuation still runs and
    // has to notice the restart itself.
    board->resetForLevel();
    finishEffects();
    EXPECT_TRUE(scene.calls.empty());
}

} // namespace
