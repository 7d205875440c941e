// The map's decoration list (which a content package may replace): cached with the map's resources,
// read into decorations on the real map, which is entered and run for a few seconds (animations,
// actions and speech bubbles), then left.
#include "FuzzSupport.h"

#include "engine/EventCenter.h"
#include "engine/HostSettings.h"
#include "engine/ScriptError.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "engine/ui/ActionOperator.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/Director.h"
#include "platform/core/Layer.h"
#include "platform/services/FileUtils.h"
#include "script/features/TutorialEngine.h"
#include "script/level/LevelViewer.h"
#include "script/meta/MapScene.h"
#include "script/meta/StartScene.h"
#include "script/shell/Helper.h"
#include "script/shell/LoadingScene.h"
#include "script/shell/ModalLayer.h"

#include <fstream>

namespace {

void setUpGame()
{
    platform::Director& director = platform::Director::instance();
    director.reset();
    director.setWinSize({540, 960});
    EventCenter::instance().reset();
    EventCenter::instance().init();
    platform::FileUtils& files = platform::FileUtils::instance();
    files.setSearchPaths({});
    // The input, written where a content package would put it, is found before the packaged list.
    files.addSearchPath(fuzz::scratchFolder().string(), true);
    Helper::addSearchPath("", false);
    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, 540, 960);
    ObjectCreator::instance().reset();
    ActionOperator::instance().reset();
    Helper::reset();
    Helper::setSoundOutput({[](const std::string&) {}, [](const std::string&) {}, [] {}, [] {}, [] {}, [] { return false; }});
    Helper::setLoadingScene(&LoadingScene::getScene);
    Helper::setSceneModule(Helper::SceneKind::Start, {&StartScene::getScene, &StartScene::getLayer, {}, {}});
    Helper::setSceneModule(Helper::SceneKind::Map, MapScene::sceneModule());
    Helper::setSceneModule(Helper::SceneKind::Game, LevelViewer::sceneModule());
    ModalLayer::prepareShared(platform::Layer::create());
    Helper::cacheResource();
}

void forgetGame()
{
    MapScene::resetInstance();
    StartScene::resetInstance();
    LevelViewer::resetInstance();
    TutorialEngine::resetInstance();
    ModalLayer::resetShared();
    platform::Director::instance().reset();
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    XLog::setSink([](const std::string&) {});
    platform::Director::instance().useSimulatedClock();
    platform::FileUtils& files = platform::FileUtils::instance();
    files.setResourceRoot(VEMKO_ASSET_DIR);
    files.setWritablePath(fuzz::scratchFolder().string() + "/");
    HostSettings::instance().encryptSave = false;
    HostSettings::instance().networkConnected = false;
    UserDefault::load(files.getWritablePath());
    // No lesson holds the map.
    TutorialEngine::setReader([](const std::string&) -> std::optional<std::string> { return R"({"stepchain": []})"; });
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::ofstream(fuzz::scratchFolder() / "map_animation.json", std::ios::binary | std::ios::trunc)
        << fuzz::bytesOf(data, size);
    setUpGame();
    try {
        Helper::cacheMapResources();
        Helper::enterMapScene();
        platform::Director::instance().runFor(3);
    } catch (const ScriptError&) {
        // A list that is not one, or an entry without an animation: refused with a script error.
    }
    forgetGame();
    return 0;
}
