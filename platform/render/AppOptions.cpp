/*
 * Turns the command line into an AppOptions or an error text. Flags without a value set their
 * field directly; the others are looked up in a map that pairs each with a parser, which returns
 * false for text it cannot accept. The first mistake ends parsing, and flags that clash with
 * --drive are refused at the end. The help table is a separate list, so a new flag needs its own
 * entry there too.
 */
#include "platform/render/AppOptions.h"

#include <charconv>
#include <cmath>
#include <functional>
#include <map>
#include <utility>

namespace platform {

namespace {

// Inclusive limit for either side: 16384 passes and 16385 is refused.
constexpr int kMaxSide = 16384;

bool parseSize(const std::string& text, AppOptions& options) {
  const auto x = text.find('x');
  if (x == std::string::npos) return false;
  int width = 0, height = 0;
  const char* begin = text.data();
  const char* end = begin + text.size();
  auto w = std::from_chars(begin, begin + x, width);
  auto h = std::from_chars(begin + x + 1, end, height);
  // Each number must use up all the text on its side of the x, so 640x480 passes while 640x,
  // 640x480px and 640 x480 are refused. A number too large for int also sets an error code and
  // ends here.
  if (w.ec != std::errc() || w.ptr != begin + x || h.ec != std::errc() || h.ptr != end) return false;
  if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return false;
  // Written only after both sides have passed, so a refused size leaves the options as they were.
  options.width = width;
  options.height = height;
  return true;
}

bool parseTime(const std::string& text, AppOptions& options) {
  double seconds = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), seconds);
  // from_chars accepts inf and nan as doubles, so finiteness is tested as well; nan would pass the
  // test for negative values. Zero is allowed.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || !std::isfinite(seconds) || seconds < 0) {
    return false;
  }
  options.time = seconds;
  return true;
}

bool parseSeed(const std::string& text, AppOptions& options) {
  // With an unsigned type from_chars takes no minus sign, so -1 is refused instead of wrapping to
  // a huge seed.
  std::uint64_t seed = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), seed);
  if (result.ec != std::errc() || result.ptr != text.data() + text.size()) return false;
  options.seed = seed;
  return true;
}

bool parseLevel(const std::string& text, AppOptions& options) {
  int level = 0;
  auto result = std::from_chars(text.data(), text.data() + text.size(), level);
  // Levels count from 1. There is no upper limit here, beyond what fits in an int.
  if (result.ec != std::errc() || result.ptr != text.data() + text.size() || level < 1) return false;
  options.level = level;
  return true;
}

// Shared by the flags that take a file or folder. It refuses only an empty value and does not look
// at the disk, so a wrong path is not noticed here.
bool parsePath(const std::string& text, std::optional<std::string>& target) {
  if (text.empty()) return false;
  target = text;
  return true;
}

}  // namespace

AppOptions::Parsed AppOptions::parse(const std::vector<std::string>& arguments) {
  AppOptions options;
  // The lambdas write into the local options by reference, so the map must not outlive this call.
  const std::map<std::string, std::function<bool(const std::string&)>> valued{
      {"--size", [&](const std::string& v) { return parseSize(v, options); }},
      {"--time", [&](const std::string& v) { return parseTime(v, options); }},
      {"--seed", [&](const std::string& v) { return parseSeed(v, options); }},
      {"--screenshot", [&](const std::string& v) { return parsePath(v, options.screenshotPath); }},
      {"--assets", [&](const std::string& v) { return parsePath(v, options.assetsDir); }},
      {"--data", [&](const std::string& v) { return parsePath(v, options.dataDir); }},
      {"--layout", [&](const std::string& v) { return parsePath(v, options.layoutFile); }},
      {"--level", [&](const std::string& v) { return parseLevel(v, options); }},
      {"--simulate", [&](const std::string& v) { return parsePath(v, options.simulateScript); }},
      {"--drive", [&](const std::string& v) { return parsePath(v, options.driveScript); }},
  };
  // A flag given twice is parsed twice, and the later value stays.
  for (std::size_t i = 0; i < arguments.size(); ++i) {
    const std::string& flag = arguments[i];
    if (flag == "--help" || flag == "-h") {
      options.help = true;
    } else if (flag == "--headless") {
      options.headless = true;
    } else if (flag == "--demo") {
      options.demo = true;
    } else if (auto found = valued.find(flag); found != valued.end()) {
      if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value"};
      // Stepping i here consumes the value, so the loop goes on with the next flag: for --seed 7
      // --demo, i moves from 0 to 1 here and to 2 in the loop header. The message then reads the
      // value at the new i.
      if (!found->second(arguments[++i])) return {std::nullopt, "bad value for " + flag + ": " + arguments[i]};
    } else {
      return {std::nullopt, "unknown argument: " + flag};
    }
  }
  // Checked after the loop, so the clash is found whichever flag came first. If several clash, the
  // message names the first in the table's order.
  if (options.driveScript) {
    // The script starts the game and takes its own screenshots.
    const std::pair<bool, const char*> others[] = {{options.simulateScript.has_value(), "--simulate"},
                                                   {options.demo, "--demo"},
                                                   {options.layoutFile.has_value(), "--layout"},
                                                   {options.screenshotPath.has_value(), "--screenshot"}};
    for (const auto& [given, flag] : others) {
      if (given) return {std::nullopt, std::string("--drive does not go with ") + flag};
    }
  }
  return {options, ""};
}

AppOptions::Parsed AppOptions::parse(int argc, const char* const* argv) {
  std::vector<std::string> arguments;
  // Starts at 1 because argv[0] holds the program's name by convention.
  for (int i = 1; i < argc; ++i) arguments.emplace_back(argv[i]);
  return parse(arguments);
}

const std::vector<AppOptions::FlagHelp>& AppOptions::flagHelp() {
  // Built on the first call and kept until the program ends, so the returned reference stays
  // valid.
  static const std::vector<FlagHelp> flags{
      {"--headless", "no window: frames are drawn by the software renderer on a simulated clock"},
      {"--size WxH", "screen size in pixels, fixed for the run (default: fits the desktop; 540x960 headless)"},
      {"--screenshot PATH", "run on the simulated clock to --time seconds, save that frame as PNG, quit"},
      {"--time SECONDS", "simulated time of the screenshot (default 1.0)"},
      {"--assets DIR", "the packaged data folder (default: the build's assets folder)"},
      {"--data DIR", "the writable folder for the save file and downloads"},
      {"--seed N", "seed of the game's random generator (default: from the clock)"},
      {"--demo", "show the renderer's demo scene instead of the game"},
      {"--layout FILE", "show one screen layout file"},
      {"--level N", "go straight into level N"},
      {"--simulate SCRIPT", "play a scripted level headless and print its states as JSON lines"},
      {"--drive SCRIPT", "run the whole game headless, driven by the script's steps; one JSON line a step"},
      {"--help", "print this help and quit"},
  };
  return flags;
}

}  // namespace platform
