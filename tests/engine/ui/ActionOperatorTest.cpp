/*
 * Plays named action sequences from a JSON file on a node and checks where the node ends up, which
 * actions still run and what is refused. Time comes from the Director's simulated clock, so
 * nothing moves until a test calls runFor. Director, ActionOperator, FileUtils and UiLayoutParser
 * hold shared state, which SetUp prepares before each test. Most tests go through the play helper,
 * while directPlayAction takes a command naming a sequence by name or by id.
 */
#include "engine/ui/ActionOperator.h"

#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

#include "engine/UiLayoutParser.h"
#include "engine/ui/LayoutMarks.h"
#include "platform/core/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/services/FileUtils.h"

namespace {

using platform::Director;
using platform::NodePtr;

// Step times sit under different keys: "time" for plain steps, "MoveInTime" and "MoveOutTime" for
// the screen moves, "Duration" for Blink. "Broken" has a step type that is refused, and the
// sequence named "unknown" serves the test of recorded names.
const char* kActionFile = R"([
  {"id":"1","name":"Pulse","loop":true,"actions":[{"type":"ScaleBy","time":0.5,"ScaleBy":1.0}]},
  {"id":"2","name":"SlideRight","loop":false,"actions":[{"type":"MoveBy","time":1,"MoveByX":100,"MoveByY":0}]},
  {"id":"3","name":"GoTo","loop":false,"actions":[{"type":"MoveTo","time":1,"MoveToX":100,"MoveToY":0}]},
  {"id":"4","name":"Grow","loop":false,"actions":[{"type":"ScaleTo","time":0.5,"ScaleXTo":2,"ScaleYTo":2}]},
  {"id":"5","name":"Orange","loop":false,"actions":[{"type":"TintTo","time":0.1,"TintTo":16744448}]},
  {"id":"6","name":"Timed","loop":false,"actions":[{"type":"FadeOut","time":0.2},
     {"type":"MoveIn","MoveInTime":0.5,"MoveInDirection":"up","UseBounceOut":false},
     {"type":"Blink","Duration":1,"Blinks":2}]},
  {"id":"7","name":"DropIn","loop":false,"actions":[{"type":"MoveIn","MoveInTime":0.5,"MoveInDirection":"up","UseBounceOut":true}]},
  {"id":"8","name":"LeaveUp","loop":false,"actions":[{"type":"MoveOut","MoveOutTime":0.5,"MoveOutDirection":"up"}]},
  {"id":"9","name":"unknown","loop":false,"actions":[{"type":"Hide"}]},
  {"id":"10","name":"Broken","loop":false,"actions":[{"type":"Teleport","time":1}]},
  {"id":"11","name":"Tick","loop":true,"actions":[{"type":"DelayTime","time":0.25}]}
])";

class ActionOperatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id keeps test processes that run side by side from sharing a folder.
        folder = std::filesystem::temp_directory_path() / ("vemko-actions-" + std::to_string(::getpid()));
        std::filesystem::create_directories(folder);
        std::ofstream(folder / "actiondata.json") << kActionFile;
        platform::FileUtils::instance().addSearchPath(folder.string(), true);
        Director& director = Director::instance();
        director.reset();
        director.useSimulatedClock();
        director.setWinSize({1080, 1920});
        // A factor of 1 makes distances in the data equal to distances on screen; a test that
        // needs scaling sets its own value.
        UiLayoutParser::MinScale = 1;
        ActionOperator::instance().reset();
        scene = platform::Scene::create();
        director.runWithScene(scene);
        node = platform::Node::create();
        node->setContentSize({50, 100});
        node->setAnchorPoint({0.5f, 0.5f});
        scene->addChild(node);
    }
    void TearDown() override
    {
        Director::instance().reset();
        ActionOperator::instance().reset();
        platform::FileUtils::instance().removeSearchPath(folder.string());
        std::filesystem::remove_all(folder);
    }
    void play(const std::string& name, double delay = 0, platform::FiniteTimeActionPtr end = nullptr)
    {
        ActionOperator::instance().playActionByName(*node, name, delay, std::move(end));
    }
    // MoveIn sequences need this home position as their target and throw when it has not been set.
    void setHome(float x, float y)
    {
        LayoutMarks::of(*node).posX = x;
        LayoutMarks::of(*node).posY = y;
    }

    std::filesystem::path folder;
    platform::ScenePtr scene;
    NodePtr node;
};

// SlideRight lasts 1 s and runs for 1.1 s, so it is over by the check; a count above zero could
// only be the loop still running.
TEST_F(ActionOperatorTest, ALaterPlayStopsTheLoopingOne)
{
    play("Pulse");
    Director::instance().runFor(0.3);
    play("SlideRight");
    Director::instance().runFor(1.1);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "the loop was stopped";
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

// Replaced after 0.2 s, the first play is still inside its 0.5 s delay and its end action does not
// run. After 0.7 s it has already started, and both end actions run.
TEST_F(ActionOperatorTest, ADelayedPlayReplacedInTimeNeverStarts)
{
    struct Case { double replaceAfter; int finishedPlays; };
    for (const Case c : {Case{0.2, 1}, Case{0.7, 2}}) {
        int finished = 0;
        play("SlideRight", 0.5, platform::CallFunc::create([&] { ++finished; }));
        Director::instance().runFor(c.replaceAfter);
        play("SlideRight", 0.5, platform::CallFunc::create([&] { ++finished; }));
        // Long enough for either play to finish, delay and move taking 1.5 s, so no callback is
        // left holding the local counter.
        Director::instance().runFor(3);
        EXPECT_EQ(finished, c.finishedPlays) << "replaced after " << c.replaceAfter;
    }
}

TEST_F(ActionOperatorTest, StopByNameNeedsThatNameToHaveBeenPlayed)
{
    play("Pulse");
    ActionOperator::instance().stopActionByName(*node, "SlideRight");
    EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
    // Played on a different node, just to make "GoTo" a known name. The stop that follows then
    // ends Pulse on the fixture's node, because the name check does not ask which node played it.
    ActionOperator::instance().playActionByName(*platform::Node::create(), "GoTo", 0);
    ActionOperator::instance().stopActionByName(*node, "GoTo");
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "stops the first tagged play, whatever its sequence";
}

// The end action is part of the repeated sequence: at 0.25 s a round, 1.01 s holds four complete
// rounds.
TEST_F(ActionOperatorTest, ALoopRunsItsEndActionEveryRepetition)
{
    int ends = 0;
    play("Tick", 0, platform::CallFunc::create([&] { ++ends; }));
    Director::instance().runFor(1.01);
    EXPECT_EQ(ends, 4);
}

TEST_F(ActionOperatorTest, MovesAndScalesFollowTheirScalingRules)
{
    UiLayoutParser::MinScale = 0.5;
    play("SlideRight");
    Director::instance().runFor(1.1);
    // A MoveBy distance is multiplied by MinScale, 100 * 0.5 = 50, while the MoveTo target below
    // is used as written and gives 100.
    EXPECT_FLOAT_EQ(node->getPositionX(), 50);
    play("GoTo");
    Director::instance().runFor(1.1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
    LayoutMarks::of(*node).originalX = 0.5;
    LayoutMarks::of(*node).originalY = 0.5;
    play("Grow");
    Director::instance().runFor(0.6);
    // The target 2 is multiplied by the node's base scale 0.5, giving 1. Applying MinScale as well
    // would give 0.5.
    EXPECT_FLOAT_EQ(node->getScaleX(), 1);
    EXPECT_FLOAT_EQ(node->getScaleY(), 1);
    play("Orange");
    Director::instance().runFor(0.2);
    // The data packs the colour into one number, red highest: 16744448 = 255 * 65536 + 128 * 256 +
    // 0.
    EXPECT_EQ(node->getColor(), (platform::Color3B{255, 128, 0}));
}

TEST_F(ActionOperatorTest, MoveInStartsOffScreenAndMoveOutEndsThere)
{
    setHome(300, 500);
    play("DropIn");
    // The node is 100 high with its anchor at the middle, so its lower edge clears the 1920 screen
    // at 1920 + 50.
    EXPECT_EQ(node->getPosition(), platform::Vec2(300, 1970)) << "placed at once, while the play is built";
    Director::instance().runFor(0.6);
    EXPECT_EQ(node->getPosition(), platform::Vec2(300, 500));

    struct Case { float anchorY; float endY; };
    // The end height is 1920 plus the part of the node below its anchor: 100 for anchor 1, nothing
    // for anchor 0. The second case starts from the 2020 left by the first, so the end point does
    // not depend on the start.
    for (const Case c : {Case{1, 2020}, Case{0, 1920}}) {
        node->setAnchorPoint({0.5f, c.anchorY});
        play("LeaveUp");
        Director::instance().runFor(0.6);
        EXPECT_FLOAT_EQ(node->getPositionY(), c.endY);
    }
}

TEST_F(ActionOperatorTest, BadDataRunsNothing)
{
    EXPECT_THROW(play("NoSuchSequence"), std::runtime_error);
    EXPECT_THROW(play("Broken"), std::runtime_error);
    EXPECT_THROW(play("DropIn"), std::runtime_error) << "no home position";
    EXPECT_THROW(play("Grow"), std::runtime_error) << "no base scale";
    // A command without delayPlayTime is refused even though the sequence exists, which is why
    // other tests set it to 0 explicitly.
    ActionPlayCommand noDelay;
    noDelay.ActionSequenceName = "GoTo";
    EXPECT_THROW(ActionOperator::instance().directPlayAction(*node, noDelay), std::runtime_error);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
}

// Timed gives 0.2 + 0.5 = 0.7, the Blink step's Duration of 1 being left out. A loop counts as one
// round.
TEST_F(ActionOperatorTest, RunTimeSumsStepTimesOnly)
{
    EXPECT_DOUBLE_EQ(ActionOperator::instance().getActionRunTimeByName("Timed"), 0.7);
    EXPECT_DOUBLE_EQ(ActionOperator::instance().getActionRunTimeByName("Pulse"), 0.5);
}

TEST_F(ActionOperatorTest, PlayByIdRecordsTheSequenceName)
{
    ActionPlayCommand byId;
    byId.ActionSequenceId = "2";
    byId.delayPlayTime = 0;
    ActionOperator::instance().directPlayAction(*node, byId);
    EXPECT_EQ(ActionOperator::instance().getActionNameByObj(*node), "SlideRight");
    byId.ActionSequenceId = "9";
    ActionOperator::instance().directPlayAction(*node, byId);
    // The earlier name is not kept: playing the sequence named "unknown" clears the record.
    EXPECT_EQ(ActionOperator::instance().getActionNameByObj(*node), std::nullopt) << "a sequence named unknown";
}

// SlideRight is relative, so a second start on re-entry would take the node to 200; staying at 100
// shows that the waiting play was used up.
TEST_F(ActionOperatorTest, ANodeWithoutParentStartsOnceWhenItEntersTheScene)
{
    NodePtr waiting = platform::Node::create();
    ActionOperator::instance().playActionByName(*waiting, "SlideRight", 0);
    Director::instance().runFor(0.5);
    EXPECT_EQ(waiting->getPositionX(), 0) << "waits outside the scene";
    scene->addChild(waiting);
    Director::instance().runFor(1.1);
    EXPECT_FLOAT_EQ(waiting->getPositionX(), 100);
    waiting->removeFromParent(false);
    scene->addChild(waiting);
    Director::instance().runFor(1.1);
    EXPECT_FLOAT_EQ(waiting->getPositionX(), 100) << "not started again";
}

TEST_F(ActionOperatorTest, GetActionReturnsTheTaggedPlayWithoutRunningIt)
{
    play("Pulse");
    ActionPlayCommand command;
    command.ActionSequenceName = "GoTo";
    command.delayPlayTime = 0;
    // The last argument asks for the action to be built and returned without being run; the caller
    // starts it. Building still stops the play already tagged on the node.
    platform::ActionPtr built = ActionOperator::instance().directPlayAction(*node, command, nullptr, true);
    ASSERT_TRUE(built);
    EXPECT_EQ(built->getTag(), ActionOperator::PLAY_TAG);
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u) << "the earlier tagged play was stopped";
    node->runAction(built);
    Director::instance().runFor(1.1);
    EXPECT_FLOAT_EQ(node->getPositionX(), 100);
}

}  // namespace
