/*
 * Checks how pieces fall, slide and refill the board, and what may appear on a spawn cell. The
 * tests either ask the fall rules for one answer, as with getMovePlace, or start a fall with
 * moveChess() and advance the clock with run(). A fall goes on in timed steps and hands over to
 * autoMatch once nothing moves any more. The log of created and moved pieces shows how many steps
 * were taken and how long they lasted.
 */
#include "PlayFixture.h"

#include "script/board/GridModel.h"

namespace {

using FallRefill_ = PlayFixture;

TEST_F(FallRefill_, ColumnRefillsOnePiecePerStepAndTheFirstIdleStepEndsTheFall)
{
    // The middle column has a spawn cell, three free cells and a piece at the bottom. It takes
    // three new pieces to fill it, and a fourth is created that has nowhere to go.
    build({"# S #", "# o #", "# o #", "# o #", "# a #"});
    play->fall().moveChess();
    EXPECT_TRUE(play->fall().isFalling());
    run(1.0);
    EXPECT_FALSE(play->fall().isFalling());
    for (int row0 = 1; row0 <= 4; ++row0)
        EXPECT_NE(grid(row0, 2).bubble, 0) << row0;
    EXPECT_EQ(host->callsStartingWith("create").size(), 4u);
    EXPECT_EQ(host->callsStartingWith("landSound").size(), 3u);
    // The fourth new piece could not move: it is taken back and the spawn cell is empty again.
    EXPECT_TRUE(grid(0, 2).nodata);
    EXPECT_TRUE(grid(0, 2).isEmpty);
    EXPECT_FALSE(host->hasChessView(cell(0, 2)));
    EXPECT_EQ(host->autoMatchCalls, 1);
}

TEST_F(FallRefill_, LongFallTakesOneMoveTimeAndASlideSetsTheStepLength)
{
    // The left piece drops four rows to index 16 in 0.100, the same time whatever the distance.
    // The right piece stands on a locked cell and slides to index 8 in 0.120.
    build({"# # #", "a # a", "o o a@", "o a a", "o a a", "o a a"});
    play->fall().moveChess();
    EXPECT_EQ(host->callsStartingWith("move "),
              (std::vector<std::string>{"move 8 150 350 0.120", "move 16 50 50 0.100"}));
    // At 0.11 the straight fall would be over but the slide is not, so no landing yet proves that
    // the step waits for the longer time.
    run(0.11);
    EXPECT_FALSE(host->called("landSound"));
    run(0.05);
    EXPECT_TRUE(host->called("landSound"));
}

// A board and the cell the piece at (1, 2) should move to; no destination means it must stay.
struct SlideCase {
    const char* name;
    std::vector<std::string> rows;
    std::optional<std::pair<int, int>> destination;  // row0, col
};

class Slides : public PlayFixture, public ::testing::WithParamInterface<SlideCase> {};

// The piece at (1,2) either falls, slides or stays.
TEST_P(Slides, FollowTheFallRules)
{
    build(GetParam().rows);
    // Only asks where the piece would go, so the board is not changed and no time has to run.
    const std::optional<FallRefill::Place> place = play->fall().getMovePlace(1, 2);
    if (!GetParam().destination) {
        EXPECT_FALSE(place.has_value());
        return;
    }
    ASSERT_TRUE(place.has_value());
    EXPECT_EQ(place->index, cell(GetParam().destination->first, GetParam().destination->second));
}

// In the rows _ is a wall under the cell, ] a wall on its right, @ a lock, % grass and a dot a
// gap. A slide needs the neighbouring column to be closed above the target: a locked neighbour
// allows it, while a free cell beside the piece, as in noSlideIntoAColumnOpenAbove, forbids it.
INSTANTIATE_TEST_SUITE_P(
    Cases, Slides,
    ::testing::Values(
        SlideCase{"fallsThroughAGapToTheLowestFreeCell", {"o o o", "o a o", "o . o", "o o o"}, std::pair{3, 2}},
        SlideCase{"wallUnderItsOwnCellStopsTheStraightFall", {"o o o", "a a_ a", "a o a", "a a a"}, std::nullopt},
        SlideCase{"wallUnderItsCellStillLetsItSlide", {"o a a", "a a_ a@", "a o o", "a a a"}, std::pair{2, 3}},
        SlideCase{"noSlideIntoAColumnOpenAbove", {"o o o", "a a o", "a a o", "a a a"}, std::nullopt},
        SlideCase{"rightBeforeLeft", {"a@ a a@", "a@ a a@", "o a o", "a a a"}, std::pair{2, 3}},
        SlideCase{"leftWhenRightIsSealedFull", {"a@ a a@", "a@ a a@", "o a a", "a a a"}, std::pair{2, 1}},
        SlideCase{"wallUnderAndWallRightForbidTheRightSlide", {"a@ a a@", "a@ a_] a@", "a a o", "a a a"},
                  std::nullopt},
        SlideCase{"rightNeighbourWallUnderAndCellWallUnderForbid", {"a@ a a@", "a@ a_ a@_", "a a o", "a a a"},
                  std::nullopt},
        SlideCase{"lockedCellUnderStopsTheFall", {"o o o", "o a o", "o a@ o", "o o o"}, std::nullopt},
        SlideCase{"grassUnderStopsTheFall", {"o o o", "o a o", "o o% o", "o o o"}, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallRefill_, TransporterTakesThePieceToItsExitFirst)
{
    build({"# # #", "a o o", "o o o", "o o o"});
    // The cell below is free as well, so this also shows that the transporter is preferred to a
    // straight fall.
    grid(1, 1).isTransportSender = true;
    grid(1, 1).transportTo = static_cast<std::uint8_t>(cell(1, 3));
    const auto place = play->fall().getMovePlace(1, 1);
    ASSERT_TRUE(place);
    EXPECT_EQ(place->index, cell(1, 3));
    EXPECT_TRUE(place->transport);

    play->fall().moveChess();
    EXPECT_TRUE(host->called("transport 4 6"));
    // Shown one cell above the exit, then moved down into it, taking the diagonal time.
    EXPECT_TRUE(host->called("place 6 250 350"));
    EXPECT_TRUE(host->called("move 6 250 250 0.120"));
}

TEST_F(FallRefill_, ARequestWhileAFallRunsIsTakenUpByThatFall)
{
    build({"# S #", "# o #", "# o #", "# a #"});
    play->fall().moveChess();
    // Stops inside the first step, so that both the event and the direct call meet a fall that is
    // still running.
    run(0.05);
    play->fall().sendMovechessEvent(0);
    play->fall().moveChess();
    run(1.0);
    // Two pieces fill the free cells and the third is taken back. A second fall started alongside
    // would show up as more pieces or a second autoMatch.
    EXPECT_EQ(host->callsStartingWith("create").size(), 3u);
    EXPECT_EQ(host->autoMatchCalls, 1);
}

TEST_F(FallRefill_, DropTargetEntersOnceAtATimeWhileStillNeeded)
{
    // Both columns have a spawn cell and the target still needs two, so a second drop piece could
    // enter if the one on the board did not hold it back.
    build({"S S", "o o", "o o", "a a"});
    addTarget(1105, 2, true);
    play->fall().moveChess();
    run(2.0);
    int onBoard = 0;
    for (int index = 1; index <= host->board.cellCount(); ++index)
        onBoard += host->board.at(index)->bubble == 1105;
    EXPECT_EQ(onBoard, 1);
    EXPECT_EQ(host->state.dropItemCountOnBoard[1105], 1);
}

TEST_F(FallRefill_, DropTargetLeftOnTheSpawnCellIsTakenBack)
{
    // The lock right below the spawn cell keeps whatever is created there from moving.
    build({"# S #", "# a@ #", "# a #", "# o #"});
    addTarget(1105, 1, true);
    play->fall().moveChess();
    // The drop piece was really placed before it was withdrawn. The checks below show that its
    // count, its column entry and the cell are all restored, as otherwise the piece would count as
    // being on the board.
    EXPECT_TRUE(host->called("setChessItem 2 1105"));
    EXPECT_EQ(host->state.dropItemCountOnBoard[1105], 0);
    EXPECT_EQ(host->state.generatedCol.count(2), 0u);
    EXPECT_EQ(grid(0, 2).bubble, 0);
}

// The counters that decide whether a mouse may replace the piece waiting on the spawn cell.
struct MouseCase {
    const char* name;
    int totalMice;
    int miceOnBoard;
    int mouseMoves;
    int spawnPiece;
    bool appears;
};

class MouseGeneration : public PlayFixture, public ::testing::WithParamInterface<MouseCase> {};

TEST_P(MouseGeneration, WaitsForMatchingMoves)
{
    const MouseCase& c = GetParam();
    // miceOnBoard only chooses the bottom row, so this layout can show no mouse or one.
    build({"S o", "o o", c.miceOnBoard ? "M o" : "o o"});
    addTarget(1003, 5);
    host->state.totalMiceCount = c.totalMice;
    host->state.mouseMoves = c.mouseMoves;
    // The piece must be there first, because its id matters: 1003 is a target here and must not be
    // replaced.
    host->createChessIntoView(cell(0, 1), c.spawnPiece);
    play->fall().generateMouse(1);
    EXPECT_EQ(grid(0, 1).bubble == CHESSID_MOUSE, c.appears);
    EXPECT_EQ(grid(0, 1).isMouseOutJustNow, c.appears);
}

// With no mouse standing one move is enough. With one of two standing, 3 moves are too few and 4
// suffice, and when the full number stands even 9 moves bring no other.
INSTANTIATE_TEST_SUITE_P(Cases, MouseGeneration,
                         ::testing::Values(MouseCase{"afterOneMoveWhenNoneIsLeft", 1, 0, 1, 1001, true},
                                           MouseCase{"notBeforeAMatchingMove", 1, 0, 0, 1001, false},
                                           MouseCase{"notWhileAllMiceStand", 1, 1, 9, 1001, false},
                                           MouseCase{"othersStandingWaitForTheSteps", 2, 1, 3, 1001, false},
                                           MouseCase{"othersStandingAfterTheSteps", 2, 1, 4, 1001, true},
                                           MouseCase{"notOnATargetPiece", 1, 0, 1, 1003, false},
                                           MouseCase{"levelWithoutMice", 0, 0, 5, 1001, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(FallRefill_, NoRepeatModeNeverDrawsThePreviousColourTwice)
{
    build({"S S S S S", "o o o o o", "o o o o o", "o o o o o"});
    // With just two colours a draw without repeats has to alternate strictly, so a repeat is very
    // likely to be caught.
    host->board.chessList() = {1001, 1002};
    host->state.dropMode = DROPMODE_NODUPE;
    play->fall().moveChess();
    run(2.0);
    std::vector<int> ids;
    for (const std::string& line : host->callsStartingWith("create "))
        ids.push_back(std::stoi(line.substr(line.rfind(' ') + 1)));
    // Keeps the loop below from passing on an empty or very short list. The pieces are compared in
    // order of creation across all columns, not within one column.
    ASSERT_GT(ids.size(), 10u);
    for (std::size_t i = 1; i < ids.size(); ++i)
        EXPECT_NE(ids[i], ids[i - 1]) << i;
}

TEST_F(FallRefill_, MoveChessDataMovesThePieceFieldsOnly)
{
    build({"o o", "a+ o", "o o"});
    // The count belongs to the piece and must travel with it, while the ice set next belongs to
    // the cell and must stay.
    grid(1, 1).boomCount = 3;
    grid(1, 1).hasIce = true;
    play->fall().moveChessData(cell(1, 1), cell(2, 1));
    EXPECT_EQ(grid(2, 1).bubble, 1001);
    EXPECT_TRUE(grid(2, 1).isMatchL);
    EXPECT_EQ(grid(2, 1).boomCount, 3);
    EXPECT_FALSE(grid(2, 1).hasIce);
    EXPECT_TRUE(grid(1, 1).nodata);
    // The source gets -1, not 0, as its value for no count.
    EXPECT_EQ(grid(1, 1).boomCount, -1);
    EXPECT_FALSE(grid(1, 1).isMatchL);
    EXPECT_TRUE(grid(1, 1).hasIce);
}

TEST_F(FallRefill_, LevelStartDropsARunningFall)
{
    build({"# S #", "# o #", "# o #", "# a #"});
    play->fall().moveChess();
    play->startLevel();
    run(1.0);
    // The one piece was created at once by moveChess(), before the restart. Neither another piece
    // nor a hand-over to autoMatch may follow, though the clock runs on.
    EXPECT_EQ(host->callsStartingWith("create").size(), 1u);
    EXPECT_EQ(host->autoMatchCalls, 0);
}

} // namespace
