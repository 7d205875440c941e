/*
 * Checks that board events and the bonus phase reach the play's handlers with the right cells,
 * removal types and delays. The bridge posts into the events object of the fixture, and the
 * outcome is read from the fake host's log and state. On this four-column board cell(1, 1) is
 * index 5, the first number in the removeChess lines. Delayed steps show up only after run() has
 * moved the time on.
 */
#include "PlayFixture.h"

#include "script/board/BoardEventBridge.h"
#include "script/board/GridModel.h"

namespace {

// The board rules' own posts reach the play's handlers with their arguments intact.
class EventWiring : public PlayFixture {
protected:
    void SetUp() override
    {
        build({"# # # #", "a b c d", "b c d a", "c d a b"});
        bridge = std::make_unique<BoardEventBridge>(*events);
    }
    // A member of the derived fixture, so it is destroyed before the members of the base fixture.
    std::unique_ptr<BoardEventBridge> bridge;
};

TEST_F(EventWiring, MatchBeganRemovesWithTheNormalTypeAndArmsTheFall)
{
    bridge->matchBegan({cell(1, 1), cell(1, 2)});
    EXPECT_TRUE(host->called("removeChess 5 1"));
    EXPECT_TRUE(host->called("comboSound"));
    // No time has run since the match, so the fall is still a waiting event.
    EXPECT_EQ(events->pendingCount(std::string(GridModel::EVENT_V2V_MOVECHESS)), 1u);
}

TEST_F(EventWiring, MoveCountChangesReachTheLabel)
{
    host->state.moveTimes = 7;
    bridge->changeMoveTimes(-1, true);
    EXPECT_EQ(host->state.moveTimes, 6);
    EXPECT_TRUE(host->called("moves 6 true"));
}

TEST_F(EventWiring, PairStepsArriveOnTheirDelays)
{
    bridge->match4HVx4HV(0, {cell(1, 1)}, 0, -1, cell(1, 1), "caitiao1001.png", RAYDIRECTION_HORIZONAL, false);
    bridge->match4HVxL(0.1, {cell(1, 2)}, cell(1, 2), "caitiao1001.png", RAYDIRECTION_VERTICAL, false);
    bridge->matchLxL(0.2, {cell(1, 3)}, false);
    bridge->match5x5(0.3, 2, {cell(1, 4)}, false);
    bridge->match5xBubble(0.4, 2, {cell(2, 1)}, false);
    bridge->match5x4HVL(0.5, 1, cell(2, 2), cell(2, 3), {cell(3, 1)}, SpecialKind::COMBINE_MATCHL, false);
    // The step with delay 0 acts at once; the other five wait.
    EXPECT_EQ(host->callsStartingWith("removeChess"), std::vector<std::string>{"removeChess 5 3"});
    // This passes the last delay of 0.5. That last step removes indexes 10 and 11 and turns
    // cell(3, 1) into an L piece instead of removing it.
    run(0.65);
    EXPECT_EQ(host->callsStartingWith("removeChess"),
              (std::vector<std::string>{"removeChess 5 3", "removeChess 6 3", "removeChess 7 2", "removeChess 8 none",
                                        "removeChess 9 4", "removeChess 10 4", "removeChess 11 4"}));
    EXPECT_TRUE(host->called("ray 6 caitiao1001.png 2"));
    EXPECT_TRUE(grid(3, 1).isMatchL);
}

TEST_F(EventWiring, DelayedSingleRemovalsKeepTheirType)
{
    host->state.state = GameState::GAMESTATE_BOUNCETIME_BOUNCEMOVE;
    host->state.moveTimes = 1;
    play->bonus().bounceTime();
    run(1.0);
    ASSERT_EQ(host->callsStartingWith("removeChess").size(), 1u);
    // The chosen cell is left open, so only the type at the end of the line is compared.
    EXPECT_EQ(host->callsStartingWith("removeChess")[0].substr(host->callsStartingWith("removeChess")[0].size() - 2),
              " 3");
}

} // namespace
