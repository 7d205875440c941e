#pragma once

#include "engine/EventCenter.h"
#include "engine/HostSettings.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/ObjectCreator.h"
#include "engine/ui/UiLayoutFile.h"
#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/TouchDispatcher.h"
#include "platform/render/Renderer.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/services/FileUtils.h"
#include "script/features/LevelDialog.h"
#include "script/shell/Helper.h"
#include "script/shell/ModalLayer.h"
#include "script/shell/ShellFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

// The level screen built from the packaged layout and pictures on the simulated clock, drawn by
// the headless renderer, with a fresh save store and sounds recorded instead of played.
class LevelScreenTest : public ::testing::Test {
protected:
    static constexpr float kWidth = 540;
    static constexpr float kHeight = 960;

    void SetUp() override
    {
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        std::string name = std::string(info->test_suite_name()) + "-" + info->name();
        std::replace(name.begin(), name.end(), '/', '_');
        writable = std::filesystem::temp_directory_path() / ("vemko-features-" + std::to_string(::getpid()) + "-" + name);
        std::filesystem::remove_all(writable);
        std::filesystem::create_directories(writable);

        platform::Director& director = platform::Director::instance();
        director.useSimulatedClock();
        director.reset();
        director.setWinSize(platform::Size{kWidth, kHeight});
        EventCenter::instance().reset();
        EventCenter::instance().init();
        platform::gameRandom().seed(7);

        platform::FileUtils& files = platform::FileUtils::instance();
        files.setResourceRoot(VEMKO_ASSET_DIR);
        files.setWritablePath(writable.string() + "/");
        std::vector<std::string> paths(ShellFiles::CONTENT_FOLDERS.begin(), ShellFiles::CONTENT_FOLDERS.end());
        files.setSearchPaths(paths);
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, kWidth, kHeight);
        ObjectCreator::instance().reset();
        HostSettings::instance().encryptSave = false;
        UserDefault::load(files.getWritablePath());
        Helper::reset();
        Helper::setSoundOutput({[this](const std::string& effect) { sounds.push_back(effect); },
                                [this](const std::string& music) { music_ = music; musicPlaying_ = true; },
                                [this] { musicPlaying_ = false; }, [this] { musicPlaying_ = !music_.empty(); },
                                [this] { musicPlaying_ = false; music_.clear(); }, [this] { return musicPlaying_; }});
        Helper::cacheResource();
        Helper::cacheMapResources();

        // The one mask lives for the run: a dialog a test left open holds it no longer.
        ModalLayer::resetShared();
        renderer = platform::Renderer::createHeadless(static_cast<int>(kWidth), static_cast<int>(kHeight));
        ASSERT_TRUE(renderer);
        screen = UiLayoutParser::parse("LevelViewer.json");
        ASSERT_TRUE(screen);
        scene = platform::Scene::create();
        scene->addChild(screen);
        director.runWithScene(scene);
        director.drawFrame();
    }

    void TearDown() override
    {
        platform::Director::instance().reset();
        renderer.reset();
        Helper::reset();
        std::filesystem::remove_all(writable);
    }

    void run(double seconds) { platform::Director::instance().runFor(seconds); }

    // A tap on a node's centre, as a finger gives it, then the frames its callback waits for.
    void tap(const platform::Node& node)
    {
        const platform::Size size = node.getContentSize();
        const platform::Vec2 centre = node.convertToWorldSpace({size.width / 2, size.height / 2});
        platform::TouchDispatcher& touches = platform::Director::instance().getTouchDispatcher();
        touches.touchBegan(centre);
        touches.touchEnded(centre);
        run(0.05);
    }

    // The screen as it is drawn now. Frames are drawn only when asked for, so that simulated
    // seconds stay cheap.
    void draw() { renderer->drawFrame(platform::Director::instance().getRunningScene().get()); }

    // The colour drawn at a point of the screen, the origin at the lower left as nodes have it.
    platform::Color4B pixelAt(platform::Vec2 world)
    {
        draw();
        const auto colour = renderer->readPixel(static_cast<int>(world.x), static_cast<int>(world.y));
        return colour.value_or(platform::Color4B(0, 0, 0, 0));
    }

    long countSound(std::string_view effect) const
    {
        return std::count(sounds.begin(), sounds.end(), std::string(effect));
    }

    std::filesystem::path writable;
    std::unique_ptr<platform::Renderer> renderer;
    platform::NodePtr screen;
    platform::ScenePtr scene;
    std::vector<std::string> sounds;
    std::string music_;
    bool musicPlaying_ = false;
};
