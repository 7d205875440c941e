#pragma once

// The real map over the build's packaged data, for targets whose input the map reads: set up
// before each input, entered, and dropped after it, so no input sees another's map.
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

namespace fuzz {

// Once, from LLVMFuzzerInitialize: quiet logs, the simulated clock, the scratch folder as the
// writable folder with a plain save, no network and no lesson.
inline void prepareMapGame()
{
    XLog::setSink([](const std::string&) {});
    platform::Director::instance().useSimulatedClock();
    platform::FileUtils& files = platform::FileUtils::instance();
    files.setResourceRoot(VEMKO_ASSET_DIR);
    files.setWritablePath(scratchFolder().string() + "/");
    HostSettings::instance().encryptSave = false;
    HostSettings::instance().networkConnected = false;
    UserDefault::load(files.getWritablePath());
    TutorialEngine::setReader([](const std::string&) -> std::optional<std::string> { return R"({"stepchain": []})"; });
}

// Before each input. Files written to the scratch folder are found before the packaged ones, as a
// content package's are.
inline void setUpMapGame()
{
    platform::Director& director = platform::Director::instance();
    director.reset();
    director.setWinSize({540, 960});
    EventCenter::instance().reset();
    EventCenter::instance().init();
    platform::FileUtils& files = platform::FileUtils::instance();
    files.setSearchPaths({});
    files.addSearchPath(scratchFolder().string(), true);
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
}

// After each input.
inline void forgetMapGame()
{
    MapScene::resetInstance();
    StartScene::resetInstance();
    LevelViewer::resetInstance();
    TutorialEngine::resetInstance();
    ModalLayer::resetShared();
    platform::Director::instance().reset();
}

}  // namespace fuzz
