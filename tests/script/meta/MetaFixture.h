#pragma once

#include "tests/support/GameTestContext.h"

#include "engine/HostSettings.h"
#include "engine/UserDefault.h"
#include "engine/ui/CommonPlacement.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/core/Scene.h"
#include "platform/services/FileUtils.h"
#include "script/features/BuyBoosterDialog.h"
#include "script/features/MapHub.h"
#include "script/features/TutorialEngine.h"
#include "script/features/UseBooster.h"
#include "script/meta/BuyCoinDialog.h"
#include "script/meta/BuyCoinSuccess.h"
#include "script/meta/CartoonScene.h"
#include "script/meta/DialogParent.h"
#include "script/meta/LifeBar.h"
#include "script/meta/LifeCoinPanel.h"
#include "script/meta/MapSceneHub.h"
#include "script/meta/PlayDialog.h"
#include "script/meta/StartScene.h"
#include "script/meta/TitleSocial.h"
#include "script/online/UserReport.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/ModalLayer.h"

#include <gtest/gtest.h>

#include <fstream>
#include <optional>
#include <string>
#include <vector>

// The meta game over the packaged layouts and pictures, on the simulated clock: the title built
// for real, and a plain map scene carrying the map's parts of the meta game (top panel, level
// start dialog, buy-lives dialog, coin shop) as the map's layout pulls them in. The system clock
// the lives count by is the test's own (`wallTime`).
class MetaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        context.emplace(GameTestContext::Setup{window(), VEMKO_ASSET_DIR, {"hd", "scene", "leveldata", "particles"}, 7});
        forgetMeta();
        // Reports stay in the save file's cache, where the tests read them.
        HostSettings::instance().networkConnected = false;
        LifeBar::setClock([this] { return wallTime; });
        Helper::setLoadingScene(&LoadingScene::getScene);
        Helper::setSceneModule(Helper::SceneKind::Start, {&StartScene::getScene, &StartScene::getLayer, {}, {}});
        Helper::setSceneModule(Helper::SceneKind::Cartoon, {&CartoonScene::getScene, &CartoonScene::getLayer, {}, {}});
        Helper::setSceneModule(Helper::SceneKind::Map, {[this] {
                                                            ++mapEntries;
                                                            return mapScene();
                                                        },
                                                        [this] { return mapLayout; }, {}, {}});
        Helper::setSceneModule(Helper::SceneKind::Game, {[this] {
                                                             ++gameEntries;
                                                             return platform::Scene::create();
                                                         },
                                                         [] { return platform::Layer::create(); },
                                                         [this](int level) { enteredLevel = level; }, {}});
        Helper::cacheResource();
    }

    virtual platform::Size window() const { return {540, 960}; }

    void TearDown() override
    {
        forgetMeta();
        LifeBar::setClock({});
        HostSettings::instance().networkConnected = true;
        context.reset();
    }

    static void forgetMeta()
    {
        PlayDialog::resetInstance();
        BuyBoosterDialog::resetInstance();
        UseBooster::reset();
        BuyCoinDialog::resetInstance();
        MapHub::install(nullptr);
        LifeBar::resetInstance();
        LifeCoinPanel::resetInstance();
        CartoonScene::resetInstance();
        StartScene::resetInstance();
        ModalLayer::resetShared();
        DialogParent::reset();
        TitleSocial::install(nullptr);
        TutorialEngine::resetInstance();
        UserReport::reset();
    }

    // The title as start-up enters it.
    void enterTitle()
    {
        Helper::enterStartScene();
        run(0.1);
    }

    // The map's root and layout layers with the meta game's parts, built once, as the map does.
    platform::ScenePtr mapScene()
    {
        if (map)
            return map;
        StartScene::create();
        mapRoot = platform::Layer::create();
        mapRoot->setContentSize(platform::Director::instance().getWinSize());
        mapLayout = UiLayoutParser::parse(writeMapLayout());
        EXPECT_TRUE(mapLayout);
        mapRoot->addChild(mapLayout);
        DialogParent::setMapScene(mapRoot, mapLayout);
        LifeCoinPanel::create().addToParent(mapLayout);
        LifeBar::create();
        BuyCoinDialog::create();
        PlayDialog::create();
        MapHub::install(std::make_shared<MapSceneHub>());
        map = platform::Scene::create();
        map->addChild(mapRoot);
        return map;
    }

    // A map layout with nothing but the meta game's parts, pulled in as the map's layout does.
    std::string writeMapLayout() const
    {
        nlohmann::json parts = nlohmann::json::array();
        for (const char* part : {"MapTopPanel.subjson", "PlayDialog.subjson", "BuyLifeDialog.subjson", "BuyCoinDialog.subjson"})
            parts.push_back({{"jsonpath", part}, {"parent", "root"}});
        const nlohmann::json layout = {{"id", "root"}, {"type", "Layer"}, {"isRootLayer", true}, {"name", "TestMapRoot"},
                                       {"width", 1080}, {"height", 1920}, {"subjson", parts}};
        std::ofstream(context->writablePath() + "TestMap.json") << layout.dump();
        platform::FileUtils::instance().addSearchPath(context->writablePath());
        return "TestMap.json";
    }

    // Straight onto the map, which refreshes lives and coins at every entry.
    void enterMap()
    {
        Helper::enterMapScene();
        run(0.1);
        LifeBar& lives = *LifeBar::instance();
        lives.resetLifeTimePad();
        lives.updateLifeTimer();
        LifeCoinPanel::instance()->resetCoinLabel();
        lives.resetLifeCountLabel();
    }

    // A touch down and up on the centre of a node, then long enough for the button's click.
    void tap(const platform::Node& node)
    {
        const platform::Size size = node.getContentSize();
        const platform::Vec2 centre = node.convertToWorldSpace({size.width / 2, size.height / 2});
        platform::TouchDispatcher& touches = platform::Director::instance().getTouchDispatcher();
        touches.touchBegan(centre);
        touches.touchEnded(centre);
        run(0.05);
    }
    void tap(const std::string& name)
    {
        platform::NodePtr node = ObjectCreator::instance().getObjectByName(name);
        ASSERT_TRUE(node) << name;
        tap(*node);
    }

    // True when the node and all its parents show and it is in the running scene.
    static bool onScreen(const platform::Node& node)
    {
        if (!node.isRunning())
            return false;
        for (const platform::Node* n = &node; n; n = n->getParent()) {
            if (!n->isVisible())
                return false;
        }
        return true;
    }
    static std::string text(const StrokeTTFFontPtr& label) { return label->getString().value_or(""); }

    // The reports of one event, oldest first.
    static std::vector<nlohmann::json> reports(const std::string& event)
    {
        std::vector<nlohmann::json> found;
        for (const nlohmann::json& report : DataHelper::getCachedLog()) {
            if (report.value("event", "") == event)
                found.push_back(report);
        }
        return found;
    }

    void run(double seconds) { context->run(seconds); }
    void restartStore() { context->restartStore(); }
    long countSound(std::string_view effect) const { return context->countSound(effect); }

    std::optional<GameTestContext> context;
    long long wallTime = 1'800'000'000;
    platform::ScenePtr map;
    platform::NodePtr mapRoot, mapLayout;
    int mapEntries = 0;
    int gameEntries = 0;
    std::optional<int> enteredLevel;
};
