/*
 * Parses the command line and picks one way to run: help, a rules simulation, a drive script, or
 * the game itself on a simulated or a real clock. The last two share startContent, which needs the
 * director's window size set first, and they differ in who moves the clock. The exit status is 2
 * for a command line that cannot be used and 1 when the renderer, window, start-up or screenshot
 * fails.
 */
#include "DemoScene.h"

#include "app/drive/Drive.h"
#include "app/launch/GameLaunch.h"
#include "engine/ui/LayoutViewer.h"
#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "platform/render/AppOptions.h"
#include "platform/render/PictureMemory.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/services/FileUtils.h"
#include "script/level/sim/LevelSimulation.h"
#include "script/shell/Main.h"

#include <SDL.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 960;

// What the screen shows first: the game's start-up, one layout file, or the renderer's demo scene.
bool startContent(const StartupOptions& startup) {
  Director& director = Director::instance();
  if (startup.app.layoutFile) {
    // A file named on the command line may lie anywhere: its folder joins the search paths.
    const std::filesystem::path file = std::filesystem::absolute(*startup.app.layoutFile);
    FileUtils::instance().addSearchPath(file.parent_path().string(), true);
    // The viewer gets the bare file name, which is found through the search path added above.
    director.runWithScene(LayoutViewer::createScene(file.filename().string()));
    return true;
  }
  if (startup.app.demo) {
    // Seeded before the scene is built, so that random draws made during its creation repeat as
    // well.
    if (startup.app.seed) gameRandom().seed(*startup.app.seed);
    director.runWithScene(vemko::DemoScene::create(director.getWinSize()));
    return true;
  }
  return GameLaunch::startGame(startup);
}

// Simulated clock: run to the requested time, save the frame when asked.
int runSimulated(const StartupOptions& startup) {
  const AppOptions& options = startup.app;
  auto renderer = Renderer::createHeadless(options.width.value_or(kHeadlessWidth), options.height.value_or(kHeadlessHeight));
  if (!renderer) {
    std::fprintf(stderr, "vemko: cannot create the software renderer: %s\n", SDL_GetError());
    return 1;
  }
  Director& director = Director::instance();
  director.useSimulatedClock();
  // Set before startContent, because both the demo scene and the game's start-up read the size
  // from the director.
  director.setWinSize(Size{static_cast<float>(renderer->getWidth()), static_cast<float>(renderer->getHeight())});
  renderer->attachToDirector();
  if (!startContent(startup)) return 1;
  director.runFor(options.time);
  int status = 0;
  // The frame is saved before director.reset. A failed save sets the status but still goes on to
  // the reset.
  if (options.screenshotPath && !renderer->saveFrame(*options.screenshotPath)) {
    std::fprintf(stderr, "vemko: cannot save %s: %s\n", options.screenshotPath->c_str(), SDL_GetError());
    status = 1;
  }
  director.reset();
  return status;
}

int runWindowed(const StartupOptions& startup) {
  const AppOptions& options = startup.app;
  std::optional<Size> size;
  // Width and height must be given together: height is read whenever width is present.
  if (options.width) size = Size{static_cast<float>(*options.width), static_cast<float>(*options.height)};
  auto window = Window::open("Vemko", size);
  if (!window) {
    std::fprintf(stderr, "vemko: cannot open a window: %s\n", SDL_GetError());
    return 1;
  }
  auto renderer = Renderer::createForWindow(window->getSdlWindow(), true);
  if (!renderer) {
    std::fprintf(stderr, "vemko: cannot create a renderer: %s\n", SDL_GetError());
    return 1;
  }
  Director& director = Director::instance();
  director.useRealClock();
  // The size comes from the renderer, since the requested one may be absent.
  director.setWinSize(Size{static_cast<float>(renderer->getWidth()), static_cast<float>(renderer->getHeight())});
  window->attachToDirector();
  renderer->attachToDirector();
  if (!startContent(startup)) return 1;
  while (!window->isCloseRequested()) director.drawFrame();
  // Runs while the window and renderer still exist; both are destroyed when the function returns.
  director.reset();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  PictureMemory::keepForReuse();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  std::string error;
  const std::optional<StartupOptions> startup = Main::parseCommandLine(arguments, &error);
  if (!startup) {
    std::fprintf(stderr, "vemko: %s\n%s(vemko --help says what each flag does)\n", error.c_str(), Main::usage(false).c_str());
    return 2;
  }
  if (startup->app.help) {
    std::fputs(Main::usage(true).c_str(), stdout);
    return 0;
  }
  if (startup->app.simulateScript) {
    // The simulation and the drive branch off before applyFolders below: the simulation takes its
    // assets folder in this set-up, and DriveSession applies the folders itself.
    const SimulationStage::Setup stage{startup->app.assetsDir.value_or(VEMKO_ASSET_DIR), {}};
    return LevelSimulation::runScriptFile(*startup->app.simulateScript, stage, std::cout, std::cerr);
  }
  if (startup->app.driveScript) {
    const int status = Drive::runFile(*startup, *startup->app.driveScript, std::cout, std::cerr);
    SDL_Quit();
    return status;
  }
  // checkStartLevel reads the packaged folder, so the folders must be set first.
  GameLaunch::applyFolders(startup->app);
  if (const std::optional<std::string> problem = GameLaunch::checkStartLevel(startup->app)) {
    std::fprintf(stderr, "vemko: %s\n", problem->c_str());
    return 2;
  }
  const int status = startup->app.simulated() ? runSimulated(*startup) : runWindowed(*startup);
  // Window and renderer are locals of the two run functions, so they are gone before SDL shuts
  // down.
  SDL_Quit();
  return status;
}
