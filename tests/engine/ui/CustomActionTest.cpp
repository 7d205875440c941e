/*
 * Steps custom actions by hand through startWithTarget and update, then checks the bend points and
 * the cross-parent flight of ActionUtil. update returns an empty optional before the start, false
 * while the action runs and true once it has finished. The flight test needs a running scene and
 * the simulated clock, since the director drives its action.
 */
#include "engine/ui/ActionUtil.h"
#include "engine/ui/XCustomAction.h"

#include <stdexcept>
#include <vector>

#include <gtest/gtest.h>

#include "platform/core/Director.h"
#include "platform/core/Scene.h"

namespace {

using platform::Node;
using platform::NodePtr;
using platform::Vec2;

TEST(CustomActionTest, MoveToIsLinearAndStartsWhereTheNodeStandsAtStart)
{
    NodePtr node = Node::create();
    auto move = XMoveTo::create(1, 100, 0);
    EXPECT_EQ(move->update(0.25), std::nullopt) << "nothing before the start";
    node->setPosition(50, 0);
    move->startWithTarget(*node);
    struct Step { double dt; float x; bool done; };
    // The way from 50 to 100 takes one second, so a quarter second covers 12.5. The last step
    // brings the total to 1.25 seconds, and the node still stops at 100.
    for (const Step s : {Step{0.25, 62.5f, false}, Step{0.25, 75, false}, Step{0.25, 87.5f, false}, Step{0.5, 100, true}}) {
        EXPECT_EQ(move->update(s.dt), s.done);
        EXPECT_FLOAT_EQ(node->getPositionX(), s.x);
    }
    EXPECT_STREQ(move->type(), XCustomAction::TYPE);
}

TEST(CustomActionTest, ScaleToZeroEndsExactlyAtZero)
{
    NodePtr node = Node::create();
    auto scale = XScaleTo::create(0.2, 0, 0);
    scale->startWithTarget(*node);
    EXPECT_FALSE(scale->update(0.1).value());
    EXPECT_TRUE(scale->update(0.1).value());
    EXPECT_EQ(node->getScaleX(), 0);
    EXPECT_EQ(node->getScaleY(), 0);
}

TEST(CustomActionTest, InstantActionsFinishOnTheirFirstUpdate)
{
    NodePtr parent = Node::create();
    NodePtr node = Node::create();
    parent->addChild(node);
    int calls = 0;
    auto call = XCallFunc::create([&] { ++calls; });
    // The function runs at the start; the updates merely report completion and must not call it
    // again.
    call->startWithTarget(*node);
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(call->update(0).value());
    call->update(0);
    EXPECT_EQ(calls, 1);

    auto wait = XDelayTime::create(0);
    wait->startWithTarget(*node);
    EXPECT_TRUE(wait->update(1.0 / 60).value());

    auto remove = XRemoveSelf::create(true);
    remove->startWithTarget(*node);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_TRUE(remove->update(0).value());
}

TEST(CustomActionTest, MoveByStepsAndSnapsToItsEnd)
{
    NodePtr node = Node::create();
    node->setPosition(10, 0);
    auto move = XMoveBy::create(-4, 0, 0, 0);
    move->startWithTarget(*node);
    std::vector<float> xs;
    // The first step goes from 10 to 6; the second finishes, so its position is not recorded. The
    // size limit ends the loop if the move fails to report its end.
    while (!move->update(1.0 / 60).value() && xs.size() < 10)
        xs.push_back(node->getPositionX());
    EXPECT_EQ(xs, std::vector<float>{6}) << "2 lies within one step of the end, so it snaps";
    EXPECT_EQ(node->getPosition(), Vec2(0, 0));
}

TEST(ActionUtilTest, BendsHalfAScreenAwayWithinTheScreen)
{
    // Half of 1080 is 540, taken toward the target if that stays on screen: 900 - 540 = 360. From
    // 300 that would be negative, so the bend goes the other way to 840; likewise 700 + 540
    // exceeds 1080 and gives 160. The start's y is kept.
    struct Case { float startX, targetX, bendX; };
    for (const Case c : {Case{900, 100, 360}, Case{300, 100, 840}, Case{100, 900, 640}, Case{700, 900, 160}})
        EXPECT_EQ(ActionUtil::bendPoint({c.startX, 50}, {c.targetX, 0}, 1080), Vec2(c.bendX, 50)) << c.startX;
    EXPECT_EQ(ActionUtil::bendPointY({10, 900}, {0, 100}, 300, 1920), Vec2(10, 600));
    EXPECT_EQ(ActionUtil::bendPointY({10, 100}, {0, 900}, 300, 1920), Vec2(10, 400));
}

class FlightTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        platform::Director& director = platform::Director::instance();
        director.reset();
        director.useSimulatedClock();
        director.setWinSize({1080, 1920});
        scene = platform::Scene::create();
        director.runWithScene(scene);
    }
    void TearDown() override { platform::Director::instance().reset(); }
    platform::ScenePtr scene;
};

TEST_F(FlightTest, FliesIntoTheTargetsPlaceUnderAnotherParentThenCallsBack)
{
    NodePtr from = Node::create();
    NodePtr to = Node::create();
    from->setPosition(100, 100);
    to->setPosition(500, 700);
    scene->addChild(from);
    scene->addChild(to);
    NodePtr coin = Node::create();
    coin->setPosition(800, 200);
    from->addChild(coin);
    NodePtr counter = Node::create();
    counter->setPosition(20, 30);
    to->addChild(counter);
    int ends = 0;
    ActionUtil::NodeFlyToNode(*coin, *counter, 0.5, [&] { ++ends; }, 0.0);
    platform::Director::instance().runFor(0.45);
    EXPECT_EQ(ends, 0);
    platform::Director::instance().runFor(0.1);
    EXPECT_EQ(ends, 1);
    // The counter stands at (520, 730) in the scene; less the (100, 100) of the coin's parent,
    // that is (420, 630).
    EXPECT_EQ(coin->getPosition(), Vec2(420, 630));

    NodePtr loose = Node::create();
    EXPECT_THROW(ActionUtil::NodeFlyToNode(*loose, *counter, std::nullopt), std::logic_error);
    // The call fails before it starts an action, so nothing is left running on the node.
    EXPECT_EQ(loose->getNumberOfRunningActions(), 0u);
}

}  // namespace
