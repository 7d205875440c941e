#include "DemoScene.h"

#include "platform/core/Director.h"
#include "platform/core/Random.h"
#include "platform/render/AppOptions.h"
#include "platform/render/Renderer.h"
#include "platform/render/Window.h"
#include "platform/services/FileUtils.h"

#include <SDL.h>

#include <cstdio>
#include <memory>

using namespace platform;

namespace {

constexpr int kHeadlessWidth = 540;
constexpr int kHeadlessHeight = 960;

void applyFolders(const AppOptions& options) {
  FileUtils& files = FileUtils::instance();
  files.setResourceRoot(options.assetsDir.value_or(VEMKO_ASSET_DIR));
  if (options.dataDir) files.setWritablePath(*options.dataDir);
}

// Simulated clock: draw the scene at the requested time, save the frame when asked.
int runSimulated(const AppOptions& options) {
  auto renderer = Renderer::createHeadless(options.width.value_or(kHeadlessWidth), options.height.value_or(kHeadlessHeight));
  if (!renderer) {
    std::fprintf(stderr, "vemko: cannot create the software renderer: %s\n", SDL_GetError());
    return 1;
  }
  Director& director = Director::instance();
  director.useSimulatedClock();
  director.setWinSize(Size{static_cast<float>(renderer->getWidth()), static_cast<float>(renderer->getHeight())});
  renderer->attachToDirector();
  director.runWithScene(vemko::DemoScene::create(director.getWinSize()));
  director.runFor(options.time);
  int status = 0;
  if (options.screenshotPath && !renderer->saveFrame(*options.screenshotPath)) {
    std::fprintf(stderr, "vemko: cannot save %s: %s\n", options.screenshotPath->c_str(), SDL_GetError());
    status = 1;
  }
  director.reset();
  return status;
}

int runWindowed(const AppOptions& options) {
  std::optional<Size> size;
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
  director.setWinSize(Size{static_cast<float>(renderer->getWidth()), static_cast<float>(renderer->getHeight())});
  window->attachToDirector();
  renderer->attachToDirector();
  director.runWithScene(vemko::DemoScene::create(director.getWinSize()));
  while (!window->isCloseRequested()) director.drawFrame();
  director.reset();
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const AppOptions::Parsed parsed = AppOptions::parse(argc, argv);
  if (!parsed.options) {
    std::fprintf(stderr, "vemko: %s\n%s\n", parsed.error.c_str(), AppOptions::usage().c_str());
    return 2;
  }
  const AppOptions& options = *parsed.options;
  applyFolders(options);
  if (options.seed) gameRandom().seed(*options.seed);
  const int status = options.simulated() ? runSimulated(options) : runWindowed(options);
  SDL_Quit();
  return status;
}
