#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

// The command line of the game's executable; flagHelp() lists every flag with its meaning.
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
  std::optional<std::string> driveScript;
  bool help = false;

  // Runs on the simulated clock: headless, taking a screenshot or driven by a script.
  bool simulated() const { return headless || screenshotPath.has_value() || driveScript.has_value(); }

  // One flag as the usage writes it ("--size WxH") and what it does.
  struct FlagHelp {
    const char* flag;
    const char* meaning;
  };

  struct Parsed;
  // The options, or an error naming the bad argument.
  static Parsed parse(const std::vector<std::string>& arguments);
  static Parsed parse(int argc, const char* const* argv);
  static const std::vector<FlagHelp>& flagHelp();
};

struct AppOptions::Parsed {
  std::optional<AppOptions> options;
  std::string error;
};

}  // namespace platform
