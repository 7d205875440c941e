/*
 * Drives the closing phase of a level on small boards written as text, with a host that records
 * the calls made to it. bounceTime() turns leftover moves into stars; the host only stores each
 * star's landing callback, so a test decides when it lands and makes its special piece. Specials
 * then fire and the board falls, each at its own time. The remaining tests cover target checks,
 * the offers to buy, continuing a game and the switches used by the tutorial.
 */
#include "PlayFixture.h"

#include "script/board/GridModel.h"

namespace {

class BonusPhase_ : public PlayFixture {
protected:
    // Ten plain pieces over a row of locked ones, no spawn cells.
    void buildBonusBoard(int moves)
    {
        build({"# # # # #", "a b c d a", "b c d a b", "a@ a@ a@ a@ a@"});
        host->state.state = GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE;
        host->state.moveTimes = moves;
    }
    // Counts cells that hold a row or column special, once each even if both flags are set. Other
    // kinds of special are not counted. Cells are numbered from 1.
    int specials() const
    {
        int count = 0;
        for (int index = 1; index <= host->board.cellCount(); ++index)
            count += host->board.at(index)->isMatch4H || host->board.at(index)->isMatch4V;
        return count;
    }
};

TEST_F(BonusPhase_, ThreeMovesBecomeThreeStarsThatMakeSpecialsWhichThenFire)
{
    buildBonusBoard(3);
    // A chain counter other than its usual start would show up in the score if stars were scaled
    // by it. Three stars at 500 each must still give 1500.
    host->chain = 4;
    play->bonus().bounceTime();
    EXPECT_EQ(host->state.leftMoveTimes, 3);
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_COMPLETE);
    // Stars leave 0.3 s apart, at 0, 0.3 and 0.6. The samples sit on both sides of the second: one
    // star at 0.29 and two at 0.31. run() takes a duration, hence the difference from the last
    // sample.
    const std::vector<std::pair<double, std::size_t>> starsBy = {{0.0, 1}, {0.29, 1}, {0.31, 2}, {0.61, 3}};
    double now = 0;
    for (const auto& [time, stars] : starsBy) {
        run(time - now);
        now = time;
        EXPECT_EQ(host->starLandings.size(), stars) << time;
    }
    EXPECT_EQ(host->state.moveTimes, 0);
    EXPECT_EQ(host->callsStartingWith("moves "),
              (std::vector<std::string>{"moves 2 true", "moves 1 true", "moves 0 true"}));
    // Each star scores the same, whatever the chain counter.
    EXPECT_EQ(host->score, 1500);
    for (auto& land : host->starLandings)
        land();
    EXPECT_EQ(specials(), 3);
    // The specials start to fire between 1.29 and 1.31 s from the start, so nothing is removed at
    // the first check and something is at the second.
    run(1.29 - now);
    EXPECT_TRUE(host->callsStartingWith("removeChess").empty());
    run(0.02);
    EXPECT_GE(host->callsStartingWith("removeChess").size(), 1u);
    // At about 1.51 s the specials are used up but no piece has moved yet; the fall shows only in
    // the next 0.2 s.
    run(0.2);
    EXPECT_EQ(specials(), 0);
    EXPECT_TRUE(host->callsStartingWith("move ").empty());
    run(0.2);
    EXPECT_FALSE(host->callsStartingWith("move ").empty());
}

TEST_F(BonusPhase_, NoMovesLeftGivesNoStarAndFallsAfterHalfAFlight)
{
    buildBonusBoard(0);
    play->bonus().bounceTime();
    EXPECT_TRUE(host->starLandings.empty());
    EXPECT_TRUE(host->called("moves 0 true"));
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_COMPLETE);
    // No time is run here, so the fall is seen as one waiting event and not as recorded moves.
    EXPECT_EQ(events->pendingCount(std::string(GridModel::EVENT_V2V_MOVECHESS)), 1u);
}

TEST_F(BonusPhase_, MoreMovesThanPlainPiecesKeepsThePhaseForTheNextPass)
{
    build({"# # # #", "a b c d", "a@ a@ a@ a@"});
    host->state.state = GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE;
    host->state.moveTimes = 6;
    play->bonus().bounceTime();
    run(2.0);
    // Four plain pieces can take four stars, so two of the six moves remain. The state is not set
    // to complete, which lets a later pass spend them.
    EXPECT_EQ(host->starLandings.size(), 4u);
    EXPECT_EQ(host->state.moveTimes, 2);
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE);
}

TEST_F(BonusPhase_, SpecialsLeftStandingFireWithLineRemovalFirst)
{
    build({"# # # #", "a- b c d", "a b+ c d", "a b c B"});
    host->state.state = GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE;
    // Returns true when it found something to fire and false on a board without specials, as the
    // second board shows. One call deals with all three pieces here.
    EXPECT_TRUE(play->bonus().tryRemoveExistsSpecialItem());
    EXPECT_TRUE(host->called("removeChess 5 3"));
    EXPECT_FALSE(grid(1, 1).isMatch4H);
    EXPECT_FALSE(grid(2, 2).isMatchL);
    EXPECT_EQ(grid(3, 4).bubble, 0);
    build({"# # # #", "a b c d"});
    EXPECT_FALSE(play->bonus().tryRemoveExistsSpecialItem());
}

struct BasicMovesCase {
    int moves;
    int after;
};

class BasicMoves : public PlayFixture, public ::testing::WithParamInterface<BasicMovesCase> {};

TEST_P(BasicMoves, GiveAtLeastFive)
{
    build({"# #", "a b"});
    host->state.moveTimes = GetParam().moves;
    // Five is a floor and not a bonus: 2 is raised to 5, while 7 stays 7.
    play->bonus().setBasicMoves();
    EXPECT_EQ(host->state.moveTimes, GetParam().after);
}

INSTANTIATE_TEST_SUITE_P(Cases, BasicMoves, ::testing::Values(BasicMovesCase{2, 5}, BasicMovesCase{7, 7}));

TEST_F(BonusPhase_, TargetsAreMetWhenEverySlotIsAtZero)
{
    build({"# #", "a b"});
    // With no targets at all there is nothing left to collect, so the level counts as complete.
    EXPECT_TRUE(play->bonus().isComplete());
    addTarget(1001, 0);
    addTarget(1002, 1);
    EXPECT_FALSE(play->bonus().isComplete());
    host->board.targets().find(1002)->count = 0;
    EXPECT_TRUE(play->bonus().isComplete());
}

TEST_F(BonusPhase_, OffersReportOnlyWhenTheyOpen)
{
    build({"# #", "a b"});
    play->bonus().buyMoves();
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_BUYMOVES);
    // From here the offers refuse to open. The state still changes with each call, but the only
    // report is the one from the first offer.
    host->offerOpens = false;
    play->bonus().buyMoves();
    play->bonus().buyGinger("1001-1");
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_BUYGINGER);
    play->bonus().buyCancelBoom(3);
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_BUYCANCELBOOM);
    EXPECT_EQ(host->callsStartingWith("report "), std::vector<std::string>{"report BuyMovesDialogShow"});
    EXPECT_TRUE(host->called("showBuyGinger 1001-1"));
}

TEST_F(BonusPhase_, ContinueOpensTheBoardOnlyWhenAMoveExists)
{
    build({"# # # #", "a b c d", "c d a b", "a b c d", "c d a b"});
    host->state.state = GameState::GAMESTATE_BUYMOVES;
    host->state.specialTouch = true;
    play->bonus().continueGame();
    EXPECT_EQ(host->state.state, GameState::GAMESTATE_GAMING);
    EXPECT_FALSE(host->state.canTouch);
    EXPECT_FALSE(host->state.specialTouch);

    // Here swapping the "b" of "a a b a" with the last "a" lines up three, so touch is opened. On
    // the first board no swap does, and touch stays closed although the state is already gaming.
    build({"# # # #", "a a b a", "c d a b"});
    play->bonus().continueGame();
    EXPECT_TRUE(host->state.canTouch);
}

TEST_F(BonusPhase_, TutorialSwitches)
{
    build({"# # #", "a b c", "a b c"});
    // The order matters: everything is switched off first and the listed cells are switched on
    // after. The other way round the listed cells would end up disabled as well.
    play->bonus().disableAllChessSwap();
    play->bonus().enableChessSwap({cell(1, 2)});
    EXPECT_FALSE(grid(1, 1).canSwap);
    EXPECT_TRUE(grid(1, 2).canSwap);
    play->bonus().disableAllChessUseBooster();
    play->bonus().enableChessUseBooster({cell(2, 3)});
    EXPECT_FALSE(grid(2, 2).canUseBooster);
    EXPECT_TRUE(grid(2, 3).canUseBooster);
    play->bonus().setChessTypeCount(4);
    EXPECT_EQ(host->board.chessList(), (std::vector<int>{1001, 1002, 1003, 1004}));
    play->bonus().addChessTypeCount(JEWEL_CHESS);
    EXPECT_EQ(host->board.chessList().back(), JEWEL_CHESS);
    // An extra type is added only to a list that already has types in it; an empty list stays
    // empty.
    host->board.chessList().clear();
    play->bonus().addChessTypeCount(JEWEL_CHESS);
    EXPECT_TRUE(host->board.chessList().empty());
    play->bonus().setDropMode(DROPMODE_NODUPE);
    EXPECT_EQ(host->state.dropMode, DROPMODE_NODUPE);
}

} // namespace
