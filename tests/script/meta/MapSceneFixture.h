#pragma once

#include "script/meta/LevelButton.h"
#include "script/meta/Map.h"
#include "script/meta/MapAnimation.h"
#include "script/meta/MapCloud.h"
#include "script/meta/MapScene.h"
#include "script/meta/StartScene.h"

#include "engine/DeviceScreen.h"
#include "engine/UserDefault.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/render/Renderer.h"
#include "platform/services/FileUtils.h"
#include "script/features/MapHost.h"
#include "script/features/TutorialEngine.h"
#include "script/level/LevelViewer.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/ModalLayer.h"
#include "tests/support/GameTestContext.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

// The real map scene on the simulated clock, built from the build's packaged data (pictures,
// layouts, animations), a fresh save store, scene switching through the shell.
class MapSceneTest : public ::testing::Test {
protected:
    virtual platform::Size window() const { return {540, 960}; }

    void SetUp() override
    {
        GameTestContext::Setup setup;
        setup.window = window();
        setup.resourceRoot = VEMKO_ASSET_DIR;
        setup.searchPaths = {};
        context = std::make_unique<GameTestContext>(setup);
        Helper::addSearchPath("", false);
        DeviceScreen::width = setup.window.width;
        DeviceScreen::height = setup.window.height;
        Helper::setLoadingScene(&LoadingScene::getScene);
        Helper::setSceneModule(Helper::SceneKind::Start, {&StartScene::getScene, &StartScene::getLayer, {}, {}});
        Helper::setSceneModule(Helper::SceneKind::Map, MapScene::sceneModule());
        Helper::setSceneModule(Helper::SceneKind::Game, LevelViewer::sceneModule());
        ModalLayer::prepareShared(platform::Layer::create());
        // The map's tests play their own levels: no lesson holds their swaps.
        TutorialEngine::setReader([](const std::string&) -> std::optional<std::string> { return R"({"stepchain": []})"; });
        LevelViewer::resetInstance();
        MapScene::resetInstance();
        StartScene::resetInstance();
        Helper::cacheResource();
        Helper::cacheMapResources();
    }

    void TearDown() override
    {
        MapScene::resetInstance();
        StartScene::resetInstance();
        LevelViewer::resetInstance();
        TutorialEngine::resetInstance();
        TutorialEngine::setReader(nullptr);
        context.reset();
        DeviceScreen::width.reset();
        DeviceScreen::height.reset();
    }

    // Opens levels 1..highest, each won below it with the given stars.
    static void openLevels(int highest, int stars = 3)
    {
        for (int level = 1; level < highest; ++level)
            DataHelper::setLevelStar(level, stars);
        DataHelper::setLevelStar(highest, 0);
    }

    // Enters the map the way the game does and lets the switch take effect.
    MapScene& enterMap()
    {
        Helper::enterMapScene();
        run(0.02);
        return *MapScene::instance();
    }

    Map& map() { return *Map::instance(); }
    void run(double seconds) { context->run(seconds); }
    bool runUntil(const std::function<bool()>& done, double limit) { return context->runUntil(done, limit); }
    platform::TouchDispatcher& touches() { return platform::Director::instance().getTouchDispatcher(); }

    // The screen point of a level button's centre.
    platform::Vec2 buttonPoint(int level)
    {
        const ButtonPtr& button = map().holder(level)->button->node();
        return button->convertToWorldSpace({button->getContentSize().width / 2, button->getContentSize().height / 2});
    }

    // A touch that begins, moves over a few frames and ends.
    void drag(platform::Vec2 from, platform::Vec2 to, int steps = 6)
    {
        touches().touchBegan(from);
        run(1.0 / 60);
        for (int i = 1; i <= steps; ++i) {
            touches().touchMoved(from + (to - from) * (static_cast<float>(i) / steps));
            run(1.0 / 60);
        }
        touches().touchEnded(to);
        run(1.0 / 60);
    }

    void tap(platform::Vec2 point)
    {
        touches().touchBegan(point);
        run(1.0 / 60);
        touches().touchEnded(point);
        run(0.02);
    }

    // The map's y at the screen's bottom edge.
    double offsetY() { return -map().tableView->getContentOffset().y; }

    std::unique_ptr<GameTestContext> context;
};
