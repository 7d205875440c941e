/*
 * Builds small node trees and checks what joining, moving, leaving and freeing do to them, along
 * with child order, coordinate conversions, bounding boxes and opacity. Nodes that log their
 * events write to one vector in the fixture, which tests clear after their setup so that the step
 * under test is compared alone. Other helper nodes change or walk trees from inside an exit or a
 * destructor, while a parent's children are being worked on. Trees hang under the running scene
 * where running state matters.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "CoreFixture.h"
#include "platform/core/MoveBy.h"

using namespace platform;

namespace {

// Logs its enter, exit and cleanup events.
class EventNode : public Node {
 public:
  EventNode(std::string name, std::vector<std::string>& log) : log_(log) { setName(name); }
  void onEnter() override {
    // Logs before the base call, so a parent's line stands ahead of anything the base call sets
    // off in its children.
    log_.push_back("enter " + getName());
    Node::onEnter();
  }
  void onExit() override {
    log_.push_back("exit " + getName());
    Node::onExit();
  }
  // Does not call the base: the removal test shows that actions and updates of such a node are
  // stopped all the same.
  void onCleanup() override { log_.push_back("cleanup " + getName()); }

 private:
  std::vector<std::string>& log_;
};

// Runs a hook when it leaves the running scene.
class HookedNode : public Node {
 public:
  // Optional; it runs after the base exit and may change the parent's child list.
  std::function<void()> onLeave;
  void onExit() override {
    Node::onExit();
    if (onLeave) onLeave();
  }
};

// On its way out it cleans up another subtree, walking that subtree's children.
class WardingNode : public Node {
 public:
  NodePtr ward;
  // Runs when the last reference goes, so the ward's subtree is walked in the middle of whatever
  // freed this node.
  ~WardingNode() override {
    if (ward) ward->cleanup();
  }
};

std::vector<std::string> childNames(const Node& parent) {
  std::vector<std::string> names;
  for (const NodePtr& child : parent.getChildren()) names.push_back(child->getName());
  return names;
}

}  // namespace

class NodeTest : public CoreFixture {
 protected:
  // Nodes are made as shared ones, since a node without a shared owner may not run actions or
  // updates.
  std::shared_ptr<EventNode> eventNode(const std::string& name) {
    return std::make_shared<EventNode>(name, log);
  }
  // Destroyed before the base fixture's scene. Nodes still in that scene log their exit earlier,
  // during the reset in TearDown, while the vector exists.
  std::vector<std::string> log;
};

TEST_F(NodeTest, JoiningAndLeavingTheRunningSceneFiresEnterAndExitForTheSubtree) {
  auto parent = eventNode("parent");
  parent->addChild(eventNode("child"));
  EXPECT_TRUE(log.empty());  // not running yet

  scene->addChild(parent);
  EXPECT_EQ(log, (std::vector<std::string>{"enter parent", "enter child"}));
  EXPECT_TRUE(parent->getChildren()[0]->isRunning());

  log.clear();
  // False leaves cleanup out, so the log holds exits and no cleanup lines.
  parent->removeFromParent(false);
  EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child"}));
  EXPECT_FALSE(parent->getChildren()[0]->isRunning());
}

TEST_F(NodeTest, MovingANodeBetweenParentsGivesExitThenEnterAndKeepsItsActions) {
  auto first = addNode();
  auto second = addNode();
  auto moving = eventNode("moving");
  first->addChild(moving);
  moving->runAction(MoveBy::create(1, {100, 0}));
  log.clear();

  // The node still has a parent here: addChild itself takes it out of the first one, without
  // cleanup. The action therefore survives, and half of its one second moves the node 50 of the
  // 100 units.
  second->addChild(moving, 0, 5);

  EXPECT_EQ(log, (std::vector<std::string>{"exit moving", "enter moving"}));
  EXPECT_EQ(moving->getParent(), second.get());
  EXPECT_EQ(first->getChildrenCount(), 0u);
  EXPECT_EQ(second->getChildByTag(5), moving);
  director().runFor(0.5);
  EXPECT_NEAR(moving->getPositionX(), 50, 1e-3);
}

TEST_F(NodeTest, RemovalWithCleanupStopsTheSubtreeButFreesNothing) {
  auto parent = eventNode("parent");
  auto child = eventNode("child");
  parent->addChild(child);
  scene->addChild(parent);
  child->runAction(MoveBy::create(1, {100, 0}));
  child->scheduleUpdate();
  log.clear();

  parent->removeFromParent(true);

  // The whole subtree exits before the first cleanup runs, and parents come before their children
  // in both rounds.
  EXPECT_EQ(log, (std::vector<std::string>{"exit parent", "exit child", "cleanup parent", "cleanup child"}));
  EXPECT_EQ(child->getNumberOfRunningActions(), 0u);
  EXPECT_FALSE(child->isUpdateScheduled());
  // The removed subtree stays whole: only the link between its root and the scene is cut.
  EXPECT_EQ(child->getParent(), parent.get());
  EXPECT_EQ(parent->getParent(), nullptr);
}

TEST_F(NodeTest, RemoveAllChildrenAndRemoveByTag) {
  auto parent = addNode();
  for (int tag = 1; tag <= 3; ++tag) parent->addChild(Node::create(), 0, tag);
  parent->removeChildByTag(2);
  EXPECT_EQ(parent->getChildByTag(2), nullptr);
  EXPECT_EQ(parent->getChildrenCount(), 2u);
  // Holds a reference, so the child can still be examined after the parent has let go of it.
  auto kept = parent->getChildByTag(3);
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  EXPECT_EQ(kept->getParent(), nullptr);
  EXPECT_FALSE(kept->isRunning());
}

// A child leaving may add or remove its siblings on the way: the one removed is still that child.
TEST_F(NodeTest, RemovalTakesTheRightChildWhateverItsExitDidToTheSiblings) {
  for (const bool adds : {true, false}) {
    SCOPED_TRACE(adds ? "adds a sibling before it" : "removes a sibling before it");
    auto parent = addNode();
    for (const char* name : {"a", "b"}) {
      parent->addChild(Node::create());
      // With equal z the newest child goes last, so back() is the node just added.
      parent->getChildren().back()->setName(name);
    }
    auto leaving = std::make_shared<HookedNode>();
    leaving->setName("leaving");
    parent->addChild(leaving);
    parent->addChild(Node::create());
    parent->getChildren().back()->setName("c");
    // A raw pointer, because a shared one stored in the hook would make parent and child own each
    // other until the child is removed.
    Node* host = parent.get();
    leaving->onLeave = [host, adds] {
      if (adds) {
        // Goes to the front through its z of -1 and moves "leaving" from index 2 to 3. An index
        // found before the exit would now point at "b".
        host->addChild(Node::create(), -1);
        host->getChildren().front()->setName("new");
      } else {
        // Removes "a" and moves "leaving" from index 2 to 1, so an index found before the exit
        // would now point at "c".
        host->removeChild(host->getChildren().front().get());
      }
    };
    leaving->removeFromParent();
    EXPECT_EQ(leaving->getParent(), nullptr);
    EXPECT_EQ(childNames(*parent), adds ? std::vector<std::string>({"new", "a", "b", "c"})
                                        : std::vector<std::string>({"b", "c"}));
  }
}

// The walk's copy may hold a child's last reference: freeing it runs code that walks again.
TEST_F(NodeTest, AChildFreedAfterAWalkMayWalkChildrenOfItsOwn) {
  auto parent = addNode();
  auto ward = eventNode("ward");
  for (const char* name : {"x", "y"}) ward->addChild(eventNode(name));
  auto warding = std::make_shared<WardingNode>();
  warding->ward = ward;
  // Moved in, so the test keeps no reference and the node can be freed by its removal.
  parent->addChild(std::move(warding));
  parent->addChild(eventNode("after"));
  log.clear();
  parent->removeAllChildren();
  EXPECT_EQ(parent->getChildrenCount(), 0u);
  // The warding node logs nothing itself. Its ward comes last, which shows that it was freed after
  // the walk over the siblings; the ward never joined the scene, so it has cleanups but no exits.
  EXPECT_EQ(log, (std::vector<std::string>{"exit after", "cleanup after", "cleanup ward", "cleanup x", "cleanup y"}));
}

// A tree held by a static object is freed after the thread's and most static objects are gone.
TEST(NodeExitTest, ATreeFreedAtExitStillWalksItsChildren) {
  // The statement runs in a child process, since std::exit would otherwise end the whole test run.
  // Exit code 0 means that the destructors run at exit got through.
  EXPECT_EXIT(
      {
        auto parent = Node::create();
        parent->addChild(Node::create());
        parent->removeAllChildren();  // the walks' shared memory is in use from here
        static struct Holder {
          NodePtr tree = Node::create();
          // std::exit destroys the thread's own thread-local objects before static ones, so this
          // walk runs without them.
          ~Holder() { tree->removeAllChildren(); }
        } holder;
        holder.tree->addChild(Node::create());
        std::exit(0);
      },
      ::testing::ExitedWithCode(0), "");
}

TEST_F(NodeTest, ChildrenAreOrderedByZWithEqualZInArrivalOrder) {
  auto parent = Node::create();
  const std::pair<const char*, int> arrivals[] = {{"a", 0}, {"b", -1}, {"c", 0},
                                                  {"d", 2}, {"e", -1}, {"f", 0}};
  for (const auto& [name, z] : arrivals) {
    auto child = Node::create();
    child->setName(name);
    parent->addChild(child, z);
  }
  // The -1 pair comes first in arrival order (b, e), then the zeros (a, c, f), then d with 2.
  EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"b", "e", "a", "c", "f", "d"}));

  // Setting the z it already has still counts as a new arrival.
  parent->getChildByName("a")->setLocalZOrder(0);  // goes after its equals
  EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"b", "e", "c", "f", "a", "d"}));
  parent->getChildByName("d")->setLocalZOrder(-5);
  EXPECT_EQ(childNames(*parent), (std::vector<std::string>{"d", "b", "e", "c", "f", "a"}));
}

TEST_F(NodeTest, AddingANullNodeItselfOrAnAncestorIsRejected) {
  auto parent = addNode();
  auto child = Node::create();
  parent->addChild(child);
  EXPECT_THROW(parent->addChild(nullptr), std::invalid_argument);
  EXPECT_THROW(child->addChild(child), std::invalid_argument);
  // The parent already owns this child, so accepting the call would close a loop of nodes owning
  // each other.
  EXPECT_THROW(child->addChild(parent), std::invalid_argument);
  // The refused calls left the tree as it was.
  EXPECT_EQ(child->getParent(), parent.get());
}

TEST_F(NodeTest, ADetachedChildOutlivesItsParent) {
  auto child = Node::create();
  {
    auto parent = Node::create();
    parent->addChild(child);
  }
  // The parent was freed at the closing brace. It has to clear the child's link on the way, as
  // getParent gives a plain pointer that would otherwise dangle.
  EXPECT_EQ(child->getParent(), nullptr);
}

// Each case is checked both ways, local to world and back. In "scaled about the anchor" the local
// point (100, 50) lies (50, 25) from the anchor; scaled by 2 and 3 that is (100, 75), so the world
// point is (1100, 575). In "rotated about the anchor" the point lies 50 to the right, and a
// clockwise quarter turn puts it 50 below, at (1000, 450).
TEST_F(NodeTest, ConversionsFollowAnchorScaleAndClockwiseRotation) {
  struct Case {
    std::string name;
    Vec2 position;
    Vec2 anchor;
    // When true, the position places the node's local origin and not its anchor.
    bool ignoreAnchor;
    float scaleX, scaleY, rotation;
    Vec2 local;
    Vec2 world;
  };
  // Every node is 100 x 50, inside a parent at (1000, 500).
  const Case cases[] = {
      {"plain", {10, 20}, {0, 0}, false, 1, 1, 0, {5, 5}, {1015, 525}},
      {"centred anchor", {10, 20}, {0.5f, 0.5f}, false, 1, 1, 0, {50, 25}, {1010, 520}},
      {"anchor ignored", {10, 20}, {0.5f, 0.5f}, true, 1, 1, 0, {0, 0}, {1010, 520}},
      {"scaled about the anchor", {0, 0}, {0.5f, 0.5f}, false, 2, 3, 0, {100, 50}, {1100, 575}},
      {"rotated clockwise", {0, 0}, {0, 0}, false, 1, 1, 90, {10, 0}, {1000, 490}},
      {"rotated about the anchor", {0, 0}, {0.5f, 0.5f}, false, 1, 1, 90, {100, 25}, {1000, 450}},
      {"scaled then rotated", {0, 0}, {0, 0}, false, 2, 1, 180, {10, 10}, {980, 490}},
  };
  auto parent = addNode();
  parent->setPosition(1000, 500);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    auto node = Node::create();
    node->setContentSize({100, 50});
    node->setPosition(c.position);
    node->setAnchorPoint(c.anchor);
    node->setIgnoreAnchorPointForPosition(c.ignoreAnchor);
    node->setScale(c.scaleX, c.scaleY);
    node->setRotation(c.rotation);
    parent->addChild(node);

    const Vec2 world = node->convertToWorldSpace(c.local);
    EXPECT_NEAR(world.x, c.world.x, 1e-3);
    EXPECT_NEAR(world.y, c.world.y, 1e-3);
    const Vec2 back = node->convertToNodeSpace(c.world);
    EXPECT_NEAR(back.x, c.local.x, 1e-3);
    EXPECT_NEAR(back.y, c.local.y, 1e-3);
  }
}

TEST_F(NodeTest, AnchorRelativeConversions) {
  auto node = addNode();
  node->setContentSize({100, 50});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(300, 400);
  // Here the origin is the anchor point, which sits exactly at the node's position; the content
  // size does not shift it.
  EXPECT_EQ(node->convertToWorldSpaceAR({0, 0}), Vec2(300, 400));
  EXPECT_EQ(node->convertToNodeSpaceAR({310, 390}), Vec2(10, -10));
}

TEST_F(NodeTest, BoundingBoxIsInTheParentsSpace) {
  auto node = Node::create();
  node->setContentSize({100, 50});
  node->setAnchorPoint({0.5f, 0.5f});
  node->setPosition(200, 100);
  // The anchor is the centre, so the corner is 200 - 50 = 150 and 100 - 25 = 75.
  EXPECT_EQ(node->getBoundingBox(), Rect(150, 75, 100, 50));
  node->setScale(2);
  // Scaling grows the box about the anchor: 200 - 100 = 100 and 100 - 50 = 50.
  EXPECT_EQ(node->getBoundingBox(), Rect(100, 50, 200, 100));
  node->setScale(1);
  node->setRotation(90);
  const Rect turned = node->getBoundingBox();
  // A quarter turn swaps the sides to 50 by 100 around (200, 100), so x starts at 175 and y ends
  // at 150. The tolerance allows for rounding in the rotation.
  EXPECT_NEAR(turned.getMinX(), 175, 1e-3);
  EXPECT_NEAR(turned.getMaxY(), 150, 1e-3);
}

TEST_F(NodeTest, DisplayedOpacityCascadesThroughAncestors) {
  auto outer = addNode();
  auto inner = Node::create();
  outer->addChild(inner);
  outer->setOpacity(128);
  inner->setOpacity(128);
  // 128 * 128 / 255 is about 64.25, stored as 64.
  EXPECT_EQ(inner->getDisplayedOpacity(), 64);
  EXPECT_EQ(outer->getDisplayedOpacity(), 128);
}

TEST_F(NodeTest, RunningActionsOrUpdatesNeedASharedNode) {
  // Has no shared owner, so starting an action or an update is refused with a logic_error.
  Node onStack;
  EXPECT_THROW(onStack.runAction(MoveBy::create(1, {})), std::logic_error);
  EXPECT_THROW(onStack.scheduleUpdate(), std::logic_error);
}
