/*
 * Drives buttons with synthetic touches and a hand-stepped clock, and checks scale, callbacks,
 * priority and enabled state along the way. The fixture puts a fresh scene and layer on the
 * director for each test, and addButton hangs buttons there whose callbacks append to the shared
 * events list. Touch calls change the button's state at once, while its callbacks wait for the
 * next frame(), so the place of each frame() call decides what events may hold.
 */
#include "engine/ui/Button.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/EventCenter.h"
#include "engine/UiLayoutParser.h"
#include "engine/ui/ButtonHelper.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/Actions.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

namespace {

using platform::Director;

class ButtonTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director& director = Director::instance();
        director.reset();
        director.useSimulatedClock();
        // The layout scale is a static that CloneCopiesLookNotBehaviour sets to 0.5, so it is put
        // back to 1 before each test.
        UiLayoutParser::MinScale = 1;
        ObjectCreator::instance().reset();
        platform::SpriteFrameCache::instance().addSpriteFrame(
            platform::SpriteFrame::create(platform::Texture::createBlank(100, 50), {0, 0, 100, 50}), "btn.png");
        scene = platform::Scene::create();
        layer = platform::Layer::create();
        scene->addChild(layer);
        director.runWithScene(scene);
    }
    void TearDown() override
    {
        Director::instance().reset();
        platform::SpriteFrameCache::instance().removeSpriteFrameByName("btn.png");
    }

    // A 100 x 50 button centred at (200, 200), reporting its callbacks.
    ButtonPtr addButton(int z = 0, const platform::NodePtr& parent = nullptr)
    {
        ButtonPtr button = Button::create(std::nullopt, "btn.png");
        button->setPosition(200, 200);
        (parent ? parent : layer)->addChild(button, z);
        button->setClickdownCallback([this](const std::any&, float, float) { events.push_back("down"); });
        button->setClickmoveCallback([this](const std::any&, float, float) { events.push_back("move"); });
        // A click without an argument is recorded as "up:"; the has_value check matters because
        // any_cast to a value throws on an empty std::any.
        button->setClickupCallback([this](const std::any& args, float, float) {
            events.push_back("up:" + (args.has_value() ? std::any_cast<std::string>(args) : std::string()));
        });
        return button;
    }
    void frame() { Director::instance().step(1.0 / 60); }
    platform::TouchDispatcher& touch() { return Director::instance().getTouchDispatcher(); }

    platform::ScenePtr scene;
    platform::NodePtr layer;
    std::vector<std::string> events;
};

TEST_F(ButtonTest, CallbacksRunOnALaterFrameNeverInsideTheTouch)
{
    ButtonPtr button = addButton();
    button->setClickupCallback([this](const std::any& args, float, float) {
        events.push_back("up:" + std::any_cast<std::string>(args));
    }, std::string("play"));
    touch().touchBegan({200, 200});
    EXPECT_TRUE(events.empty());
    EXPECT_FLOAT_EQ(button->getScaleX(), Button::PRESS_SCALE);
    EXPECT_TRUE(button->isPressed());
    frame();
    // Still inside the box, which spans x 150 to 250 and y 175 to 225, so this counts as a click.
    // The scale returns to 1 here, a frame before the callback runs.
    touch().touchEnded({210, 190});
    EXPECT_EQ(events, std::vector<std::string>{"down"});
    EXPECT_FLOAT_EQ(button->getScaleX(), 1);
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up:play"}));
}

TEST_F(ButtonTest, ANamedButtonPostsItsClickAtOnce)
{
    EventCenter& events = EventCenter::instance();
    // The event centre is shared, so it is emptied before use and again at the end: the listener
    // refers to the local clicked list, which dies with this test. The local name events hides the
    // fixture's list.
    events.reset();
    std::vector<std::string> clicked;
    events.registerListener(Button::CLICK_EVENT, this, "test", [&](const EventCenter::Args& args) {
        clicked.push_back(std::any_cast<std::string>(args.at(0)));
    });
    ButtonPtr named = Button::create(std::nullopt, "btn.png", std::nullopt, true, nullptr, std::string("playButton"));
    named->setPosition(200, 200);
    named->setClickupCallback([](const std::any&, float, float) {});
    layer->addChild(named);
    touch().touchBegan({200, 200});
    touch().touchEnded({200, 200});
    EXPECT_EQ(clicked, std::vector<std::string>{"playButton"});
    events.reset();
}

TEST_F(ButtonTest, ReleaseOutsideFiresNoClick)
{
    ButtonPtr button = addButton();
    touch().touchBegan({200, 200});
    touch().touchEnded({400, 400});
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"down"});
    EXPECT_FALSE(button->isPressed());
    EXPECT_FLOAT_EQ(button->getScaleX(), 1);
}

TEST_F(ButtonTest, CancelFromTheMoveCallbackSuppressesTheClick)
{
    ButtonPtr button = addButton();
    button->setClickmoveCallback([&](const std::any&, float, float) { button->cancel(); });
    touch().touchBegan({200, 200});
    touch().touchMoved({205, 200});
    // Delivers the queued down and move callbacks, so cancel() runs here with the finger still
    // down. The replacement move callback records nothing, which is why no "move" appears in
    // events.
    frame();
    EXPECT_TRUE(button->isCanceled());
    EXPECT_FLOAT_EQ(button->getScaleX(), 1) << "restored at once";
    touch().touchEnded({200, 200});
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"down"});
    touch().touchBegan({200, 200});
    EXPECT_FALSE(button->isCanceled()) << "the next press clears it";
}

// Ignoring the release leaves the press in place: the button keeps its pressed scale and its
// actions stay paused. A cancelled touch, tested further down, restores both.
TEST_F(ButtonTest, ADisabledOrHiddenButtonIgnoresTheRelease)
{
    for (bool hide : {false, true}) {
        ButtonPtr button = addButton();
        button->runAction(platform::MoveBy::create(10, {100, 0}));
        touch().touchBegan({200, 200});
        if (hide)
            button->setVisible(false);
        else
            button->setEnable(false);
        touch().touchEnded({200, 200});
        EXPECT_FLOAT_EQ(button->getScaleX(), Button::PRESS_SCALE) << hide;
        EXPECT_TRUE(button->areActionsPaused()) << hide;
        button->removeFromParent();
    }
    // First frame since both presses: the two queued down callbacks arrive although their buttons
    // have already left the layer.
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "down"}));
}

TEST_F(ButtonTest, TheButtonDrawnOnTopTakesTheTouch)
{
    // The first case has two siblings, where the higher z wins. In the second the upper button is
    // a child of the lower one and wins with its own z of 0 although its parent has 3.
    struct Case { int zLow, zHigh; bool nested; };
    for (const Case c : {Case{0, 1, false}, Case{3, 0, true}}) {
        Director::instance().reset();
        scene = platform::Scene::create();
        layer = platform::Layer::create();
        scene->addChild(layer);
        Director::instance().runWithScene(scene);
        events.clear();
        ButtonPtr below = addButton(c.zLow);
        ButtonPtr above = c.nested ? addButton(c.zHigh, below) : addButton(c.zHigh);
        // (50, 25) is the middle of the 100 x 50 parent, which puts the child's centre at (200,
        // 200) too.
        if (c.nested)
            above->setPosition(50, 25);
        above->setClickdownCallback([this](const std::any&, float, float) { events.push_back("above"); });
        touch().touchBegan({200, 200});
        touch().touchEnded({200, 200});
        frame();
        EXPECT_EQ(events, (std::vector<std::string>{"above", "up:"})) << "swallowed: the other never sees it";
        // The smaller priority number receives the touch first.
        EXPECT_LT(*above->getRegisteredPriority(), *below->getRegisteredPriority());
    }
}

// The default priority is the negated draw order key. The z values from the button up to the scene
// are 2, 0, 0; each counts as z + 1, which reads 1, 1, 3 from the scene down and is padded to nine
// digits as 113000000.
TEST_F(ButtonTest, PriorityComesFromTheDrawOrderUnlessFixedUntilItLeaves)
{
    ButtonPtr button = addButton(2);
    EXPECT_EQ(button->getRegisteredPriority(), -113000000);
    button->setTouchPriority(-5);
    EXPECT_EQ(button->getRegisteredPriority(), -113000000) << "kept until registered again";
    // setTouchPriority leaves the current registration alone; registering again through this call
    // puts the new number into effect.
    button->changeTouchAttribute(false);
    EXPECT_EQ(button->getRegisteredPriority(), -5);
    button->removeFromParent(false);
    EXPECT_EQ(button->getRegisteredPriority(), std::nullopt);
    layer->addChild(button, 2);
    EXPECT_EQ(button->getRegisteredPriority(), -113000000) << "the fixed priority is forgotten on leaving";
}

TEST_F(ButtonTest, AForegroundReturnEndsACutOffPress)
{
    ButtonPtr button = addButton();
    touch().touchBegan({200, 200});
    EXPECT_EQ(Button::touchingButton(), button);
    // Finishes the press without a touchEnded: the up callback is queued and the touching button
    // is cleared.
    Button::responseTouchButton();
    frame();
    EXPECT_EQ(events, (std::vector<std::string>{"down", "up:"}));
    EXPECT_EQ(Button::touchingButton(), nullptr);
    EXPECT_FALSE(button->isPressed());
}

TEST_F(ButtonTest, ACancelledTouchResetsThePressWithoutAClick)
{
    ButtonPtr button = addButton();
    button->runAction(platform::MoveBy::create(10, {100, 0}));
    touch().touchBegan({200, 200});
    touch().touchCancelled();
    EXPECT_FALSE(button->isPressed());
    EXPECT_FLOAT_EQ(button->getScaleX(), 1);
    EXPECT_FALSE(button->areActionsPaused());
    EXPECT_EQ(Button::touchingButton(), nullptr);
    Button::responseTouchButton();
    frame();
    EXPECT_EQ(events, std::vector<std::string>{"down"});
}

TEST_F(ButtonTest, HelperRestoresOnlyTheButtonsItDisabled)
{
    ButtonPtr on = addButton();
    ButtonPtr off = addButton();
    off->setEnable(false);
    NamedObjects::instance().registerName("on", on);
    NamedObjects::instance().registerName("off", off);
    ButtonHelper::instance().disableAllButton();
    // The second call finds the first button already disabled and must not drop it from the
    // record, or the enable call below would miss it.
    ButtonHelper::instance().disableAllButton();
    EXPECT_FALSE(on->isEnable());
    ButtonHelper::instance().enableAllDisabledButton();
    EXPECT_TRUE(on->isEnable());
    EXPECT_FALSE(off->isEnable());
    ButtonHelper::instance().enableButtonByName("off");
    ButtonHelper::instance().enableButtonByName("nobody");
    EXPECT_TRUE(off->isEnable());
}

TEST_F(ButtonTest, CloneCopiesLookNotBehaviour)
{
    // With a layout scale other than 1, a clone that scaled the source's size a second time would
    // fail the size comparison.
    UiLayoutParser::MinScale = 0.5;
    ButtonPtr source = addButton();
    source->setSize(300, 100);
    source->setEnable(false);
    ButtonPtr copy = Button::clone(*source);
    EXPECT_EQ(copy->getContentSize(), source->getContentSize());
    EXPECT_EQ(copy->getPosition(), source->getPosition());
    EXPECT_TRUE(copy->isEnable());
    std::optional<std::string> name = NamedObjects::instance().getNameByObject(*copy);
    ASSERT_TRUE(name);
    EXPECT_EQ(name->size(), 36u) << "a UUID text";
    // Placed above the source at the same spot. The source is disabled, so neither button has
    // anything to report.
    layer->addChild(copy, 5);
    touch().touchBegan({200, 200});
    touch().touchEnded({200, 200});
    frame();
    EXPECT_TRUE(events.empty()) << "callbacks are not copied";
}

}  // namespace
