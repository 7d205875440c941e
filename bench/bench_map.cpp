// A scroll over the whole world map, bottom to top and back, with every frame drawn by the
// software renderer: the real map scene from the packaged data, twenty levels open, the cloud
// column above them. The goal is a frame in under 1/60 s (16.7 ms) at both screen sizes. Beside it,
// how many pixels the pictures of the map's first screen hold decoded.
#include "engine/DeviceScreen.h"
#include "engine/EventCenter.h"
#include "engine/HostSettings.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/render/Renderer.h"
#include "platform/render/TextureCache.h"
#include "platform/services/FileUtils.h"
#include "script/level/LevelViewer.h"
#include "script/meta/Map.h"
#include "script/meta/MapScene.h"
#include "script/meta/StartScene.h"
#include "script/shell/DataHelper.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/ModalLayer.h"

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

using namespace platform;

namespace {

constexpr double kFrame = 1.0 / 60;
constexpr int kFramesPerSweep = 600;  // bottom to top in ten seconds

struct MapStage {
    std::filesystem::path writable;
    std::unique_ptr<Renderer> renderer;

    MapStage(int width, int height)
    {
        XLog::level = XLog::ERROR;
        writable = std::filesystem::temp_directory_path() / ("vemko-bench-map-" + std::to_string(::getpid()));
        std::filesystem::create_directories(writable);
        Director& director = Director::instance();
        director.useSimulatedClock();
        director.reset();
        director.setWinSize(Size{static_cast<float>(width), static_cast<float>(height)});
        EventCenter::instance().reset();
        EventCenter::instance().init();
        FileUtils& files = FileUtils::instance();
        files.setWritablePath(writable.string() + "/");
        files.setResourceRoot(VEMKO_ASSET_DIR);
        files.setSearchPaths({});
        Helper::reset();
        Helper::addSearchPath("", false);
        DeviceScreen::width = width;
        DeviceScreen::height = height;
        UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, width, height);
        ObjectCreator::instance().reset();
        ActionOperator::instance().reset();
        HostSettings::instance().encryptSave = false;
        UserDefault::load(files.getWritablePath());
        Helper::setSoundOutput({[](const std::string&) {}, [](const std::string&) {}, [] {}, [] {}, [] {}, [] { return false; }});
        Helper::setLoadingScene(&LoadingScene::getScene);
        Helper::setSceneModule(Helper::SceneKind::Start, {&StartScene::getScene, &StartScene::getLayer, {}, {}});
        Helper::setSceneModule(Helper::SceneKind::Map, MapScene::sceneModule());
        Helper::setSceneModule(Helper::SceneKind::Game, LevelViewer::sceneModule());
        ModalLayer::prepareShared(Layer::create());
        MapScene::resetInstance();
        LevelViewer::resetInstance();
        Helper::cacheResource();
        Helper::cacheMapResources();
        for (int level = 1; level < 20; ++level)
            DataHelper::setLevelStar(level, 1 + level % 3);
        DataHelper::setLevelStar(20, 0);
        renderer = Renderer::createHeadless(width, height);
        renderer->attachToDirector();
        Helper::enterMapScene();
        director.runFor(1);
    }

    ~MapStage()
    {
        renderer->detachFromDirector();
        MapScene::resetInstance();
        LevelViewer::resetInstance();
        Helper::reset();
        Director::instance().reset();
        std::filesystem::remove_all(writable);
    }
};

void BM_MapScrollFrame(benchmark::State& state)
{
    MapStage stage(static_cast<int>(state.range(0)), static_cast<int>(state.range(1)));
    // The map's first second drawn: what its first screens decoded.
    state.counters["first_screen_Mpx"] = static_cast<double>(TextureCache::instance().heldPixels()) / 1e6;
    Map& map = *Map::instance();
    const double travel = map.mapHeight - Map::screenHeight();
    int frame = 0;
    for (auto _ : state) {
        // A triangle wave over the whole map: up in one sweep, down in the next.
        const double phase = static_cast<double>(frame % (2 * kFramesPerSweep)) / kFramesPerSweep;
        const double y = travel * (phase <= 1 ? phase : 2 - phase);
        map.tableView->setContentOffset({0, static_cast<float>(-y)});
        Director::instance().step(kFrame);
        ++frame;
    }
    state.counters["fps"] = benchmark::Counter(static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
}

}  // namespace

BENCHMARK(BM_MapScrollFrame)->Args({540, 960})->Args({1080, 1920})->Unit(benchmark::kMillisecond)->MinTime(3);
