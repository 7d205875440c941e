#include "app/drive/GameProbe.h"
#include "app/drive/ScreenFinger.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/Button.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/render/Texture.h"

#include <gtest/gtest.h>

// What a drive finds and touches by name, on a small screen of buttons in a running scene.
namespace {

using platform::Director;

class ScreenObjects : public ::testing::Test {
protected:
    void SetUp() override
    {
        Director& director = Director::instance();
        director.reset();
        director.useSimulatedClock();
        UiLayoutParser::MinScale = 1;
        ObjectCreator::instance().reset();
        platform::SpriteFrameCache::instance().addSpriteFrame(
            platform::SpriteFrame::create(platform::Texture::createBlank(100, 50), {0, 0, 100, 50}), "btn.png");
        scene = platform::Scene::create();
        layer = platform::Layer::create();
        layer->setPosition(40, 30);
        scene->addChild(layer);
        director.runWithScene(scene);
    }

    void TearDown() override
    {
        Director::instance().reset();
        ObjectCreator::instance().reset();
        platform::SpriteFrameCache::instance().removeSpriteFrameByName("btn.png");
    }

    // A named 100 x 50 button at (x, y) in its parent, counting its clicks.
    ButtonPtr addButton(const std::string& name, float x, float y, const platform::NodePtr& parent)
    {
        ButtonPtr button = Button::create(std::nullopt, "btn.png");
        button->setPosition(x, y);
        parent->addChild(button);
        button->setClickupCallback([this, name](const std::any&, float, float) { clicks.push_back(name); });
        NamedObjects::instance().registerName(name, button);
        return button;
    }

    static void frames(int count)
    {
        for (int i = 0; i < count; ++i)
            Director::instance().step(Director::kFrameDt);
    }

    platform::ScenePtr scene;
    platform::NodePtr layer;
    std::vector<std::string> clicks;
};

} // namespace

TEST_F(ScreenObjects, OnlyObjectsShownWithAllTheirAncestorsCount)
{
    addButton("play", 200, 200, layer);
    addButton("hidden", 400, 200, layer)->setVisible(false);
    platform::NodePtr closedPanel = platform::Node::create();
    closedPanel->setVisible(false);
    layer->addChild(closedPanel);
    addButton("inClosedPanel", 200, 400, closedPanel);
    // A button of a screen that is not running.
    platform::NodePtr offScreen = platform::Node::create();
    addButton("offScreen", 200, 600, offScreen);
    platform::NodePtr label = platform::Node::create();
    layer->addChild(label);
    NamedObjects::instance().registerName("title", label);

    EXPECT_TRUE(GameProbe::visibleObject("play"));
    EXPECT_TRUE(GameProbe::visibleObject("title"));
    for (const char* name : {"hidden", "inClosedPanel", "offScreen", "neverRegistered"})
        EXPECT_FALSE(GameProbe::visibleObject(name)) << name;
    // Only buttons take touches.
    EXPECT_EQ(GameProbe::touchableNames(), std::vector<std::string>{"play"});
}

TEST_F(ScreenObjects, ATapByNameLandsOnTheCentreOfThatObject)
{
    // Two buttons side by side inside a moved layer: a tap off the centre's conversion would miss
    // or hit the neighbour.
    addButton("left", 100, 100, layer);
    addButton("right", 205, 100, layer);
    frames(1);
    ScreenFinger::tapCentre(*GameProbe::visibleObject("right"));
    frames(2);
    EXPECT_EQ(clicks, std::vector<std::string>{"right"});
}
