/*
 * Checks the action classes by running them on nodes under a director whose time moves only when a
 * test says so. A test usually adds a node to the running scene, starts actions with runAction,
 * advances the clock and reads the node's properties. director().step takes one frame of the given
 * length, however long, while runFor advances by a span of time. The first tests cover the values
 * single and combined actions produce; the later ones cover lifetime: stopping, pausing,
 * rerunning, cloning, and nodes or managers that go away while actions are still attached.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "platform/core/ActionManager.h"
#include "platform/core/Actions.h"
#include "platform/core/Clock.h"

using namespace platform;

class ActionTest : public CoreFixture {};

namespace {

// One timed action and what it shows at quarter steps of a one-second run.
struct TimedCase {
  std::string name;
  // Sets the node's start values; it must run before the action does, because relative actions
  // build on them.
  std::function<void(Node&)> prepare;
  // A factory rather than a finished action, so building happens only when the case is run.
  std::function<ActionPtr()> make;
  std::function<float(const Node&)> read;
  float expected[4];  // after 0.25, 0.5, 0.75, 1.0 s
};

void noPreparation(Node&) {}

}  // namespace

// Runs each row on a node of its own and samples it four times, a quarter second apart. Colours
// and opacities are whole numbers rounded to the nearest: fading out from 255 gives 191.25, then
// 127.5, read as 191 and 128. The RotateTo row climbs from 350 to 390 instead of turning back to
// 30, as 40 degrees up is shorter than 320 down.
TEST_F(ActionTest, TimedActionsFollowTheClockExactly) {
  const TimedCase cases[] = {
      {"MoveTo",
       [](Node& n) { n.setPosition(0, 10); },
       [] {
         return MoveTo::create(1, {100, 10});
       },
       [](const Node& n) { return n.getPositionX(); },
       {25, 50, 75, 100}},
      {"MoveBy",
       [](Node& n) { n.setPosition(20, 0); },
       [] {
         return MoveBy::create(1, {0, -40});
       },
       [](const Node& n) { return n.getPositionY(); },
       {-10, -20, -30, -40}},
      {"ScaleTo",
       noPreparation,
       [] { return ScaleTo::create(1, 3); },
       [](const Node& n) { return n.getScaleY(); },
       {1.5, 2, 2.5, 3}},
      {"ScaleBy",
       [](Node& n) { n.setScale(2); },
       [] { return ScaleBy::create(1, 0.5f); },
       [](const Node& n) { return n.getScaleX(); },
       {1.75, 1.5, 1.25, 1}},
      {"RotateBy",
       [](Node& n) { n.setRotation(10); },
       [] { return RotateBy::create(1, -40); },
       [](const Node& n) { return n.getRotation(); },
       {0, -10, -20, -30}},
      {"RotateTo short way",
       [](Node& n) { n.setRotation(350); },
       [] { return RotateTo::create(1, 30); },
       [](const Node& n) { return n.getRotation(); },
       {360, 370, 380, 390}},
      {"FadeOut",
       noPreparation,
       [] { return FadeOut::create(1); },
       [](const Node& n) { return float(n.getOpacity()); },
       {191, 128, 64, 0}},
      {"FadeIn",
       [](Node& n) { n.setOpacity(0); },
       [] { return FadeIn::create(1); },
       [](const Node& n) { return float(n.getOpacity()); },
       {64, 128, 191, 255}},
      {"FadeTo",
       [](Node& n) { n.setOpacity(100); },
       [] { return FadeTo::create(1, 200); },
       [](const Node& n) { return float(n.getOpacity()); },
       {125, 150, 175, 200}},
      {"TintTo",
       noPreparation,
       [] { return TintTo::create(1, 255, 128, 0); },
       [](const Node& n) { return float(n.getColor().b); },
       {191, 128, 64, 0}},
      {"TintBy clamps",
       [](Node& n) {
         // The green channel loses 200 over the second: 100 - 50 = 50 after the first quarter, 0
         // after the second, and from there it is held at 0 instead of going negative.
         n.setColor({100, 100, 100});
       },
       [] { return TintBy::create(1, 0, -200, 0); },
       [](const Node& n) { return float(n.getColor().g); },
       {50, 0, 0, 0}},
      {"Sequence of two halves",
       noPreparation,
       [] {
         // The halves move along different axes, so the sum of x and y shows the handover: at 0.75
         // s the first has given its full 100 and the second 50.
         return Sequence::create({MoveBy::create(0.5, {100, 0}), MoveBy::create(0.5, {0, 100})});
       },
       [](const Node& n) { return n.getPositionX() + n.getPositionY(); },
       {50, 100, 150, 200}},
      {"Spawn",
       noPreparation,
       [] {
         // The parts have different lengths, and the shorter one must hold its end value while the
         // other goes on. At 0.25 s x is 50 and the scale 2, product 100; from 0.5 s x stays at
         // 100 while the scale goes through 3, 4 and 5.
         return Spawn::create({MoveTo::create(0.5, {100, 0}), ScaleTo::create(1, 5)});
       },
       [](const Node& n) { return n.getPositionX() * n.getScaleX(); },
       {100, 300, 400, 500}},
      {"Repeat",
       noPreparation,
       [] {
         // The second round starts from where the first ended, at 10, so the distances add up to
         // 20.
         return Repeat::create(MoveBy::create(0.5, {10, 0}), 2);
       },
       [](const Node& n) { return n.getPositionX(); },
       {5, 10, 15, 20}},
      {"EaseOut endpoints",
       noPreparation,
       [] {
         // Rate 2 raises the progress to the power 1/2: 0.25 becomes 0.5 and 0.5 becomes about
         // 0.7071.
         return EaseOut::create(MoveTo::create(1, {100, 0}), 2);
       },
       [](const Node& n) { return n.getPositionX(); },
       {50, 70.710678f, 86.602540f, 100}},
      {"EaseSineInOut",
       noPreparation,
       [] {
         // The eased progress is (1 - cos(pi t)) / 2, which gives 0.1464 at a quarter and exactly
         // half at the middle.
         return EaseSineInOut::create(MoveTo::create(1, {100, 0}));
       },
       [](const Node& n) { return n.getPositionX(); },
       {14.644661f, 50, 85.355339f, 100}},
      {"EaseBounceOut",
       noPreparation,
       [] {
         // The curve is made of parabolas with the factor 7.5625. At 0.25 it is still in the
         // first, 7.5625 * 0.0625 = 0.47265625; the samples at 0.5 and 0.75 fall into the second
         // and third.
         return EaseBounceOut::create(MoveTo::create(1, {100, 0}));
       },
       [](const Node& n) { return n.getPositionX(); },
       {47.265625f, 76.5625f, 97.265625f, 100}},
  };
  for (const TimedCase& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = addNode();
    c.prepare(*node);
    node->runAction(c.make());
    for (int quarter = 0; quarter < 4; ++quarter) {
      director().runFor(0.25);
      EXPECT_NEAR(c.read(*node), c.expected[quarter], 1e-3) << "after quarter " << quarter + 1;
    }
    // An action that reaches its duration is taken off the node without any call to stop it.
    EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  }
}

// Starts a move from inside a frame, in the Input phase. The 0.5 s of that frame must not count
// for it, so x is still 0 afterwards and reaches 50 only with the second frame.
TEST_F(ActionTest, AnActionStartedMidFrameTakesItsFirstStepNextFrame) {
  auto node = addNode();
  director().setPhaseHook(FramePhase::Input, [&] {
    // The hook runs again in the second frame; this check keeps it from starting another move.
    if (node->getNumberOfRunningActions() == 0 && node->getPositionX() == 0) {
      node->runAction(MoveTo::create(1, {100, 0}));
    }
  });
  director().step(0.5);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  director().step(0.5);
  EXPECT_FLOAT_EQ(node->getPositionX(), 50);
}

// The move is built before the node is placed at 50. It ends at 60, which shows that the start
// position is read at runAction and not at create.
TEST_F(ActionTest, StartValuesAreTakenWhenTheActionRuns) {
  auto node = addNode();
  auto move = MoveBy::create(1, {10, 0});
  node->setPosition(50, 0);
  node->runAction(move);
  director().runFor(1);
  EXPECT_FLOAT_EQ(node->getPositionX(), 60);
}

TEST_F(ActionTest, InstantActionsApplyOnTheirFirstStep) {
  struct Case {
    std::string name;
    // Chosen so that the check fails beforehand; Show, for instance, needs a node that starts
    // hidden.
    bool startVisible;
    std::function<ActionPtr()> make;
    std::function<bool(const Node&)> check;
  };
  const Case cases[] = {
      {"Place", true,
       [] {
         return Place::create({7, 8});
       },
       [](const Node& n) { return n.getPosition() == Vec2(7, 8); }},
      {"Hide", true, [] { return Hide::create(); }, [](const Node& n) { return !n.isVisible(); }},
      {"Show", false, [] { return Show::create(); }, [](const Node& n) { return n.isVisible(); }},
      {"ToggleVisibility", false, [] { return ToggleVisibility::create(); },
       [](const Node& n) { return n.isVisible(); }},
      {"FlipX", true, [] { return FlipX::create(true); },
       [](const Node& n) { return n.isFlippedX() && !n.isFlippedY(); }},
      {"FlipY", true, [] { return FlipY::create(true); },
       [](const Node& n) { return n.isFlippedY() && !n.isFlippedX(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = addNode();
    node->setVisible(c.startVisible);
    node->runAction(c.make());
    // runAction alone changes nothing, even for an action without duration; the change comes with
    // the next frame.
    EXPECT_FALSE(c.check(*node)) << "applied before any frame";
    director().step(Director::kFrameDt);
    EXPECT_TRUE(c.check(*node));
  }
}

// Each callback records the director's time, so the test sees when it ran and not just that it
// did: after the 0.5 s delay, then after a further 0.5 s move. Running on to 2 s shows that
// neither is called again.
TEST_F(ActionTest, SequenceCallsItsEndCallbackWhenTheLastStepEnds) {
  auto node = addNode();
  std::vector<double> calls;
  node->runAction(Sequence::create(
      {DelayTime::create(0.5), CallFunc::create([&] { calls.push_back(director().now()); }),
       MoveTo::create(0.5, {10, 0}), CallFunc::create([&] { calls.push_back(director().now()); })}));
  director().runFor(2);
  ASSERT_EQ(calls.size(), 2u);
  EXPECT_NEAR(calls[0], 0.5, 1e-9);
  EXPECT_NEAR(calls[1], 1.0, 1e-9);
}

// One frame of 5 s covers the whole 0.2 s sequence. Both moves must still land in full, 10 + 10,
// and neither callback may be skipped or repeated.
TEST_F(ActionTest, ALongFrameStillRunsEveryStepOfASequenceOnce) {
  auto node = addNode();
  int calls = 0;
  node->runAction(Sequence::create({MoveBy::create(0.1, {10, 0}), CallFunc::create([&] { ++calls; }),
                                    MoveBy::create(0.1, {10, 0}), CallFunc::create([&] { ++calls; })}));
  director().step(5);
  EXPECT_EQ(calls, 2);
  EXPECT_FLOAT_EQ(node->getPositionX(), 20);
}

// A round lasts 0.3 s and the frames do not line up with it. Time left over at the end of a round
// has to go into the next one, or the rounds would drift later with each repeat.
TEST_F(ActionTest, RepeatForeverCarriesLeftoverTimeAndCallsTheEndOfEveryRound) {
  auto node = addNode();
  int rounds = 0;
  node->runAction(RepeatForever::create(
      Sequence::create({MoveBy::create(0.3, {10, 0}), CallFunc::create([&] { ++rounds; })})));
  director().step(0.2);
  director().step(0.2);  // 0.1 into the second round
  EXPECT_EQ(rounds, 1);
  // 0.4 s in all is one full round, worth 10, plus 0.1 of the next 0.3 s, worth a third of 10.
  EXPECT_NEAR(node->getPositionX(), 10 + 10.0 / 3, 1e-3);
  // The total is now 1.4 s, which is 4 * 0.3 + 0.2.
  director().step(1.0);  // through rounds two to four, 0.2 into the fifth
  EXPECT_EQ(rounds, 4);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);
}

// Two blinks in one second make four phases of 0.25 s, hidden first. Samples at 0.2, 0.4, 0.6 and
// 0.8 s fall into one phase each; the last step reaches 1.0 s, where the visibility from before
// the action must be back.
TEST_F(ActionTest, BlinkTogglesAndRestoresTheVisibility) {
  auto node = addNode();
  node->runAction(Blink::create(1, 2));
  std::vector<bool> seen;
  for (int i = 0; i < 4; ++i) {
    director().runFor(0.2);
    seen.push_back(node->isVisible());
  }
  EXPECT_EQ(seen, (std::vector<bool>{false, true, false, true}));
  director().runFor(0.2);
  EXPECT_TRUE(node->isVisible());
}

// The curve starts at the node's position, (0, 0), followed by the two control points and the end.
// Halfway the weights are 1/8, 3/8, 3/8 and 1/8, so x is 37.5 + 12.5 = 50 and y is 37.5 + 37.5 =
// 75. The end point has to be met exactly, without tolerance.
TEST_F(ActionTest, BezierToPassesThroughTheCubicCurve) {
  auto node = addNode();
  node->runAction(BezierTo::create(1, {{0, 100}, {100, 100}, {100, 0}}));
  director().runFor(0.5);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
  EXPECT_NEAR(node->getPositionY(), 75, 1e-3);
  director().runFor(0.5);
  EXPECT_EQ(node->getPosition(), Vec2(100, 0));
}

// Two moves share tag 7 with an untagged scale between them. Lookup and stop both take the one
// started earlier, and a stop removes just that one, so the second move can then be found under
// the same tag.
TEST_F(ActionTest, StopByTagStopsTheFirstTaggedActionInStartOrder) {
  auto node = addNode();
  auto first = MoveBy::create(1, {10, 0});
  auto second = MoveBy::create(1, {0, 10});
  auto untagged = ScaleTo::create(1, 2);
  first->setTag(7);
  second->setTag(7);
  node->runAction(first);
  node->runAction(untagged);
  node->runAction(second);
  EXPECT_EQ(node->getActionByTag(7), first);

  node->stopActionByTag(7);
  EXPECT_EQ(node->getActionByTag(7), second);
  // A tag that no action carries is ignored, and the count stays at two.
  node->stopActionByTag(99);
  EXPECT_EQ(node->getNumberOfRunningActions(), 2u);
  director().runFor(1);
  // The first move was stopped before any frame, so x never left 0; the other two run to their
  // ends.
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  EXPECT_FLOAT_EQ(node->getPositionY(), 10);
  EXPECT_FLOAT_EQ(node->getScale(), 2);
}

TEST_F(ActionTest, StopActionAndStopAllActions) {
  auto node = addNode();
  auto move = node->runAction(MoveBy::create(1, {10, 0}));
  node->runAction(ScaleTo::create(1, 2));
  node->runAction(RotateBy::create(1, 90));
  node->runAction(FadeOut::create(1));
  node->stopAction(move);
  // Stopping also clears the action's target, which can be checked here because move still holds
  // the action.
  EXPECT_EQ(move->getTarget(), nullptr);
  EXPECT_EQ(node->getNumberOfRunningActions(), 3u);
  node->stopAllActions();
  EXPECT_EQ(node->getNumberOfRunningActions(), 0u);
  // A second of frames after the stop shows that nothing is still being stepped: every property
  // keeps its default.
  director().runFor(1);
  EXPECT_EQ(node->getPosition(), Vec2());
  EXPECT_FLOAT_EQ(node->getScale(), 1);
  EXPECT_FLOAT_EQ(node->getRotation(), 0);
  EXPECT_EQ(node->getOpacity(), 255);
}

// Removing the parent with cleanup must reach its children too. The local pointers keep both nodes
// alive, so their counts can still be read after the removal.
TEST_F(ActionTest, CleanupStopsEveryActionOfTheSubtree) {
  auto parent = addNode();
  auto child = Node::create();
  parent->addChild(child);
  for (const auto& node : {parent, child}) {
    node->runAction(MoveBy::create(1, {10, 0}));
    node->runAction(ScaleTo::create(1, 2));
    node->runAction(FadeOut::create(1));
  }
  parent->removeFromParent(true);
  EXPECT_EQ(parent->getNumberOfRunningActions(), 0u);
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
}

// A quarter second brings x to 25. The 3 s spent paused would more than finish the move if they
// counted; instead the next quarter second continues from 25 to 50.
TEST_F(ActionTest, PausedActionsKeepTheirProgress) {
  auto node = addNode();
  node->runAction(MoveTo::create(1, {100, 0}));
  director().runFor(0.25);
  node->pauseActions();
  director().runFor(3);
  EXPECT_NEAR(node->getPositionX(), 25, 1e-3);
  node->resumeActions();
  director().runFor(0.25);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
}

// An action may be started on a node without a scene, but its time stands still. The 2 s before
// addChild are not made up later: half a second in the scene gives exactly half the way.
TEST_F(ActionTest, ActionsWaitWhileTheNodeIsOutOfTheRunningScene) {
  auto node = Node::create();
  node->runAction(MoveTo::create(1, {100, 0}));
  director().runFor(2);
  EXPECT_FLOAT_EQ(node->getPositionX(), 0);
  scene->addChild(node);
  director().runFor(0.5);
  EXPECT_NEAR(node->getPositionX(), 50, 1e-3);
}

TEST_F(ActionTest, BuiltOnceRunsAgainAndClonesRunSideBySide) {
  auto move = MoveBy::create(0.5, {10, 0});
  move->setTag(3);
  auto a = addNode();
  auto b = addNode();

  a->runAction(move);
  director().runFor(0.5);
  a->runAction(move);  // finished: runs again from where the node stands
  director().runFor(0.5);
  EXPECT_FLOAT_EQ(a->getPositionX(), 20);

  // Both nodes move at once, which takes an action object each. The clones keep the tag and the
  // distance but take their own start: a goes from 20 to 30, b from 0 to 10.
  a->runAction(move->clone());
  b->runAction(move->clone());
  EXPECT_EQ(b->getActionByTag(3)->getTag(), 3);
  director().runFor(0.5);
  EXPECT_FLOAT_EQ(a->getPositionX(), 30);
  EXPECT_FLOAT_EQ(b->getPositionX(), 10);
}

// An action object serves one node at a time. Starting it on b halfway through takes it off a,
// which stays at 50, and resets its progress, so b travels the whole 100.
TEST_F(ActionTest, RerunningARunningActionRestartsIt) {
  auto a = addNode();
  auto b = addNode();
  auto move = MoveBy::create(1, {100, 0});
  a->runAction(move);
  director().runFor(0.5);
  b->runAction(move);
  EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
  director().runFor(1);
  EXPECT_NEAR(a->getPositionX(), 50, 1e-3);
  EXPECT_NEAR(b->getPositionX(), 100, 1e-3);
}

// The clone needs copies of the inner steps as well, since a shared MoveBy could follow only one
// of the two nodes. The callbacks do share the counter, which is captured by reference, so two
// sequences ending give 2.
TEST_F(ActionTest, ClonedCompositesDoNotShareSteps) {
  int calls = 0;
  auto sequence = Sequence::create({MoveBy::create(0.5, {10, 0}), CallFunc::create([&] { ++calls; })});
  auto a = addNode();
  auto b = addNode();
  a->runAction(sequence);
  b->runAction(sequence->clone());
  director().runFor(0.25);
  EXPECT_NEAR(a->getPositionX(), 5, 1e-3);
  EXPECT_NEAR(b->getPositionX(), 5, 1e-3);
  director().runFor(0.25);
  EXPECT_EQ(calls, 2);
}

// The cleanup flag decides whether the sequence outlives its own RemoveSelf step. With true the
// removal stops the node's actions, this sequence included, and the callback after it is never
// reached; with false it still runs.
TEST_F(ActionTest, RemoveSelfWithCleanupStopsTheRestOfItsSequence) {
  struct Case {
    bool cleanup;
    bool laterStepRuns;
  };
  for (const Case c : {Case{true, false}, Case{false, true}}) {
    SCOPED_TRACE(c.cleanup);
    auto node = addNode();
    bool later = false;
    node->runAction(
        Sequence::create({RemoveSelf::create(c.cleanup), CallFunc::create([&] { later = true; })}));
    director().step(0.1);
    EXPECT_EQ(node->getParent(), nullptr);
    EXPECT_EQ(later, c.laterStepRuns);  // the rest runs in the same step, before the node is off
  }
}

// Changes the running sequence from inside one of its own steps, first by starting it again and
// then by stopping it. In both cases the rest of the interrupted run must not go on.
TEST_F(ActionTest, ACallbackMayStopOrRerunItsOwnSequence) {
  auto node = addNode();
  int calls = 0;
  // Declared before it is assigned, because the callback inside the sequence refers to this
  // variable.
  FiniteTimeActionPtr sequence;
  sequence = Sequence::create({CallFunc::create([&] {
                                 // Only the first call starts the sequence again. The new run
                                 // calls back once more, making two, and without the condition
                                 // every run would start another.
                                 if (++calls == 1) node->runAction(sequence);
                               }),
                               MoveBy::create(1, {10, 0})});
  node->runAction(sequence);
  director().runFor(0.5);
  EXPECT_EQ(calls, 2);
  EXPECT_EQ(node->getNumberOfRunningActions(), 1u);

  auto stopper = addNode();
  stopper->runAction(
      Sequence::create({CallFunc::create([&] { stopper->stopAllActions(); }), MoveBy::create(1, {10, 0})}));
  director().runFor(1);
  // The move behind the stopping callback never got a step.
  EXPECT_FLOAT_EQ(stopper->getPositionX(), 0);
  sequence.reset();  // break the cycle through the callback
}

// Null is refused where it is handed in, by runAction and by each factory tried here, including a
// null that follows a good step in a list. The error therefore appears at the faulty call and not
// in a later frame.
TEST_F(ActionTest, NullActionsAreRejected) {
  auto node = addNode();
  EXPECT_THROW(node->runAction(nullptr), std::invalid_argument);
  EXPECT_THROW(Sequence::create({MoveBy::create(1, {}), nullptr}), std::invalid_argument);
  EXPECT_THROW(Spawn::create({nullptr}), std::invalid_argument);
  EXPECT_THROW(Repeat::create(nullptr, 2), std::invalid_argument);
  EXPECT_THROW(RepeatForever::create(nullptr), std::invalid_argument);
  EXPECT_THROW(EaseSineIn::create(nullptr), std::invalid_argument);
}

// The manager steps nodes by plain pointer: a node its own action takes off the tree, with the
// parent holding it last, lives until the pass ends and goes then; one that goes away off the
// tree, or after its manager, leaves nothing behind.
TEST_F(ActionTest, NodesFreedAroundTheActionPassLeaveNothingBehind) {
  // Watches the node without owning it, so expired() tells when the last real owner has let go.
  std::weak_ptr<Node> watched;
  bool aliveAfterRemoval = false;
  {
    // This pointer ends with the block, which leaves the scene as the node's owner when the frame
    // runs.
    auto node = Node::create();
    scene->addChild(node);
    watched = node;
    // RemoveSelf(false) makes the parent let go in the middle of the action pass, yet the sequence
    // still has a step to run. The callback notes whether the node is alive at that moment.
    node->runAction(Sequence::create({RemoveSelf::create(false), CallFunc::create([&] {
                                        aliveAfterRemoval = !watched.expired();
                                      })}));
  }
  auto offTree = Node::create();
  offTree->runAction(MoveBy::create(1, {10, 0}));
  director().step(0.1);
  EXPECT_TRUE(aliveAfterRemoval);
  EXPECT_TRUE(watched.expired());
  // Destroys a node that was never in the scene while its move is still waiting; the next frame
  // must get by without it.
  offTree.reset();
  director().step(0.1);

  Clock clock;
  auto outlives = Node::create();
  {
    // The opposite order: the manager is destroyed at the end of the block with an action still
    // attached, and the node goes after it. Its destruction must not reach back to the manager.
    ActionManager standalone(clock);
    standalone.addAction(MoveBy::create(1, {10, 0}), *outlives);
  }
  outlives.reset();
  EXPECT_TRUE(errors.empty());
}
