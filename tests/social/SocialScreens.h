#pragma once

#include "SocialFixture.h"

#include "engine/UiLayoutParser.h"
#include "engine/ui/NamedObjects.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/render/Renderer.h"
#include "script/shell/Helper.h"
#include "script/shell/ShieldLayer.h"

#include <memory>

// The social views on a running title-like scene: a layout of the title's connection views on its
// layer (the test's own, tests/social/layouts; the title's layout holds them in the game),
// the rank strip's layout kept by the test (the map's layout holds it in the game), the shared
// sheets loaded, and a 900 by 960 dialog in the middle of the screen to lend the strip to.
class SocialScreenTest : public SocialTest {
protected:
    void SetUp() override {
        SocialTest::SetUp();
        Helper::cacheResource();
        ShieldLayer::init();
        scene = platform::Scene::create();
        layer = makeScreenLayer();
        scene->addChild(layer);
        Helper::setSceneModule(Helper::SceneKind::Start, {[this] { return scene; }, [this] { return layer; }, {}, {}});
        Helper::enterStartScene();
        context.run(0.05);

        platform::FileUtils::instance().addSearchPath(std::string(VEMKO_SOURCE_DIR) + "/tests/social/layouts", false);
        dialogs = UiLayoutParser::parse("ConnectionViews.json");
        ASSERT_TRUE(dialogs);
        // Inside the title's layout the dialogs stand above its mask.
        layer->addChild(dialogs, 20);
        strip = UiLayoutParser::parse("FriendsInfo.json");
        ASSERT_TRUE(strip);

        dialog = platform::Node::create();
        dialog->setContentSize({900 * scale(), 960 * scale()});
        dialog->setPosition(90 * scale(), 480 * scale());
        layer->addChild(dialog, 5);
    }

    void TearDown() override {
        Helper::reset();
        SocialTest::TearDown();
    }

    static float scale() { return static_cast<float>(UiLayoutParser::MinScale); }

    static platform::NodePtr makeScreenLayer() {
        auto made = platform::Layer::create();
        made->setContentSize(platform::Director::instance().getWinSize());
        return made;
    }

    // A tap in the middle of the node, and the frames for the button's click to arrive.
    void tap(const platform::Node& node) {
        const platform::Size size = node.getContentSize();
        const platform::Vec2 point = node.convertToWorldSpace({size.width / 2, size.height / 2});
        auto& touches = platform::Director::instance().getTouchDispatcher();
        touches.touchBegan(point);
        touches.touchEnded(point);
        context.run(0.05);
    }

    // Saves the frame for a look at it, into the test's folder and, when VEMKO_SHOTS names a
    // folder, there too.
    void saveFrame(const std::string& name) {
        auto renderer = platform::Renderer::createHeadless(540, 960);
        ASSERT_TRUE(renderer);
        renderer->attachToDirector();
        context.run(0.02);
        ASSERT_TRUE(renderer->saveFrame((dir / name).string()));
        if (const char* shots = std::getenv("VEMKO_SHOTS")) renderer->saveFrame(std::string(shots) + "/" + name);
        renderer->detachFromDirector();
    }

    platform::ScenePtr scene;
    platform::NodePtr layer;
    platform::NodePtr dialogs;
    platform::NodePtr strip;
    platform::NodePtr dialog;
};

inline ButtonPtr layoutButton(const std::string& name) {
    return std::dynamic_pointer_cast<Button>(NamedObjects::instance().getObjectByName(name));
}
