/*
 * Sends board events through a real EventCenter and checks that the bridge hands them to a
 * GridController and carries the controller's own events back out. Results are read from three
 * places: the events collected in seen, the calls recorded by the scene, and the pieces on the
 * board. Time is simulated, so delayed events arrive only when a test runs the Director forward.
 * Each test registers the controller with the bridge before it posts.
 */
#include "tests/support/BoardText.h"
#include "RecordingScene.h"
#include "engine/EventCenter.h"
#include "platform/core/Director.h"
#include "script/board/BoardEventBridge.h"
#include "script/board/BoardEvents.h"
#include "script/board/GridController.h"
#include "script/board/GridModel.h"

#include <gtest/gtest.h>

namespace {

class BoardEventBridgeTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Director is shared by the whole process, so leftovers of another test are cleared before
        // simulated time is switched on.
        platform::Director::instance().reset();
        platform::Director::instance().useSimulatedClock();
        center.init();
    }

    void TearDown() override { platform::Director::instance().reset(); }

    void listen(std::string_view event)
    {
        // All events listened for land in one list, in order of arrival.
        center.registerListener(std::string(event), this, "test", [this](const EventCenter::Args& args) { seen.push_back(args); });
    }

    EventCenter center;
    std::unique_ptr<Board> board = BoardText::board({"S S S S S", "B c a d e", "d e c d e", "e c d e c"});
    RecordingScene scene;
    BoardEventBridge bridge{center};
    platform::Random random{1};
    // Built from scene, bridge and random, so it has to be declared after them.
    GridController controller{scene, bridge, random};
    std::vector<EventCenter::Args> seen;
};

TEST_F(BoardEventBridgeTest, SwapCompletionReachesTheControllerAndItsStepsKeepTheirTimes)
{
    bridge.registerController(controller);
    listen(GridModel::EVENT_C2V_CHANGEMOVETIMES);
    listen(GridModel::EVENT_M2V_MATCH5xBUBBLE);
    BoardEvents::post(center, 0, BoardEvents::SwapComplete{6, 7, board.get()});

    ASSERT_EQ(seen.size(), 1u);  // the move is spent inside the post
    ASSERT_EQ(seen[0].size(), 1u);
    const auto& spent = std::any_cast<const BoardEvents::ChangeMoveTimes&>(seen[0][0]);
    EXPECT_EQ(spent.change, -1);
    EXPECT_TRUE(spent.animate);

    // After 0.1 s the step is still pending; by 0.3 s in total it has arrived.
    platform::Director::instance().runFor(0.1);
    EXPECT_EQ(seen.size(), 1u);
    platform::Director::instance().runFor(0.2);
    ASSERT_EQ(seen.size(), 2u);
    const auto& step = std::any_cast<const BoardEvents::Match5xBubble&>(seen[1].at(0));
    EXPECT_EQ(step.step, 1);
    EXPECT_EQ(step.cells, (std::vector<int>{6, 7}));
    EXPECT_FALSE(step.fall);
}

TEST_F(BoardEventBridgeTest, UndoCompletionPutsThePiecesBack)
{
    bridge.registerController(controller);
    // Cell 7 starts with piece 1003 and the swap moves it to cell 8, so finding 1003 at 7 again
    // shows that the event undid the swap.
    GridController::swapData(7, 8, *board);
    BoardEvents::post(center, 0, BoardEvents::SwapRollbackComplete{7, 8, board.get()});
    EXPECT_EQ(board->at(7)->bubble, 1003);
    EXPECT_EQ(scene.calls, (std::vector<std::string>{"postHint", "canTouch true"}));
}

// A post in the old positional form carries no struct: the handler's error ends that delivery
// at the error trap, the board stays as it was and the poster carries on.
TEST_F(BoardEventBridgeTest, APostWithoutItsStructLeavesTheBoardAlone)
{
    bridge.registerController(controller);
    GridController::swapData(7, 8, *board);
    center.postEvent(std::string(GridModel::EVENT_V2C_SWAPROLLBACKCOMPLETE), 0, {7, 8, board.get()});
    // Still swapped: a rollback would have brought 1003 back to cell 7.
    EXPECT_NE(board->at(7)->bubble, 1003);
    EXPECT_TRUE(scene.calls.empty());
}

} // namespace
