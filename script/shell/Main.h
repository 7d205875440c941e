#pragma once

#include "platform/core/Geometry.h"
#include "platform/render/AppOptions.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// What the entry point hands over to the start-up.
struct StartupOptions {
    // The executable's own options (folders, seed, headless, size).
    platform::AppOptions app;
    // The desktop host's flags with their values: --network, --billing, --encrypt-save on|off.
    std::vector<std::string> hostArguments;
    // The window's size in pixels; the director's screen size when absent.
    std::optional<platform::Size> windowSize;
    // Enters the first scene once start-up has cached the shared sheets; the title when empty.
    std::function<void()> enterFirstScene;
};

// Brings the game from process start to its first scene: engine layer, search paths, random seed,
// screen size and layout scale, lifecycle notices, advert policy, then the loading scene, whose
// one queued callback registers the scenes, caches the shared sheets and enters the title.
class Main {
public:
    // Build flags of the game build.
    static constexpr bool isPlayer = true;
    static constexpr bool isEditor = false;
    static constexpr bool RELEASE = true;

    static constexpr double DESIGN_WIDTH = 1080;
    static constexpr double DESIGN_HEIGHT = 1920;
    static constexpr int MAX_SEED_DIGITS = 9;

    static constexpr const char* EXIT_EVENT = "exit";

    // Splits the command line into the host flags and the executable's options; nothing (and the
    // reason) for a bad argument.
    static std::optional<StartupOptions> parseCommandLine(const std::vector<std::string>& arguments,
                                                          std::string* error = nullptr);

    // The synopsis of every flag, the executable's and the desktop host's; with `meanings`, also one
    // line a flag saying what it does.
    static std::string usage(bool meanings);

    // Runs the sequence up to showing the loading scene; the entry point then runs the frames.
    // False when a step failed (the error trap has it) or a host flag is bad.
    static bool run(const StartupOptions& options);

    // The engine layer: error trap and screen record. Loading it again does nothing.
    static void loadEngine();

    // The last nine digits of the time in whole seconds, in reverse order.
    static std::uint64_t seedFromTime(std::int64_t seconds);

    // The loading scene's first callback: the scene modules, the shared sheets, then the first
    // scene (the title unless the options name another).
    static void startupCallback(const std::function<void()>& enterFirstScene);
};
