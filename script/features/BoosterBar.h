#pragma once

#include <optional>
#include <string>
#include <vector>

// Stand-in for the in-level booster bar and the placing of an armed booster on a cell: the
// state the level scene and tests read. An armed booster is set from outside (tests).
class BoosterBar {
public:
    // When the level scene is entered.
    void initBooster(int level) { boosterLevel = level; }
    // Every start of play: nothing armed.
    void startLevel() { resetBooster(); }
    // When play opens, after the targets panel.
    void dispatchBooster() { ++boosterDispatches; }

    bool isHasBooster() const { return armedBooster.has_value(); }
    void putLightAnimation(int cell) { boosterMark = cell; }
    // Places the armed booster on a cell (-1: off the board, which disarms).
    void removeLightAnimation(int cell);
    void resetBooster();

    std::optional<std::string> armedBooster;
    std::optional<int> boosterMark;
    std::vector<int> placedBoosters;
    int boosterLevel = 0;
    int boosterDispatches = 0;
};
