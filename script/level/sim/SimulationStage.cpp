/*
 * Sets up the process-wide singletons so a level can be played with no screen, sound or log, on a
 * simulated clock and with a save folder of its own, and resets much of that when the stage goes.
 * Since this state is shared, a simulation must run within its stage's lifetime and two stages
 * must not overlap: the end of one would reset the scene of the other.
 */
#include "script/level/sim/SimulationStage.h"

#include "script/level/sim/SimulationError.h"

#include "engine/EventCenter.h"
#include "engine/HostSettings.h"
#include "engine/UiLayoutParser.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/core/CallbackGuard.h"
#include "platform/core/Director.h"
#include "platform/render/SpriteFrameCache.h"
#include "platform/services/FileUtils.h"
#include "script/level/LevelViewer.h"
#include "script/shell/Helper.h"
#include "script/shell/ShellFiles.h"

#include <cstdio>
#include <cstdlib>

namespace {

// The screen the level scene is laid out for when nothing is drawn.
constexpr float kScreenWidth = 540;
constexpr float kScreenHeight = 960;

// mkdtemp creates the folder and writes its final name over the X's in place, hence the mutable
// string. A fresh folder for each stage keeps one run's saves out of the next.
std::filesystem::path makeSaveFolder()
{
    std::string pattern = (std::filesystem::temp_directory_path() / "vemko-simulation-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw SimulationError("cannot make a temporary save folder");
    return pattern;
}

// An exception_ptr cannot be inspected directly, so it is rethrown to reach the message.
std::string describe(std::exception_ptr error)
{
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "an unknown error";
    }
}

void printCallbackError(std::exception_ptr error)
{
    std::fprintf(stderr, "callback error: %s\n", describe(error).c_str());
}

} // namespace

SimulationStage::SimulationStage(const Setup& setup)
    : saveFolder_(makeSaveFolder())
{
    platform::Director& director = platform::Director::instance();
    director.useSimulatedClock();
    director.reset();
    director.setWinSize(platform::Size{kScreenWidth, kScreenHeight});
    EventCenter::instance().reset();
    EventCenter::instance().init();
    // The output is the simulation's lines and its one message; the scene's log stays quiet.
    XLog::setSink([](const std::string&) {});
    // Keeps the first error, so later ones cannot hide it; settle stops waiting once it is set and
    // throws it on. The handler captures `this`, so it must be replaced before the stage is gone.
    platform::setCallbackErrorHandler([this](std::exception_ptr error) {
        if (!callbackError_)
            callbackError_ = describe(error);
    });

    platform::FileUtils& files = platform::FileUtils::instance();
    files.setResourceRoot(setup.resourceRoot);
    files.setWritablePath(saveFolder_.string() + "/");
    std::vector<std::string> paths;
    for (std::string_view folder : ShellFiles::CONTENT_FOLDERS)
        paths.emplace_back(folder);
    paths.insert(paths.end(), setup.extraSearchPaths.begin(), setup.extraSearchPaths.end());
    files.setSearchPaths(paths);

    UiLayoutParser::setDesignResolutionSize(1080, 1920, UiLayoutParser::EXACT_FIT, kScreenWidth, kScreenHeight);
    ObjectCreator::instance().reset();
    HostSettings::instance().encryptSave = false;
    // Comes after setWritablePath, as the path it loads from is the temporary folder set there.
    UserDefault::load(files.getWritablePath());
    Helper::reset();
    // The shared sheets: the booster bar's buttons are pictures.
    Helper::cacheResource();
    Helper::setSoundOutput({[](const std::string&) {}, [](const std::string&) {}, [] {}, [] {}, [] {},
                            [] { return false; }});
    // The level screen's pictures; the board's own views play without art.
    Helper::cacheResource();
    platform::SpriteFrameCache::instance().addSpriteFramesWithFile("scene1.plist");
    LevelViewer::resetInstance();
    LevelViewer::setLevelJumpEnabled(false);
}

SimulationStage::~SimulationStage()
{
    LevelViewer::resetInstance();
    Helper::reset();
    platform::Director::instance().reset();
    EventCenter::instance().reset();
    // Replaced after the resets, so an error reported during them still finds the stage's handler,
    // whose object is alive until the destructor ends.
    platform::setCallbackErrorHandler(printCallbackError);
    XLog::setSink({});
    std::error_code ignored;
    // The error_code overload reports a failed removal without throwing, which in a destructor
    // would end the program; the folder may then stay behind.
    std::filesystem::remove_all(saveFolder_, ignored);
}
