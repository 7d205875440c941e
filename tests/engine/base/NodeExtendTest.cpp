/*
 * Checks the base classes that turn engine events into hooks a subclass can override. The Hooked
 * classes record the calls they get; the tests put them into a running scene, flip the switches
 * for node events, updates, touch and the back key, and then step the clock or feed input to the
 * touch dispatcher. A hook stays silent until its switch is on, and a layer must also be in the
 * running scene to receive input.
 */
#include "engine/LayerExtend.h"
#include "engine/NodeExtend.h"
#include "platform/core/Director.h"
#include "platform/core/Scene.h"
#include "platform/render/Sprite.h"

#include <gtest/gtest.h>

namespace {

// Records which hooks the engine called.
class HookedNode : public NodeExtend<platform::Node> {
public:
    std::vector<std::string> hooks;

protected:
    void onNodeEnter() override { hooks.push_back("enter"); }
    void onNodeExit() override { hooks.push_back("exit"); }
    void onNodeCleanup() override { hooks.push_back("cleanup"); }
    void onUpdate(double) override { hooks.push_back("update"); }
};

// A view class over a sprite, as the board views are made.
class HookedSprite : public NodeExtend<platform::Sprite> {
public:
    int entered = 0;

protected:
    void onNodeEnter() override { ++entered; }
};

// Records touch and back key hooks in the order they come. `takes` is the answer to the start of a
// touch; with false, the layer hears nothing more of that touch.
class HookedLayer : public LayerExtend<platform::Layer> {
public:
    std::vector<std::string> hooks;
    bool takes = true;

protected:
    bool onTouchBegan(float x, float y) override {
        // Coordinates are cut to whole numbers, so a touch at {3, 4} reads "began 3,4".
        hooks.push_back("began " + std::to_string(int(x)) + "," + std::to_string(int(y)));
        return takes;
    }
    void onTouchMove(float, float) override { hooks.push_back("moved"); }
    void onTouchEnd(float, float) override { hooks.push_back("ended"); }
    void onBackKeyClicked() override { hooks.push_back("back"); }
};

class ObjectModel : public ::testing::Test {
protected:
    void SetUp() override {
        // The director is reset before the scene is made and run, so each test starts with no
        // nodes, listeners or timers of the one before.
        director().reset();
        director().useSimulatedClock();
        scene = platform::Scene::create();
        director().runWithScene(scene);
    }
    void TearDown() override { director().reset(); }
    static platform::Director& director() { return platform::Director::instance(); }
    platform::TouchDispatcher& touches() { return director().getTouchDispatcher(); }

    platform::ScenePtr scene;
};

TEST_F(ObjectModel, NodeEventsReachTheHooksOnlyWhileSwitchedOn) {
    auto node = std::make_shared<HookedNode>();
    scene->addChild(node);
    // A full round of entering and leaving with the switch off, which must not be recorded or made
    // up for later.
    node->removeFromParent();
    EXPECT_TRUE(node->hooks.empty());

    node->setNodeEventEnabled(true);
    scene->addChild(node);
    // The argument asks for cleanup too, which follows the exit hook.
    node->removeFromParent(true);
    EXPECT_EQ(node->hooks, (std::vector<std::string>{"enter", "exit", "cleanup"}));
}

TEST_F(ObjectModel, AnyEngineNodeTypeCanCarryTheHooks) {
    auto sprite = std::make_shared<HookedSprite>();
    sprite->setNodeEventEnabled(true);
    scene->addChild(sprite);
    // The scene is already running, so the enter hook is called inside addChild and no step is
    // needed.
    EXPECT_EQ(sprite->entered, 1);
    // The centred anchor shows that the sprite keeps its own defaults underneath the hooks.
    EXPECT_EQ(sprite->getAnchorPoint(), platform::Vec2(0.5f, 0.5f));
}

TEST_F(ObjectModel, UpdateRunsEveryFrameWhileSwitchedOn) {
    auto node = std::make_shared<HookedNode>();
    scene->addChild(node);
    // Node events are left off here: the update switch works without them. Two steps with it on
    // and one after it is off make two entries.
    node->setScheduleUpdateEnable(true);
    director().step(0.1);
    director().step(0.1);
    node->setScheduleUpdateEnable(false);
    director().step(0.1);
    EXPECT_EQ(node->hooks, (std::vector<std::string>{"update", "update"}));
}

TEST_F(ObjectModel, DefaultTouchHandlerRoutesToTheThreeHooks) {
    auto layer = std::make_shared<HookedLayer>();
    scene->addChild(layer);
    // With no handler given, touches go to the layer's own hooks.
    layer->setTouchEnable(true);
    touches().touchBegan({3, 4});
    touches().touchMoved({5, 6});
    touches().touchEnded({5, 6});
    touches().touchBegan({1, 1});
    // A cancelled touch calls none of the three hooks, so the second touch leaves only its start.
    // A subclass that tidies up in onTouchEnd will not hear of a cancel this way.
    touches().touchCancelled();
    EXPECT_EQ(layer->hooks, (std::vector<std::string>{"began 3,4", "moved", "ended", "began 1,1"}));
}

TEST_F(ObjectModel, DeclinedTouchBringsNoMoveOrEnd) {
    auto layer = std::make_shared<HookedLayer>();
    scene->addChild(layer);
    layer->takes = false;
    layer->setTouchEnable(true);
    touches().touchBegan({1, 1});
    touches().touchMoved({2, 2});
    touches().touchEnded({2, 2});
    // Declining is settled at the start of a touch: the move and the end are not even offered.
    EXPECT_EQ(layer->hooks, (std::vector<std::string>{"began 1,1"}));
}

TEST_F(ObjectModel, TouchOffStopsEveryEvent) {
    auto layer = std::make_shared<HookedLayer>();
    scene->addChild(layer);
    layer->setTouchEnable(true);
    layer->setTouchEnable(false);
    touches().touchBegan({1, 1});
    touches().touchEnded({1, 1});
    EXPECT_TRUE(layer->hooks.empty());
    EXPECT_FALSE(layer->isTouchEnabled());
}

TEST_F(ObjectModel, PriorityAndSwallowDecideWhoGetsTheTouch) {
    auto front = std::make_shared<HookedLayer>();
    scene->addChild(front);
    auto back = std::make_shared<HookedLayer>();
    scene->addChild(back);
    back->setTouchEnable(true);
    // The empty handler keeps the default hooks. Priority -10 puts this layer ahead of `back`,
    // although that one was switched on first, and the final true swallows the touch so that it
    // goes no further.
    front->setTouchEnable(true, {}, -10, true);
    touches().touchBegan({1, 1});
    touches().touchEnded({1, 1});
    EXPECT_EQ(front->hooks, (std::vector<std::string>{"began 1,1", "ended"}));
    EXPECT_TRUE(back->hooks.empty());
}

TEST_F(ObjectModel, CustomHandlerReplacesTheHooks) {
    auto layer = std::make_shared<HookedLayer>();
    scene->addChild(layer);
    std::vector<TouchEvent> events;
    layer->setTouchEnable(true, [&](TouchEvent event, float, float) {
        events.push_back(event);
        // Accepts the touch, as onTouchBegan does with true, so that its later events arrive as
        // well.
        return true;
    });
    touches().touchBegan({1, 1});
    touches().touchCancelled();
    // Unlike the hooks, a custom handler is told about the cancel.
    EXPECT_EQ(events, (std::vector<TouchEvent>{TouchEvent::Began, TouchEvent::Cancelled}));
    EXPECT_TRUE(layer->hooks.empty());
}

TEST_F(ObjectModel, BackKeyNeedsTheKeypadSwitch) {
    auto layer = std::make_shared<HookedLayer>();
    scene->addChild(layer);
    touches().backKeyPressed();
    layer->setKeypadEnable(true);
    touches().backKeyPressed();
    layer->setKeypadEnable(false);
    touches().backKeyPressed();
    // Three presses, but the first and the last come while the switch is off.
    EXPECT_EQ(layer->hooks, (std::vector<std::string>{"back"}));
}

TEST_F(ObjectModel, ALayerOutOfTheRunningSceneTakesNoTouchAndNoBackKey) {
    auto layer = std::make_shared<HookedLayer>();
    scene->addChild(layer);
    layer->setTouchEnable(true);
    layer->setKeypadEnable(true);
    // The test's own pointer keeps the layer alive outside the scene, with both switches still on.
    layer->removeFromParent();
    touches().touchBegan({1, 1});
    touches().touchEnded({1, 1});
    touches().backKeyPressed();
    EXPECT_TRUE(layer->hooks.empty());
    // The switches outlast the removal: once back in the scene, the layer gets touches and the
    // back key without being enabled again.
    scene->addChild(layer);
    touches().touchBegan({1, 1});
    touches().backKeyPressed();
    EXPECT_EQ(layer->hooks, (std::vector<std::string>{"began 1,1", "back"}));
}

TEST_F(ObjectModel, DestroyedLayerLeavesNoHandlerBehind) {
    auto layer = std::make_shared<HookedLayer>();
    scene->addChild(layer);
    layer->setTouchEnable(true);
    layer->setKeypadEnable(true);
    layer.reset();
    touches().touchBegan({1, 1});
    touches().backKeyPressed();
    SUCCEED();
}

} // namespace
