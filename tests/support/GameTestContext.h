#pragma once

#include "platform/core/Geometry.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

// The game's services for one test, set up fresh by the constructor and put back by the
// destructor: a fresh director on the simulated clock with a window, the event centre, the
// seeded random generator, a writable folder of the test's own with an unencrypted save store,
// the packaged folders, the layout scale of the window, an empty layout name pool and action
// file, and the shell with its played sound effects recorded. A fixture holds one for the test.
class GameTestContext {
public:
    struct Setup {
        platform::Size window{540, 960};
        std::string resourceRoot = std::string(VEMKO_SOURCE_DIR) + "/assets/hd";
        std::vector<std::string> searchPaths{std::string(VEMKO_SOURCE_DIR) + "/assets/scene"};
        std::uint64_t seed = 7;

        // The game as it is packaged: the built pictures, animations, particles and fonts,
        // in the folders the game searches.
        static Setup packagedGame()
        {
            return {platform::Size{540, 960}, VEMKO_ASSET_DIR, {"hd", "scene", "leveldata", "particles"}, 7};
        }
    };

    GameTestContext() : GameTestContext(Setup{}) {}
    explicit GameTestContext(const Setup& setup);
    ~GameTestContext();
    GameTestContext(const GameTestContext&) = delete;
    GameTestContext& operator=(const GameTestContext&) = delete;

    // The test's writable folder, with a trailing slash.
    std::string writablePath() const { return writable_.string() + "/"; }
    // A new save store over the same folder: what the next start of the game reads.
    void restartStore() const;

    void run(double seconds) const;
    bool runUntil(const std::function<bool()>& done, double limit) const;

    long countSound(std::string_view effect) const;
    std::vector<std::string> sounds;

private:
    std::filesystem::path writable_;
};
