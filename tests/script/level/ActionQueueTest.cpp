/*
 * Checks the action queue of a piece view by stepping the director in frames of 0.1 s and looking
 * at position, scale and idleness between them. Moves, functions and engine actions wait in one
 * queue, and the next starts on the frame after the one before it has ended. The later tests break
 * into that flow: they clear the queue, take the view off the board, queue a removal behind a
 * fall, or add work from inside a queued function.
 */
#include "LevelSceneFixture.h"
#include "engine/ui/XCustomAction.h"


#include "platform/core/DelayTime.h"

// Queue stepping on a piece view of the running scene, one frame at a time.
class ActionQueueSteps : public LevelSceneTest {
protected:
    void SetUp() override
    {
        LevelSceneTest::SetUp();
        scene = &enterLevel();
        view = scene->pieces->ChessBox.at(41);
        start = view->getPosition();
    }

    void frame() { platform::Director::instance().step(kDt); }

    static constexpr double kDt = 0.1;
    LevelViewer* scene = nullptr;
    // Shared ownership keeps the view alive after a test erases it from ChessBox or it loses its
    // parent.
    std::shared_ptr<Chess> view;
    platform::Vec2 start{};
};

// Each move lasts two frames, so the first covers 10 of its 20 units per frame and the second 15
// of its 30.
TEST_F(ActionQueueSteps, TheSecondMoveStartsTheFrameAfterTheFirstEnds)
{
    view->moveTo(start.x + 20, start.y, 2 * kDt);
    view->moveTo(start.x + 20, start.y + 30, 2 * kDt);
    frame();  // the first move starts and takes its first step
    EXPECT_NEAR(view->getPositionX(), start.x + 10, 0.01);
    frame();
    EXPECT_NEAR(view->getPositionX(), start.x + 20, 0.01);
    EXPECT_NEAR(view->getPositionY(), start.y, 0.01);
    frame();  // the second move starts from where the first ended
    EXPECT_NEAR(view->getPositionY(), start.y + 15, 0.01);
    frame();
    EXPECT_NEAR(view->getPositionY(), start.y + 30, 0.01);
    // The sprite follows the node through per-frame steps.
    EXPECT_NEAR(view->sprite().getPositionY(), start.y + 30, 0.01);
}

// The move fills frames one and two, and the function runs in frame three. The fourth frame shows
// that it does not run again.
TEST_F(ActionQueueSteps, AFunctionAfterAMoveRunsOnceAFrameLaterAtTheEndPoint)
{
    int runs = 0;
    float seenX = 0;
    view->moveTo(start.x + 20, start.y, 2 * kDt);
    view->pushAction(XCallFunc::create([&] {
        ++runs;
        seenX = view->getPositionX();
    }));
    frame();
    frame();
    EXPECT_EQ(runs, 0);
    frame();
    EXPECT_EQ(runs, 1);
    EXPECT_NEAR(seenX, start.x + 20, 0.01);
    frame();
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(view->isIdle());
}

TEST_F(ActionQueueSteps, ClearingHalfwayLeavesThePieceWhereItWas)
{
    view->moveTo(start.x + 40, start.y, 4 * kDt);
    frame();
    frame();
    view->clearEvent();
    // Read after the clear and compared again two frames later. The check against 20, half of the
    // 40 units, rules out a move that had simply finished.
    const float halfway = view->getPositionX();
    frame();
    frame();
    EXPECT_FLOAT_EQ(view->getPositionX(), halfway);
    EXPECT_NEAR(halfway, start.x + 20, 0.01);
}

TEST_F(ActionQueueSteps, AnEngineActionHoldsBackTheNextUntilItIsDone)
{
    int runs = 0;
    view->pushAction(platform::DelayTime::create(3 * kDt));
    view->pushAction(XCallFunc::create([&] { ++runs; }));
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(runs, 0);
    // The delay takes the first three frames. The function needs one more, and the others show
    // that it still runs just once.
    for (int i = 0; i < 3; ++i)
        frame();
    EXPECT_EQ(runs, 1);
}

TEST_F(ActionQueueSteps, AViewLeavingTheBoardMidQueueStartsItsNextUseEmpty)
{
    view->moveTo(start.x + 40, start.y, 4 * kDt);
    view->pushAction(XCallFunc::create([] { FAIL() << "a removed view takes no further step"; }));
    frame();
    scene->pieces->ChessBox.erase(41);
    view->topRemove();
    EXPECT_TRUE(view->isIdle());
    // Six frames are more than the four of the move plus one for the function, so a queue that had
    // survived would reach FAIL.
    for (int i = 0; i < 6; ++i)
        frame();
}

TEST_F(ActionQueueSteps, RemovalShrinksOnlyAfterAQueuedFall)
{
    // The fall takes two frames, and remove() queues up behind it, so the scale must still be 1
    // when they are over.
    view->moveTo(start.x, start.y - 51, 2 * kDt);
    view->remove(0.25, 41, REMOVETYPE_NORMAL);
    frame();
    frame();
    EXPECT_NEAR(view->sprite().getScaleX(), 1.0, 0.001);  // still falling
    frame();  // the queued function hands the shrink to the sprite
    frame();
    EXPECT_LT(view->sprite().getScaleX(), 1.0);
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_EQ(view->getParent(), nullptr);
}

// An empty queue lets its view's update sleep; every way work comes back must wake it.
TEST_F(ActionQueueSteps, WorkAddedByAQueuedFunctionOrCarriedAcrossAnAnimationChangeStillRuns)
{
    int runs = 0;
    view->pushAction(XCallFunc::create([&] {
        view->moveTo(start.x + 20, start.y, 2 * kDt);
        view->pushAction(XCallFunc::create([&] { ++runs; }));
    }));
    // Frame one runs the outer function, two and three the move it queued, and four the inner
    // function, which leaves one to spare.
    for (int i = 0; i < 5; ++i)
        frame();
    EXPECT_NEAR(view->getPositionX(), start.x + 20, 0.01);
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(view->isIdle());

    CustomSprite& sprite = view->sprite();
    const float scale = sprite.getScaleX();
    sprite.pushAction(XScaleTo::create(4 * kDt, 2 * scale, 2 * scale));
    frame();
    frame();
    // Two of the four frames of scaling are done here. Reaching twice the scale afterwards shows
    // that the rest was neither lost nor stopped by the change.
    view->setRemoveRow(true);  // the sprite moves batches with its queue
    for (int i = 0; i < 4; ++i)
        frame();
    EXPECT_NEAR(sprite.getScaleX(), 2 * scale, 0.001);
    EXPECT_TRUE(sprite.isIdle());
}
