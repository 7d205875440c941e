#pragma once

#include "app/drive/DriveStep.h"
#include "platform/core/Node.h"

#include <optional>
#include <string>
#include <vector>

// What a drive reads of the running game, as a player sees it: the scene on screen, the named
// objects shown, the level being played, coins and lives. Reads only.
class GameProbe {
public:
    // The level scene as its line shows it.
    struct LevelReading {
        int level = 0;
        std::string state;  // "playing", "won" or "lost"
        int moves = 0;
        int score = 0;
    };

    // "StartScene", "CartoonScene", "MapScene", "GameScene" once its screen is on, "LoadingScene"
    // while the hand-over screen shows, "unknown" otherwise (nothing running yet).
    static std::string sceneName();
    // The object of that name in the named-object pool when it and all its ancestors are visible
    // in the running scene.
    static platform::NodePtr visibleObject(const std::string& name);
    // The names of the visible objects that take touches (buttons), sorted.
    static std::vector<std::string> touchableNames();
    // The level being played, while the level scene is on screen.
    static std::optional<LevelReading> level();
    static int coins();
    static int lives();

    static bool holds(const DriveCondition& condition);
};
