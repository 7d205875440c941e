#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The command line of the game's executable.
//   --headless          no window; frames are drawn by the software renderer
//   --size WxH          screen size in pixels (fixed for the run)
//   --screenshot PATH   save the frame at --time seconds of simulated time as PNG, then quit
//   --time SECONDS      simulated time of the screenshot (default 1.0)
//   --assets DIR        packaged data folder
//   --data DIR          writable folder
//   --seed N            seed of the game's random generator
//   --demo              show the renderer's demo scene
//   --layout FILE       show one screen layout file
//   --level N           go straight into level N
//   --simulate SCRIPT   play a scripted level headless and print its states as JSON lines
struct AppOptions {
  bool headless = false;
  std::optional<int> width, height;
  std::optional<std::string> screenshotPath;
  double time = 1.0;
  std::optional<std::string> assetsDir;
  std::optional<std::string> dataDir;
  std::optional<std::uint64_t> seed;
  bool demo = false;
  std::optional<std::string> layoutFile;
  std::optional<int> level;
  std::optional<std::string> simulateScript;

  // Runs on the simulated clock: headless or taking a screenshot.
  bool simulated() const { return headless || screenshotPath.has_value(); }

  struct Parsed;
  // The options, or an error naming the bad argument.
  static Parsed parse(const std::vector<std::string>& arguments);
  static Parsed parse(int argc, const char* const* argv);
  static std::string usage();
};

struct AppOptions::Parsed {
  std::optional<AppOptions> options;
  std::string error;
};

}  // namespace platform
