#pragma once

#include "platform/render/Renderer.h"
#include "script/shell/Main.h"

#include <memory>
#include <string>
#include <vector>

// The surroundings of one driven run of the game: the simulated clock, a software renderer for the
// frames the steps leave, silent sound and log, and the game's own start-up. Building it
// leaves nothing of an earlier run in this process (scenes, events, named objects, the save store
// in memory, host settings, search paths, trapped errors), so runs in one test behave as runs in
// fresh processes; when it goes, the scene, the clock and the handlers are reset.
class DriveSession {
public:
    static constexpr int kDefaultWidth = 540;
    static constexpr int kDefaultHeight = 960;

    // Throws DriveError when the renderer cannot be made or the start-up fails.
    explicit DriveSession(const StartupOptions& startup);
    ~DriveSession();
    DriveSession(const DriveSession&) = delete;
    DriveSession& operator=(const DriveSession&) = delete;

    // Draws the running scene as the screen shows it now. Frames are drawn when a step asks, not
    // at every simulated frame: in software that would take most of a run's time.
    void drawFrame();
    bool saveFrame(const std::string& path) const { return renderer_->saveFrame(path); }
    // The errors the game's trap caught, each once, since the last call.
    std::vector<std::string> takeNewErrors();
    // Closing the game as the window's close does: the exit notice, then one frame.
    void quit();

private:
    static void forgetEarlierRun();
    void tearDown();

    std::unique_ptr<platform::Renderer> renderer_;
    std::vector<std::string> seenErrors_;
};
