/*
 * Exercises the hint and the shuffle against a fake scene on a simulated clock. Posting a hint
 * looks for a move: if there is one, the pair lights up after the idle delay; if not, touch is
 * locked and a shuffle notice follows after a shorter delay. The notice's end callback, kept by
 * the host, scales and recolours the plain pieces, and touch returns later. Expected times sit
 * just before and just after the delays set in PlayFixture::tuning().
 */
#include "PlayFixture.h"

#include "script/board/GridModel.h"
#include "script/board/MatchAlgorithm.h"

namespace {

// No swap lines three up on this board.
const std::vector<std::string> kNoMoves = {"# # # #", "a b c d", "c d a b", "a b c d", "c d a b"};

using HintShuffle_ = PlayFixture;

TEST_F(HintShuffle_, NoMoveSchedulesTheShuffleEvenWithHintsSwitchedOff)
{
    build(kNoMoves);
    ASSERT_TRUE(MatchAlgorithm::autoHint(host->board).empty());
    host->state.isHintDisable = true;
    host->state.canTouch = true;
    EXPECT_FALSE(play->hint().postHint());
    EXPECT_FALSE(host->state.canTouch);
    EXPECT_TRUE(play->hint().isShufflePending());
    // shuffleBeganDelay is 0.8, so the notice is missing at 0.79 s and there at 0.84 s.
    run(0.79);
    EXPECT_FALSE(host->called("shuffleNotice"));
    run(0.05);
    EXPECT_TRUE(host->called("shuffleNotice"));
}

TEST_F(HintShuffle_, ASpecialBesideAPartnerIsAMoveAndGetsTheHint)
{
    build({"# # # #", "a- b! c d", "c d a b", "a b c d", "c d a b"});
    EXPECT_TRUE(play->hint().postHint());
    run(4.9);
    EXPECT_TRUE(host->callsStartingWith("hint").empty());
    run(0.2);
    // Indices count row by row with row 0 included: on four columns, row 1 column 1 is 1 * 4 + 1 =
    // 5.
    EXPECT_EQ(host->callsStartingWith("hint"), (std::vector<std::string>{"hint 5 true", "hint 6 true"}));
    play->hint().cancelHint();
    EXPECT_TRUE(host->called("hint 6 false"));
    EXPECT_TRUE(play->hint().hintChess().empty());
}

TEST_F(HintShuffle_, ASecondPostRestartsTheIdleDelay)
{
    build({"# # # #", "a- b! c d", "c d a b", "a b c d", "c d a b"});
    play->hint().postHint();
    run(3);
    play->hint().postHint();
    run(3);
    // Six seconds after the first post its 5 s delay would have run out; the second post, made at
    // 3 s, moves the hint to 8 s.
    EXPECT_TRUE(host->callsStartingWith("hint").empty());
    run(2.1);
    EXPECT_EQ(host->callsStartingWith("hint ").size(), 2u);
}

TEST_F(HintShuffle_, ShuffleRecoloursOnlyPlainPiecesAndReopensTheBoard)
{
    build({"# # # #", "a- b c d", "c d@ a b", "a b J d", "c d a a3"});
    ASSERT_TRUE(MatchAlgorithm::autoHint(host->board).empty());
    play->hint().postHint();
    run(0.85);
    ASSERT_TRUE(host->onShuffleNoticeEnd);
    host->onShuffleNoticeEnd();
    // Of the 16 pieces, the row special, the locked d, the jewel and the bomb are left out, so 12
    // scale.
    EXPECT_EQ(host->callsStartingWith("scale ").size(), 12u);
    run(0.7);
    EXPECT_FALSE(MatchAlgorithm::autoHint(host->board).empty());
    EXPECT_TRUE(grid(1, 1).isMatch4H);
    EXPECT_EQ(grid(1, 1).bubble, 1001);
    EXPECT_EQ(grid(2, 2).bubble, 1004);
    EXPECT_EQ(grid(3, 3).bubble, JEWEL_CHESS);
    EXPECT_EQ(grid(4, 4).boomCount, 3);
    run(2.0);
    EXPECT_TRUE(host->state.canTouch);
    EXPECT_FALSE(play->hint().isShufflePending());
}

TEST_F(HintShuffle_, PiecesGrowBackRowByRow)
{
    // Plain pieces: row 2 (three), row 3 (one), row 5 (one); every other piece is locked.
    build({"# # # #", "a@ b@ c@ d@", "a b c d@", "a@ b c@ d@", "a@ b@ c@ d@", "a@ b c@ d@"});
    play->hint().shuffleMoveBack(true);
    // A row without plain pieces adds no step: row 4 is all locked, so piece 22 in row 5 starts at
    // 0.90, just 0.30 after piece 14 in row 3.
    EXPECT_EQ(host->callsStartingWith("scale "),
              (std::vector<std::string>{"scale 9 0.00 0.30 grow", "scale 10 0.30 0.30 grow", "scale 11 0.30 0.30 grow",
                                        "scale 14 0.60 0.30 grow", "scale 22 0.90 0.30 grow"}));
    // Touch returns near 0.90, when the last piece starts to grow, not at 1.20 when it has
    // finished.
    run(0.89);
    EXPECT_FALSE(host->state.canTouch);
    run(0.05);
    EXPECT_TRUE(host->state.canTouch);
}

TEST_F(HintShuffle_, ThirtyTwoFailedAttemptsFailTheLevelWithOldColours)
{
    build({"# # # #", "a b@ c@ d@", "c@ d@ a@ b@", "a@ b@ c@ b"});
    ASSERT_TRUE(MatchAlgorithm::autoHint(host->board).empty());
    play->hint().shuffle();
    // Just two pieces are unlocked and no recolouring of them gives a move; both keep their colour
    // and no view is redrawn.
    EXPECT_EQ(grid(1, 1).bubble, 1001);
    EXPECT_EQ(grid(3, 4).bubble, 1002);
    EXPECT_TRUE(host->callsStartingWith("setItem").empty());
    run(0.1);
    run(1.0);
    EXPECT_TRUE(host->called("failShuffle"));
    ASSERT_TRUE(host->onFailAnimationEnd);
    EXPECT_FALSE(host->called("gameOver"));
    host->onFailAnimationEnd();
    EXPECT_TRUE(host->called("gameOver"));
}

TEST_F(HintShuffle_, LevelStartCancelsEveryPendingBoardEvent)
{
    build(kNoMoves);
    play->hint().postHint();
    play->fall().sendMovechessEvent(1);
    play->startLevel();
    // Both events would fall due within these 3 s, the notice at 0.8 s and the fall at 1 s.
    run(3);
    EXPECT_FALSE(host->called("shuffleNotice"));
    EXPECT_EQ(host->autoMatchCalls, 0);
    EXPECT_FALSE(play->hint().isShufflePending());
}

TEST_F(HintShuffle_, ShuffleNoticeOfAnEarlierLevelDoesNothing)
{
    build(kNoMoves);
    play->hint().postHint();
    run(0.85);
    ASSERT_TRUE(host->onShuffleNoticeEnd);
    host->board.run().end();  // what loading the next level does to the board
    play->startLevel();
    host->onShuffleNoticeEnd();
    EXPECT_TRUE(host->callsStartingWith("scale ").empty());
}

} // namespace
