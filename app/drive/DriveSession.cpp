/*
 * Sets up and takes down the process-wide state that one driven run needs. The constructor
 * silences output, wipes what an earlier run left, sets folders and loads the save store, then
 * makes the renderer and starts the game, in that order because each stage reads what the one
 * before it set. The wipe is shared: construction and tearDown both go through forgetEarlierRun.
 * Between the two, frames are drawn on request and trapped errors are handed out by comparing them
 * with seenErrors_.
 */
#include "app/drive/DriveSession.h"

#include "app/drive/DriveError.h"
#include "app/launch/GameLaunch.h"

#include "engine/ErrorTrap.h"
#include "engine/EventCenter.h"
#include "engine/HostSettings.h"
#include "engine/UserDefault.h"
#include "engine/XLog.h"
#include "engine/ui/ObjectCreator.h"
#include "platform/audio/AudioEngine.h"
#include "platform/core/Director.h"
#include "platform/core/NotificationCenter.h"
#include "platform/render/Window.h"
#include "platform/services/FileUtils.h"
#include "script/features/TutorialEngine.h"
#include "script/level/LevelViewer.h"
#include "script/meta/CartoonScene.h"
#include "script/meta/MapScene.h"
#include "script/meta/StartScene.h"
#include "script/shell/ShieldLayer.h"
#include "script/shell/Helper.h"
#include "social/RankDialog.h"

#include <SDL.h>

#include <algorithm>

DriveSession::DriveSession(const StartupOptions& startup)
{
    // Standard output carries the drive's lines and nothing else; its messages go to standard error.
    XLog::setSink([](const std::string&) {});
    platform::AudioEngine::instance().useSilentBackend();
    // Must come before applyFolders, since it empties the search paths and host settings.
    // UserDefault::load follows the folders because it reads from the writable path they set.
    forgetEarlierRun();
    GameLaunch::applyFolders(startup.app);
    UserDefault::load(platform::FileUtils::instance().getWritablePath());

    renderer_ = platform::Renderer::createHeadless(startup.app.width.value_or(kDefaultWidth),
                                                   startup.app.height.value_or(kDefaultHeight));
    if (!renderer_)
        throw DriveError(std::string("cannot create the software renderer: ") + SDL_GetError());
    platform::Director& director = platform::Director::instance();
    // startGame copies the director's window size into its options, so the size has to be set
    // before that call.
    director.setWinSize(platform::Size{static_cast<float>(renderer_->getWidth()),
                                       static_cast<float>(renderer_->getHeight())});
    if (!GameLaunch::startGame(startup)) {
        // Read before tearDown, which clears the error trap and would leave the exception without
        // its reason.
        const std::vector<std::string> errors = takeNewErrors();
        // No destructor runs for a session that was never made.
        tearDown();
        throw DriveError("the game did not start" + (errors.empty() ? std::string() : ": " + errors.front()));
    }
}

DriveSession::~DriveSession() { tearDown(); }

void DriveSession::tearDown()
{
    // The scenes are dropped while the renderer still exists, and the silent sink is replaced
    // last, so messages logged during the clean-up stay off standard output.
    forgetEarlierRun();
    renderer_.reset();
    XLog::setSink({});
}

void DriveSession::forgetEarlierRun()
{
    platform::Director& director = platform::Director::instance();
    director.useSimulatedClock();
    director.reset();
    LevelViewer::resetInstance();
    TutorialEngine::resetInstance();
    MapScene::resetInstance();
    CartoonScene::resetInstance();
    StartScene::resetInstance();
    RankDialog::reset();
    ShieldLayer::removeShieldLayer();
    Helper::reset();
    EventCenter::instance().reset();
    ObjectCreator::instance().reset();
    platform::FileUtils::instance().setSearchPaths({});
    HostSettings::instance() = HostSettings{};
    ErrorTrap::clear();
}

std::vector<std::string> DriveSession::takeNewErrors()
{
    std::vector<std::string> fresh;
    for (const std::string& message : ErrorTrap::errorContainer()) {
        if (std::find(seenErrors_.begin(), seenErrors_.end(), message) == seenErrors_.end())
            fresh.push_back(message);
    }
    // The trap is read and not emptied here, so this list is what separates old messages from new
    // ones. If A was returned earlier and the trap now holds A and B, the result is B.
    seenErrors_.insert(seenErrors_.end(), fresh.begin(), fresh.end());
    return fresh;
}

void DriveSession::drawFrame() { renderer_->drawFrame(platform::Director::instance().getRunningScene().get()); }

void DriveSession::quit()
{
    platform::NotificationCenter::instance().post(platform::Window::kExitNotice);
    // The simulated clock moves only when stepped; without this frame, work that a listener put
    // off to the next one would not run.
    platform::Director::instance().step(platform::Director::kFrameDt);
}
