/*
 * Checks the board steps that follow a player's move: swallow cells, random changes, climbing
 * gingerbread, mice and spreading chocolate. A query tells whether a kind has something to do, and
 * an action then changes the grid, sets the game state and finishes later on the clock. Flags in
 * PlayState keep a kind from running twice in one move, so the tests call newMove first, then the
 * query, then the action. runFirstStep goes through the kinds in order and runs the first one that
 * answers.
 */
#include "PlayFixture.h"

#include "script/board/GridModel.h"

namespace {

class ObstacleSteps_ : public PlayFixture {
protected:
    // A level still in play: one target is not met yet.
    void buildInPlay(const std::vector<std::string>& rows)
    {
        build(rows);
        addTarget(1006, 9);
    }
};

// Stands for the player's next swap: the once-per-move flags drop, and chessMoved is set because
// chocolate does not spread before the first swap. Without this call a query already answered in
// the same test would say no.
void newMove(PlayState& state)
{
    state.isSwallowChess = state.isRandomChange = state.isGingerClimb = state.isMouseMove = false;
    state.hasInfected = state.hasChocolateRemove = false;
    state.chessMoved = true;
}

// The counter advances with the moves that find a piece in the cell: these show stages 7001, 7002
// and 7003, and the fourth hides the stage, eats the piece and puts the counter back to 0.
TEST_F(ObstacleSteps_, SwallowCellEatsAtTheFourthMoveThatBringsItAPiece)
{
    buildInPlay({"S S S", "aw o o", "o o o"});
    const int swallow = cell(1, 1);
    std::vector<std::string> stages;
    for (int move = 1; move <= 4; ++move) {
        if (move == 2) {
            // A move in which the cell holds nothing does not count.
            grid(1, 1).bubble = 0;
            grid(1, 1).nodata = true;
            newMove(host->state);
            // This extra move must leave the count alone: the loop's own second move still shows
            // 7002, not 7003.
            EXPECT_FALSE(play->obstacles().isHasCanSwallowChess());
            grid(1, 1).bubble = 1001;
            grid(1, 1).nodata = false;
        }
        newMove(host->state);
        ASSERT_TRUE(play->obstacles().isHasCanSwallowChess()) << move;
        play->obstacles().swallowChesses();
        EXPECT_EQ(host->state.state, GameState::SWALLOW_CHESS);
        EXPECT_TRUE(host->state.specialTouch);
        host->runPendingEffects();
        run(1.0);
        EXPECT_EQ(host->state.state, GameState::GAMESTATE_GAMING);
    }
    EXPECT_EQ(host->callsStartingWith("stage "),
              (std::vector<std::string>{"stage 4 7001.png", "stage 4 7002.png", "stage 4 7003.png", "stage 4 hidden"}));
    // The three moves that eat nothing go on through doMatchComplete; the fourth goes on through a
    // fall instead.
    EXPECT_EQ(host->doMatchCompleteCalls, 3);
    // Eaten at the fourth (then refilled by the fall): no target credit and no score.
    EXPECT_EQ(host->callsStartingWith("removeChess "), std::vector<std::string>{"removeChess 4 5"});
    EXPECT_TRUE(host->called("belong " + std::to_string(swallow) + " false"));
    EXPECT_EQ(host->score, 0);
    EXPECT_EQ(grid(1, 1).swallowCounter, 0);
}

TEST_F(ObstacleSteps_, RandomChangeTakesItsTimeEvenWhenNothingChanges)
{
    buildInPlay({"S S S", "ar cr agr", "o o o"});
    newMove(host->state);
    ASSERT_TRUE(play->obstacles().isHasRandomChessCanChange());
    // The first yes uses up this move's flag, so asking again answers no.
    EXPECT_FALSE(play->obstacles().isHasRandomChessCanChange());
    play->obstacles().randomChangeChess();
    // The tuning maps 1001 to 1002 and 1002 to 1003. The plain a follows it, c has no entry and
    // stays, and the gingerbread keeps 1001 although that colour has an entry.
    EXPECT_EQ(grid(1, 1).bubble, 1002);
    EXPECT_EQ(grid(1, 2).bubble, 1003);
    EXPECT_EQ(grid(1, 3).bubble, 1001);
    EXPECT_EQ(host->state.state, GameState::RANDOM_CHANGE);
    // The step ends between 1.04 and 1.09 s, and the state goes back to gaming at that point, not
    // when the colours change.
    run(1.04);
    EXPECT_EQ(host->autoMatchCalls, 0);
    run(0.05);
    EXPECT_EQ(host->autoMatchCalls, 1);
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_GAMING);
    EXPECT_FALSE(host->state.specialTouch);
}

TEST_F(ObstacleSteps_, GingerbreadClimbsOverGapsToTheFirstPlayableCell)
{
    buildInPlay({"# S #", "# b #", "# . #", "# . #", "# ag #"});
    newMove(host->state);
    ASSERT_TRUE(play->obstacles().isHasGingerCanClimb());
    // The query itself already switches the state, before gingerManClimb is called.
    EXPECT_EQ(host->state.state, GameState::GINGER_CLIMB);
    // An empty result means that no gingerbread stood at the top; otherwise the value tells which
    // one did.
    EXPECT_FALSE(play->obstacles().gingerManClimb().has_value());
    run(0.79);
    // The swap reaches the grid late: between 0.79 and 0.84 s the gingerbread trades places with
    // the b three rows up, across the two gap cells.
    EXPECT_TRUE(grid(4, 2).isGingerbread);
    run(0.05);
    EXPECT_TRUE(grid(1, 2).isGingerbread);
    EXPECT_EQ(grid(1, 2).bubble, 1001);
    EXPECT_EQ(grid(4, 2).bubble, 1002);
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_GAMING);
    EXPECT_EQ(host->autoMatchCalls, 1);
}

TEST_F(ObstacleSteps_, GingerbreadAtTheTopHidesAndEndsTheStep)
{
    buildInPlay({"# S S", "# ag b", "# c ag", "o o o"});
    newMove(host->state);
    ASSERT_TRUE(play->obstacles().isHasGingerCanClimb());
    const auto top = play->obstacles().gingerManClimb();
    ASSERT_TRUE(top.has_value());
    EXPECT_EQ(*top, "1001-1");
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_GAMEOVER);
    EXPECT_TRUE(host->called("visible 5 false"));
    // The gingerbread after the one at the top does not climb.
    EXPECT_FALSE(host->called("climb 9"));
    // The game-over state ends the step, so no fall may follow however long the clock runs.
    run(2.0);
    EXPECT_EQ(host->autoMatchCalls, 0);
}

// One situation around a gingerbread: above is the token over it at row 2, ginger is its own token
// at row 3. climbs defaults to false, so just the plain piece has to set it.
struct BlockedCase {
    const char* name;
    const char* above;
    const char* ginger;
    bool climbs = false;
};

class GingerBlocked : public PlayFixture, public ::testing::WithParamInterface<BlockedCase> {};

TEST_P(GingerBlocked, ClimbsOnlyOntoAFreePiece)
{
    build({"S S S", "o o o", std::string("o ") + GetParam().above + " o", std::string("o ") + GetParam().ginger + " o",
           "o o o"});
    // The class derives from PlayFixture directly and has no buildInPlay, so the unmet target is
    // added here.
    addTarget(1006, 9);
    newMove(host->state);
    EXPECT_EQ(play->obstacles().isHasGingerCanClimb(), GetParam().climbs);
}

// Six cases block through the cell above; lockedItself has a free b above and is held by the lock
// on the gingerbread.
INSTANTIATE_TEST_SUITE_P(Cases, GingerBlocked,
                         ::testing::Values(BlockedCase{"plainPiece", "b", "ag", true}, BlockedCase{"emptyCell", "o", "ag"}, BlockedCase{"grass", "o%", "ag"},
                                           BlockedCase{"lock", "b@", "ag"}, BlockedCase{"gingerbread", "bg", "ag"},
                                           BlockedCase{"mouse", "M", "ag"}, BlockedCase{"wall", "b_", "ag"},
                                           BlockedCase{"lockedItself", "b", "ag@"}),
                         [](const auto& info) { return std::string(info.param.name); });

// The mouse at (2,2) has the target colour c (1003) both below and to its left. Up holds an a, so
// down is tried next and wins, and the c on the left stays.
TEST_F(ObstacleSteps_, MouseEatsTheFirstTargetInTheOrderUpDownLeftRight)
{
    buildInPlay({"S S S", "a a a", "c M a", "a c a", "a a a"});
    addTarget(1003, 5);
    newMove(host->state);
    ASSERT_TRUE(play->obstacles().isHasMouseCanMove());
    play->obstacles().mouseMove();
    // The swap is in the grid at once, so the piece to be eaten sits in the mouse's old cell until
    // its removal within the next 0.75 s.
    EXPECT_EQ(grid(3, 2).bubble, CHESSID_MOUSE);
    EXPECT_EQ(grid(2, 2).bubble, 1003);
    EXPECT_TRUE(host->called("mouseEffect " + std::to_string(cell(3, 2))));
    run(0.75);
    // The eaten piece goes from the cell the mouse left, without target credit or score.
    EXPECT_EQ(grid(2, 2).bubble, 0);
    EXPECT_EQ(grid(2, 1).bubble, 1003);
    EXPECT_EQ(host->score, 0);
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_GAMING);
}

TEST_F(ObstacleSteps_, NewcomerMouseWaitsOnlyWhenItIsTheOnlyOne)
{
    buildInPlay({"S S S", "M a a", "a a a", "a a M"});
    grid(1, 1).isMouseOutJustNow = true;
    newMove(host->state);
    grid(3, 3).hasLock = true;
    // With the other mouse locked, the newcomer is the only one that could move, so the query says
    // no. It also clears the newcomer's mark, so the wait does not repeat by itself.
    EXPECT_FALSE(play->obstacles().isHasMouseCanMove());
    EXPECT_FALSE(grid(1, 1).isMouseOutJustNow);

    grid(1, 1).isMouseOutJustNow = true;
    grid(3, 3).hasLock = false;
    newMove(host->state);
    ASSERT_TRUE(play->obstacles().isHasMouseCanMove());
    play->obstacles().mouseMove();
    // Both mice are free now, and the newcomer moves along with the other one.
    EXPECT_EQ(host->callsStartingWith("mouseMove ").size(), 2u);
}

TEST_F(ObstacleSteps_, MouseWithNowhereToGoStays)
{
    buildInPlay({"S S S", "M a@ a", "a@ a a"});
    newMove(host->state);
    // The query does not look for a way out: it says yes, and mouseMove then finds both neighbours
    // locked and swaps nothing.
    ASSERT_TRUE(play->obstacles().isHasMouseCanMove());
    play->obstacles().mouseMove();
    EXPECT_EQ(grid(1, 1).bubble, CHESSID_MOUSE);
    EXPECT_TRUE(host->callsStartingWith("swapViews").empty());
}

TEST_F(ObstacleSteps_, MouseThatCannotReachItsNearestTargetWanders)
{
    // The locked third column cuts the mouse off from the c at (1,4), the one piece of the target
    // colour.
    buildInPlay({"S S S S", "M a a@ c", "a a a@ a", "a a a@ a"});
    addTarget(1003, 5);
    newMove(host->state);
    ASSERT_TRUE(play->obstacles().isHasMouseCanMove());
    play->obstacles().mouseMove();
    // Right and down are the two free neighbours, and either is accepted because the wandering
    // direction is not fixed.
    EXPECT_TRUE(grid(1, 2).bubble == CHESSID_MOUSE || grid(2, 1).bubble == CHESSID_MOUSE);
    EXPECT_EQ(grid(1, 4).bubble, 1003);
}

struct ChocolateCase {
    const char* name;
    bool chessMoved;
    bool chocolateRemoved;
    bool targetsMet;
    bool spreads;
};

class ChocolateSpread : public PlayFixture, public ::testing::WithParamInterface<ChocolateCase> {};

TEST_P(ChocolateSpread, OncePerMoveAfterTheFirstSwap)
{
    build({"S S S", "o* a o*", "o* o* o*"});
    // A count of 0 makes the target already met.
    addTarget(1001, GetParam().targetsMet ? 0 : 3);
    newMove(host->state);
    // These two are written after newMove, which would otherwise overwrite them.
    host->state.chessMoved = GetParam().chessMoved;
    host->state.hasChocolateRemove = GetParam().chocolateRemoved;
    EXPECT_EQ(play->obstacles().isHasCanInfectChess(), GetParam().spreads);
    // Whatever the first answer was, a second query in the same move says no.
    EXPECT_FALSE(play->obstacles().isHasCanInfectChess());
}

INSTANTIATE_TEST_SUITE_P(Cases, ChocolateSpread,
                         ::testing::Values(ChocolateCase{"afterASwap", true, false, false, true},
                                           ChocolateCase{"evenWithTargetsMet", true, false, true, true},
                                           ChocolateCase{"notBeforeTheFirstSwap", false, false, false, false},
                                           ChocolateCase{"notAfterChocolateWasRemoved", true, true, false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ObstacleSteps_, SpreadingChocolateRaisesAChocolateTarget)
{
    // The a at (1,2) is the one cell without chocolate, so the spread has a single possible
    // victim.
    build({"S S S", "o* a o*", "o* o* o*"});
    addTarget(6105, 0);
    newMove(host->state);
    ASSERT_TRUE(play->obstacles().isHasCanInfectChess());
    play->obstacles().infect();
    EXPECT_TRUE(grid(1, 2).isChocolate);
    EXPECT_TRUE(grid(1, 2).nodata);
    EXPECT_FALSE(host->hasChessView(cell(1, 2)));
    // The target starts at 0 and the new chocolate raises it to 1, so a chocolate target that was
    // met is open again.
    EXPECT_EQ(host->board.targets().find(6105)->count, 1);
    EXPECT_TRUE(host->called("raiseTarget 6105"));
    EXPECT_EQ(host->state.state, GameState::INFECT_STATE);
    run(0.05);
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_GAMING);
    EXPECT_EQ(host->doMatchCompleteCalls, 1);
}

TEST_F(ObstacleSteps_, ResolverRunsTheFirstKindThatAnswersAndEachOnlyOncePerMove)
{
    buildInPlay({"S S S", "ar a o*", "a o* o*"});
    newMove(host->state);
    EXPECT_TRUE(play->obstacles().runFirstStep().ran);
    EXPECT_EQ(host->state.state, GameState::RANDOM_CHANGE);
    // The clock is not run here; setting the state back by hand takes the place of the step's end.
    host->state.state = GameState::GAMESTATE_GAMING;
    EXPECT_TRUE(play->obstacles().runFirstStep().ran);
    EXPECT_EQ(host->state.state, GameState::INFECT_STATE);
    host->state.state = GameState::GAMESTATE_GAMING;
    // Both kinds have had their turn and no newMove came in between, so nothing answers.
    EXPECT_FALSE(play->obstacles().runFirstStep().ran);
}

} // namespace
