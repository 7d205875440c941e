#pragma once

#include "platform/render/AppOptions.h"
#include "script/online/UserReport.h"
#include "script/shell/Main.h"

#include <optional>
#include <string>

// The game as the executable starts it, shared by the window, the headless run and the drive.
namespace GameLaunch {

// The packaged folder (the build's assets unless --assets names one) and the writable one (--data).
void applyFolders(const platform::AppOptions& options);

// Why --level cannot be played: past the last shipped level, or no packaged tuning file to tell.
// None when it can or is absent. Reads the packaged folder, so the folders come first.
std::optional<std::string> checkStartLevel(const platform::AppOptions& options);

// What the reports read of the scenes: the map's last opened level, the level scene's level and
// its targets still missing.
UserReport::Sources reportSources();

// The reports' sources above, and the level features' reports sent as usage reports.
void connectReports();

// The start-up up to the loading scene, with the level scene registered and --level entered once
// the shared sheets are cached. False when a step failed (the error trap has it).
bool startGame(const StartupOptions& startup);

} // namespace GameLaunch
