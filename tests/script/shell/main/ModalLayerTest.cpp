/*
 * Drives the modal mask and the touch shield through a running scene and watches what reaches a
 * listener placed behind them. A mask is made from a layout layer, then held and released by
 * dialogs; its hold count decides when it leaves the tree, while the latest holder decides where
 * it sits. The shield is driven through static calls and has to be initialised before it is
 * raised. Both are judged by their parent, their backdrop and the number of taps that get through.
 */
#include "script/shell/ModalLayer.h"
#include "script/shell/ShieldLayer.h"

#include "ShellTestSupport.h"
#include "engine/ui/NamedObjects.h"
#include "platform/core/Layer.h"
#include "platform/core/Director.h"

namespace {

using platform::Director;

// A running scene with two dialog parents, and a receiver behind everything that counts the
// touches that get through.
class MaskTest : public ShellTest {
protected:
    void SetUp() override {
        ShellTest::SetUp();
        scene = platform::Scene::create();
        first = platform::Layer::create();
        second = platform::Layer::create();
        scene->addChild(first, 1);
        scene->addChild(second, 2);
        Director::instance().runWithScene(scene);
        behind = std::make_shared<platform::TouchListener>();
        // Larger numbers are served later, so a mask or shield that swallows a touch keeps it from
        // this listener.
        behind->priority = 1000;
        // Counting happens on touch-began, so one tap adds one; returning true claims the touch.
        behind->onBegan = [this](const platform::Touch&) {
            ++touchesBehind;
            return true;
        };
        Director::instance().getTouchDispatcher().addListener(behind);
    }

    // Begins and ends the touch at the same point, so no touch is left open for the next tap.
    void tap(platform::Vec2 at = {100, 100}) {
        auto& touches = Director::instance().getTouchDispatcher();
        touches.touchBegan(at);
        touches.touchEnded(at);
    }

    // The layout has no parent here, so the mask starts off the tree and the first addToParentNode
    // is what shows it.
    ModalLayerPtr newMask() {
        auto layout = platform::Layer::create();
        layout->setName("dialogMask");
        return ModalLayer::extend(layout);
    }

    platform::ScenePtr scene;
    platform::NodePtr first;
    platform::NodePtr second;
    platform::TouchListenerPtr behind;
    int touchesBehind = 0;
};

TEST_F(MaskTest, ExtendTakesTheLayoutLayersPlaceAndChildren) {
    auto layout = platform::Layer::create();
    layout->setName("ConnectingLayer");
    layout->setPosition(12, 34);
    auto child = platform::Node::create();
    layout->addChild(child, 3);
    // The layout must be in the tree before extend, because its parent and z-order are among the
    // things the mask takes over.
    first->addChild(layout, 5);
    auto mask = ModalLayer::extend(layout);
    EXPECT_EQ(mask->getName(), "ConnectingLayer");
    EXPECT_EQ(mask->getPosition(), platform::Vec2(12, 34));
    EXPECT_EQ(mask->getParent(), first.get());
    EXPECT_EQ(mask->getLocalZOrder(), 5);
    EXPECT_EQ(child->getParent(), mask.get());
    EXPECT_EQ(layout->getParent(), nullptr);
    // Standing in for the layout is not a hold: the mask has a parent, yet its count is still 0.
    EXPECT_EQ(mask->getReferenceCounter(), 0);
    EXPECT_EQ(mask->getColorLayer(), nullptr);  // no backdrop unless asked
}

TEST_F(MaskTest, NamedLayoutObjectIsFoundAsTheMask) {
    auto layout = platform::Layer::create();
    layout->setName("ConnectingLayer");
    // Registered before extend, so the lookup below proves that the name moved from the layout to
    // the mask.
    NamedObjects::instance().registerName("ConnectingLayer", layout);
    auto mask = ModalLayer::extend(layout);
    EXPECT_EQ(NamedObjects::instance().getObjectByName("ConnectingLayer"), mask);
    // The registry is a shared instance, so the name is taken out again before the test ends.
    NamedObjects::instance().unregisterName("ConnectingLayer");
}

TEST_F(MaskTest, HoldersCountAndTheLastReleaseTakesTheMaskAway) {
    auto mask = newMask();
    // Creates the colour layer that the loop dereferences at every step; a mask without it returns
    // null there.
    mask->addBlackBottom();
    enum Op { HoldFirst, HoldSecondNoBlack, Release };
    const struct {
        Op op;
        int counter;
        platform::Node* parent;
        bool backdrop;
    } steps[] = {
        {HoldFirst, 1, first.get(), true},
        {HoldSecondNoBlack, 2, second.get(), false},
        {Release, 1, second.get(), false},  // the mask stays where the second dialog put it
        {Release, 0, nullptr, false},
        {Release, 0, nullptr, false},  // a stray release does not count below zero
        {HoldFirst, 1, first.get(), true},
        {HoldFirst, 2, first.get(), true},
        {Release, 1, first.get(), true},
        {Release, 0, nullptr, true},
    };
    // All rows act on one mask, so each depends on those before it. The second hold hides the
    // backdrop and neither release brings it back; the next plain hold does. In the last row the
    // backdrop flag is still true although the mask is detached, so the flag alone does not tell
    // whether anything is on screen.
    for (const auto& step : steps) {
        switch (step.op) {
            case HoldFirst: mask->addToParentNode(first); break;
            case HoldSecondNoBlack: mask->addToParentNode(second, true); break;
            case Release: mask->removeFromParent(false); break;
        }
        EXPECT_EQ(mask->getReferenceCounter(), step.counter);
        EXPECT_EQ(mask->getParent(), step.parent);
        // The static query follows the parent, so it stays true after a release that leaves
        // another hold in place.
        EXPECT_EQ(ModalLayer::isShow(), step.parent != nullptr);
        EXPECT_EQ(mask->getColorLayer()->isVisible(), step.backdrop);
    }
}

TEST_F(MaskTest, ShownMaskSwallowsEveryTouch) {
    auto mask = newMask();
    // A control tap without the mask: it proves the receiver works, so an unchanged count later
    // means the touch was swallowed.
    tap();
    EXPECT_EQ(touchesBehind, 1);
    mask->addToParentNode(first);
    tap();
    // Both coordinates lie beyond the 540 by 960 given to the test context, so swallowing is not
    // tied to the area around the default point.
    tap({900, 1800});
    EXPECT_EQ(touchesBehind, 1);
    mask->addToParentNode(second);  // moved: still taking touches from its new place
    tap();
    EXPECT_EQ(touchesBehind, 1);
    // Two holds need two releases; after them the tap gets through and the count goes from 1 to 2.
    mask->removeFromParent(false);
    mask->removeFromParent(false);
    tap();
    EXPECT_EQ(touchesBehind, 2);
}

TEST_F(MaskTest, SharedMaskIsPreparedOnceScreenSized) {
    auto layoutRoot = platform::Layer::create();
    auto object = platform::Layer::create();
    object->setName(ModalLayer::SHARED_MASK_NAME);
    // Hidden and 10 by 10 on purpose, so the visibility and the window size checked below must
    // come from prepareShared.
    object->setVisible(false);
    object->setContentSize({10, 10});
    layoutRoot->addChild(object);
    auto mask = ModalLayer::prepareShared(object);
    EXPECT_EQ(ModalLayer::shared(), mask);
    // Once a shared mask exists, a further call ignores the layer it is given and returns the same
    // mask.
    EXPECT_EQ(ModalLayer::prepareShared(platform::Layer::create()), mask);
    EXPECT_TRUE(mask->isVisible());
    // Unlike plain extend on an attached layout, the shared mask ends up with no parent and waits
    // for its first hold.
    EXPECT_EQ(mask->getParent(), nullptr);
    EXPECT_TRUE(layoutRoot->getChildren().empty());
    EXPECT_EQ(mask->getContentSize(), Director::instance().getWinSize());
    ASSERT_NE(mask->getColorLayer(), nullptr);
    EXPECT_EQ(mask->getColorLayer()->getOpacity(), ModalLayer::BACKDROP_OPACITY);
}

// A new start of the game in the same process begins with no dialog open: the mask a dialog left
// on the screen goes, and the next one prepared holds nothing.
TEST_F(MaskTest, ForgettingTheSharedMaskTakesItOffTheScreen) {
    ModalLayerPtr mask = ModalLayer::prepareShared(platform::Layer::create());
    auto screen = platform::Layer::create();
    // Two holds are left open, so resetShared has to detach the mask whatever its count says.
    mask->addToParentNode(screen);
    mask->addToParentNode(screen);
    ModalLayer::resetShared();
    EXPECT_EQ(mask->getParent(), nullptr);
    EXPECT_EQ(ModalLayer::shared(), nullptr);
    ModalLayerPtr next = ModalLayer::prepareShared(platform::Layer::create());
    EXPECT_EQ(next->getReferenceCounter(), 0);
    // Had the two old holds carried over, one release would leave this mask on the screen.
    next->addToParentNode(screen);
    next->removeFromParent();
    EXPECT_EQ(next->getParent(), nullptr) << "one hold, one release";
}

using ShieldTest = MaskTest;

// Stands in for a button: served at its priority, swallowing what it takes.
platform::TouchListenerPtr buttonAt(int priority, int& presses) {
    // The counter is captured by reference, so it must outlive the listener. The listener is
    // returned so that the caller can remove it from the dispatcher.
    auto listener = std::make_shared<platform::TouchListener>();
    listener->priority = priority;
    listener->swallow = true;
    listener->onBegan = [&presses](const platform::Touch&) {
        ++presses;
        return true;
    };
    Director::instance().getTouchDispatcher().addListener(listener);
    return listener;
}

// The first tap goes to the raised button, which is served before the shield and swallows it. The
// second finds that button gone and stops at the shield. The third comes after the shield is down
// and reaches the ordinary button.
TEST_F(ShieldTest, OnlyExemptButtonsReactWhileTheShieldIsUp) {
    int raised = 0;
    int ordinary = 0;
    const auto raisedButton = buttonAt(ShieldLayer::EXEMPT_BUTTON_PRIORITY, raised);
    const auto ordinaryButton = buttonAt(-100, ordinary);  // drawn on top, yet not exempt
    ShieldLayer::init();
    ShieldLayer::addShieldLayer(first);
    tap();
    EXPECT_EQ(raised, 1);
    // While this button is registered it swallows the taps itself, so it must go before a tap can
    // show what the shield blocks.
    Director::instance().getTouchDispatcher().removeListener(raisedButton);
    tap();
    // Zero covers both taps so far.
    EXPECT_EQ(ordinary, 0);
    EXPECT_EQ(touchesBehind, 0);
    ShieldLayer::removeShieldLayer();
    tap();
    EXPECT_EQ(ordinary, 1);
    EXPECT_FALSE(ShieldLayer::isUp());
}

TEST_F(ShieldTest, BlackShowsOnlyWhenAskedEachTime) {
    ShieldLayer::init();
    const struct {
        platform::NodePtr parent;
        bool black;
        platform::Node* expectedParent;
        bool expectedBlack;
    } steps[] = {
        {first, true, first.get(), true},
        {second, false, second.get(), false},
        {nullptr, true, second.get(), false},  // no parent: nothing changes
    };
    // The rows build on each other: the third passes no parent but asks for black, and the shield
    // keeps the second row's parent and its hidden backdrop.
    for (const auto& step : steps) {
        ShieldLayer::addShieldLayer(step.parent, step.black);
        EXPECT_EQ(ShieldLayer::layer()->getParent(), step.expectedParent);
        // The shield uses the same z-order under either parent.
        EXPECT_EQ(ShieldLayer::layer()->getLocalZOrder(), 10);
        EXPECT_EQ(ShieldLayer::colorLayer()->isVisible(), step.expectedBlack);
        EXPECT_TRUE(ShieldLayer::isUp());
    }
    ShieldLayer::removeShieldLayer();
    // Removal detaches the layer but keeps the object, so it can still be asked for its parent.
    EXPECT_EQ(ShieldLayer::layer()->getParent(), nullptr);
}

}  // namespace
